/*
 * Implements kelptool's report commands. Each one parses its options and positional arguments with
 * ParseCommand, loads IMAGE through LoadImageArgument, builds the report as text lines and prints
 * them. The parameter lists and settings comparisons need custom function titles, built from the
 * CF options together with the image's firmware and CF count. The dumps and byte comparisons work
 * on the raw bytes. The four comparison commands share RunComparison and differ only in the
 * comparison kind, the mode and the description.
 */
#include "reportcmds.h"

#include "cfoptions.h"
#include "imageargument.h"
#include "toolsupport.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "sets/bytecomparison.h"
#include "sets/dumpreport.h"
#include "sets/parameterlist.h"
#include "sets/reportformat.h"
#include "sets/settingscomparison.h"
#include "shell/paths.h"

namespace {

// Both help fragments begin with a space because they are appended directly after a description
// sentence.
const QString kImageHelp = QStringLiteral(
    " IMAGE is a set file FILE.kelp, or bank files (a dump) named by their base name BASE or "
    "one of BASE.bb0, BASE.bb1, BASE.bb2, BASE.bsp.");
const QString kFileHelp = QStringLiteral(
    " FILE.kelp is a set file of version 100 or 110; any other file is refused rather than "
    "compared as an all-zero set.");

// Flushing here makes the whole report appear before the command returns its exit code.
void Print(const QStringList& lines) {
    QTextStream& out = Out();
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
}

// The definitions the list window would use for this image: the file chosen for its
// firmware, with at least as many entries as the image's firmware uses.
TCFList TitlesFor(const TKELP_2N& image, const QCommandLineParser& parser) {
    return TCFList(CFFolderOption(parser), CFCountOrZero(image), CFLanguageOption(parser),
                   FirmwareOrZero(image), GetAppDataFolder());
}

enum class Comparison { Settings, Bytes };

// The first positional argument is loaded as any IMAGE and the second through LoadComparisonImage.
// IMAGE is always the first side of the output.
int RunComparison(const QStringList& arguments, Comparison comparison, CompareMode mode,
                  const QString& description) {
    QCommandLineParser parser;
    AddCFOptions(parser);
    int exitCode = 0;
    if (!ParseCommand(parser, arguments, description + kImageHelp + kFileHelp,
                      {QStringLiteral("IMAGE"), QStringLiteral("FILE.kelp")}, exitCode))
        return exitCode;
    TKELP_2N working;
    // IMAGE is loaded before FILE.kelp, so a bad IMAGE is reported first.
    LoadImageArgument(working, parser.positionalArguments().at(0));
    const auto file = LoadComparisonImage(parser.positionalArguments().at(1));
    QStringList lines;
    if (comparison == Comparison::Settings)
        BuildSettingsComparison(TitlesFor(working, parser), working, *file, mode, lines);
    else
        BuildByteComparison(working, *file, mode, lines);
    Print(lines);
    // A successful report always exits 0. A KelpError from loading leaves this function and
    // becomes exit code 1 in main.
    return 0;
}

} // namespace

int RunList(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCFOptions(parser);
    const QCommandLineOption technical(
        QStringLiteral("technical"),
        QStringLiteral("The Technical List: every setting with its raw bytes."));
    parser.addOption(technical);
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Prints the parameter list of an image.") + kImageHelp,
                      {QStringLiteral("IMAGE")}, exitCode))
        return exitCode;
    TKELP_2N image;
    LoadImageArgument(image, parser.positionalArguments().at(0));
    const TCFList titles = TitlesFor(image, parser);
    QStringList lines;
    // --technical switches to the list with every setting's raw bytes. Without it the plain
    // parameter list is built from the same titles.
    if (parser.isSet(technical))
        BuildTechnicalParameterList(titles, image, lines);
    else
        BuildParameterList(titles, image, lines);
    Print(lines);
    return 0;
}

int RunDump(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCFOptions(parser);
    const QCommandLineOption profile(
        QStringLiteral("profile"),
        QStringLiteral("Dump the status-and-profile memory instead of the banks."));
    parser.addOption(profile);
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Prints the banks of an image in hex.") + kImageHelp,
                      {QStringLiteral("IMAGE")}, exitCode))
        return exitCode;
    TKELP_2N image;
    LoadImageArgument(image, parser.positionalArguments().at(0));
    QStringList lines;
    // --profile dumps the status-and-profile memory. Without it the banks are dumped, and the
    // custom function options are accepted but not consulted here.
    if (parser.isSet(profile))
        BuildProfileDump(image, lines);
    else
        BuildSettingsDump(image, lines);
    Print(lines);
    return 0;
}

int RunDiff(const QStringList& arguments) {
    // Difference mode keeps only the settings that differ, while Compare mode in RunCompare lists
    // them all.
    return RunComparison(arguments, Comparison::Settings, CompareMode::Difference,
                         QStringLiteral("Prints the settings in which IMAGE and FILE.kelp differ "
                                        "(IMAGE first)."));
}

int RunCompare(const QStringList& arguments) {
    return RunComparison(arguments, Comparison::Settings, CompareMode::Compare,
                         QStringLiteral("Prints every setting of IMAGE and FILE.kelp side by "
                                        "side (IMAGE first)."));
}

int RunDumpDiff(const QStringList& arguments) {
    return RunComparison(arguments, Comparison::Bytes, CompareMode::Difference,
                         QStringLiteral("Prints the bank bytes in which IMAGE and FILE.kelp "
                                        "differ (IMAGE first)."));
}

int RunDumpCompare(const QStringList& arguments) {
    return RunComparison(arguments, Comparison::Bytes, CompareMode::Compare,
                         QStringLiteral("Prints every bank byte of IMAGE and FILE.kelp side by "
                                        "side (IMAGE first)."));
}
