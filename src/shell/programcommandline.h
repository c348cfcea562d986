#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// The command line of a program of the family, read before the program creates its
// QApplication: --help and --version answer on standard output without a window system (no
// display needed), and a bad option is one line on standard error. The options of Qt's own
// window system (-platform, -style, -display, ...) stay accepted for the QApplication created
// afterwards, which takes them off the arguments.
class TProgramCommandLine {
public:
    // name: the program's command name ("kelpconfig"); version: its version text;
    // description: what the program does, the first lines of --help.
    TProgramCommandLine(const QString& name, const QString& version, const QString& description);

    // The program's own options and positional arguments go here before Parse.
    QCommandLineParser& Parser() { return m_parser; }
    // At most this many positional arguments are accepted (default none); more are an error.
    void SetMaxPositional(int count) { m_maxPositional = count; }
    // Accepts the window system options of Qt's GUI applications as hidden options.
    void AcceptWindowSystemOptions();

    // Parses arguments (the program path first). Returns the exit code when the program is to
    // end now: 0 after printing --help or --version to out, 2 after reporting a bad argument in
    // one line to err; nothing when it is to run.
    std::optional<int> Parse(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // The same for main's argc and argv, printing to standard output and standard error.
    std::optional<int> Parse(int argc, char** argv);

    // The help text as --help prints it, with the usage line naming the program by name.
    QString HelpText() const;
    // "name version", as --version prints it.
    QString VersionText() const;

private:
    QString m_name;
    QString m_version;
    QCommandLineParser m_parser;
    int m_maxPositional = 0;
};
