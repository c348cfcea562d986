#pragma once

#include <QCommandLineParser>
#include <QString>

// --lang and --cf-folder, shared by the commands that read custom function definitions.
void AddCFOptions(QCommandLineParser& parser);
// --cf-folder, else the program folder (where the definition files are installed).
QString CFFolderOption(const QCommandLineParser& parser);
// --lang, else CFLANG of the configuration file.
QString CFLanguageOption(const QCommandLineParser& parser);
