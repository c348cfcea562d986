/*
 * Tests TProgramCommandLine as set up for KELPConfig. ConfigLine adds one optional FILE argument,
 * allows at most one positional argument and accepts the window system's options. ParseConfig runs
 * Parse on a fresh line and captures what it prints in strings. Parse returns no exit code when
 * the program should go on, or 0 or 2 once it has printed help, a version or an error. The tests
 * check that code, the positional arguments that remain, and exactly what reached standard output
 * and standard error.
 */
#include "shell/programcommandline.h"

#include <gtest/gtest.h>

namespace {

// KELPConfig's command line: an optional set file and the window system's own options.
TProgramCommandLine& ConfigLine(TProgramCommandLine& line) {
    // The third argument is the syntax shown in the usage line, which is why help begins with
    // "Usage: kelpconfig [options] [FILE]".
    line.Parser().addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A set file."),
                                        QStringLiteral("[FILE]"));
    // Because of this limit, a second file name ends the program with code 2, as the case with
    // b.kelp shows.
    line.SetMaxPositional(1);
    // Lets options such as -platform, -style and -reverse through without listing them in the
    // help.
    line.AcceptWindowSystemOptions();
    return line;
}

// Parses with KELPConfig's command line; out and err receive what would be printed.
struct Parsed {
    // Empty when the program should continue; otherwise the code the program should exit with.
    std::optional<int> exitCode;
    QStringList positional;
    QString out;
    QString err;
};

Parsed ParseConfig(const QStringList& arguments,
                   const QString& program = QStringLiteral("/usr/bin/kelpconfig")) {
    // Help and version print this name and version, not the program path.
    TProgramCommandLine line(QStringLiteral("kelpconfig"), QStringLiteral("1.1.0.1"),
                             QStringLiteral("Configures a dive computer."));
    ConfigLine(line);
    Parsed parsed;
    QTextStream out(&parsed.out);
    QTextStream err(&parsed.err);
    // The program path comes first, as it does in argv, because Parse expects the whole argument
    // list.
    parsed.exitCode = line.Parse(QStringList{program} + arguments, out, err);
    // Read after Parse, when window system options and their values are already gone: "-platform
    // offscreen a.kelp" leaves only a.kelp.
    parsed.positional = line.Parser().positionalArguments();
    return parsed;
}

TEST(ProgramCommandLine, RunsWithAFileAndTheWindowSystemsOptions) {
    const struct {
        QStringList arguments;
        QStringList positional;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("a.kelp")}, {QStringLiteral("a.kelp")}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a.kelp")},
         {QStringLiteral("a.kelp")}},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse")}, {}},
        {{QStringLiteral("--platform=xcb"), QStringLiteral("--"), QStringLiteral("-odd.kelp")},
         {QStringLiteral("-odd.kelp")}},
    };
    // Each case must leave the program running with nothing printed; "--" ends option parsing, so
    // "-odd.kelp" is taken as a file.
    for (const auto& c : cases) {
        // Labels any failure with the argument list of its case.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Parsed parsed = ParseConfig(c.arguments);
        EXPECT_EQ(parsed.exitCode, std::nullopt);
        EXPECT_EQ(parsed.positional, c.positional);
        EXPECT_TRUE(parsed.out.isEmpty() && parsed.err.isEmpty());
    }
}

TEST(ProgramCommandLine, HelpVersionAndBadArgumentsEndTheProgram) {
    const struct {
        QStringList arguments;
        int exitCode;
        const char* printed; // the start of standard output, or the whole error line
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: kelpconfig [options] [FILE]\n"},
        {{QStringLiteral("-h")}, 0, "Usage: kelpconfig [options] [FILE]\n"},
        {{QStringLiteral("--version")}, 0, "kelpconfig 1.1.0.1\n"},
        {{QStringLiteral("-v"), QStringLiteral("x.kelp")}, 0, "kelpconfig 1.1.0.1\n"},
        {{QStringLiteral("--bogus")},
         2,
         "kelpconfig: Unknown option 'bogus' (see kelpconfig --help)\n"},
        {{QStringLiteral("a.kelp"), QStringLiteral("b.kelp")},
         2,
         "kelpconfig: unexpected argument \"b.kelp\" (see kelpconfig --help)\n"},
        // Qt's help of its own options is not offered.
        {{QStringLiteral("--help-all")},
         2,
         "kelpconfig: Unknown option 'help-all' (see kelpconfig --help)\n"},
        {{QStringLiteral("-platform")},
         2,
         "kelpconfig: Missing value after '-platform' (see kelpconfig --help)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Parsed parsed = ParseConfig(c.arguments);
        EXPECT_EQ(parsed.exitCode, c.exitCode);
        // A normal ending prints only to standard output, and only its start is compared because
        // the help goes on; an error prints one whole line to standard error. With "-v x.kelp" the
        // version is printed and the file is ignored.
        if (c.exitCode == 0) {
            EXPECT_TRUE(parsed.out.startsWith(QString::fromLatin1(c.printed)))
                << parsed.out.toStdString();
            EXPECT_TRUE(parsed.err.isEmpty());
        } else {
            EXPECT_EQ(parsed.err, QString::fromLatin1(c.printed));
            EXPECT_TRUE(parsed.out.isEmpty());
        }
    }
}

TEST(ProgramCommandLine, TheHelpNamesTheProgramAsUsersTypeIt) {
    // A full program path is passed to show that the usage line names the program given to
    // TProgramCommandLine.
    const QString help =
        ParseConfig({QStringLiteral("--help")}, QStringLiteral("/opt/x/bin/kelpconfig")).out;
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: kelpconfig [options] [FILE]\n"
                                               "Configures a dive computer.\n")))
        << help.toStdString();
    for (const char* shown : {"-h, --help", "-v, --version", "FILE"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(shown))) << shown;
    // The window system options accepted by ConfigLine stay out of the help, and so does Qt's
    // --help-all.
    for (const char* hidden : {"platform", "style", "help-all"})
        EXPECT_FALSE(help.contains(QString::fromLatin1(hidden))) << hidden;
}

} // namespace
