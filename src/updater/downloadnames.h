#pragma once

#include <QString>
#include <QStringList>

// File names that the update description hands to the updater end up as paths in the program
// folder, so each is checked before anything is written.

// A plain file name: not empty, no leading dot, no "..", only letters, digits, ".", "-" and
// "_" (so no path delimiter, no drive and no absolute path).
bool IsSafeFileName(const QString& name);

// A safe name of a custom function definition file (cf_ll_fff.cfg, any letter case), the only
// kind of file a definition download may write.
bool IsDefinitionFileName(const QString& name);

// True when the download of program under this name would overwrite a program file of the
// family, its backup or another program's waiting download (kelpconfig, kelpdump.sav,
// kelptupd.bin for kelpdump, ... in any letter case) instead of waiting beside them.
bool IsProgramFileName(const QString& name, const QString& program);

// The index of the entry of list equal to name (exactly), -1 when none; every comparison is
// logged.
int FindInList(const QString& name, const QStringList& list, QStringList& log);

// The line of 33 asterisks that frames parts of the update log.
QString AsteriskLine();

// Lower-case hexadecimal SHA-256 of data.
QString Sha256Text(const QByteArray& data);

// True when text is 64 hexadecimal digits.
bool IsSha256Text(const QString& text);
