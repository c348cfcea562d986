#include "cfcmds.h"
#include "devicecmds.h"
#include "divecmds.h"
#include "reportcmds.h"
#include "setcmds.h"
#include "toolsupport.h"
#include "updatecmds.h"

#include "devicemodel/kelperror.h"

#include <QCoreApplication>

#include <vector>

namespace {

const std::vector<ToolCommand>& Commands() {
    static const std::vector<ToolCommand> commands = {
        {QStringLiteral("ports"), QStringLiteral("list the serial ports"), RunPorts},
        {QStringLiteral("read"), QStringLiteral("read the device into bank files"), RunRead},
        {QStringLiteral("write"), QStringLiteral("write bank files to the device"), RunWrite},
        {QStringLiteral("clock"), QStringLiteral("set the device clock"), RunClock},
        {QStringLiteral("reset-deco"), QStringLiteral("reset the decompression data"),
         RunResetDeco},
        {QStringLiteral("cf"), QStringLiteral("show the custom function definitions"), RunCf},
        {QStringLiteral("info"), QStringLiteral("show a configuration set file"), RunInfo},
        {QStringLiteral("convert"), QStringLiteral("convert between a set file and bank files"),
         RunConvert},
        {QStringLiteral("extract"), QStringLiteral("extract the dives of a binary set into files"),
         RunExtract},
        {QStringLiteral("dives"), QStringLiteral("list the dive files of a folder"), RunDives},
        {QStringLiteral("list"), QStringLiteral("print the parameter list of an image"), RunList},
        {QStringLiteral("dump"), QStringLiteral("print the banks or the profile memory in hex"),
         RunDump},
        {QStringLiteral("diff"), QStringLiteral("print the settings that differ from a set file"),
         RunDiff},
        {QStringLiteral("compare"), QStringLiteral("print the settings beside a set file's"),
         RunCompare},
        {QStringLiteral("dump-diff"),
         QStringLiteral("print the bank bytes that differ from a set file"), RunDumpDiff},
        {QStringLiteral("dump-compare"), QStringLiteral("print the bank bytes beside a set file's"),
         RunDumpCompare},
        {QStringLiteral("update"),
         QStringLiteral("check the update server and download newer programs and definitions"),
         RunUpdate},
        {QStringLiteral("sign-update"),
         QStringLiteral("sign an update description for the update server"), RunSignUpdate},
    };
    return commands;
}

int Usage(QTextStream& stream, int exitCode) {
    stream << "Usage: kelptool COMMAND [options]   (kelptool COMMAND --help for details)\n\n"
              "Commands:\n";
    for (const ToolCommand& command : Commands())
        stream << "  " << command.name.leftJustified(14) << command.summary << "\n";
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelptool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty())
        return Usage(Err(), 2);
    const QString name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help"))
        return Usage(Out(), 0);
    if (name == QLatin1String("--version")) {
        Out() << "kelptool " << QCoreApplication::applicationVersion() << "\n";
        return 0;
    }
    for (const ToolCommand& command : Commands()) {
        if (command.name != name)
            continue;
        try {
            return command.run(arguments);
        } catch (const KelpError& error) {
            Err() << "kelptool " << name << ": " << error.message() << "\n";
            return 1;
        }
    }
    Err() << "kelptool: unknown command \"" << name << "\"\n";
    return Usage(Err(), 2);
}
