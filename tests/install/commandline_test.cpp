/*
 * Runs each built program of the family as a child process in a display-free temporary home and
 * checks its exit code and what it writes to standard output and error: for help, version and an
 * unknown option, and, for kelptool, that --help-all holds each command's own help. Both tests
 * need the programs already built under KELP_BINARY_DIR.
 */
#include "installtesting.h"

#include <QFileInfo>

namespace {

using ProgramCommandLineTest = ProgramTestBase;

// Every program answers --help and --version on standard output without a display (the
// environment has none) and says in one line what is wrong with an unknown option.
TEST_F(ProgramCommandLineTest, EveryProgramAnswersHelpAndVersionWithoutADisplay) {
    for (const QString& name : FamilyPrograms()) {
        SCOPED_TRACE(name.toStdString());
        const QString program = BuiltProgram(name);
        // ASSERT ends the whole test here, so one missing program leaves the later programs in the
        // list unchecked.
        ASSERT_TRUE(QFileInfo::exists(program)) << "build the programs first";

        for (const char* help : {"--help", "-h"}) {
            const ProgramRun run = RunProgram(program, {QString::fromLatin1(help)}, Environment());
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            // The trailing space after the name rejects a usage line that names a different
            // program beginning with the same letters.
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: ") + name + QLatin1Char(' ')))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("--version")));
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }

        const ProgramRun version =
            RunProgram(program, {QStringLiteral("--version")}, Environment());
        EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
        // The whole output must be the program name, one space, the build's version and a newline,
        // with nothing before or after it.
        EXPECT_EQ(version.out, name + QStringLiteral(" " KELP_PROGRAM_VERSION "\n"));
        EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();

        const ProgramRun bad =
            RunProgram(program, {QStringLiteral("--no-such-option")}, Environment());
        // A usage error must exit with 2, apart from the 0 of help and version.
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_TRUE(bad.out.isEmpty()) << bad.out.toStdString();
        // One newline, at the very end, means the message is a single line, and the "name: "
        // prefix tells which program complained.
        EXPECT_TRUE(bad.err.startsWith(name + QStringLiteral(": ")) &&
                    bad.err.endsWith(QLatin1Char('\n')) && bad.err.count(QLatin1Char('\n')) == 1 &&
                    bad.err.contains(QStringLiteral("no-such-option")))
            << bad.err.toStdString();
    }
}

// kelptool --help-all, which the manual page and the completion are made from, holds the help
// of every command its overview lists, exactly as the command prints it.
TEST_F(ProgramCommandLineTest, KelptoolHelpAllHoldsTheHelpOfEveryCommand) {
    const QString kelptool = BuiltProgram(QStringLiteral("kelptool"));
    const ProgramRun all = RunProgram(kelptool, {QStringLiteral("--help-all")}, Environment());
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const QString overview = RunProgram(kelptool, {QStringLiteral("--help")}, Environment()).out;
    // The text before "Options:" in the overview must open --help-all; if "Options:" is absent,
    // indexOf gives -1 and left(-1) yields the whole overview.
    EXPECT_TRUE(all.out.startsWith(overview.left(overview.indexOf(QStringLiteral("Options:")))));

    // Matches a line of exactly two spaces, a lowercase command name that may contain hyphens,
    // spaces, then the first character of its description; option lines starting with "--" and
    // deeper-indented lines do not match.
    static const QRegularExpression commandLine(QStringLiteral("^  ([a-z][a-z-]*) +\\S"),
                                                QRegularExpression::MultilineOption);
    // Takes the text after "Commands:\n" up to the first blank line; with no such heading it is
    // empty, the loop finds nothing and the count check below fails.
    const QString commands =
        overview.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    int count = 0;
    for (const QRegularExpressionMatch& match : commandLine.globalMatch(commands)) {
        const QString command = match.captured(1);
        SCOPED_TRACE(command.toStdString());
        ++count;
        const ProgramRun help =
            RunProgram(kelptool, {command, QStringLiteral("--help")}, Environment());
        ASSERT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: kelptool ") + command));
        // The block of --help-all after the heading "kelptool <command>:" up to the next line
        // starting "kelptool ", the next command's heading.
        const QString part =
            all.out.section(QStringLiteral("\nkelptool ") + command + QStringLiteral(":\n"), 1)
                .section(QStringLiteral("\nkelptool "), 0, 0);
        // Each nonempty help line must appear in that block indented by two spaces; the order of
        // the lines is not checked.
        for (const QString& line : help.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(part.contains(QStringLiteral("  ") + line)) << line.toStdString();
    }
    // At least 17 commands, so a broken "Commands:" parse that finds only a few cannot pass.
    EXPECT_GE(count, 17);
}

} // namespace
