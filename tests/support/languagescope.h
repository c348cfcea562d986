#pragma once

#include "shell/programtranslation.h"
#include "support/localescope.h"

#include <QLocale>
#include <QString>

// The windows in one language for one test: the program's translation with Qt's own texts,
// and the locale of that language's country for numbers and dates ("de": Germany, "en": the
// United States, as every test runs). Widgets take the locale when they are created, so
// windows of the test are made after this object.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language)
        : m_locale(language == QLatin1String("de")
                       ? QLocale(QLocale::German, QLocale::Germany)
                       : QLocale(QLocale::English, QLocale::UnitedStates))
        , m_translation(language) {}

private:
    LocaleScope m_locale;
    TProgramTranslation m_translation;
};
