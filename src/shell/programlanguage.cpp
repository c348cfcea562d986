/*
 * Lists the program languages from the translation files in the resources and picks one for a
 * stored setting. ProgramLanguages takes each code from a file name between the prefix and the
 * suffix and puts English first. ChooseProgramLanguage tests the setting, then each user language
 * reduced by LanguageOf, against that list.
 */
#include "shell/programlanguage.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"

#include <QDir>
#include <QLocale>

namespace {

constexpr QLatin1StringView TranslationPrefix{"kelptools_"};
constexpr QLatin1StringView TranslationSuffix{".qm"};

// "de-DE", "de_DE.UTF-8", "de" all ask for "de".
QString LanguageOf(const QString& uiLanguage) {
    qsizetype end = 0;
    // Only the leading letters count, so "de_DE.UTF-8" gives "de"; an empty text gives an empty
    // code.
    while (end < uiLanguage.size() && uiLanguage.at(end).isLetter())
        ++end;
    return uiLanguage.left(end).toLower();
}

} // namespace

QStringList ProgramLanguages() {
    QStringList translations;
    const QStringList files =
        QDir(TranslationResourceFolder)
            .entryList({TranslationPrefix + QLatin1Char('*') + TranslationSuffix}, QDir::Files,
                       QDir::Name);
    for (const QString& file : files) {
        // For example "kelptools_de.qm" (15 characters) gives mid(10, 15 - 10 - 3) = "de".
        const QString code =
            file.mid(TranslationPrefix.size(),
                     file.size() - TranslationPrefix.size() - TranslationSuffix.size());
        // A compiled English file would otherwise list English twice.
        if (code != EnglishProgramLanguage)
            translations.append(code);
    }
    return QStringList{EnglishProgramLanguage} + translations;
}

QString ProgramLanguageName(const QString& code) {
    // Qt calls English by its American variant's name.
    if (code == EnglishProgramLanguage)
        return QStringLiteral("English");
    QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Capitalises names the locale writes in lower case, e.g. "français" becomes "Français".
    name[0] = name.at(0).toUpper();
    return name;
}

QString ChooseProgramLanguage(const QString& setting, const QStringList& userLanguages) {
    const QStringList available = ProgramLanguages();
    // "auto" and an empty setting match no listed code unless a translation of that name exists,
    // so they fall through to the user's languages.
    if (available.contains(setting))
        return setting;
    for (const QString& userLanguage : userLanguages) {
        const QString language = LanguageOf(userLanguage);
        if (available.contains(language))
            return language;
    }
    return EnglishProgramLanguage;
}

QString ReadProgramLanguageSetting() {
    return ReadConfigString(GetConfigFileName(), ConfigKey::ProgramLanguage);
}
