/*
 * Implements kelptool's extract and dives subcommands, together with ExtractAndReport, which
 * extract and read --extract share. RunExtract first checks that its argument is a binary set with
 * profile memory on disk. Only then does it load the image and extract the dives into a profiles
 * folder. RunDives lists the dive files below a folder as a table or as CSV and reports through
 * its exit code whether every file loaded.
 */
#include "divecmds.h"

#include "imageargument.h"
#include "toolsupport.h"

#include "devicemodel/kelp_2n.h"
#include "dives/diveextraction.h"
#include "dives/divelisting.h"
#include "shell/paths.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kFolderOption = QStringLiteral("folder");

// The dives live in the profile memory, which only a binary set carries (BASE.bsp). Returns
// 0 when the argument has one, else the exit code after saying why not.
int CheckHasProfile(const QString& argument) {
    // A set file is the wrong kind of argument, so this is a usage error (exit 2). A binary set
    // without its .bsp file is a missing-file failure (exit 1).
    if (IsSetFileArgument(argument)) {
        Err() << "kelptool extract: " << argument
              << " is a set file, which holds no dives; give a binary set with BASE.bsp\n";
        return 2;
    }
    // The base comes from IMAGE whether it is given as the base name or as one of the bank files.
    const QString profile = BinarySetArgumentBase(argument) + QStringLiteral(".bsp");
    if (!QFileInfo::exists(profile)) {
        Err() << "kelptool extract: " << profile
              << " does not exist; the dives are in the profile memory (kelptool read "
                 "--profile)\n";
        return 1;
    }
    return 0;
}

} // namespace

// Prints each file written, then the summary, and returns 0 whatever the summary says.
int ExtractAndReport(const TKELP_2N& image, const QString& profilesFolder) {
    const TExtractResult result = ExtractDives(image, profilesFolder);
    for (const QString& file : result.files)
        Out() << file << "\n";
    Out() << result.SummaryText() << "\n";
    return 0;
}

int RunExtract(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({kFolderOption,
                      QStringLiteral("Profiles folder; the dives go into its subfolder named "
                                     "after the serial number (default: the configured "
                                     "profiles folder)."),
                      QStringLiteral("PROFILES")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Extracts the logged dives of a binary set (IMAGE.bb0, "
                                     ".bb1, .bsp, named by IMAGE or one of the files) into one "
                                     "file per dive; dives already stored are left out."),
                      {QStringLiteral("IMAGE")}, exitCode))
        return exitCode;
    // ParseCommand was given one required positional, IMAGE, so exactly that one argument is read
    // here.
    const QString argument = parser.positionalArguments().constFirst();
    // The profile check runs before loading, so an argument that cannot hold dives is rejected
    // without reading any bank file.
    if (const int problem = CheckHasProfile(argument))
        return problem;
    TKELP_2N image;
    LoadImageArgument(image, argument);
    return ExtractAndReport(image, parser.isSet(kFolderOption) ? parser.value(kFolderOption)
                                                               : GetProfilesPath());
}

int RunDives(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write CSV (RFC 4180, with a header record) for "
                                                "spreadsheets and logbooks."));
    parser.addOption(csv);
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Lists the dive files of a device folder, or of every "
                                     "device folder below a profiles folder: dive number, "
                                     "date, start time, maximum depth in metres, duration in "
                                     "minutes and file, sorted by number. A file that does not "
                                     "load is listed with the reason and makes the exit code "
                                     "1."),
                      {QStringLiteral("FOLDER")}, exitCode))
        return exitCode;
    const std::vector<TDiveListRow> rows = ListDiveFiles(parser.positionalArguments().constFirst());
    QTextStream& out = Out();
    if (parser.isSet(csv)) {
        // CSV records end in CRLF, as RFC 4180 asks. Table lines end in a plain newline.
        for (const QString& record : DiveListCsv(rows))
            out << record << "\r\n";
    } else {
        for (const QString& line : DiveListTable(rows))
            out << line << '\n';
    }
    out.flush();
    // Any row that failed to load makes the exit code 1. An empty listing counts as all loaded and
    // gives 0.
    const bool allLoaded =
        std::all_of(rows.begin(), rows.end(), [](const TDiveListRow& row) { return row.loaded(); });
    return allLoaded ? 0 : 1;
}
