/*
 * Tests the dump procedure: the naming rule for dump files, which blocks a firmware version
 * implies, DumpDevice end to end against a simulated device, the wording of DumpProblem, and
 * WriteDump when a folder cannot take files or the disk fills up. DumpTest gives each test a dumps
 * folder in a temporary home, plus a helper that calls DumpDevice with that folder, a port, a
 * moment and the configuration file and collects the result lines. ReadImage builds a complete
 * read of firmware 2.60 by hand, so WriteDump can be tested without a device.
 */
#include "dumptool/dumpprocedure.h"

#include "dumptesting.h"

#include "devicemodel/kelperror.h"
#include "dumptool/kelp_2n_dump.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "support/scopedenv.h"
#include "support/tempenv.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace {

// The name is KELP2N_ followed by the year's last two digits, month, day, hour and minute, two
// digits each. Seconds are dropped, so DumpMoment(59) names the same files as any other second of
// that minute.
TEST(DumpRules, BaseNameIsTheFolderAndTheMinute) {
    EXPECT_EQ(DumpBaseName(QStringLiteral("/home/u/Binaries/"), DumpMoment(59)),
              QStringLiteral("/home/u/Binaries/KELP2N_2403051407"));
    // Every field has two digits; a folder without a final delimiter still gets its own name.
    EXPECT_EQ(
        DumpBaseName(QStringLiteral("/home/u/Binaries"), QDateTime(QDate(2031, 1, 9), QTime(5, 3))),
        QStringLiteral("/home/u/Binaries/KELP2N_3101090503"));
}

// Versions are major times 100 plus minor, as 260 is for 2.60 in ReadImage. The profile is 65802
// bytes at 0 and from 191 on, and 33034 bytes from 1 to 190. Bank 2 exists only from 222 on: 221
// has none.
TEST(DumpRules, ProfileLengthAndBank2FollowTheFirmware) {
    struct Case {
        int version, profileLength;
        bool bank2;
    };
    for (const Case& c : {Case{0, 65802, false}, Case{1, 33034, false}, Case{190, 33034, false},
                          Case{191, 65802, false}, Case{221, 65802, false}, Case{222, 65802, true},
                          Case{260, 65802, true}}) {
        EXPECT_EQ(DumpProfileLength(c.version), c.profileLength) << c.version;
        EXPECT_EQ(DumpHasBank2(c.version), c.bank2) << c.version;
    }
}

// A folder in a temporary home with its own configuration file.
class DumpTest : public TempEnvTest {
protected:
    // The folder must exist before a dump; the missing-folder case is tested separately through
    // WriteDump.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }

    bool Dump(TKELP_2N_Dump& image, const QString& port, QStringList& lines,
              const QDateTime& now = DumpMoment()) {
        // The brace list fills the options in order: folder, port, moment, configuration file.
        return DumpDevice(image, {folder, port, now, GetConfigFileName()}, lines);
    }
    QString Stored(const ConfigStringKey& key) const {
        return ReadConfigString(GetConfigFileName(), key);
    }

    // The trailing delimiter matters: the test compares this text with the stored DumpBinPath.
    const QString folder = env.filePath(QStringLiteral("dumps")) + QLatin1Char('/');
    const QString base = folder + kDumpName;
};

struct FirmwareCase {
    int major, minor;
    const char* versionText;
    bool bank2;
    int profileLength;
};

class DumpFirmwareTest : public DumpTest, public ::testing::WithParamInterface<FirmwareCase> {};

// The expected lines and file names are built in step, and the bank 2 entry is added only when the
// firmware has bank 2.
TEST_P(DumpFirmwareTest, WritesTheBlocksOfTheFirmwareAsTheyCame) {
    const FirmwareCase c = GetParam();
    SimDevice sim(SimDevice::fastOptions(c.major, c.minor));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    TKELP_2N_Dump image;
    QStringList lines;
    ASSERT_TRUE(Dump(image, sim.port(), lines));

    QStringList expected{QStringLiteral("Firmware version: ") + QLatin1String(c.versionText),
                         QStringLiteral("Bank0:   ") + base + QStringLiteral(".bb0"),
                         QStringLiteral("Bank1:   ") + base + QStringLiteral(".bb1")};
    QStringList files{kDumpName + QStringLiteral(".bb0"), kDumpName + QStringLiteral(".bb1")};
    if (c.bank2) {
        expected.append(QStringLiteral("Bank2:   ") + base + QStringLiteral(".bb2"));
        files.append(kDumpName + QStringLiteral(".bb2"));
    }
    expected.append(QStringLiteral("Profile: %1.bsp size: %2 Byte").arg(base).arg(c.profileLength));
    files.append(kDumpName + QStringLiteral(".bsp"));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(FilesIn(folder), files);

    const kelpsim::DeviceMemory memory = sim.device().memory();
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bb0")), Bytes(memory.bank[0]));
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bb1")), Bytes(memory.bank[1]));
    if (c.bank2) {
        EXPECT_EQ(FileBytes(base + QStringLiteral(".bb2")), Bytes(memory.bank[2]));
    }
    const QByteArray profile = FileBytes(base + QStringLiteral(".bsp"));
    EXPECT_EQ(profile.size(), c.profileLength);
    EXPECT_EQ(profile, Bytes(memory.profile));

    // A successful dump stores both the folder and the port.
    EXPECT_EQ(Stored(ConfigKey::DumpBinPath), folder);
    EXPECT_EQ(Stored(ConfigKey::Port), sim.port());
}

// 2.60 has bank 2; 2.21 sits just below the bank 2 threshold of 222; 1.90 gets the short
// 33034-byte profile.
INSTANTIATE_TEST_SUITE_P(Firmware, DumpFirmwareTest,
                         ::testing::Values(FirmwareCase{2, 60, "2.60", true, 65802},
                                           FirmwareCase{2, 21, "2.21", false, 65802},
                                           FirmwareCase{1, 90, "1.90", false, 33034}));

// Seconds 2 and 58 of one minute share a base name. A byte is flipped in bank 0 and in the profile
// between the two dumps, so matching files prove that the second dump overwrote the first.
TEST_F(DumpTest, ASecondDumpInTheSameMinuteReplacesTheFirst) {
    SimDevice sim(SimDevice::fastOptions(2, 60));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    TKELP_2N_Dump image;
    QStringList first;
    ASSERT_TRUE(Dump(image, sim.port(), first, DumpMoment(2)));

    kelpsim::DeviceMemory memory = sim.device().memory();
    memory.bank[0][10] ^= 0xFF;
    memory.profile[300] ^= 0xFF;
    sim.device().setMemory(memory);
    QStringList second;
    ASSERT_TRUE(Dump(image, sim.port(), second, DumpMoment(58)));

    EXPECT_EQ(second, first);
    // Still four files: the second dump adds none beside the first.
    EXPECT_EQ(FilesIn(folder).size(), 4);
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bb0")), Bytes(memory.bank[0]));
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bsp")), Bytes(memory.profile));
}

TEST_F(DumpTest, BlocksThatArriveShortAreWrittenAndSaySo) {
    // The device hangs up in the middle of bank 1 and of the profile; the other blocks come.
    kelpsim::DeviceOptions options = SimDevice::fastOptions(2, 60);
    // The counts 200 and 1000 in the faults are the byte counts the lines report as having
    // arrived.
    options.faults = {FaultOf("hangup:j:200"), FaultOf("hangup:a:1000")};
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    TKELP_2N_Dump image;
    QStringList lines;
    // Short blocks do not make the dump fail; they are written and marked in their lines.
    ASSERT_TRUE(Dump(image, sim.port(), lines));

    const kelpsim::DeviceMemory memory = sim.device().memory();
    EXPECT_EQ(
        lines,
        (QStringList{
            QStringLiteral("Firmware version: 2.60"),
            QStringLiteral("Bank0:   ") + base + QStringLiteral(".bb0"),
            QStringLiteral("Bank1:   %1.bb1  - incomplete: 200 of 256 bytes arrived").arg(base),
            QStringLiteral("Bank2:   ") + base + QStringLiteral(".bb2"),
            QStringLiteral("Profile: %1.bsp size: 1000 Byte  - incomplete: 1000 of "
                           "65802 bytes arrived")
                .arg(base)}));
    // Each short file holds exactly the prefix of the memory that arrived.
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bb1")), Bytes(memory.bank[1]).left(200));
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bb2")), Bytes(memory.bank[2]));
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bsp")), Bytes(memory.profile).left(1000));
}

// Without a fingerprint nothing is known about the device: no file, one line saying why. The
// folder and port are stored all the same, as the user chose them.
TEST_F(DumpTest, NoFingerprintWritesNothingAndSaysWhy) {
    const QString missingPort = env.filePath(QStringLiteral("ttyGone"));
    kelpsim::DeviceOptions silent = SimDevice::fastOptions(2, 60);
    silent.faults = {FaultOf("silent:e")};
    SimDevice sim(silent);
    SimDevice other;
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    ASSERT_TRUE(other.ok()) << other.error().toStdString();
    // The silent device and a second answering device are both listed as extra ports and flagged
    // as USB, so the message about the silent port can name the other one as an adapter.
    const ScopedEnv extra("KELP_EXTRA_PORTS",
                          (sim.port() + QLatin1Char(':') + other.port()).toUtf8());
    const ScopedEnv usb("KELP_EXTRA_PORTS_ARE_USB", "1");

    struct Case {
        QString port;
        QString line;
    };
    const Case cases[] = {
        {QStringLiteral("none"), QStringLiteral("No dump: no serial port is chosen yet. Choose "
                                                "the dive computer's port with the button beside "
                                                "COM Port.")},
        {missingPort, QStringLiteral("No dump: the serial port %1 does not exist; check the "
                                     "cable and the port name.")
                          .arg(missingPort)},
        // Nothing answered: the likely causes, naming the other adapter (the exact sentence
        // is the device link's; real adapters of the test machine may be named too).
        {sim.port(), QStringLiteral("No dump: Nothing answered on %1. The likely causes, most "
                                    "likely first:\n1. the dive computer is not in PC mode or "
                                    "not connected to the cable;\n2. another port is the cable "
                                    "(USB serial adapters present: ")
                         .arg(sim.port())},
    };
    // Each case gets a fresh image, so nothing from an earlier case can be written.
    for (const Case& c : cases) {
        TKELP_2N_Dump image;
        QStringList lines;
        EXPECT_FALSE(Dump(image, c.port, lines));
        ASSERT_EQ(lines.size(), 1);
        // For the silent port only the start of the message is fixed, and the other device's port
        // must appear in it.
        if (c.port == sim.port()) {
            EXPECT_TRUE(lines[0].startsWith(c.line)) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].contains(other.port())) << lines[0].toStdString();
        } else {
            EXPECT_EQ(lines[0], c.line);
        }
        EXPECT_TRUE(FilesIn(folder).isEmpty());
        // Even the text none is stored as the port, as the user chose it.
        EXPECT_EQ(Stored(ConfigKey::Port), c.port);
        EXPECT_EQ(Stored(ConfigKey::DumpBinPath), folder);
    }
}

TEST(DumpProblem, NamesAFingerprintThatCameShort) {
    // A 5-byte fingerprint read with one flag false is described with both counts, 5 of 18. A full
    // 18-byte read with both flags true gives an empty string, meaning no problem.
    EXPECT_EQ(DumpProblem(QStringLiteral("/dev/ttyUSB0"), {5, false, true}),
              QStringLiteral("No dump: the dive computer on /dev/ttyUSB0 sent only 5 of the 18 "
                             "bytes of its fingerprint. Check the cable and try again."));
    EXPECT_TRUE(DumpProblem(QStringLiteral("/dev/ttyUSB0"), {18, true, true}).isEmpty());
}

// An image as a complete read of firmware 2.60 leaves it, for the file writing tests.
struct ReadImage {
    // Bytes 0 and 1 of the fingerprint are major and minor, the same places GetVersionText reads.
    // Every read is complete, so WriteDump adds no incomplete notes.
    ReadImage() {
        QByteArray fingerprint(18, '\0');
        fingerprint[0] = 2;
        fingerprint[1] = 60;
        image.Fingerprint().SetData(fingerprint);
        image.Bank0().SetData(QByteArray(256, 'a'));
        image.Bank1().SetData(QByteArray(256, 'b'));
        image.Bank2().SetData(QByteArray(256, 'c'));
        image.Profile().SetData(QByteArray(65802, 'p'));
        const TBlockRead bank{256, true, true};
        reads.fingerprint = {18, true, true};
        reads.version = 260;
        reads.hasBank2 = true;
        reads.profileLength = 65802;
        reads.bank0 = reads.bank1 = reads.bank2 = bank;
        reads.profile = {65802, true, true};
    }
    TKELP_2N_Dump image;
    TDumpReads reads;
};

TEST_F(DumpTest, AFolderThatCannotTakeFilesIsReportedByName) {
    QFile plain(env.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Two targets: a missing subfolder, and a path that is a plain file. The file gets a '/'
    // appended by DumpBaseName, so the dump would go under a file.
    for (const QString& target : {env.filePath(QStringLiteral("missing/")), plain.fileName()}) {
        const ReadImage read;
        const QString name = DumpBaseName(target, DumpMoment());
        QStringList lines;
        try {
            WriteDump(read.image, read.reads, name, lines);
            ADD_FAILURE() << "no error for " << target.toStdString();
        } catch (const FileCreateError& e) {
            // The first file WriteDump tries, .bb0, is the one named in the error.
            EXPECT_TRUE(e.message().contains(name + QStringLiteral(".bb0"))) << e.what();
        }
        // The firmware line comes before any file is written, so it stays even though writing
        // fails.
        EXPECT_EQ(lines, QStringList{QStringLiteral("Firmware version: 2.60")});
        EXPECT_FALSE(QFileInfo::exists(name + QStringLiteral(".bb0")));
    }
}

#ifndef Q_OS_WIN
// A disk that fills up during the dump (simulated with a file size limit, which also holds for
// root): the dump is written whole or not at all, so an earlier dump of the same minute stays
// as it was and only the firmware line is shown.
TEST_F(DumpTest, ADumpThatCannotBeWrittenWholeChangesNoFile) {
    const ReadImage read;
    for (const char* extension : {".bb0", ".bb1", ".bb2", ".bsp"})
        ASSERT_TRUE(WriteFileBytes(base + QLatin1String(extension), "earlier dump"));
    QStringList lines;
    // The old limit is kept so it can be restored after the write.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // 40000 bytes lets each 256-byte bank through but not the 65802-byte profile, so the failure
    // must name the .bsp file.
    limited.rlim_cur = 40000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString message;
    try {
        WriteDump(read.image, read.reads, base, lines);
    } catch (const FileCreateError& e) {
        message = e.message();
    }
    // Both limits are restored before any expectation, so the rest of the run writes without a
    // size limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(message.contains(base + QStringLiteral(".bsp"))) << message.toStdString();
    EXPECT_EQ(lines, QStringList{QStringLiteral("Firmware version: 2.60")});
    // Exactly the four earlier files remain, with no extra file beside them.
    EXPECT_EQ(FilesIn(folder),
              (QStringList{kDumpName + QStringLiteral(".bb0"), kDumpName + QStringLiteral(".bb1"),
                           kDumpName + QStringLiteral(".bb2"), kDumpName + QStringLiteral(".bsp")}))
        << "no temporary file is left behind";
    // Every earlier file, including the banks that would have fit, keeps its old content.
    for (const char* extension : {".bb0", ".bb1", ".bb2", ".bsp"})
        EXPECT_EQ(FileBytes(base + QLatin1String(extension)), QByteArray("earlier dump"));
}
#endif

} // namespace
