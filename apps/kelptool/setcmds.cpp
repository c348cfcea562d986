/*
 * Implements the info and convert commands, and SaveImageAsSet for other commands. info reads a
 * set file's bytes, prints the file version and, when the header is whole, its fields. It then
 * runs the set-file parser and reports whether the file would load, exiting 1 if not. convert
 * loads IN with LoadImageArgument and writes one of two outputs. It writes a set file stamped with
 * the current time and a firmware version taken from --firmware or bank 1. Otherwise it writes
 * bank files 0 to 2 under OUT.
 */
#include "setcmds.h"

#include "imageargument.h"
#include "toolsupport.h"

#include "devicemodel/binmap.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"
#include "devicemodel/settingstext.h"
#include "sets/binaryset.h"
#include "sets/setfile.h"
#include "sets/setfileinfo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

const QString kCommentOption = QStringLiteral("comment");
const QString kFirmwareOption = QStringLiteral("firmware");

// "250" or "2.50"; nothing for any other text or a value beyond 16 bits.
std::optional<int> ParseFirmwareVersion(const QString& text) {
    // The pattern is one to five digits, optionally followed by a dot and exactly two digits.
    // "2.50" gives 2*100+50=250, the same as "250". "2.5" does not match. "70000" matches but
    // exceeds 0xFFFF and is refused.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})(?:\\.(\\d\\d))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int value = match.captured(1).toInt();
    if (match.hasCaptured(2))
        value = value * 100 + match.captured(2).toInt();
    if (value > 0xFFFF)
        return std::nullopt;
    return value;
}

// The header fields of a file that has a whole header, whatever follows it.
void PrintHeader(const QByteArray& bytes, const QString& path) {
    // A fresh image holds only the header bytes, so DescribeSetFile and the header firmware getter
    // can read them without any banks.
    TKELP_2N image;
    image.Header().SetData(bytes.left(kelp::HeaderSize));
    image.SetFileName(path);
    const TSetFileInfo info = DescribeSetFile(image);
    const int firmware = image.GetHeaderFirmwareVersion();
    // The raw header number is printed first, then its text form from FirmwareNumberText.
    Out() << "Firmware version: " << firmware << " (" << FirmwareNumberText(firmware) << ")\n";
    Out() << "Created: " << info.created << "\n";
    Out() << "Updated: " << info.updated << "\n";
    Out() << "Comment: " << info.comment << "\n";
}

void PrintBanks(const TSetFileContent& content) {
    for (int i = 0; i < kelp::BankCount; ++i) {
        Out() << "Bank " << i << ": ";
        // Only bank 2 may be absent, so banks 0 and 1 always print their sizes.
        if (i == 2 && !content.hasBank2)
            Out() << "none (a version 100 file; loads as a zeroed bank 2)\n";
        else
            Out() << content.banks[i].size() << " bytes\n";
    }
    // Bytes after the banks are reported but did not stop ParseSetFile, so the file can still
    // load.
    if (content.trailingBytes > 0)
        Out() << "Trailing bytes: " << content.trailingBytes << " (ignored on load)\n";
}

// The version bytes of bank 1; a bank too short to hold them is refused with what to do.
int FirmwareOfBank1(const TKELP_2N& image, const QString& in) {
    // GetFirmwareVersion throws RangeError for a bank 1 too short to hold the version. That error
    // is rethrown as a FormatError naming the bank file and pointing to --firmware. IN names bank
    // files here, so "dump.bsp" reports "dump.bb1".
    try {
        return image.GetFirmwareVersion();
    } catch (const RangeError&) {
        throw FormatError(QStringLiteral("Bank 1 (%1) is too short to hold a firmware version "
                                         "(%2 bytes); give the version with --firmware")
                              .arg(BinarySetArgumentBase(in) + QStringLiteral(".bb1"))
                              .arg(image.Bank1().Size()));
    }
}

int ConvertToSet(TKELP_2N& image, const QCommandLineParser& parser, const QString& in,
                 const QString& out) {
    // With --firmware the version bytes of bank 1 are not needed.
    int firmware = 0;
    // Without --firmware, bank 1 must hold the version. With it, bank 1's version bytes are never
    // read, so a short bank 1 still converts.
    if (!parser.isSet(kFirmwareOption)) {
        firmware = FirmwareOfBank1(image, in);
    } else {
        const std::optional<int> parsed = ParseFirmwareVersion(parser.value(kFirmwareOption));
        if (!parsed) {
            Err() << "kelptool convert: \"" << parser.value(kFirmwareOption)
                  << "\" is not a firmware version like 250 or 2.50\n";
            // A version that does not parse is a usage error with exit 2, reported before anything
            // is written.
            return 2;
        }
        firmware = *parsed;
    }
    SaveImageAsSet(image, out, firmware, parser.value(kCommentOption));
    return 0;
}

// A set holds banks only, so the status and profile member is not written. The three files
// are written together or not at all, and only then reported.
int ConvertToBinarySet(const TKELP_2N& image, const QString& base) {
    const QStringList files =
        ExportBinaryMaps(image, {BinaryMap::Bank0, BinaryMap::Bank1, BinaryMap::Bank2}, base);
    for (const QString& file : files)
        Out() << "Wrote " << FileLine(file) << "\n";
    return 0;
}

} // namespace

QString SaveImageAsSet(TKELP_2N& image, const QString& fileName, int firmwareVersion,
                       const QString& comment) {
    // The set is stamped with the current local time. If SaveSetFileAs throws, nothing is printed
    // and the KelpError leaves to the caller.
    SaveSetFileAs(image, fileName, firmwareVersion, comment, QDateTime::currentDateTime());
    Out() << "Wrote " << FileLine(fileName) << "\n";
    return fileName;
}

int RunInfo(const QStringList& arguments) {
    QCommandLineParser parser;
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Shows the header and the banks of a configuration set file "
                                     "and whether it would load. Exit code 1 when it would not."),
                      {QStringLiteral("FILE.kelp")}, exitCode))
        return exitCode;
    const QString path = parser.positionalArguments().first();
    TBinMap file;
    file.SetData(ReadSetFileBytes(path));
    const QByteArray& bytes = file.Data();

    Out() << "File: " << path << " (" << bytes.size() << " bytes)\n";
    if (bytes.size() >= 2) {
        // Needs two bytes. The version prints with one decimal of its hundredths, so 110 shows
        // "110 (1.1)" and 100 shows "100 (1.0)".
        const int version = file.GetWord(1);
        Out() << "File version: " << version << " ("
              << QStringLiteral("%1").arg(version / 100.0, 0, 'f', 1) << ")\n";
    }
    // Header fields print only for a file holding the whole header. Shorter files still get the
    // load check below.
    if (bytes.size() >= kelp::HeaderSize)
        PrintHeader(bytes, path);
    // ParseSetFile decides whether the file loads. Its KelpError message becomes the "Loads: no"
    // reason with exit 1 instead of going through main's error path.
    try {
        PrintBanks(ParseSetFile(bytes, path));
    } catch (const KelpError& error) {
        Out() << "Loads: no - " << error.message() << "\n";
        return 1;
    }
    Out() << "Loads: yes\n";
    return 0;
}

int RunConvert(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({kCommentOption,
                      QStringLiteral("Comment of the new set (up to 50 characters)."),
                      QStringLiteral("TEXT")});
    parser.addOption({kFirmwareOption,
                      QStringLiteral("Firmware version of the new set, e.g. 250 or 2.50 "
                                     "(default: the version in bank 1)."),
                      QStringLiteral("VERSION")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Converts between a configuration set file and bank files. "
                                     "IN or OUT ending in .kelp is a set file; the other names "
                                     "bank files: IN by base name or any member (dump.bsp), OUT "
                                     "by base name (BASE.bb0, .bb1, .bb2 are written)."),
                      {QStringLiteral("IN"), QStringLiteral("OUT")}, exitCode))
        return exitCode;
    const QString in = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    // OUT decides the direction and IN must be the other kind. Set file to set file and bank files
    // to bank files are both refused with exit 2.
    const bool toSet = IsSetFileArgument(out);
    if (IsSetFileArgument(in) == toSet) {
        Err() << "kelptool convert: one of IN and OUT must be a set file (*.kelp) and the other "
                 "bank files\n";
        return 2;
    }
    // --comment and --firmware only shape a set file, so they are refused for bank output rather
    // than silently ignored.
    if (!toSet && (parser.isSet(kCommentOption) || parser.isSet(kFirmwareOption))) {
        Err() << "kelptool convert: --comment and --firmware apply only when OUT is a set file\n";
        return 2;
    }
    TKELP_2N image;
    LoadImageArgument(image, in);
    return toSet ? ConvertToSet(image, parser, in, out) : ConvertToBinarySet(image, out);
}
