/*
 * Declares and resolves the --lang and --cf-folder options that the kelptool commands reading
 * custom function definitions share. AddCFOptions must be called on a parser before it parses. The
 * two resolvers then turn the parsed options into the definition folders and the language code,
 * falling back to the program-wide search path and to CFLANG of the configuration file.
 */
#include "cfoptions.h"

#include "toolsupport.h"

#include "shell/cffiles.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/inireader.h"
#include "shell/installation.h"
#include "shell/paths.h"

namespace {

const QString kLangOption = QStringLiteral("lang");
const QString kCFFolderOption = QStringLiteral("cf-folder");

} // namespace

void AddCFOptions(QCommandLineParser& parser) {
    parser.addOption({kLangOption,
                      QStringLiteral("Language code of the definition files (default: CFLANG of "
                                     "the configuration file)."),
                      QStringLiteral("CODE")});
    parser.addOption({kCFFolderOption,
                      QStringLiteral("Folder of the definition files (default: the user's "
                                     "definition folder, the program folder, then "
                                     "../share/kelptools/cf beside the program)."),
                      QStringLiteral("DIR")});
}

// A given --cf-folder replaces the whole search path rather than being added to it.
QStringList CFFolderOption(const QCommandLineParser& parser) {
    if (parser.isSet(kCFFolderOption))
        return {parser.value(kCFFolderOption)};
    return CFSearchPath();
}

QString CFLanguageOption(const QCommandLineParser& parser) {
    QString language;
    if (parser.isSet(kLangOption)) {
        language = parser.value(kLangOption);
    } else {
        // The configuration file is read only when --lang is absent. A problem with it is
        // reported, but the reader is still asked for CFLANG.
        const TIniReader config(GetConfigFileName());
        if (!config.Problem().isEmpty())
            Err() << "kelptool: the configuration file is not used: " << config.Problem() << "\n";
        language = config.ReadString(ConfigKey::CFLang.section, ConfigKey::CFLang.key,
                                     ConfigKey::CFLang.defaultValue);
    }
    // A bad code is still returned after the warning, so the caller goes on but finds no
    // definition files for it.
    if (!IsLanguageCode(language)) {
        // Shortened: the code may be anything a user or a damaged file put there.
        const QString shown =
            language.size() > 12 ? language.left(12) + QStringLiteral("...") : language;
        // For a 20-character value this shows its first 12 characters, "..." and "(20
        // characters)".
        Err() << "kelptool: \"" << shown << "\" (" << language.size()
              << " characters) is not a language code of two letters; no definition files are "
                 "used\n";
    }
    return language;
}
