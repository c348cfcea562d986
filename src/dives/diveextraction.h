#pragma once

#include "dives/kelpdivefile.h"
#include "dives/kelpdivelist.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TKELP_2N;

// Extraction of the logged dives of a memory image into one file per dive, in a folder per
// dive computer below the profiles folder. The steps are separate so that finding, numbering
// and the duplicate check run without touching the disk (tests, benchmarks).

// The custom function in which the device counts its dives; the newest dive found gets it.
inline constexpr int DiveCountFunction = 28;

// A record found in the profile ring.
struct TFoundDive {
    std::unique_ptr<TKELPDiveFile> file; // owns the dive map
    int ringStart = 0;                   // position of the record's start marker
    QString invalid;     // why the dive cannot be named (date or time bytes); empty when it can
    bool stored = false; // its record bytes are in the device folder already

    TKELPDive& Dive() { return file->Extracted(); }
    const TKELPDive& Dive() const { return file->Extracted(); }
};
using TFoundDives = std::vector<TFoundDive>;

// Every record of the image's profile ring that has an end marker, in ring order, with index
// (from 1), start time and serial number set. A record with invalid date or time bytes is
// kept with its reason in `invalid`, so that it keeps its place in the numbering.
TFoundDives FindDives(const TKELP_2N& image);

// Dive d of c gets deviceCount - c + d (0 when that is below 1), or d when the device count
// is 0.
void NumberDives(TFoundDives& dives, int deviceCount);

// Marks the dives whose record bytes (from offset 200) a stored file holds already; every
// other valid dive whose number is not above maxNo is renumbered maxNo + 1, which becomes the
// new maxNo. Returns the final maxNo.
int SelectNewDives(TFoundDives& dives, const TKELPDiveList& stored, int maxNo);

// profilesFolder + the last four digits of the serial number + delimiter (serial 123 gives
// 0123, 12345 gives 2345).
QString DeviceFolder(const QString& profilesFolder, int serialNumber);

struct TExtractResult {
    int saved = 0;
    int found = 0;
    QStringList files;      // paths of the dive files written, in the order written
    QStringList skipped;    // dives not saved because their date or time is invalid
    QStringList notMoved;   // dives not saved because an existing file could not be moved aside
    QStringList unreadable; // stored entries of the device folder left out, with the reason

    // "%d of %d profiles saved.", plus one line for the skipped dives, one per dive that could
    // not be saved beside an existing file and one per stored file that could not be read.
    QString SummaryText() const;
};

// The whole extraction of image into its device folder below profilesFolder (created when
// missing). Dives already stored are left out. A stored entry that cannot be read is left out
// and reported in `unreadable`; the new dives are still saved beside it. Throws
// FileCreateError when the folder cannot be created or a file cannot be written; files written
// before that stay.
TExtractResult ExtractDives(const TKELP_2N& image, const QString& profilesFolder);
