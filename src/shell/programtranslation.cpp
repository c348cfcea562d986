/*
 * Installs the translators for one language into the application and keeps them alive as long as
 * this object exists. The program's own translation is loaded first. Only when it installs does
 * the object take that language and add Qt's base and serial port texts from Qt's translation
 * folder, so a missing program translation leaves everything in English.
 */
#include "shell/programtranslation.h"

#include "shell/programlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TProgramTranslation::TProgramTranslation(const QString& language)
    : m_language(EnglishProgramLanguage) {
    if (language == EnglishProgramLanguage)
        return;
    if (!Install(QStringLiteral("kelptools_") + language, TranslationResourceFolder))
        return;
    m_language = language;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Whether Qt's base texts loaded is recorded; the serial port texts' result is not kept.
    m_hasQtTexts = Install(QStringLiteral("qtbase_") + language, qtFolder);
    Install(QStringLiteral("qtserialport_") + language, qtFolder);
}

// Each translator leaves the application as it is destroyed.
TProgramTranslation::~TProgramTranslation() = default;

bool TProgramTranslation::Install(const QString& fileName, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // On failure the unique_ptr deletes the translator, so m_translators holds only installed
    // ones.
    if (!translator->load(fileName, folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translators.push_back(std::move(translator));
    return true;
}

std::unique_ptr<TProgramTranslation> TProgramTranslation::ForUser() {
    return std::make_unique<TProgramTranslation>(
        ChooseProgramLanguage(ReadProgramLanguageSetting(), QLocale::system().uiLanguages()));
}
