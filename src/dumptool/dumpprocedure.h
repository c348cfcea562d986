#pragma once

#include "dumptool/dumpmap.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TKELP_2N_Dump;

// KELPDump's one command: read the whole memory of the dive computer and write it,
// uninterpreted, as a set of bank files named after the date and time.

// What one dump takes from outside.
struct TDumpRequest {
    QString folder;     // where the files go, as the window shows it
    QString port;       // serial port of the dive computer
    QDateTime now;      // local time that names the files
    QString configFile; // KELPTools.cfg; the folder and the port are stored there
};

// What the reads of one dump brought.
struct TDumpReads {
    TBlockRead fingerprint;
    int version = 0; // firmware, major * 100 + minor; 0 without a complete fingerprint
    bool hasBank2 = false;
    int profileLength = 0;
    TBlockRead bank0;
    TBlockRead bank1;
    TBlockRead bank2;
    TBlockRead profile;
};

// folder (a delimiter added when it has none) + "KELP2N_" + yyMMddHHmm of now; two dumps in
// the same minute get the same name, so the second replaces the first.
QString DumpBaseName(const QString& folder, const QDateTime& now);

// Status-and-profile length: 33034 bytes for firmware 0.01 to 1.90, otherwise 65802 (also for
// a version of 0).
int DumpProfileLength(int version);
// Bank 2 exists from firmware 2.22 on.
bool DumpHasBank2(int version);

// Reads the fingerprint and, only when it arrived complete, banks 0 and 1, bank 2 where the
// firmware has it and the status-and-profile memory. Blocks that arrive short are kept as
// they are; the result tells how much arrived.
TDumpReads ReadDump(TKELP_2N_Dump& image, const QString& port);

// The one line that says why a dump stopped after its fingerprint read: no port chosen yet
// (still "none"), the port cannot be opened (and why), the device did not answer, or it
// answered short. Empty when the
// fingerprint is complete. May open the port once to find out why it failed.
QString DumpProblem(const QString& port, const TBlockRead& fingerprint);

// Writes baseName.bb0, .bb1, .bb2 (where the firmware has bank 2) and .bsp, appending the
// firmware line and then a line per file; a block that arrived short says how much of it
// arrived. The files are written as one group: when one cannot be written, FileCreateError
// names it, no file is written or changed, and lines get only the firmware line.
void WriteDump(const TKELP_2N_Dump& image, const TDumpReads& reads, const QString& baseName,
               QStringList& lines);

// The whole dump: stores the folder (FILE/DUMPBINPATH) and the port (KELP/PORT), reads the
// device and writes the files. Returns false when the fingerprint did not arrive complete:
// no file is written and lines get the one line of DumpProblem. Throws FileCreateError as
// WriteDump does.
bool DumpDevice(TKELP_2N_Dump& image, const TDumpRequest& request, QStringList& lines);
