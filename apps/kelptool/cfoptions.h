#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// --lang and --cf-folder, shared by the commands that read custom function definitions.
void AddCFOptions(QCommandLineParser& parser);
// The folders searched for definition files: --cf-folder alone when given, else the search
// path of every program (the user's definition folder, the program folder, the installed
// share folder).
QStringList CFFolderOption(const QCommandLineParser& parser);
// --lang, else CFLANG of the configuration file.
QString CFLanguageOption(const QCommandLineParser& parser);
