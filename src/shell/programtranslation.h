#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// The texts of a windowed program in one language for as long as the object lives: the
// program's own translation and Qt's catalogues for its dialogs and buttons (qtbase,
// qtserialport from Qt's translations folder, each only when present). English installs
// nothing, the source texts are English. Only the windowed programs create one; files the
// programs write never take their texts from a translation.
class TProgramTranslation {
public:
    explicit TProgramTranslation(const QString& language);
    ~TProgramTranslation();
    TProgramTranslation(const TProgramTranslation&) = delete;
    TProgramTranslation& operator=(const TProgramTranslation&) = delete;

    // The language the windows show: the one asked for, or English when its translation is
    // not built into the program.
    QString Language() const { return m_language; }
    // True when Qt's own texts (qtbase) were found for the language.
    bool HasQtTexts() const { return m_hasQtTexts; }

    // The language the configuration file asks for, the system's language when it says
    // automatic (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static std::unique_ptr<TProgramTranslation> ForUser();

private:
    bool Install(const QString& fileName, const QString& folder);

    QString m_language;
    bool m_hasQtTexts = false;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
