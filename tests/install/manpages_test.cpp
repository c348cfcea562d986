#include "installtesting.h"

#include "support/files.h"

#include <QFileInfo>

namespace {

using GeneratedFilesTest = ProgramTestBase;

QString GeneratedShare(const QString& relative) {
    // Paths under the build folder, not an installed tree.
    return QStringLiteral(KELP_BINARY_DIR "/share-build/") + relative;
}

// The manual pages are made from the programs' help at build time; each must name every
// option of that help (for kelptool: of every command) and the program's version.
TEST_F(GeneratedFilesTest, EveryManualPageNamesEveryOptionOfItsHelp) {
    for (const QString& name : FamilyPrograms()) {
        SCOPED_TRACE(name.toStdString());
        const QString page =
            GeneratedShare(QStringLiteral("man/man1/") + name + QStringLiteral(".1"));
        ASSERT_TRUE(QFileInfo::exists(page)) << "help2man made no page: " << page.toStdString();
        // The gzipped page that is installed must exist next to the plain one.
        EXPECT_TRUE(QFileInfo::exists(page + QStringLiteral(".gz")));
        // roff writes a minus as "\-".
        const QString roff =
            QString::fromUtf8(FileBytes(page)).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        // The .TH header carries the upper-case program name and section "1".
        EXPECT_TRUE(
            roff.contains(QStringLiteral(".TH ") + name.toUpper() + QStringLiteral(" \"1\"")));
        EXPECT_TRUE(roff.contains(name + QStringLiteral(" " KELP_PROGRAM_VERSION)));

        // kelptool's plain --help lists only its commands; --help-all also holds each command's
        // options.
        const bool tool = name == QLatin1String("kelptool");
        const ProgramRun help = RunProgram(
            BuiltProgram(name), {tool ? QStringLiteral("--help-all") : QStringLiteral("--help")},
            Environment());
        ASSERT_EQ(help.exitCode, 0);
        const QStringList options = LongOptions(help.out);
        // At least two options, so an empty help or a regex that matches nothing cannot pass
        // vacuously.
        EXPECT_GE(options.size(), 2);
        for (const QString& option : options)
            EXPECT_TRUE(roff.contains(option)) << option.toStdString();
        if (tool) {
            // Each line of --help-all that is just "kelptool <command>:" must be a quoted .SS
            // subsection heading in the page.
            static const QRegularExpression heading(QStringLiteral("^kelptool [a-z-]+:$"),
                                                    QRegularExpression::MultilineOption);
            int commands = 0;
            for (const QRegularExpressionMatch& match : heading.globalMatch(help.out)) {
                ++commands;
                EXPECT_TRUE(
                    roff.contains(QStringLiteral(".SS \"") + match.captured() + QLatin1Char('"')))
                    << match.captured().toStdString();
            }
            EXPECT_GE(commands, 17);
        }
    }
}

// kelptool's bash completion, asked as bash asks it: commands, each command's options, ports
// for --port, folders where a folder is wanted and files otherwise.
TEST_F(GeneratedFilesTest, KelptoolCompletionOffersCommandsOptionsPortsAndFiles) {
    const QString completion =
        GeneratedShare(QStringLiteral("bash-completion/completions/kelptool"));
    ASSERT_TRUE(QFileInfo::exists(completion));
    QDir home(Home());
    // The work folder holds one folder and two files, so completions that want folders offer only
    // Profiles while the others offer all three entries.
    ASSERT_TRUE(home.mkpath(QStringLiteral("work/Profiles")));
    ASSERT_TRUE(WriteFileBytes(home.filePath(QStringLiteral("work/set.kelp")), "x"));
    ASSERT_TRUE(WriteFileBytes(home.filePath(QStringLiteral("work/dump.bb0")), "x"));
    // Extra ports are offered only while they exist, as a virtual device's are; @ in the
    // cases stands for their folder.
    const QString ports = home.filePath(QStringLiteral("ports"));
    ASSERT_TRUE(WriteFileBytes(ports + QStringLiteral("/kelp-port-a"), "") &&
                WriteFileBytes(ports + QStringLiteral("/kelp-port-b"), ""));
    const auto expand = [&](const char* text) {
        // Turns "@" into the absolute ports folder, e.g. "@/kelp-" becomes "<home>/ports/kelp-".
        return QString::fromLatin1(text).replace(QLatin1Char('@'), ports);
    };

    const struct {
        // A trailing space means a new, empty word is being completed, e.g. "kelptool info "
        // offers every entry of the work folder.
        const char* line; // the words before the cursor, then the word being completed
        const char* offered;
    } cases[] = {
        {"kelptool re", "read reset-deco"},
        {"kelptool --he", "--help --help-all"},
        {"kelptool read --po", "--port"},
        {"kelptool read --pro", "--profile"},
        {"kelptool read --port @/kelp-", "@/kelp-port-a @/kelp-port-b"},
        {"kelptool read -p @/kelp-port-b", "@/kelp-port-b"},
        {"kelptool info ", "Profiles dump.bb0 set.kelp"},
        {"kelptool dives ", "Profiles"},
        {"kelptool read --folder ", "Profiles"},
        {"kelptool diff set.kelp s", "set.kelp"},
        {"kelptool diff set.kelp set.kelp ", ""},
        {"kelptool cf --firmware ", ""},
        {"kelptool list --lang en s", "set.kelp"},
        {"kelptool convert --comment x d", "dump.bb0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // read splits the line on whitespace and drops a trailing space, so an empty word is
        // appended for it; COMP_CWORD then points at the last word. With an empty COMPREPLY,
        // printf still prints one newline, which trimming turns into "".
        const QString script =
            QStringLiteral("source \"$1\"\n"
                           "read -r -a COMP_WORDS <<< \"$2\"\n"
                           "[[ $2 == *' ' ]] && COMP_WORDS+=('')\n"
                           "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                           "_kelptool\n"
                           "printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '\n");
        QProcessEnvironment environment = Environment();
        // The built bin folder comes first, so a kelptool found through PATH is the one just
        // built.
        environment.insert(QStringLiteral("PATH"), QStringLiteral(KELP_BINARY_DIR "/bin:") +
                                                       environment.value(QStringLiteral("PATH")));
        // LC_ALL=C makes sort bytewise, so upper-case "Profiles" comes before "dump.bb0" as the
        // expected strings list it.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        // The two port files, joined with a colon, are the only extra ports offered.
        environment.insert(QStringLiteral("KELP_EXTRA_PORTS"),
                           ports + QStringLiteral("/kelp-port-a:") + ports +
                               QStringLiteral("/kelp-port-b"));
        QProcess bash;
        bash.setProcessEnvironment(environment);
        bash.setWorkingDirectory(home.filePath(QStringLiteral("work")));
        // After -c, "bash" becomes $0, the completion file $1 and the expanded line $2.
        bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"),
                                            completion, expand(c.line)});
        ASSERT_TRUE(bash.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()).trimmed(), expand(c.offered))
            << QString::fromUtf8(bash.readAllStandardError()).toStdString();
    }
}

} // namespace
