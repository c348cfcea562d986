/*
 * Tests of reading a KELP device into a TKELP_2N image with ReadFromDevice. They check the exact
 * log and which blocks each firmware reads. They also check what happens to the image and the
 * failure code when one block fails, and the result on a port that cannot be opened. ExpectedLog
 * rebuilds the log of a successful read from the firmware number and the profile flag, so logs are
 * compared whole, line by line.
 */
#include "devicelinktesting.h"

#include "devicelink/readout.h"
#include "devicemodel/kelp_2n.h"

#include <QSerialPort>

#include <algorithm>
#include <iterator>

namespace {

// Seven lines per block: the title, then five numbered Ok lines around a Bytesread line with the
// block's length.
QStringList BlockLinesA(const QString& title, int bytes) {
    return {title, Ok(1), Ok(2), Ok(3), Ok(4), QStringLiteral("Bytesread: %1").arg(bytes), Ok(5)};
}

QStringList BlockLinesB(const QString& title, int bytes) {
    return BlockLinesA(title, bytes);
}

// The complete log of a read-out that went well.
QStringList ExpectedLog(const QString& port, int firmware, bool withProfile) {
    // Worked count for firmware 260 with profile: 2 port lines, 7 for the fingerprint, 2 for the
    // firmware, and 7 each for banks 0, 1 and 2. The profile adds 8, for 40 in all.
    QStringList log{QStringLiteral("Port: ") + port, Ok()};
    log += BlockLinesA(QStringLiteral("MD2 Fingerprint ----------- "), 18);
    log += {QStringLiteral("Firmware: %1").arg(firmware), Ok()};
    log += BlockLinesA(QStringLiteral("EEPROM Bank0 ----------- "), 256);
    log += BlockLinesB(QStringLiteral("EEPROM Bank1 ----------- "), 256);
    // Bank 2 is read only above 221, that is, from firmware 2.22 on.
    if (firmware > 221)
        log += BlockLinesB(QStringLiteral("EEPROM Bank2 ----------- "), 256);
    if (withProfile) {
        // Firmware 190 and below has the shorter profile, and its Bytesread line shows the length
        // twice.
        const int length = firmware <= 190 ? 33034 : 65802;
        log += {QStringLiteral("Status and Profile ----------- "),
                QStringLiteral("Setting Blocksize to: %1").arg(length)};
        log +=
            {Ok(1), Ok(2), Ok(3), Ok(4), QStringLiteral("Bytesread: %1 (%1)").arg(length), Ok(5)};
    }
    return log;
}

class ReadOutTest : public SimDeviceTest {};

TEST_F(ReadOutTest, FullReadLogsEveryStepAndCopiesEveryMap) {
    TKELP_2N image;
    QStringList log;
    std::vector<int> progress;
    ASSERT_TRUE(ReadFromDevice(image, sim.port(), true, log,
                               [&](int position) { progress.push_back(position); }));

    EXPECT_EQ(log, ExpectedLog(sim.port(), 260, true));
    EXPECT_EQ(log.size(), 40);
    const kelpsim::DeviceMemory memory = sim.device().memory();
    // Every block of the image now equals the simulated device's memory byte for byte.
    EXPECT_EQ(image.Fingerprint().Data(), Bytes(memory.fingerprint));
    EXPECT_EQ(image.Bank0().Data(), Bytes(memory.bank[0]));
    EXPECT_EQ(image.Bank1().Data(), Bytes(memory.bank[1]));
    EXPECT_EQ(image.Bank2().Data(), Bytes(memory.bank[2]));
    EXPECT_EQ(image.Profile().Data(), Bytes(memory.profile));
    // Fixed positions, and between 85 and 90 the profile's bytes as they arrive.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Positions 86 to 89 depend on how the profile bytes arrive, so they are left out of the exact
    // comparison. A later check only requires that 89 is reached.
    std::vector<int> fixed;
    std::copy_if(progress.begin(), progress.end(), std::back_inserter(fixed),
                 [](int position) { return position < 86 || position > 89; });
    EXPECT_EQ(fixed,
              (std::vector<int>{1, 2, 5, 7, 10, 30, 35, 40, 50, 60, 70, 80, 83, 85, 90, 100}));
    EXPECT_NE(std::find(progress.begin(), progress.end(), 89), progress.end());
}

TEST_F(ReadOutTest, KeepsHeaderAndFileName) {
    TKELP_2N image;
    // The read must leave the comment and file name untouched.
    image.SetComment(QStringLiteral("my set"));
    image.SetFileName(QStringLiteral("/sets/a.kelp"));
    QStringList log;
    ASSERT_TRUE(ReadFromDevice(image, sim.port(), false, log));
    EXPECT_EQ(image.GetComment(), QStringLiteral("my set"));
    EXPECT_EQ(image.GetFileName(), QStringLiteral("/sets/a.kelp"));
}

struct FirmwareCase {
    int major, minor;
    bool withProfile;
    int profileLength; // 0: profile not read
};

void PrintTo(const FirmwareCase& c, std::ostream* os) {
    *os << "firmware " << c.major << "." << c.minor << (c.withProfile ? " with profile" : "");
}

class ReadOutFirmwareTest : public ::testing::TestWithParam<FirmwareCase> {};

TEST_P(ReadOutFirmwareTest, BlocksFollowTheFirmware) {
    const FirmwareCase c = GetParam();
    SimDevice sim(Firmware(c.major, c.minor, 5));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    TKELP_2N image;
    // Marked bytes show whether a block was overwritten or kept.
    image.Bank2().SetByte(1, 0x5A); // must survive when the device has no bank 2
    image.Profile().SetByte(1, 0x5A);
    QStringList log;
    ASSERT_TRUE(ReadFromDevice(image, sim.port(), c.withProfile, log));
    // 2.21 becomes 221 and 1.90 becomes 190.
    const int firmware = c.major * 100 + c.minor;
    EXPECT_EQ(log, ExpectedLog(sim.port(), firmware, c.withProfile));
    if (firmware <= 221) {
        EXPECT_EQ(image.Bank2().Size(), 256);
        EXPECT_EQ(image.Bank2().GetByte(1), 0x5A);
    }
    // Without the profile flag the profile is not read and keeps its default size of 65802 and the
    // marked byte. With the flag, its size follows the firmware: 33034 for 1.90 and 65802 for 1.91
    // and 2.21.
    if (c.profileLength == 0) {
        EXPECT_EQ(image.Profile().Size(), 65802);
        EXPECT_EQ(image.Profile().GetByte(1), 0x5A);
    } else {
        EXPECT_EQ(image.Profile().Size(), c.profileLength);
        EXPECT_EQ(image.Profile().Data(), Bytes(sim.device().memory().profile));
    }
}

INSTANTIATE_TEST_SUITE_P(Firmwares, ReadOutFirmwareTest,
                         ::testing::Values(FirmwareCase{2, 21, true, 65802},
                                           FirmwareCase{1, 90, true, 33034},
                                           FirmwareCase{1, 91, true, 65802},
                                           FirmwareCase{2, 60, false, 0},
                                           FirmwareCase{2, 21, false, 0}));

// The lines of a block that met the given fault, from the block's title on.
struct FaultCase {
    // Used as the test's name by the name generator at instantiation.
    const char* name;
    // Fault added to the simulated device before the read.
    const char* fault;
    int bank0, bank1, bank2; // sizes afterwards
    bool fingerprintFailed;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.fault;
}

class ReadOutFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReadOutFaultTest, FailedBlockMakesTheReadFailButTheLogGoesOn) {
    const FaultCase c = GetParam();
    SimDevice sim(Firmware(2, 60, 5));
    ASSERT_TRUE(sim.ok());
    sim.device().addFault(FaultOf(c.fault));
    TKELP_2N image;
    // Marked so the test can see that the old profile survives.
    image.Profile().SetByte(300, 0x77);
    QStringList log;
    // Starts at a value the expected outcome never has, so the check below proves the read set it.
    LinkFailure failure = LinkFailure::PortProblem;
    EXPECT_FALSE(ReadFromDevice(image, sim.port(), true, log, {}, &failure));
    // Only a device that sent nothing at all is "no answer"; a later block's fault is not.
    EXPECT_EQ(failure, c.fingerprintFailed ? LinkFailure::NoAnswer : LinkFailure::None);

    EXPECT_EQ(image.Bank0().Size(), c.bank0);
    EXPECT_EQ(image.Bank1().Size(), c.bank1);
    EXPECT_EQ(image.Bank2().Size(), c.bank2);
    // The profile is kept only when everything succeeded.
    EXPECT_EQ(image.Profile().Size(), 65802);
    EXPECT_EQ(image.Profile().GetByte(300), 0x77);
    if (c.fingerprintFailed) {
        EXPECT_TRUE(log.last().startsWith(QStringLiteral("Read-out stopped")));
        return;
    }
    // Every later block is still requested and logged.
    EXPECT_TRUE(log.contains(QStringLiteral("EEPROM Bank2 ----------- ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Status and Profile ----------- ")));
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("5 LastErr: ")));
}

// The sizes show which block each fault hits. A silent fingerprint leaves every bank at 256, and a
// silent bank 0 leaves bank 0 empty. The short and hangup faults leave bank 1 at 200 and bank 2 at
// 100 bytes.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadOutFaultTest,
    ::testing::Values(FaultCase{"SilentFingerprint", "silent:e", 256, 256, 256, true},
                      FaultCase{"SilentBank0", "silent:g", 0, 256, 256, false},
                      FaultCase{"ShortBank1", "short:j:200", 256, 200, 256, false},
                      FaultCase{"HangupBank2", "hangup:m:100", 256, 256, 100, false},
                      FaultCase{"SilentProfile", "silent:a", 256, 256, 256, false},
                      FaultCase{"ShortProfile", "short:a:1000", 256, 256, 256, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ReadOutGarbageTest, GarbageOfTheRightLengthIsTakenAsData) {
    // The protocol has no checksum: bytes of the right length are the answer.
    SimDevice sim(Firmware(2, 60, 5));
    ASSERT_TRUE(sim.ok());
    sim.device().addFault(FaultOf("garbage:j"));
    TKELP_2N image;
    QStringList log;
    EXPECT_TRUE(ReadFromDevice(image, sim.port(), false, log));
    EXPECT_EQ(image.Bank1().Size(), 256);
    // Bank 1 took the garbled bytes: full size, but not the device's content.
    EXPECT_NE(image.Bank1().Data(), Bytes(sim.device().memory().bank[1]));
}

TEST(ReadOutPortTest, UnknownPortFailsWithTheErrorInEveryStatusLine) {
    TKELP_2N image;
    QStringList log;
    const QString port = QStringLiteral("/dev/kelp-no-such-port");
    // Starts at None, so the check below shows the read replaced it with PortProblem.
    LinkFailure failure = LinkFailure::None;
    EXPECT_FALSE(ReadFromDevice(image, port, true, log, {}, &failure));
    EXPECT_EQ(failure, LinkFailure::PortProblem);
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("Port: ") + port);
    // The second line carries QSerialPort's error code and the system's text.
    EXPECT_EQ(log[1], QStringLiteral("LastErr: %1 No such file or directory")
                          .arg(int(QSerialPort::DeviceNotFoundError)));
    // No status line may report error 0; every LastErr line must carry the real error.
    for (const QString& line : log) {
        if (line.contains(QStringLiteral("LastErr:"))) {
            EXPECT_FALSE(line.contains(QStringLiteral("LastErr: 0 "))) << line.toStdString();
        }
    }
    EXPECT_EQ(image.Bank0().Size(), 256); // nothing was read, so the banks keep their content
}

} // namespace
