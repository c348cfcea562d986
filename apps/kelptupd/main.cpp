// kelptupd: the family's update program. A program that finds a downloaded new version of
// itself (NAME.bin) starts kelptupd with its name and ends; kelptupd waits until it has ended,
// puts the new file in place and starts the program again.

#include "shell/programcommandline.h"
#include "updater/programupdate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The folder of the waiting download: the working folder, where the program found it, else
// the folder of the update program itself (the family's program folder).
QString UpdateFolder(const QCommandLineParser& parser, const QString& name) {
    if (parser.isSet(QStringLiteral("folder")))
        return parser.value(QStringLiteral("folder"));
    const QString bin = name + QStringLiteral(".bin");
    if (QFileInfo::exists(QDir::current().filePath(bin)))
        return QDir::currentPath();
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(QDir(own).filePath(bin)))
        return own;
    return QDir::currentPath();
}

} // namespace

int main(int argc, char** argv) {
    TProgramCommandLine commandLine(
        QStringLiteral("kelptupd"), QStringLiteral(KELP_PROGRAM_VERSION),
        QStringLiteral("Replaces the program NAME with the downloaded NAME.bin beside it and "
                       "starts it again."));
    QCommandLineParser& parser = commandLine.Parser();
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("the program's name"));
    parser.addOption({QStringLiteral("folder"),
                      QStringLiteral("folder of NAME and NAME.bin (default: the working folder, "
                                     "else this program's folder)"),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("wait-ms"),
                      QStringLiteral("how long NAME may take to end (default 30000)"),
                      QStringLiteral("MS"), QStringLiteral("30000")});
    parser.addOption({QStringLiteral("no-start"), QStringLiteral("do not start NAME again")});
    commandLine.SetMaxPositional(1);
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv))
        return *exitCode;
    if (parser.positionalArguments().size() != 1) {
        QTextStream(stderr) << "kelptupd: the program's NAME is missing (see kelptupd --help)\n";
        return 2;
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelptupd"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));

    TProgramUpdateOptions options;
    options.name = parser.positionalArguments().first();
    options.folder = UpdateFolder(parser, options.name);
    bool ok = false;
    options.waitMs = parser.value(QStringLiteral("wait-ms")).toInt(&ok);
    if (!ok || options.waitMs < 0)
        options.waitMs = 30000;
    options.startProgram = !parser.isSet(QStringLiteral("no-start"));

    QStringList log;
    const bool replaced = RunProgramUpdate(options, log);
    AppendProgramUpdateLog(log);
    return replaced ? 0 : 1;
}
