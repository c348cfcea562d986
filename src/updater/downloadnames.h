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

// True for the base name of a program of the family (kelpconfig, kelpdump, kelpprofile,
// kelptupd): the only names a program download may take.
bool IsFamilyProgram(const QString& name);

// The index of the entry of list equal to name (exactly), -1 when none; every comparison is
// logged.
int FindInList(const QString& name, const QStringList& list, QStringList& log);

// The line of 33 asterisks that frames parts of the update log.
QString AsteriskLine();

// Lower-case hexadecimal SHA-256 of data.
QString Sha256Text(const QByteArray& data);

// True when text is 64 hexadecimal digits.
bool IsSha256Text(const QString& text);
