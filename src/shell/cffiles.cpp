/*
 * Finds custom function files by kelp::CFFileMask and reads their language and firmware from fixed
 * character positions of the file name. FindCFFiles lists the files, either in one folder or along
 * a search path. GetCFLanguages collects the distinct languages in first-seen order, and the
 * FindCFLanguages overloads chain these two steps. GetHighestCFFirmware picks the largest firmware
 * number among the files of one language.
 */
#include "shell/cffiles.h"

#include "shell/constants.h"
#include "shell/installation.h"

#include <QDir>

#include <algorithm>

namespace {

// Positions inside cf_ll_fff.cfg.
constexpr int LanguagePos = 3;
constexpr int LanguageLength = 2;
constexpr int FirmwarePos = 6;
constexpr int FirmwareLength = 3;

QString languageOf(const QString& fileName) {
    return fileName.mid(LanguagePos, LanguageLength);
}

int firmwareOf(const QString& fileName) {
    const QString digits = fileName.mid(FirmwarePos, FirmwareLength);
    // A name too short to hold three digits at position 6, or with a non-digit there, gives
    // firmware 0, e.g. "cf_de_1a0.cfg" gives 0 and "cf_de_120.cfg" gives 120.
    if (digits.size() != FirmwareLength)
        return 0;
    int number = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

} // namespace

bool IsLanguageCode(const QString& code) {
    auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    return code.size() == LanguageLength && isLetter(code[0]) && isLetter(code[1]);
}

QString CFFileLanguage(const QString& fileName) {
    return languageOf(fileName);
}

bool FindCFFiles(const QString& folder, QStringList& files) {
    files.clear();
    // An empty folder returns false instead of listing the current directory, which QDir would
    // take an empty path to mean.
    if (folder.isEmpty())
        return false;
    files = QDir(folder).entryList({kelp::CFFileMask}, QDir::Files | QDir::Hidden, QDir::Name);
    return !files.isEmpty();
}

bool FindCFFiles(const QStringList& folders, QStringList& files) {
    files = ListSearchPath(folders, {kelp::CFFileMask}, QDir::Files | QDir::Hidden);
    return !files.isEmpty();
}

bool GetCFLanguages(const QStringList& files, QStringList& languages) {
    languages.clear();
    for (const QString& file : files) {
        const QString language = languageOf(file);
        // The comparison is case-sensitive, so "de" and "DE" count as two languages.
        if (!languages.contains(language, Qt::CaseSensitive))
            languages.append(language);
    }
    return true;
}

bool FindCFLanguages(const QString& folder, QStringList& languages) {
    QStringList files;
    const bool found = FindCFFiles(folder, files);
    // Languages are collected even when nothing was found, which leaves an empty list; the return
    // value still reports whether files were found.
    GetCFLanguages(files, languages);
    return found;
}

bool FindCFLanguages(const QStringList& folders, QStringList& languages) {
    QStringList files;
    const bool found = FindCFFiles(folders, files);
    GetCFLanguages(files, languages);
    return found;
}

int GetHighestCFFirmware(const QStringList& files, const QString& language) {
    int highest = 0;
    for (const QString& file : files) {
        // Names are matched on the exact language code; with no file of that language the result
        // is 0.
        if (languageOf(file) == language)
            highest = std::max(highest, firmwareOf(file));
    }
    return highest;
}

int NumberFromDigits(const QString& text) {
    int number = 0;
    // Only the first five characters are read, and non-digits are skipped rather than ending the
    // number, e.g. "1a2" gives 12 and "123456" gives 12345. Five digits cannot overflow an int.
    for (const QChar c : QStringView(text).left(5)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            number = number * 10 + (c.unicode() - '0');
    }
    return number;
}
