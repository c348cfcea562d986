/*
 * Shared helpers for kelptool's commands: process-wide text streams on standard output and error,
 * and a common argument parse. ParseCommand handles --help and the positional count. The other
 * helpers are a required-option check, an optional --log writer and a path-with-size formatter.
 * Commands call ParseCommand first and return its exitCode when it returns false.
 */
#include "toolsupport.h"

#include "devicemodel/savefile.h"

#include <QFile>
#include <QFileInfo>

QTextStream& Out() {
    // A function-local static means every command writes through one buffered stream. Print and
    // the progress line therefore flush explicitly.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

bool ParseCommand(QCommandLineParser& parser, const QStringList& arguments,
                  const QString& description, const QStringList& positional, int& exitCode) {
    parser.setApplicationDescription(description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    for (const QString& name : positional)
        parser.addPositionalArgument(name, QString());
    // A parse error, such as an unknown option or a missing value, exits 2 with the parser's own
    // message.
    if (!parser.parse(arguments)) {
        Err() << "kelptool: " << parser.errorText() << "\n";
        exitCode = 2;
        return false;
    }
    if (parser.isSet(help)) {
        // The parser names the program by its full path; users type "kelptool COMMAND".
        QString text = parser.helpText();
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
        const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
        // The text before " [options]" is replaced, but only when it is on the first line. "Usage:
        // /path/kelptool [options] IMAGE" becomes "Usage: kelptool list [options] IMAGE".
        if (options >= 0 && options < lineEnd)
            text.replace(0, options, QStringLiteral("Usage: kelptool ") + arguments.value(0));
        Out() << text;
        exitCode = 0;
        return false;
    }
    // A positional name starting with '[' is optional. {"IMAGE", "[OUT]"} accepts one or two
    // arguments, and more than the listed count is refused.
    const int required = static_cast<int>(
        std::count_if(positional.begin(), positional.end(),
                      [](const QString& name) { return !name.startsWith(QLatin1Char('[')); }));
    if (parser.positionalArguments().size() < required ||
        parser.positionalArguments().size() > positional.size()) {
        Err() << "kelptool " << arguments.value(0) << ": expected "
              << positional.join(QLatin1Char(' ')) << " (see --help)\n";
        exitCode = 2;
        return false;
    }
    return true;
}

bool RequireOption(const QCommandLineParser& parser, const QString& name, QString& value) {
    value = parser.value(name);
    // An option given with an empty value counts as missing.
    if (!value.isEmpty())
        return true;
    Err() << "kelptool: option --" << name << " is required\n";
    return false;
}

bool WriteLogFile(const QCommandLineParser& parser, const QStringList& log) {
    // Without --log, nothing is written and the call counts as success.
    if (!parser.isSet(QStringLiteral("log")))
        return true;
    const QString fileName = parser.value(QStringLiteral("log"));
    const QString problem =
        SaveFileAtomically(fileName, log.join(QLatin1Char('\n')).toUtf8() + '\n');
    if (problem.isEmpty())
        return true;
    Err() << "kelptool: cannot write the log file " << fileName << ": " << problem << "\n";
    return false;
}

QString FileLine(const QString& path) {
    // QFileInfo::size reports 0 for a file that does not exist.
    return QStringLiteral("%1 (%2 bytes)").arg(path).arg(QFileInfo(path).size());
}
