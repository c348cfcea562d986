#pragma once

#include <QString>
#include <QStringList>

// The work of the update program kelptupd: a program of the family found a downloaded new
// version of itself (<name>.bin) beside it, started kelptupd with its name and ended.

struct TProgramUpdateOptions {
    QString folder;           // where name and name.bin are
    QString name;             // the program's base name
    int waitMs = 30000;       // how long the program may take to end
    bool startProgram = true; // start the program again afterwards
};

// Waits (bounded) until the program no longer runs, replaces it with name.bin (the old file
// becomes name.sav; a failed move restores it) and starts it again. A download that cannot be
// put in place is moved aside to name.bin.failed, so the program's next start is not handed
// over again and again. Only the family's program names are accepted. Everything done is
// logged. True when the new program is in place.
bool RunProgramUpdate(const TProgramUpdateOptions& options, QStringList& log);

// Appends lines, each with the date and time, to the update program's log file in the
// application data folder (kelptupd.log); older lines beyond the last 1000 are dropped.
void AppendProgramUpdateLog(const QStringList& lines);
