#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// Shared plumbing of kelptool's subcommands.

QTextStream& Out();
QTextStream& Err();

// Parses a subcommand's arguments (the subcommand's name first). Prints the help text and
// returns 0 in `exitCode` for --help, prints the error and returns 2 for bad arguments;
// true when the command should run.
bool ParseCommand(QCommandLineParser& parser, const QStringList& arguments,
                  const QString& description, const QStringList& positional, int& exitCode);

// A required option's value; prints an error when it is missing.
bool RequireOption(const QCommandLineParser& parser, const QString& name, QString& value);

// Writes the transfer log to FILE when --log FILE was given (whatever the outcome).
bool WriteLogFile(const QCommandLineParser& parser, const QStringList& log);

// "PATH (N bytes)": how the commands report a file they wrote.
QString FileLine(const QString& path);

struct ToolCommand {
    QString name;
    QString summary;
    std::function<int(const QStringList&)> run;
};
