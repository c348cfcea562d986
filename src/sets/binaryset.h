#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class TKELP_2N_Com;
class TKELP2NMap;

// Binary sets: the maps of one image as raw bank files sharing a base name, BASE.bb0 (bank 0),
// BASE.bb1 (bank 1), BASE.bb2 (bank 2) and BASE.bsp (status and profile memory).

// The four maps, numbered as the import and export commands number them.
enum class BinaryMap { Bank0 = 0, Bank1 = 1, Bank2 = 2, StatusAndProfile = 3 };

// ".bb0", ".bb1", ".bb2" or ".bsp".
QString BinaryMapExtension(BinaryMap map);
TKELP2NMap& MapOf(TKELP_2N_Com& image, BinaryMap map);
const TKELP2NMap& MapOf(const TKELP_2N_Com& image, BinaryMap map);

// Writes bank 0, bank 1, bank 2 and the profile, in that order, to baseName with the four
// extensions appended (also when baseName already ends in one). The files are written as one
// group: all of them or, when one cannot be written (FileCreateError naming it), none, and
// every existing file stays as it was. Returns the files written.
QStringList ExportBinarySet(const TKELP_2N_Com& image, const QString& baseName);

// The same for the maps named, in that order.
QStringList ExportBinaryMaps(const TKELP_2N_Com& image, const QList<BinaryMap>& maps,
                             const QString& baseName);

// Writes one map to baseName + its extension; returns the file's name.
QString ExportBinaryMap(const TKELP_2N_Com& image, BinaryMap map, const QString& baseName);

// The base name of a set member chosen for import: memberName without its last four
// characters when those are ".bb0", ".bb1" or ".bsp" in any case; nothing otherwise (".bb2"
// included, since a set may lack it).
std::optional<QString> BinarySetBaseName(const QString& memberName);

// The files of one binary set as read from disk; bank 2, and the profile when it was not
// required, only when their files exist.
struct TBinarySet {
    QByteArray bank0;
    QByteArray bank1;
    std::optional<QByteArray> bank2;
    std::optional<QByteArray> profile;
};

// Reads baseName + ".bb0", ".bb1", ".bb2" (when it exists) and ".bsp" (required when
// profileRequired, else when it exists). Throws FileOpenError naming the first file that
// cannot be read.
TBinarySet ReadBinarySet(const QString& baseName, bool profileRequired);

// Gives each map the set holds its bytes and length; maps the set lacks, the header and the
// fingerprint stay.
void ApplyBinarySet(TKELP_2N_Com& image, const TBinarySet& set);

// Imports a binary set already read into both images: each gets a fresh header (ResetHeader,
// no file name) and the same maps. reference and working may be one image.
void ImportBinarySet(TKELP_2N_Com& reference, TKELP_2N_Com& working, const TBinarySet& set);

// Imports the binary set that memberName belongs to (see BinarySetBaseName; .bsp required,
// .bb2 optional) into both images: each gets a fresh header (ResetHeader, no file name) and
// the same maps. Every file is read before either image changes, so a refused name
// (FormatError with the text "Open file not part of a set") or a missing member
// (FileOpenError) leaves both images as they were. reference and working may be one image.
void ImportBinarySet(TKELP_2N_Com& reference, TKELP_2N_Com& working, const QString& memberName);

// Imports one bank file into the given map of both images, with a fresh header on each; the
// map takes the file's length. A file that cannot be read (FileOpenError) changes nothing.
void ImportBinaryMap(TKELP_2N_Com& reference, TKELP_2N_Com& working, BinaryMap map,
                     const QString& fileName);
