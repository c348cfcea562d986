#include "toolsupport.h"

#include "devicelink/portlist.h"

#include <QFile>
#include <QSaveFile>

QTextStream& Out() {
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
    if (!parser.parse(arguments)) {
        Err() << "kelptool: " << parser.errorText() << "\n";
        exitCode = 2;
        return false;
    }
    if (parser.isSet(help)) {
        Out() << parser.helpText().replace(QStringLiteral("Usage: kelptool"),
                                           QStringLiteral("Usage: kelptool ") + arguments.value(0));
        exitCode = 0;
        return false;
    }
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
    if (!value.isEmpty())
        return true;
    Err() << "kelptool: option --" << name << " is required\n";
    return false;
}

bool WriteLogFile(const QCommandLineParser& parser, const QStringList& log) {
    if (!parser.isSet(QStringLiteral("log")))
        return true;
    QSaveFile file(parser.value(QStringLiteral("log")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(log.join(QLatin1Char('\n')).toUtf8() + '\n');
        if (file.commit())
            return true;
    }
    Err() << "kelptool: cannot write the log file " << file.fileName() << ": " << file.errorString()
          << "\n";
    return false;
}

void ExplainPortProblem(const QString& port) {
    const QString problem = PortOpenProblem(port);
    if (!problem.isEmpty())
        Err() << "kelptool: " << problem << "\n";
}
