/*
 * Entry point of the kelptool command line. The first argument picks a subcommand from a static
 * table of name, summary and run function. The whole argument list, with that name first, goes to
 * the run function. Help, --help-all and the version are handled before the table is searched. A
 * KelpError leaving a command becomes a one-line message and exit code 1, and an unmatched name
 * gives exit code 2. --help-all rebuilds every command's help by starting this program once per
 * command.
 */
#include "cfcmds.h"
#include "devicecmds.h"
#include "divecmds.h"
#include "reportcmds.h"
#include "setcmds.h"
#include "toolsupport.h"
#include "updatecmds.h"

#include "devicemodel/kelperror.h"

#include <QCoreApplication>
#include <QProcess>

#include <vector>

namespace {

// The table is built once, on the first call. Its order is the order of the overview's command
// list and of the parts --help-all prints.
const std::vector<ToolCommand>& Commands() {
    static const std::vector<ToolCommand> commands = {
        {QStringLiteral("ports"), QStringLiteral("list the serial ports; --probe finds the KELP"),
         RunPorts},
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

// Names are padded to 14 columns so the summaries line up. leftJustified does not truncate by
// default, so a longer name would push its summary right.
void PrintOverview(QTextStream& stream) {
    stream << "Usage: kelptool COMMAND [options]   (kelptool COMMAND --help for details)\n"
              "The command line of KELPTools: reads, writes and reports the settings and dives "
              "of a KELP 2N/2C dive computer.\n\n"
              "Commands:\n";
    for (const ToolCommand& command : Commands())
        stream << "  " << command.name.leftJustified(14) << command.summary << "\n";
}

void PrintOptions(QTextStream& stream) {
    stream << "\nOptions:\n"
              "  -h, --help     Show this help.\n"
              "  --help-all     Show this help and the help of every command.\n"
              "  -v, --version  Show the version.\n";
}

// Prints the overview and the options to the given stream and hands back the exit code, so callers
// can return it directly. Usage errors go to standard error with 2, and requested help goes to
// standard output with 0.
int Usage(QTextStream& stream, int exitCode) {
    PrintOverview(stream);
    PrintOptions(stream);
    return exitCode;
}

// The overview, every command's help, then the options: the text the manual page and the
// shell completion are made from, so neither can differ from what the commands accept. Each
// command's help is asked of this program itself, exactly as "kelptool COMMAND --help" prints
// it.
int HelpAll() {
    QTextStream& out = Out();
    PrintOverview(out);
    int exitCode = 0;
    for (const ToolCommand& command : Commands()) {
        // Each command's help comes from a child run of this same executable, waited on for up to
        // 30 seconds. A timeout, crash or nonzero exit writes an error and makes the whole run
        // exit 1, while the remaining commands still print.
        QProcess help;
        help.start(QCoreApplication::applicationFilePath(),
                   {command.name, QStringLiteral("--help")});
        const bool done = help.waitForFinished(30000) &&
                          help.exitStatus() == QProcess::NormalExit && help.exitCode() == 0;
        if (!done) {
            Err() << "kelptool: the help of \"" << command.name << "\" could not be shown\n";
            exitCode = 1;
            continue;
        }
        // "kelptool NAME:" heads the command's part; its usage line stands apart from the
        // description, and the rest is indented below the heading.
        out << "\nkelptool " << command.name << ":\n";
        QStringList lines =
            QString::fromUtf8(help.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        // Inserting an empty line at index 1 puts a blank line right after the usage line. Only
        // output whose first line starts with "Usage:" gets it.
        if (!lines.isEmpty() && lines.constFirst().startsWith(QStringLiteral("Usage:")))
            lines.insert(1, QString());
        // Empty lines are written empty rather than as two trailing spaces.
        for (const QString& line : std::as_const(lines))
            out << (line.isEmpty() ? QString() : QStringLiteral("  ") + line) << "\n";
    }
    PrintOptions(out);
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelptool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    QStringList arguments = QCoreApplication::arguments();
    // Dropping the program path makes first() the command name. Each command then receives its own
    // name as arguments[0], which QCommandLineParser::parse takes as the program name.
    arguments.removeFirst();
    if (arguments.isEmpty())
        return Usage(Err(), 2);
    const QString name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help"))
        return Usage(Out(), 0);
    if (name == QLatin1String("--help-all"))
        return HelpAll();
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        Out() << "kelptool " << QCoreApplication::applicationVersion() << "\n";
        return 0;
    }
    // The command is found by an exact, case-sensitive comparison of names.
    for (const ToolCommand& command : Commands()) {
        if (command.name != name)
            continue;
        try {
            // Only KelpError is caught here, and its message is prefixed with the command name.
            return command.run(arguments);
        } catch (const KelpError& error) {
            Err() << "kelptool " << name << ": " << error.message() << "\n";
            return 1;
        }
    }
    // An unmatched argument starting with '-' is reported as an unknown option and anything else
    // as an unknown command. Both exit with 2.
    if (name.startsWith(QLatin1Char('-')))
        Err() << "kelptool: unknown option \"" << name << "\" (see kelptool --help)\n";
    else
        Err() << "kelptool: unknown command \"" << name << "\" (see kelptool --help)\n";
    return 2;
}
