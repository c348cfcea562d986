#pragma once

#include <QString>
#include <QStringList>

// Installing a downloaded program file in the program folder. On this platform a program file
// has no extension: the checked download waits as <name>.bin, the program <name> becomes the
// backup <name>.sav, and <name>.bin becomes <name> with the run permissions of the old program.

// Replaces folder/name with folder/name.bin: the old program moves to name.sav (replacing an
// older backup), the new file takes the old program's permissions (run bits included) and its
// name. When the new file cannot take the name, the old program is moved back, so the program
// is never lost. A program that is not installed yet is installed directly, runnable. Renames
// replace names, so a link named like the program or its backup is moved or replaced, never
// followed; a name.bin that is a link is refused. True when name now holds the new program;
// each failure is logged.
bool ReplaceProgram(const QString& folder, const QString& name, QStringList& log);
