#include "cfoptions.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"

#include <QCoreApplication>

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
                      QStringLiteral("Folder of the definition files (default: the program "
                                     "folder)."),
                      QStringLiteral("DIR")});
}

QString CFFolderOption(const QCommandLineParser& parser) {
    return parser.isSet(kCFFolderOption) ? parser.value(kCFFolderOption)
                                         : QCoreApplication::applicationDirPath();
}

QString CFLanguageOption(const QCommandLineParser& parser) {
    return parser.isSet(kLangOption) ? parser.value(kLangOption)
                                     : ReadConfigString(GetConfigFileName(), ConfigKey::CFLang);
}
