/*
 * Builds the file lists and row texts of the tab customisation from plain strings; the language
 * goes both into a glob pattern and into the file-name prefix that CFFileVersion skips.
 */
#include "customfunctions/cftabcustomize.h"

#include "customfunctions/cfcomponentsentry.h"
#include "shell/installation.h"

#include <QDir>

namespace {

// Length of the version part of a definition file name.
constexpr int VersionLength = 3;

QString filePrefix(const QString& language) {
    return QStringLiteral("cf_") + language + QLatin1Char('_');
}

// The language is spliced into a wildcard pattern, so a wildcard or path character would match
// other files or folders.
bool usableInPattern(const QString& language) {
    static const QString special = QStringLiteral("*?[]/\\");
    for (const QChar c : language) {
        if (special.contains(c))
            return false;
    }
    return true;
}

} // namespace

QStringList CFDefinitionFiles(const QStringList& folders, const QString& language) {
    if (!usableInPattern(language))
        return {};
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // The list of the dialog reads the file by its exact spelling, as the pages do.
    filters |= QDir::CaseSensitive;
#endif
    return ListSearchPath(folders, {filePrefix(language) + QStringLiteral("???.cfg")}, filters);
}

int CFFileVersion(const QString& fileName, const QString& language) {
    int number = 0;
    // For "cf_en_250.cfg" the six-character prefix is skipped and "250" gives 250; a non-digit is
    // passed over rather than ending the number.
    for (const QChar c : QStringView(fileName).mid(filePrefix(language).size(), VersionLength)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

QString CFListText(const TCFComponentsEntry& entry) {
    QString title = entry.Title();
    // A CR-LF pair is replaced first so that it yields one blank, not two.
    title.replace(QLatin1String("\r\n"), QLatin1String(" "));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The field width is a minimum: 7 gives "CF007", while 1234 keeps all four digits.
    return QStringLiteral("CF%1 ").arg(entry.Number(), 3, 10, QLatin1Char('0')) + title;
}
