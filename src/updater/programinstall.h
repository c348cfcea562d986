#pragma once

#include <QString>
#include <QStringList>

// Installing a downloaded program file in the program folder. On this platform a program file
// has no extension: the download waits as <name>.bin, the program <name> becomes the backup
// <name>.sav, and <name>.bin becomes <name> with the run permissions of the old program.

// Puts the download fileName (in folder) in place of the program name: first it becomes
// name.bin (unless it has that name already), then ReplaceProgram. A download that cannot be
// renamed is logged ("renaming ... fail."). False when the program was not replaced; a .bin
// file left behind waits for the program's next start, which hands it to the update program.
bool InstallDownloadedProgram(const QString& folder, const QString& name, const QString& fileName,
                              QStringList& log);

// Replaces folder/name with folder/name.bin: the old program moves to name.sav (replacing an
// older backup), the new file takes the old program's permissions (run bits included) and its
// name. When the new file cannot take the name, the old program is moved back, so the program
// is never lost. A program that is not installed yet is installed directly, runnable. True
// when name now holds the new program; each failure is logged.
bool ReplaceProgram(const QString& folder, const QString& name, QStringList& log);
