// Runs kelptool's report commands as users do; the program must have been built beside the
// tests. The reports' lines themselves are tested with the builders in tests/sets.
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Standard output split into lines, without the empty piece that follows the final newline.
struct ReportRun {
    int exitCode = -1;
    QStringList lines;
    QString err;
};

// Puts a dump and a definition file into TempEnvTest's folder and runs kelptool there.
class KelptoolReportTest : public TempEnvTest {
protected:
    void SetUp() override {
        // GTEST_FAIL in SetUp skips the test body when the program has not been built.
        if (!QFileInfo::exists(Program()))
            GTEST_FAIL() << "build the kelptool target first: " << Program().toStdString();
        // A dump of a firmware 2.50 device: serial 4711, five custom functions, CF00 at 108.
        QByteArray bank0(256, '\0');
        // Serial 4711 (0x1267), stored low byte first; the list expects "Serial ... : 4711", and
        // the bank dump's first row starts "67 12".
        bank0[0] = 0x67;
        bank0[1] = 0x12;
        bank0[92] = 4;
        // Read back as CF00's value: the list expects "CF00 Actual   108".
        bank0[130] = 108;
        QByteArray bank1(256, '\0');
        // These two bytes carry the firmware 2.50 named in the comment above.
        bank1[1] = 2;
        bank1[2] = 50;
        Write(QStringLiteral("dump.bb0"), bank0);
        Write(QStringLiteral("dump.bb1"), bank1);
        Write(QStringLiteral("dump.bb2"), QByteArray(256, '\0'));
        // 33034 bytes of 0x11, printed ten to a row from offset 1: 3303 full rows, then one row of
        // four bytes starting at 33031.
        Write(QStringLiteral("dump.bsp"), QByteArray(33034, '\x11'));
        QDir(env.path()).mkpath(QStringLiteral("cf"));
        // Only CF000 has a title, so CF01 to CF04 are expected under the names "Custom function 1"
        // to "Custom function 4".
        Write(QStringLiteral("cf/cf_en_250.cfg"),
              "[CF_GUI]\nCF_NUMBEROFCFS=1\n[CF000]\nTitle=Dive start depth\n");
    }

    static QString Program() { return QStringLiteral(KELP_BINARY_DIR "/bin/kelptool"); }

    ReportRun Kelptool(
        const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
        QProcess process;
        // Relative file names in the arguments resolve in the fixture's folder.
        process.setWorkingDirectory(env.path());
        process.setProcessEnvironment(environment);
        process.start(Program(), arguments);
        ReportRun run;
        // After 30 seconds the run comes back with exit code -1 and no lines.
        if (!process.waitForFinished(30000))
            return run;
        run.exitCode = process.exitCode();
        run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Empty output splits into one empty string, which is removed here, so a run that prints
        // nothing has no lines.
        if (run.lines.last().isEmpty())
            run.lines.removeLast();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // A report command on the dump with the test's definition files.
    ReportRun Report(
        const QString& command, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
        // --lang en and the fixture's cf folder go before the caller's arguments; the cf folder is
        // passed as an absolute path.
        return Kelptool(QStringList{command, QStringLiteral("--lang"), QStringLiteral("en"),
                                    QStringLiteral("--cf-folder"), env.filePath("cf")} +
                            arguments,
                        environment);
    }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(env.filePath(name));
        // A failed ASSERT returns only from this helper; the failure still marks the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(KelptoolReportTest, ListsOfADumpCarryTheTitlesOfTheDefinitionFile) {
    const ReportRun list = Report(QStringLiteral("list"), {QStringLiteral("dump.bsp")});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.lines.first().toStdString(), "Parameter list");
    EXPECT_TRUE(list.lines.contains(QStringLiteral("Serial                             : 4711")));
    // The last seven lines are the heading, the five functions and "Done".
    EXPECT_EQ(list.lines.mid(list.lines.size() - 7).join(QLatin1Char('|')).toStdString(),
              "Custom Functions                   |CF00 Actual   108 Dive start depth|"
              "CF01 Actual     0 Custom function 1|CF02 Actual     0 Custom function 2|"
              "CF03 Actual     0 Custom function 3|CF04 Actual     0 Custom function 4|Done");

    const ReportRun technical =
        Report(QStringLiteral("list"), {QStringLiteral("--technical"), QStringLiteral("dump")});
    ASSERT_EQ(technical.exitCode, 0) << technical.err.toStdString();
    EXPECT_EQ(technical.lines.first().toStdString(), "Technical parameter list");
    EXPECT_TRUE(technical.lines.contains(QStringLiteral("CF95")));
    EXPECT_EQ(technical.lines.last().toStdString(), "Done");
}

TEST_F(KelptoolReportTest, DumpsPrintTheBanksOrTheProfileMemory) {
    const ReportRun banks = Report(QStringLiteral("dump"), {QStringLiteral("dump")});
    ASSERT_EQ(banks.exitCode, 0) << banks.err.toStdString();
    // Each 256-byte bank prints a title and 26 rows (25 of ten bytes and one of six), so 27 lines
    // per bank and 81 in all; index 27 holds the second bank's title.
    ASSERT_EQ(banks.lines.size(), 3 * 27);
    EXPECT_EQ(banks.lines.at(1).toStdString(), "00001 67 12 00 00 00 00 00 00 00 00");
    EXPECT_EQ(banks.lines.at(27).toStdString(), "EEPROM Bank1");

    const ReportRun profile =
        Report(QStringLiteral("dump"), {QStringLiteral("--profile"), QStringLiteral("dump")});
    ASSERT_EQ(profile.exitCode, 0) << profile.err.toStdString();
    // One title line, 3303 full rows and the four-byte row at 33031.
    ASSERT_EQ(profile.lines.size(), 1 + 3303 + 1);
    EXPECT_EQ(profile.lines.last().toStdString(), "33031 11 11 11 11");
}

TEST_F(KelptoolReportTest, ComparisonsWithASetSavedFromTheDump) {
    // A set file is saved from the dump first, and the comparisons then set the dump against that
    // set.
    const ReportRun convert =
        Kelptool({QStringLiteral("convert"), QStringLiteral("dump"), QStringLiteral("dump.kelp"),
                  QStringLiteral("--firmware"), QStringLiteral("2.50")});
    ASSERT_EQ(convert.exitCode, 0) << convert.err.toStdString();
    const QStringList args = {QStringLiteral("dump"), QStringLiteral("dump.kelp")};

    const ReportRun diff = Report(QStringLiteral("diff"), args);
    ASSERT_EQ(diff.exitCode, 0) << diff.err.toStdString();
    EXPECT_EQ(diff.lines.join(QLatin1Char('|')).toStdString(),
              "Serial             : 4711   4711  |Total Dives        : 0      0     |"
              "Custom Functions|Done");
    const ReportRun dumpDiff = Report(QStringLiteral("dump-diff"), args);
    // Only the three bank titles and Done are expected, with no rows of differing bytes.
    EXPECT_EQ(dumpDiff.lines.join(QLatin1Char('|')).toStdString(),
              "EEPROM Bank0|EEPROM Bank1|EEPROM Bank2|Done");

    const ReportRun compare = Report(QStringLiteral("compare"), args);
    ASSERT_EQ(compare.exitCode, 0) << compare.err.toStdString();
    EXPECT_EQ(compare.lines.size(), 34 + 5 * 3 + 1);
    const ReportRun dumpCompare = Report(QStringLiteral("dump-compare"), args);
    // 257 lines for each of the three banks, plus Done.
    EXPECT_EQ(dumpCompare.lines.size(), 3 * 257 + 1);
}

TEST_F(KelptoolReportTest, FileOfAnotherVersionIsRefusedWithoutAReport) {
    // 67 + 2 + 256 bytes: a header, bank 0's length and a 256-byte bank 0. The first byte is 120,
    // and the length bytes stay zero.
    QByteArray odd(67 + 2 + 256, '\0');
    odd[0] = 120;
    Write(QStringLiteral("odd.kelp"), odd);
    for (const QString& command : {QStringLiteral("diff"), QStringLiteral("dump-compare")}) {
        const ReportRun run = Report(command, {QStringLiteral("dump"), QStringLiteral("odd.kelp")});
        EXPECT_EQ(run.exitCode, 1) << command.toStdString();
        // A refused file produces no output lines; the message goes to standard error.
        EXPECT_TRUE(run.lines.isEmpty());
        EXPECT_TRUE(
            run.err.contains(QStringLiteral("is not a KELP settings file (file version 120")))
            << run.err.toStdString();
    }
}

// Scripts read kelptool's output: it stays English whatever language the user's system and the
// windows' choice in the configuration file ask for.
TEST_F(KelptoolReportTest, OutputStaysEnglishForAGermanUser) {
    ASSERT_TRUE(QDir(env.appData()).mkpath(QStringLiteral("KELPTools")));
    QFile config(env.appData() + QStringLiteral("/KELPTools/KELPTools.cfg"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[KELPConfig]\nProgramLanguage=de\n");
    config.close();
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    // All three locale variables, and LANGUAGE below, ask for German, whichever of them the
    // program or Qt reads.
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"})
        german.insert(QString::fromLatin1(name), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));

    const ReportRun list = Report(QStringLiteral("list"), {QStringLiteral("dump.bsp")}, german);
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.lines.first().toStdString(), "Parameter list");
    EXPECT_TRUE(list.lines.contains(QStringLiteral("Serial                             : 4711")));
    // The expected labels are the English ones, spelled exactly as the program writes them.
    EXPECT_TRUE(list.lines.contains(QStringLiteral("Lowest Batterie Voltage [mV]       : 0")));

    const ReportRun missing = Report(QStringLiteral("list"), {QStringLiteral("gone.kelp")}, german);
    EXPECT_EQ(missing.exitCode, 1);
    // Error messages stay in English as well.
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Cannot open set file")))
        << missing.err.toStdString();
}

} // namespace
