/*
 * Implements kelptool's update and sign-update subcommands. RunUpdate starts from the configured
 * update settings, runs TUpdater::Check, prints a table of installed and offered versions, and
 * then calls Download unless --check-only was given. On a failed check or download it prints the
 * updater's log to the error stream and returns 1. RunSignUpdate signs a description only if it
 * parses under the default TDescriptionLimits, writes the signature, and then reports whether the
 * built-in public key accepts it. Signing errors are thrown as FormatError, and a missing --key
 * returns 2.
 */
#include "updatecmds.h"

#include "toolsupport.h"

#include "devicemodel/kelperror.h"
#include "devicemodel/loadfile.h"
#include "devicemodel/savefile.h"
#include "shell/paths.h"
#include "updater/texts.h"
#include "updater/updatedescription.h"
#include "updater/updater.h"
#include "updater/updatesignature.h"

namespace {

// Pads the columns to 19, 12 and 12 characters. leftJustified does not truncate by default, so an
// overlong field pushes the later columns to the right.
void PrintRow(const QString& title, const QString& installed, const QString& offered,
              const QString& result) {
    Out() << title.leftJustified(19) << installed.leftJustified(12) << offered.leftJustified(12)
          << result << "\n";
}

void PrintCheck(const TUpdater& updater) {
    PrintRow(QString(), QStringLiteral("Installed"), QStringLiteral("Offered"),
             QStringLiteral("Update"));
    // Titles are paired with Program(i) by position, so their order must follow the updater's
    // program indices.
    const QString titles[TUpdater::ProgramCount] = {rsupdkelpconfig(), rsupdkelpdump(),
                                                    rsupdkelpprofile(), rsupdkelptupd()};
    for (int i = 0; i < TUpdater::ProgramCount; ++i) {
        const TProgramState& program = updater.Program(i);
        PrintRow(titles[i], program.installedText, program.offeredText, program.resultText);
    }
    PrintRow(rsupdcf(), updater.InstalledCFText(), updater.OfferedCFText(), updater.CFResultText());
    if (!updater.DownloadList().isEmpty())
        Out() << "Definition files offered: " << updater.DownloadList().join(QStringLiteral(", "))
              << "\n";
    // The refusal reason is printed only when at least one program is newer, no package manager
    // notes were printed and the updater gave a reason. Package-managed installs therefore show
    // their notes instead of the refusal.
    bool newer = false;
    for (int i = 0; i < TUpdater::ProgramCount; ++i)
        newer = newer || updater.Program(i).newer;
    for (const QString& note : updater.PackageManagerNotes())
        Out() << note << "\n";
    if (newer && updater.PackageManagerNotes().isEmpty() && !updater.ProgramRefusal().isEmpty())
        Out() << "Newer programs are offered but will not be installed: "
              << updater.ProgramRefusal() << "\n";
}

void PrintLog(const TUpdater& updater) {
    Err() << "Update log:\n";
    for (const QString& line : updater.Log())
        Err() << line << "\n";
}

} // namespace

int RunUpdate(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("check-only"),
                      QStringLiteral("Only compare with the update server; download nothing.")});
    parser.addOption({QStringLiteral("program-folder"),
                      QStringLiteral("Folder of the programs and definition files (default: the "
                                     "folder of kelptool)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("reload-cf"),
                      QStringLiteral("Download every installed definition file again.")});
    parser.addOption({QStringLiteral("only-cf"),
                      QStringLiteral("Download definition files only, no programs.")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Compares the installed programs and custom function "
                                     "definition files with the update server (KELP_UPDATE_URL "
                                     "or UpdateURL in section Update of the configuration file) "
                                     "and downloads what is newer or missing."),
                      {}, exitCode))
        return exitCode;

    // A given --program-folder gets a trailing path delimiter and then replaces the configured
    // folder. All other settings stay as configured.
    TUpdateSettings settings = TUpdateSettings::FromConfiguration(GetConfigFileName());
    if (parser.isSet(QStringLiteral("program-folder")))
        settings.programFolder =
            IncludeTrailingPathDelimiter(parser.value(QStringLiteral("program-folder")));
    Out() << "Update server: " << settings.baseUrl << "\n"
          << "Program folder: " << settings.programFolder << "\n";
    if (settings.packageManaged)
        Out() << "Definition folder: " << settings.DefinitionFolder()
              << " (the programs belong to the package manager)\n";
    // Flushed so the header reaches the terminal before the check starts and before any log lines
    // written to the error stream.
    Out().flush();

    TUpdater updater(settings);
    const bool checked = updater.Check();
    // The table is printed even after a failed check, so the log that follows can be read next to
    // whatever versions were found.
    PrintCheck(updater);
    if (!checked) {
        PrintLog(updater);
        return 1;
    }
    if (parser.isSet(QStringLiteral("check-only")))
        return 0;
    // With --only-cf, no programs are downloaded, and the condition below also suppresses the
    // restart message.
    const bool downloaded = updater.Download(parser.isSet(QStringLiteral("reload-cf")),
                                             parser.isSet(QStringLiteral("only-cf")));
    Out() << "Definition files downloaded: " << updater.DefinitionFilesDownloaded() << "\n";
    if (downloaded && updater.NeedUpdateKELPTools() && !parser.isSet(QStringLiteral("only-cf")))
        Out() << "Programs downloaded; restart the KELPTools programs to use them.\n";
    // The count of downloaded definition files is printed before this, so it also appears for a
    // failed download.
    if (!downloaded) {
        PrintLog(updater);
        return 1;
    }
    return 0;
}

int RunSignUpdate(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("key"),
                      QStringLiteral("The Ed25519 private key (PEM) to sign with."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("out"),
                      QStringLiteral("Where the signature goes (default: DESCRIPTION.sig)."),
                      QStringLiteral("FILE")});
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Signs an update description (kelptools.xml) for the update "
                                     "server: writes the detached signature that the programs "
                                     "check before they install a program it offers. Publish "
                                     "it beside the description as kelptools.xml.sig."),
                      {QStringLiteral("DESCRIPTION")}, exitCode))
        return exitCode;
    QString keyFile;
    if (!RequireOption(parser, QStringLiteral("key"), keyFile))
        return 2;
    const QString descriptionFile = parser.positionalArguments().first();
    // The same default limits bound both the file size read here and the parse below.
    const TDescriptionLimits limits;
    const QByteArray description =
        LoadFileChecked(descriptionFile, limits.maxBytes, QStringLiteral("update description"));
    // What the programs would refuse to read is not worth a signature.
    TUpdateDescription parsed;
    QString failure;
    if (!parsed.Parse(description, limits, &failure))
        throw FormatError(descriptionFile + QStringLiteral(": ") + failure);
    // Key files are read only up to 64 KiB.
    const QByteArray key = LoadFileChecked(keyFile, 64 * 1024, QStringLiteral("key file"));
    const QByteArray signature = SignUpdateDescription(description, key, &failure);
    // An empty signature means signing failed, and `failure` then holds the reason.
    if (signature.isEmpty())
        throw FormatError(keyFile + QStringLiteral(": cannot sign with this key: ") + failure);
    // By default, kelptools.xml gets its signature in kelptools.xml.sig.
    const QString out = parser.isSet(QStringLiteral("out"))
                            ? parser.value(QStringLiteral("out"))
                            : descriptionFile + QStringLiteral(".sig");
    SaveFileOrThrow(out, signature);
    Out() << "Wrote " << FileLine(out) << "\n";
    // The written signature is checked against the built-in public key; an empty problem text
    // means it is accepted. Either way the exit code is 0, because the file has already been
    // written.
    if (UpdateSignatureProblem(description, signature, BuiltInUpdatePublicKey()).isEmpty())
        Out() << "The programs built here accept this signature.\n";
    else
        Out() << "The programs built here trust another key; only programs built with the "
                 "public half of this key accept the signature.\n";
    return 0;
}
