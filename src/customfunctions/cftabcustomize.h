#pragma once

#include <QString>
#include <QStringList>

class TCFComponentsEntry;

// Rules of the tab customisation that do not depend on widgets: which definition files are
// offered for a language, the version a file name stands for, and how a function is listed.

// The names (without folder) of the definition files of language in the folders of a search
// path (CFSearchPath), "cf_<language>_???.cfg", each name once, in name order, so the highest
// version comes last. A language with wildcard characters or path delimiters names no file; a
// missing folder gives none.
QStringList CFDefinitionFiles(const QStringList& folders, const QString& language);

// The definition version a name of CFDefinitionFiles stands for: the digits of the three
// characters after "cf_<language>_", read as one number ("cf_en_250.cfg" is 250); 0 when
// there are none.
int CFFileVersion(const QString& fileName, const QString& language);

// A function as the tab lists show it: "CF" and the number in three digits, a blank and the
// title ("CF007 Dive end delay"); a line break in the title becomes a blank, as a list row
// has one line.
QString CFListText(const TCFComponentsEntry& entry);
