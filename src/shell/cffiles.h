#pragma once

#include <QString>
#include <QStringList>

// Discovery of custom function definition files by name: cf_<ll>_<fff>.cfg, where ll is the
// two-letter language code and fff the firmware version number (2.50 is 250).

// True for a plausible language code of the file names: exactly two ASCII letters. Anything
// else (an empty or overlong CFLANG, wildcard characters, path delimiters) names no file.
bool IsLanguageCode(const QString& code);

// The language code of a file name cf_ll_fff.cfg (characters 4 and 5).
QString CFFileLanguage(const QString& fileName);

// Clears files, then adds the name (without folder) of every file in folder matching
// cf_??_???.cfg, in name order. True when at least one was found; false (and an empty list)
// for a missing or unreadable folder.
bool FindCFFiles(const QString& folder, QStringList& files);
// The same over a search path (CFSearchPath): each name once, in name order, wherever it was
// found first.
bool FindCFFiles(const QStringList& folders, QStringList& files);

// Clears languages, then adds the language code of each name, each code once, in order of
// first appearance; codes compare case-sensitively. Always true.
bool GetCFLanguages(const QStringList& files, QStringList& languages);

// The languages of the definition files in folder; false when there are none. The list is
// cleared in either case.
bool FindCFLanguages(const QString& folder, QStringList& languages);
bool FindCFLanguages(const QStringList& folders, QStringList& languages);

// The highest firmware number among the names in language; a firmware part that is not three
// digits counts as 0, and no name in that language gives 0.
int GetHighestCFFirmware(const QStringList& files, const QString& language);

// The decimal digits among the first five characters of text, read as one number ("2.21" is
// 221, "V1.0" is 10); 0 when there are none.
int NumberFromDigits(const QString& text);
