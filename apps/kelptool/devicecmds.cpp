/*
 * Implements kelptool's device subcommands: ports, read, write, clock and reset-deco. Each builds
 * its own parser, with the shared --port and --log options except for ports, and returns 2 for a
 * usage error before the serial link is touched. It then makes one device-link call that fills a
 * transfer log. The log is written to the --log file whether or not the call succeeds, and a
 * failure is reported through TransferFailed with exit 1. read stores what it got as a set file or
 * as bank files and can extract the dives. write loads a set file or bank files and either
 * previews the change with a dry run or sends it, with a backup by default.
 */
#include "devicecmds.h"

#include "cfoptions.h"
#include "divecmds.h"
#include "setcmds.h"
#include "terminalprogress.h"
#include "toolsupport.h"

#include "customfunctions/cflist.h"

#include "devicelink/devicecontrol.h"
#include "devicelink/portlist.h"
#include "devicelink/portprobe.h"
#include "devicelink/readout.h"
#include "devicelink/transferhelp.h"
#include "devicelink/writeout.h"
#include "devicelink/writesummary.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/binaryset.h"
#include "sets/reportformat.h"
#include "sets/setfile.h"
#include "sets/setfilenames.h"
#include "sets/settingscomparison.h"
#include "shell/paths.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

const QString kPortOption = QStringLiteral("port");
const QString kLogOption = QStringLiteral("log");

// Shared by read, write, clock and reset-deco. ports takes neither option.
void AddDeviceOptions(QCommandLineParser& parser) {
    parser.addOption({{QStringLiteral("p"), kPortOption},
                      QStringLiteral("Serial port of the dive computer (see 'kelptool ports')."),
                      QStringLiteral("PORT")});
    parser.addOption({kLogOption, QStringLiteral("Write the whole transfer log to FILE."),
                      QStringLiteral("FILE")});
}

// The port option. Qt takes a bare name as a device under /dev (ttyUSB0), so a link or file in
// the working folder (a virtual device's link) is passed on with "./" in front.
bool RequirePort(const QCommandLineParser& parser, QString& port) {
    if (!RequireOption(parser, kPortOption, port))
        return false;
#ifndef Q_OS_WIN
    // This applies to non-Windows systems only. For example, "vport" existing in the working
    // folder with no /dev/vport becomes "./vport". Names holding a slash, or naming a /dev entry,
    // stay as they are.
    if (!port.contains(QLatin1Char('/')) && QFileInfo::exists(port) &&
        !QFileInfo::exists(QStringLiteral("/dev/") + port))
        port.prepend(QStringLiteral("./"));
#endif
    return true;
}

// The log goes to the error stream, line by line, so it stays apart from the command's normal
// output.
void PrintLog(const QStringList& log) {
    for (const QString& line : log)
        Err() << line << "\n";
}

// What failed, then the plain words (what to try, or what the device holds after a broken
// write), then the whole log.
int TransferFailed(const QString& what, const QStringList& summary, const QStringList& log) {
    // Always returns 1, the exit code of a failed transfer.
    Err() << "kelptool: " << what << " failed.\n";
    for (const QString& line : summary)
        Err() << line << "\n";
    Err() << "Transfer log:\n";
    PrintLog(log);
    return 1;
}

int TransferFailed(const QString& what, const QString& port, LinkFailure failure,
                   const QStringList& log) {
    // When the failure has no help text, only the heading and the log are printed.
    const QString help = LinkFailureText(port, failure);
    return TransferFailed(what, help.isEmpty() ? QStringList() : QStringList{help}, log);
}

// Exactly one of two options; `value` gets its value and `second` tells which one was given.
bool RequireOneOf(const QCommandLineParser& parser, const QString& first, const QString& other,
                  QString& value, bool& second) {
    // Used for the mutually exclusive pairs --out/--set and --banks/--set.
    second = parser.isSet(other);
    // The two flags match both when both options are given and when neither is, which covers both
    // errors with one test.
    if (parser.isSet(first) == second) {
        Err() << "kelptool: exactly one of --" << first << " and --" << other << " is required\n";
        return false;
    }
    return RequireOption(parser, second ? other : first, value);
}

// Writes the maps that were read as a binary set, all of them or none; returns the files.
QStringList SaveBinarySet(const TKELP_2N& image, const QString& base, bool withBank2,
                          bool withProfile) {
    // Banks 0 and 1 are always written. Bank 2 and the status and profile memory are added only
    // when they were read.
    QList<BinaryMap> maps{BinaryMap::Bank0, BinaryMap::Bank1};
    if (withBank2)
        maps.append(BinaryMap::Bank2);
    if (withProfile)
        maps.append(BinaryMap::StatusAndProfile);
    return ExportBinaryMaps(image, maps, base);
}

// What a write would change, worked out with the device's own preliminary read: the
// settings Difference report with the device as it is now on the left and what would be
// written on the right, then the custom functions the write creates or clears.
int PrintWritePreview(const TKELP_2N& image, const QString& port, bool overwriteAll,
                      const QCommandLineParser& parser) {
    // Returns 0 after printing the preview, whether or not anything would change. Nothing is sent
    // to the device in either case.
    QStringList log;
    WritePreparation preparation;
    LinkFailure failure = LinkFailure::None;
    // PrepareWrite reads the device and works out what would be written. The log file is written
    // before success is checked, so a failed preliminary read is logged too.
    const bool prepared = PrepareWrite(image, port, overwriteAll, preparation, log, &failure);
    WriteLogFile(parser, log);
    if (!prepared)
        return TransferFailed(QStringLiteral("reading the device for the dry run"), port, failure,
                              log);
    const TKELP_2N& device = preparation.device;
    // Function titles are chosen from the count and firmware of the device as just read, through
    // the OrZero helpers. Layouts come from the application data folder.
    const TCFList titles(CFFolderOption(parser), CFCountOrZero(device), CFLanguageOption(parser),
                         FirmwareOrZero(device), GetAppDataFolder());
    QStringList lines;
    // Difference mode keeps only the settings that differ, with the device's current values on the
    // left and the values to be written on the right.
    BuildSettingsComparison(titles, device, preparation.write, CompareMode::Difference, lines);
    QTextStream& out = Out();
    out << "Dry run: nothing was sent to " << port << ".\n"
        << "Settings that would change (the device now, then what would be written):\n";
    for (const QString& line : lines)
        out << line << '\n';
    // Of the adjustments the preparation made, only the lines about custom functions being created
    // or cleared are shown. All other adjustment lines are dropped.
    for (const QString& line : preparation.adjustments) {
        if (line.startsWith(QStringLiteral("Creating CF")) ||
            line.startsWith(QStringLiteral("Clearing CF")))
            out << line << '\n';
    }
    out.flush();
    return 0;
}

} // namespace

namespace {

// Asks the ports for a KELP and prints each answer; exit 0 when one answered.
int ProbePorts(const QList<TPortEntry>& ports, bool askAll) {
    // PortsToAsk narrows the list, to USB serial adapters unless askAll is set. An empty result
    // exits 1 before any port is opened.
    const QList<TPortEntry> asked = TPortProbe::PortsToAsk(ports, askAll);
    if (asked.isEmpty()) {
        Err() << "kelptool: no USB serial adapter to ask; --all asks every listed port\n";
        return 1;
    }
    TPortProbe probe;
    const QList<ProbeAnswer> answers = probe.Run(asked, true);
    for (const ProbeAnswer& answer : answers)
        Out() << answer.port << " \u2014 " << answer.Text() << "\n";
    Out().flush();
    // FirstKelpAnswer gives the index of the first answer from a KELP, or a negative value when
    // none answered.
    if (FirstKelpAnswer(answers) >= 0)
        return 0;
    Err() << "kelptool: no KELP answered on the " << answers.size() << " port(s) asked\n";
    return 1;
}

} // namespace

// The port list is fetched before the options are checked, so with no ports at all even "--all"
// without "--probe" exits 1 rather than 2.
int RunPorts(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("probe"),
                      QStringLiteral("Ask each USB serial adapter whether a KELP answers (with "
                                     "the fingerprint and bank 0 only; nothing is written) and "
                                     "print its serial number and firmware.")});
    parser.addOption({QStringLiteral("all"),
                      QStringLiteral("With --probe: ask every listed port, not only the USB "
                                     "serial adapters.")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Lists the serial ports, one per line with what the system "
                                     "knows about each (the platform's ports and those named in "
                                     "KELP_EXTRA_PORTS)."),
                      {}, exitCode))
        return exitCode;
    const QList<TPortEntry> ports = AvailablePorts();
    if (ports.isEmpty()) {
        Err() << "kelptool: no serial port found; plug in the download cable (a USB-serial "
                 "adapter) or name a port in KELP_EXTRA_PORTS\n";
        return 1;
    }
    // --all only changes which ports are probed, so on its own it is a usage error (exit 2).
    if (parser.isSet(QStringLiteral("all")) && !parser.isSet(QStringLiteral("probe"))) {
        Err() << "kelptool ports: --all only goes with --probe\n";
        return 2;
    }
    if (parser.isSet(QStringLiteral("probe")))
        return ProbePorts(ports, parser.isSet(QStringLiteral("all")));
    // Without --probe, each port is printed by its display text and no port is opened.
    for (const TPortEntry& port : ports)
        Out() << port.DisplayText() << "\n";
    return 0;
}

int RunRead(const QStringList& arguments) {
    QCommandLineParser parser;
    AddDeviceOptions(parser);
    parser.addOption(
        {QStringLiteral("profile"),
         QStringLiteral("Also read the status and profile memory (the logged dives).")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("out")},
                      QStringLiteral("Base name of the bank files to write (BASE.bb0, .bb1, .bb2, "
                                     ".bsp)."),
                      QStringLiteral("BASE")});
    parser.addOption({QStringLiteral("set"),
                      QStringLiteral("Configuration set file to write instead of bank files "
                                     "(FILE.kelp; it holds the banks only)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("extract"),
                      QStringLiteral("Then extract the dives into files (needs --profile).")});
    parser.addOption({QStringLiteral("folder"),
                      QStringLiteral("Profiles folder for --extract (default: the configured "
                                     "one)."),
                      QStringLiteral("PROFILES")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Reads the dive computer's memory into bank files."), {},
                      exitCode))
        return exitCode;
    // Needs a port and exactly one of --out and --set. toSet records which of the two gave `base`.
    QString port, base;
    bool toSet = false;
    if (!RequirePort(parser, port) ||
        !RequireOneOf(parser, QStringLiteral("out"), QStringLiteral("set"), base, toSet))
        return 2;
    const bool withProfile = parser.isSet(QStringLiteral("profile"));
    const bool extract = parser.isSet(QStringLiteral("extract"));
    // The dives are in the profile memory, which is read only with --profile, so extracting
    // without it is a usage error.
    if (extract && !withProfile) {
        Err() << "kelptool read: --extract needs --profile\n";
        return 2;
    }

    TKELP_2N image;
    QStringList log;
    // The progress display is tied to the image being filled and is cleared before the log is
    // written and the results are printed.
    TTerminalProgress progress;
    LinkFailure failure = LinkFailure::None;
    const bool ok =
        ReadFromDevice(image, port, withProfile, log, progress.ForRead(image), &failure);
    progress.Clear();
    WriteLogFile(parser, log);
    if (!ok)
        return TransferFailed(QStringLiteral("reading the device"), port, failure, log);

    // The fingerprint gives the firmware version used to decide on bank 2. The displayed version
    // is built from bytes 1 and 2, with the second padded, so bytes 2 and 5 print as "2.05".
    const int firmware = image.Fingerprint().GetVersion();
    Out() << "Firmware: " << image.Fingerprint().GetByte(1) << "."
          << QStringLiteral("%1").arg(image.Fingerprint().GetByte(2), 2, 10, QLatin1Char('0'))
          << "\n";
    Out() << "Serial number: " << image.GetSerialNumber() << "\n";
    Out() << "Total dives: " << image.GetTotalDives() << "\n";
    if (toSet) {
        // A set file holds the banks only, so profile memory read with --profile is not stored.
        // --extract still works from the image in memory.
        SaveImageAsSet(image, CompleteSetFileName(base), image.GetFirmwareVersion(), QString());
    } else {
        // Bank 2 is saved only for firmware newer than the last one without it. The profile is
        // saved only when it was read.
        const QStringList files =
            SaveBinarySet(image, base, firmware > kelp::LastFirmwareWithoutBank2, withProfile);
        for (const QString& file : files)
            Out() << "Wrote " << FileLine(file) << "\n";
    }
    // The exit code is then the one ExtractAndReport returns.
    if (extract) {
        return ExtractAndReport(image, parser.isSet(QStringLiteral("folder"))
                                           ? parser.value(QStringLiteral("folder"))
                                           : GetProfilesPath());
    }
    return 0;
}

int RunWrite(const QStringList& arguments) {
    QCommandLineParser parser;
    AddDeviceOptions(parser);
    parser.addOption({{QStringLiteral("b"), QStringLiteral("banks")},
                      QStringLiteral("Base name of the bank files to send (BASE.bb0, BASE.bb1 and, "
                                     "when present, BASE.bb2)."),
                      QStringLiteral("BASE")});
    parser.addOption({QStringLiteral("set"),
                      QStringLiteral("Configuration set file to send instead of bank files "
                                     "(FILE.kelp)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("overwrite-all"),
                      QStringLiteral("Also overwrite the device's battery and temperature "
                                     "statistics.")});
    parser.addOption({QStringLiteral("no-backup"),
                      QStringLiteral("Do not keep the device's settings before the write (by "
                                     "default they are saved as a set file in the settings "
                                     "folder's Backups/SERIAL/; the newest 50 are kept).")});
    parser.addOption({QStringLiteral("dry-run"),
                      QStringLiteral("Read the device and print the settings that the write "
                                     "would change, and the custom functions it would create "
                                     "or clear; send nothing.")});
    AddCFOptions(parser);
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Writes the settings banks to the dive computer, checking "
                                     "the echo of every byte."),
                      {}, exitCode))
        return exitCode;
    // Needs a port and exactly one of --banks and --set. fromSet records which of the two gave
    // `base`.
    QString port, base;
    bool fromSet = false;
    if (!RequirePort(parser, port) ||
        !RequireOneOf(parser, QStringLiteral("banks"), QStringLiteral("set"), base, fromSet))
        return 2;

    TKELP_2N image;
    if (fromSet) {
        LoadSetFile(image, base);
    } else {
        // Banks 0 and 1 are loaded unconditionally. Bank 2 is loaded only when its file is
        // present, so older binary sets without .bb2 can still be sent.
        image.LoadBank0File(base + QStringLiteral(".bb0"));
        image.LoadBank1File(base + QStringLiteral(".bb1"));
        if (QFileInfo::exists(base + QStringLiteral(".bb2")))
            image.LoadBank2File(base + QStringLiteral(".bb2"));
    }

    const bool overwriteAll = parser.isSet(QStringLiteral("overwrite-all"));
    // A dry run returns before the write options are built, so --no-backup has no effect with it.
    if (parser.isSet(QStringLiteral("dry-run")))
        return PrintWritePreview(image, port, overwriteAll, parser);

    WriteOptions options;
    options.overwriteAll = overwriteAll;
    // Backups are on unless --no-backup is given. The folder passed here is the settings folder
    // under which the backups are kept.
    options.backup = !parser.isSet(QStringLiteral("no-backup"));
    options.settingsFolder = GetSettingsPath();
    QStringList log;
    TTerminalProgress progress;
    // Progress is cleared and the log file is written before the result is checked, so a failed
    // write is still logged.
    const WriteResult result = WriteToDevice(image, port, options, log, progress.ForWrite());
    progress.Clear();
    WriteLogFile(parser, log);
    if (!result.ok) {
        // WriteFailureSummary turns the result into the plain lines, which cover what to try or
        // what the device now holds.
        return TransferFailed(QStringLiteral("writing the device"),
                              WriteFailureSummary(result, port), log);
    }
    // A backup file name is printed only when the write produced one.
    if (!result.backupFile.isEmpty())
        Out() << "Backup of the device's settings: " << result.backupFile << "\n";
    Out() << "Wrote bank 0, bank 1" << (result.hasBank2 ? ", bank 2" : "") << " to " << port
          << "\n";
    return 0;
}

int RunClock(const QStringList& arguments) {
    QCommandLineParser parser;
    AddDeviceOptions(parser);
    parser.addOption({QStringLiteral("at"),
                      QStringLiteral("Date and time to set, \"YYYY-MM-DD hh:mm:ss\" (default: "
                                     "now)."),
                      QStringLiteral("TIME")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments, QStringLiteral("Sets the dive computer's clock."), {},
                      exitCode))
        return exitCode;
    QString port;
    if (!RequirePort(parser, port))
        return 2;
    // The clock is set to now unless --at gives an exact "yyyy-MM-dd HH:mm:ss" value. Any other
    // shape fails to parse and exits 2.
    QDateTime moment = QDateTime::currentDateTime();
    if (parser.isSet(QStringLiteral("at"))) {
        moment = QDateTime::fromString(parser.value(QStringLiteral("at")),
                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!moment.isValid()) {
            Err() << "kelptool clock: \"" << parser.value(QStringLiteral("at"))
                  << "\" is not a date and time like \"2024-03-05 14:07:00\"\n";
            return 2;
        }
    }
    // The year check applies to the current time as well as to --at. For example, --at "1999-12-31
    // 23:59:59" exits 2.
    if (moment.date().year() < 2000 || moment.date().year() > 2255) {
        Err() << "kelptool clock: the device keeps years 2000 to 2255 only\n";
        return 2;
    }
    QStringList log;
    LinkFailure failure = LinkFailure::None;
    const int sent = SetClock(port, moment, log, &failure);
    WriteLogFile(parser, log);
    // SetClock returns how many of the six bytes it sent, and anything short of six is a failure.
    // For example, 3 gives "setting the clock (3 of 6 bytes sent) failed.".
    if (sent != 6) {
        return TransferFailed(QStringLiteral("setting the clock (%1 of 6 bytes sent)").arg(sent),
                              port, failure, log);
    }
    Out() << "Clock set to " << moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "\n";
    return 0;
}

// Takes only the shared device options, and needs no confirmation beyond the warning in its help
// text.
int RunResetDeco(const QStringList& arguments) {
    QCommandLineParser parser;
    AddDeviceOptions(parser);
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Resets the dive computer's decompression data (remaining "
                                     "saturation). Do not dive for at least 48 hours afterwards."),
                      {}, exitCode))
        return exitCode;
    QString port;
    if (!RequirePort(parser, port))
        return 2;
    QStringList log;
    LinkFailure failure = LinkFailure::None;
    const bool ok = ResetDecoData(port, log, &failure);
    WriteLogFile(parser, log);
    if (!ok) {
        return TransferFailed(QStringLiteral("resetting the decompression data"), port, failure,
                              log);
    }
    Out() << "Decompression data deleted!\n";
    return 0;
}
