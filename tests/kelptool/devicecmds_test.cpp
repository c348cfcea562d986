/*
 * Tests the kelptool device commands (read, write, clock, reset-deco and ports) by running the
 * program as a separate process against a simulated dive computer and checking its exit code,
 * output, files in the test folder and the simulator's memory and command transcript. Write tests
 * usually read the device into dev.bb0 to dev.bb2 first, flip a byte, then write with an
 * environment from User that puts the settings folder, and so the backups, inside the test folder.
 * Faults added to the simulator make a transfer break off, stay silent or answer with garbage.
 * TerminalCapture gives the program a pseudo-terminal as standard error so the progress line can
 * be checked.
 */
#include "kelptoolrunner.h"

#include "support/simdevice.h"

#include <QDir>
#include <QRegularExpression>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Fixture owning one simulated device per test; each test talks to it through sim.port().
class KelptoolDeviceTest : public KelptoolTest {
protected:
    void SetUp() override {
        KelptoolTest::SetUp();
        // An ASSERT in SetUp ends the test before its body runs, so no test runs against a
        // simulator that failed to start.
        ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    }

    // A user whose home and application data folder are inside the test folder and whose
    // settings folder (where the write keeps its backups) is `settings`.
    QProcessEnvironment User(const QString& settings) const {
        // Starts from the real environment so everything else the program needs is kept, and only
        // redirects the folders it looks for its configuration in.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("APPDATA"), Path(QStringLiteral("appdata")));
        environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("home/.config")));
        // EXPECT rather than ASSERT because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("appdata/KELPTools")));
        Write(QStringLiteral("appdata/KELPTools/KELPTools.cfg"),
              (QStringLiteral("[FILE]\nSETTINGSPATH=") + settings + QLatin1Char('\n')).toUtf8());
        return environment;
    }
    // The default settings folder is Settings in the test folder, so backups are expected under
    // Settings/Backups/1234.
    QProcessEnvironment User() const { return User(Path(QStringLiteral("Settings"))); }

    // Reads the device into dev.bb0 to dev.bb2.
    void ReadToFiles() {
        // An ASSERT failure here returns only from this helper; the calling test goes on.
        ASSERT_EQ(Kelptool({QStringLiteral("read"), QStringLiteral("--port"), sim.port(),
                            QStringLiteral("--out"), QStringLiteral("dev")})
                      .exitCode,
                  0);
    }

    // Writes the banks in dev.bb0 to dev.bb2 with extra options and the given user environment.
    ToolRun WriteFiles(const QStringList& options, const QProcessEnvironment& environment) {
        return Kelptool(QStringList{QStringLiteral("write"), QStringLiteral("--port"), sim.port(),
                                    QStringLiteral("--banks"), QStringLiteral("dev")} +
                            options,
                        environment);
    }

    // Counts the transcript entries with the commands 'd', 'i' or 'n', which the tests treat as
    // the sends of a write: a full three-bank write is expected to give 3.
    int WriteCommands() {
        int count = 0;
        for (const auto& entry : sim.device().transcript())
            count += entry.command == 'd' || entry.command == 'i' || entry.command == 'n';
        return count;
    }

    // Changes a byte of a bank file (position 1-256).
    void Flip(const QString& file, int position, char mask) {
        // The position is 1-based, so position 200 changes bank[199]; XOR with a non-zero mask
        // always changes the byte, whatever it held.
        QByteArray bank = Read(file);
        bank[position - 1] = static_cast<char>(bank[position - 1] ^ mask);
        Write(file, bank);
    }

    // The simulated device: its port, its memory, its transcript of commands and its faults.
    SimDevice sim;
};

TEST_F(KelptoolDeviceTest, ReadWritesTheBankFilesAndTheLog) {
    const ToolRun run =
        Kelptool({QStringLiteral("read"), QStringLiteral("--port"), sim.port(),
                  QStringLiteral("--profile"), QStringLiteral("--out"), QStringLiteral("dev"),
                  QStringLiteral("--log"), QStringLiteral("read.log")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The read's output starts with the firmware line.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Firmware: 2.60\n"))) << run.out.toStdString();
    const kelpsim::DeviceMemory memory = sim.device().memory();
    EXPECT_EQ(Read(QStringLiteral("dev.bb0")), Bytes(memory.bank[0]));
    EXPECT_EQ(Read(QStringLiteral("dev.bb1")), Bytes(memory.bank[1]));
    EXPECT_EQ(Read(QStringLiteral("dev.bb2")), Bytes(memory.bank[2]));
    EXPECT_EQ(Read(QStringLiteral("dev.bsp")), Bytes(memory.profile));
    // The log given by --log is expected to hold exactly 40 newline-ended lines.
    EXPECT_EQ(QString::fromUtf8(Read(QStringLiteral("read.log"))).count(QLatin1Char('\n')), 40);
}

TEST_F(KelptoolDeviceTest, WrittenBanksArriveAndSurviveAFreshRead) {
    ASSERT_EQ(Kelptool({QStringLiteral("read"), QStringLiteral("--port"), sim.port(),
                        QStringLiteral("--out"), QStringLiteral("dev")})
                  .exitCode,
              0);
    QByteArray bank1 = Read(QStringLiteral("dev.bb1"));
    // Index 199 is the same byte as Flip position 200 in the later tests.
    bank1[199] = static_cast<char>(bank1[199] ^ 0x3C);
    Write(QStringLiteral("dev.bb1"), bank1);
    const ToolRun run = WriteFiles({}, User());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The device's bank 1 now equals the changed file byte for byte.
    EXPECT_EQ(Bytes(sim.device().memory().bank[1]), bank1);
}

// The set file's banks: each a 16-bit length and its bytes after the 67-byte header.
QByteArray SetFileBank(const QByteArray& set, int bank) {
    // Each bank takes 258 bytes; for bank 2 this gives 67 + 2 + 516 = 585, so bytes 585 to 840,
    // which ends the 841-byte file.
    return set.mid(67 + 2 + bank * 258, 256);
}

TEST_F(KelptoolDeviceTest, WriteKeepsTheDevicesSettingsBeforeItInOneBackup) {
    ReadToFiles();
    Flip(QStringLiteral("dev.bb1"), 200, 0x3C);
    // Captured before the write so the backup can be compared with what the device held then.
    const kelpsim::DeviceMemory before = sim.device().memory();
    const ToolRun run = WriteFiles({}, User());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The backup folder is named after the device's serial number 1234.
    const QString folder = Path(QStringLiteral("Settings/Backups/1234"));
    const QStringList backups = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    // The name is the serial, "before-write", eight digits, a dash, six digits and ".kelp".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1234_before-write_\\d{8}-\\d{6}\\.kelp$"))
                    .match(backups[0])
                    .hasMatch())
        << backups[0].toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Backup of the device's settings: ") + folder))
        << run.out.toStdString();
    const QByteArray set = Read(QStringLiteral("Settings/Backups/1234/") + backups[0]);
    // 67 header bytes plus three banks of 258 bytes is 841.
    ASSERT_EQ(set.size(), 841);
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(SetFileBank(set, bank), Bytes(before.bank[bank])) << "bank " << bank;
    // The write did change bank 1, so the matching backup really is from before it.
    EXPECT_NE(Bytes(sim.device().memory().bank[1]), Bytes(before.bank[1]));
}

TEST_F(KelptoolDeviceTest, NoBackupSendsWithoutAFile) {
    ReadToFiles();
    // Clears the read's commands so only the write's sends are counted.
    sim.device().clearTranscript();
    const ToolRun run = WriteFiles({QStringLiteral("--no-backup")}, User());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(WriteCommands(), 3);
    // With --no-backup not even the Backups folder is created.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Settings/Backups"))));
}

TEST_F(KelptoolDeviceTest, BackupThatCannotBeWrittenStopsTheWriteBeforeAnythingIsSent) {
    ReadToFiles();
    // A plain file named blocker becomes the settings folder, so blocker/Backups/1234 cannot be
    // created.
    Write(QStringLiteral("blocker"), "a file where the settings folder should be");
    sim.device().clearTranscript();
    const ToolRun run = WriteFiles({}, User(Path(QStringLiteral("blocker"))));
    EXPECT_EQ(run.exitCode, 1);
    // No write command was sent: the backup is made before anything goes to the device.
    EXPECT_EQ(WriteCommands(), 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Cannot create the backup folder \"%1/\"")
                                     .arg(Path(QStringLiteral("blocker/Backups/1234")))))
        << run.err.toStdString();
}

// A write that broke off: first what the device holds and how to go back, then the log.
TEST_F(KelptoolDeviceTest, ABrokenWriteSaysFirstWhatTheDeviceHoldsAndHowToPutItBack) {
    ReadToFiles();
    Flip(QStringLiteral("dev.bb1"), 200, 0x3C);
    // The fault breaks the write inside bank 1, so the report expects bank 0 complete, bank 1
    // partly written and bank 2 untouched.
    sim.device().addFault(FaultOf("hangup:i:100"));
    const ToolRun run = WriteFiles({}, User());
    EXPECT_EQ(run.exitCode, 1);
    const QString folder = Path(QStringLiteral("Settings/Backups/1234/"));
    const QStringList backups = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    const QString backup = folder + backups[0];
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    // Ten fixed lines, the log's Port line, and at least one more line are needed before indexing.
    ASSERT_GE(lines.size(), 12) << run.err.toStdString();
    EXPECT_EQ(
        lines.mid(0, 10),
        (QStringList{QStringLiteral("kelptool: writing the device failed."),
                     QStringLiteral("The write broke off. The dive computer now holds:"),
                     QStringLiteral("  Bank 0: written completely."),
                     QStringLiteral("  Bank 1: written partly: bytes 5 to 103 are new, byte 104 "
                                    "is uncertain, bytes 105 to 256 are as before."),
                     QStringLiteral("  Bank 2: not written; it holds its settings as before."),
                     QStringLiteral("Its settings from before the write are in the backup set:"),
                     QStringLiteral("  ") + backup,
                     QStringLiteral("To put them back, open that set in KELPConfig (File > "
                                    "Open...) and write it to the dive computer (KELP 2N/C > Write "
                                    "to KELP...), or run:"),
                     QStringLiteral("  kelptool write --port %1 --set %2").arg(sim.port(), backup),
                     QStringLiteral("Transfer log:")}))
        << run.err.toStdString();
    // The transfer log follows directly, starting with the port it used.
    EXPECT_EQ(lines[10], QStringLiteral("Port: ") + sim.port());
    // The device did answer, so the no-answer diagnosis must not appear.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Nothing answered")));
}

TEST_F(KelptoolDeviceTest, ABrokenWriteWithoutBackupSaysThereIsNone) {
    ReadToFiles();
    sim.device().addFault(FaultOf("hangup:d:20"));
    const ToolRun run = WriteFiles({QStringLiteral("--no-backup")}, User());
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 8) << run.err.toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("  Bank 0: written partly: bytes 5 to 23 are new, byte 24 "
                                       "is uncertain, bytes 25 to 256 are as before."));
    EXPECT_EQ(lines[5], QStringLiteral("No backup was made (--no-backup), so its settings from "
                                       "before the write cannot be put back from a file."));
    EXPECT_EQ(lines[6], QStringLiteral("Transfer log:"));
}

TEST_F(KelptoolDeviceTest, ReadWhereNothingAnswersNamesTheLikelyCausesBeforeTheLog) {
    sim.device().addFault(FaultOf("silent:e"));
    const ToolRun run = Kelptool({QStringLiteral("read"), QStringLiteral("--port"), sim.port(),
                                  QStringLiteral("--out"), QStringLiteral("dev")});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("kelptool: reading the device failed."));
    EXPECT_EQ(lines[1],
              QStringLiteral("Nothing answered on %1. The likely causes, most likely first:")
                  .arg(sim.port()));
    EXPECT_EQ(lines[4], QStringLiteral("3. another program is using %1.").arg(sim.port()));
    EXPECT_EQ(lines[5], QStringLiteral("Transfer log:"));
    EXPECT_EQ(lines[6], QStringLiteral("Port: ") + sim.port());
}

// The row names of a settings Difference report (the custom function part left out).
QStringList DifferenceRows(const QString& out) {
    // Takes the text before ": " on each line up to "Custom Functions", skipping lines with "Dry
    // run" and headings starting with "Settings that"; "Salinity: ..." gives "Salinity", and empty
    // output gives an empty list.
    QStringList rows;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("Custom Functions"))
            break;
        if (line.contains(QStringLiteral(": ")) && !line.contains(QStringLiteral("Dry run")) &&
            !line.startsWith(QStringLiteral("Settings that")))
            rows.append(line.section(QStringLiteral(": "), 0, 0).trimmed());
    }
    return rows;
}

TEST_F(KelptoolDeviceTest, DryRunShowsWhatWouldChangeAndSendsNothing) {
    ReadToFiles();
    // The trailing notes name the setting each flipped byte belongs to.
    Flip(QStringLiteral("dev.bb0"), 27, 0x01); // salinity
    Flip(QStringLiteral("dev.bb0"), 41, 0x10); // lowest battery voltage: a statistic
    sim.device().clearTranscript();
    // Serial and Total Dives are expected in the report as well as the flipped Salinity.
    const QStringList salinity{QStringLiteral("Serial"), QStringLiteral("Total Dives"),
                               QStringLiteral("Salinity")};
    const struct {
        QStringList options;
        QStringList rows;
    } cases[] = {
        {{}, salinity},
        {{QStringLiteral("--overwrite-all")},
         salinity + QStringList{QStringLiteral("Lowest Batterie Voltage [mV]"),
                                QStringLiteral("Lowest Batterie Voltage [V]")}},
    };
    for (const auto& c : cases) {
        const ToolRun run =
            WriteFiles(c.options + QStringList{QStringLiteral("--dry-run")}, User());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(DifferenceRows(run.out), c.rows) << run.out.toStdString();
        // Firmware 2.60 has 74 custom functions; the write clears the rest.
        EXPECT_TRUE(run.out.contains(QStringLiteral("\nDone\nClearing CF74 with ")))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("\nClearing CF95 with ")));
    }
    // Neither dry run sent a write command or made a backup.
    EXPECT_EQ(WriteCommands(), 0);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Settings/Backups"))));
    // A dry run still talks to the device, so a fault on it makes the dry run fail.
    sim.device().addFault(FaultOf("short:j:10"));
    EXPECT_EQ(WriteFiles({QStringLiteral("--dry-run")}, User()).exitCode, 1);
}

TEST_F(KelptoolDeviceTest, ClockAndResetReportWhatHappened) {
    ToolRun run = Kelptool({QStringLiteral("clock"), QStringLiteral("--port"), sim.port(),
                            QStringLiteral("--at"), QStringLiteral("2024-03-05 14:07:09")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Clock set to 2024-03-05 14:07:09\n"));
    run = Kelptool({QStringLiteral("clock"), QStringLiteral("--port"), sim.port(),
                    QStringLiteral("--at"), QStringLiteral("yesterday")});
    // A time that cannot be parsed gives exit code 2, unlike the 1 of a failed device transfer.
    EXPECT_EQ(run.exitCode, 2);
    run = Kelptool({QStringLiteral("reset-deco"), QStringLiteral("--port"), sim.port()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The simulator counts each deco reset it received; exactly one is expected.
    EXPECT_EQ(sim.device().decoResetCount(), 1);
}

TEST_F(KelptoolDeviceTest, MissingPortFailsWithOneClearLineAndNoFiles) {
    const ToolRun run =
        Kelptool({QStringLiteral("read"), QStringLiteral("--port"),
                  QStringLiteral("/dev/kelp-no-such-port"), QStringLiteral("--out"),
                  QStringLiteral("dev"), QStringLiteral("--log"), QStringLiteral("read.log")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/dev/kelp-no-such-port does not exist")))
        << run.err.toStdString();
    // A failed read leaves no bank files behind.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("dev.bb0"))));
    // The log is still written, starting with the port it tried.
    EXPECT_TRUE(Read(QStringLiteral("read.log")).startsWith("Port: /dev/kelp-no-such-port\n"));
}

TEST_F(KelptoolDeviceTest, PortsListsTheExtraPorts) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The extra port shows up in the listing as a line of its own.
    environment.insert(QStringLiteral("KELP_EXTRA_PORTS"), sim.port());
    const ToolRun run = Kelptool({QStringLiteral("ports")}, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.split(QLatin1Char('\n')).contains(sim.port())) << run.out.toStdString();
}

TEST_F(KelptoolDeviceTest, ProbeFindsTheKelpWithItsSerialNumberAndFirmware) {
    kelpsim::DeviceOptions options = SimDevice::fastOptions();
    options.faults = {FaultOf("garbage:e")};
    // A second simulator whose fault makes it answer, but not like a KELP.
    SimDevice garbage(options);
    ASSERT_TRUE(garbage.ok());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Two extra ports, separated by a colon.
    environment.insert(QStringLiteral("KELP_EXTRA_PORTS"),
                       garbage.port() + QLatin1Char(':') + sim.port());
    environment.insert(QStringLiteral("KELP_EXTRA_PORTS_ARE_USB"), QStringLiteral("1"));
    ToolRun run = Kelptool({QStringLiteral("ports"), QStringLiteral("--probe")}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(sim.port() +
                               QStringLiteral(" \u2014 KELP, serial number 1234, firmware 2.60")))
        << run.out.toStdString();
    EXPECT_TRUE(
        lines.contains(garbage.port() + QStringLiteral(" \u2014 an answer, but not from a KELP")));
    // Probing sent only 'e' and 'g' to the real device, nothing that changes it.
    for (const auto& entry : sim.device().transcript())
        EXPECT_TRUE(entry.command == 'e' || entry.command == 'g') << "reads only";

    // With only the garbage port nothing qualifies, so the probe fails with exit code 1.
    environment.insert(QStringLiteral("KELP_EXTRA_PORTS"), garbage.port());
    run = Kelptool({QStringLiteral("ports"), QStringLiteral("--probe")}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no KELP answered"))) << run.err.toStdString();
    run = Kelptool({QStringLiteral("ports"), QStringLiteral("--all")}, environment);
    // Exit code 2, as for the unparsable clock time.
    EXPECT_EQ(run.exitCode, 2);
}

// What a program wrote to its standard error when that was a terminal: a pseudo-terminal
// whose other side is read while the program runs, so that it never blocks on a full line.
class TerminalCapture {
public:
    TerminalCapture() {
        // grantpt and unlockpt must succeed before ptsname gives the slave's path; on any failure
        // m_slave stays empty, which the test's ASSERT on slave() catches.
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(ptsname(m_master));
        // The reader starts even without a terminal; Drain then returns at once because m_master
        // is negative.
        m_reader = std::thread([this] { Drain(); });
    }
    // Joining needs a joinable thread; after Finish that is the no-op thread Finish left.
    ~TerminalCapture() {
        m_stop = true;
        m_reader.join();
        if (m_master >= 0)
            close(m_master);
    }
    QString slave() const { return m_slave; }
    // Everything read so far, once the writer is done.
    QByteArray Finish() {
        m_stop = true;
        m_reader.join();
        // Joining a thread that is not joinable throws, so an empty thread takes the place of the
        // finished reader for the destructor to join.
        m_reader = std::thread([] {});
        // Read only after the join, so the reader thread no longer touches m_bytes.
        return m_bytes;
    }

private:
    void Drain() {
        char buffer[4096];
        int quiet = 0;
        // After m_stop the loop keeps reading until three quiet rounds of up to 50 ms in a row, so
        // output still waiting in the terminal after the program ends is not lost.
        while (m_master >= 0 && (!m_stop || quiet < 3)) {
            pollfd fd{m_master, POLLIN, 0};
            // A timeout, an error or a wake-up without data, such as a hangup before the program
            // opens the slave, counts as a quiet round.
            if (poll(&fd, 1, 50) <= 0 || !(fd.revents & POLLIN)) {
                ++quiet;
                continue;
            }
            // A failed or empty read counts as quiet, like a timeout.
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n <= 0) {
                ++quiet;
                continue;
            }
            // Any data restarts the quiet count.
            quiet = 0;
            m_bytes.append(buffer, n);
        }
    }

    // Stays -1 when no pseudo-terminal could be opened.
    int m_master = -1;
    QString m_slave;
    // Set by the test thread while the reader thread polls it.
    std::atomic<bool> m_stop{false};
    QByteArray m_bytes;
    std::thread m_reader;
};

TEST_F(KelptoolDeviceTest, ProgressLineOnlyWhileStandardErrorIsATerminal) {
    const QStringList read{
        QStringLiteral("read"),      QStringLiteral("--port"), sim.port(),
        QStringLiteral("--profile"), QStringLiteral("--out"),  QStringLiteral("dev")};
    const ToolRun piped = Kelptool(read);
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    // With standard error piped instead of a terminal, no progress line is written at all.
    EXPECT_TRUE(piped.err.isEmpty()) << piped.err.toStdString();

    const struct {
        QStringList arguments;
        QString last; // the line shown last, before it is cleared
    } cases[] = {
        {read, QStringLiteral(" 100 %  Status and Profile  65802 of 65802 bytes")},
        {{QStringLiteral("write"), QStringLiteral("--port"), sim.port(), QStringLiteral("--banks"),
          QStringLiteral("dev"), QStringLiteral("--no-backup")},
         QStringLiteral(" 100 %  Writing EEPROM Bank2  252 of 252 bytes")},
    };
    for (const auto& c : cases) {
        TerminalCapture terminal;
        ASSERT_FALSE(terminal.slave().isEmpty());
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        // Opening the slave path makes the program's standard error a terminal.
        process.setStandardErrorFile(terminal.slave());
        process.start(Program(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        const QString shown = QString::fromUtf8(terminal.Finish());
        // The line is erased by returning to its start, overwriting it with as many spaces as it
        // has characters and returning again; a 10-character line gives a carriage return, 10
        // spaces and a carriage return.
        const QString clear =
            QLatin1Char('\r') + QString(c.last.size(), QLatin1Char(' ')) + QLatin1Char('\r');
        EXPECT_TRUE(shown.endsWith(QLatin1Char('\r') + c.last + clear)) << shown.toStdString();
        // The progress line is only rewritten with carriage returns, never ended with a newline.
        EXPECT_FALSE(shown.contains(QLatin1Char('\n'))) << "one line, rewritten";
        // More than ten carriage returns show the line was updated many times.
        EXPECT_GT(shown.count(QLatin1Char('\r')), 10);
    }
}

} // namespace
