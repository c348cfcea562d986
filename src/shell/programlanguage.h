#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// The languages the windows of KELPConfig and KELPDump can be shown in. English is the language
// of the source texts; every other language is a translation compiled into the windowed
// programs (kelptools_<code>.qm in the resource folder ":/i18n"). kelptool links none of them,
// so its output stays English whatever language the user has.

// The stored setting that follows the system's language.
inline constexpr QLatin1StringView AutomaticProgramLanguage{"auto"};
inline constexpr QLatin1StringView EnglishProgramLanguage{"en"};

// The resource folder of the compiled translations.
inline constexpr QLatin1StringView TranslationResourceFolder{":/i18n"};

// "en" first, then the codes of the translations built into the running program, in
// alphabetical order.
QStringList ProgramLanguages();

// A language's name for itself ("English", "Deutsch"), as the language choice lists it.
QString ProgramLanguageName(const QString& code);

// The language the windows use for a stored setting: the setting when it is one of
// ProgramLanguages(); otherwise (automatic, empty, a language of a newer version) the first of
// the user's languages that the program has. userLanguages are the most preferred first, as
// QLocale::uiLanguages() gives them ("de-DE", "de", "en-US"); English when none matches.
QString ChooseProgramLanguage(const QString& setting, const QStringList& userLanguages);

// The setting stored in the configuration file; AutomaticProgramLanguage when none is stored.
QString ReadProgramLanguageSetting();
