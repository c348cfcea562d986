/*
 * Tests the virtual device's protocol from the host's end of its pty. Covered are read commands
 * answered from memory, firmware-dependent profile lengths and command sets, and writes that
 * acknowledge, echo and store. Also covered are the clock and deco-reset commands, the transcript,
 * data and stall time-outs, line-setting checks, persistence to and loading from image files, and
 * placing the link. SimDeviceTest fixtures provide a running device with fast options, while other
 * tests build a SimDevice from their own DeviceOptions before opening a HostPort on its port.
 */
#include "kelpsim/virtualdevice.h"

#include "hostport.h"
#include "support/simdevice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using kelpsim::DeviceMemory;
using kelpsim::DeviceOptions;
using kelpsim::Transcript;

namespace {

// 252 data bytes of a write command.
QByteArray writeData(int seed) {
    QByteArray data(252, 0);
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return data;
}

QByteArray bankBytes(const kelpsim::Bytes& bank, int from, int to) {
    // Takes an inclusive 1-based range. For example, bankBytes(bank, 5, 256) yields the 252 data
    // bytes of a write.
    return toByteArray(bank).mid(from - 1, to - from + 1);
}

std::string base(const QTemporaryDir& dir, const char* name) {
    return QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
}

using VirtualDeviceTest = SimDeviceTest;

} // namespace

TEST_F(VirtualDeviceTest, AnswersTheReadCommandsFromItsMemory) {
    HostPort host(sim.port());
    ASSERT_TRUE(host.isOpen()) << host.errorString().toStdString();
    const DeviceMemory memory = sim.device().memory();

    const QByteArray fingerprint = host.ask('e', 18);
    ASSERT_EQ(fingerprint.size(), 18);
    // The fingerprint begins with the firmware major and minor, 2.60 under these options.
    EXPECT_EQ(fingerprint[0], 2);
    EXPECT_EQ(fingerprint[1], 60);
    EXPECT_EQ(fingerprint, toByteArray(memory.fingerprint));
    EXPECT_EQ(host.ask('g', 256), toByteArray(memory.bank[0]));
    EXPECT_EQ(host.ask('j', 256), toByteArray(memory.bank[1]));
    EXPECT_EQ(host.ask('m', 256), toByteArray(memory.bank[2]));
    // No command sends more than its answer.
    EXPECT_TRUE(host.silentFor(100));
}

namespace {

struct ProfileCase {
    int major, minor;
    qsizetype length;
};

class ProfileLength : public ::testing::TestWithParam<ProfileCase> {};

} // namespace

TEST_P(ProfileLength, DependsOnTheFirmware) {
    const ProfileCase& c = GetParam();
    SimDevice sim(SimDevice::fastOptions(c.major, c.minor));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    HostPort host(sim.port());
    // One extra byte is requested so a too-long profile shows up, with 300 ms of silence ending
    // the read.
    const QByteArray profile = host.ask('a', c.length + 1, 300);
    EXPECT_EQ(profile.size(), c.length);
    EXPECT_EQ(profile, toByteArray(sim.device().memory().profile));
    EXPECT_EQ(static_cast<std::uint8_t>(profile[264]), c.major);
    EXPECT_EQ(static_cast<std::uint8_t>(profile[265]), c.minor);
}

INSTANTIATE_TEST_SUITE_P(Firmware, ProfileLength,
                         ::testing::Values(ProfileCase{1, 90, 33034}, ProfileCase{1, 91, 65802},
                                           ProfileCase{2, 60, 65802}));

TEST(VirtualDevice, Firmware221KnowsNoBankTwoCommands) {
    SimDevice sim(SimDevice::fastOptions(2, 21));
    ASSERT_TRUE(sim.ok());
    HostPort host(sim.port());
    host.send('m');
    // Under 2.21, 'm' and 'n' get no answer.
    EXPECT_TRUE(host.silentFor(300));
    host.send('n');
    EXPECT_TRUE(host.silentFor(300));
    const QByteArray fingerprint = host.ask('e', 18);
    ASSERT_EQ(fingerprint.size(), 18);
    EXPECT_EQ(fingerprint[1], 21);
    const Transcript transcript = sim.device().transcript();
    ASSERT_EQ(transcript.size(), 3u);
    EXPECT_EQ(transcript[0].command, 'm');
    EXPECT_EQ(transcript[1].command, 'n');
    // The unknown 'n' took none of the following bytes as data, so the 'e' after it was answered.
    EXPECT_TRUE(transcript[1].bytes.empty());
}

TEST_F(VirtualDeviceTest, WriteCommandsEchoAndStoreEachByte) {
    HostPort host(sim.port());
    const struct {
        char command;
        int bank;
    } writes[] = {{'d', 0}, {'i', 1}, {'n', 2}};
    for (const auto& write : writes) {
        SCOPED_TRACE(write.command);
        const DeviceMemory before = sim.device().memory();
        const QByteArray data = writeData(write.bank);
        // The acknowledgement comes first, then each data byte is echoed as it arrives.
        EXPECT_EQ(host.ask(write.command, 1).size(), 1); // the acknowledgement
        for (char byte : data) {
            host.send(byte);
            ASSERT_EQ(host.read(1), QByteArray(1, byte));
        }
        EXPECT_TRUE(host.silentFor(100));
        const DeviceMemory after = sim.device().memory();
        // Positions 1 to 4 are kept, and only 5 to 256 are written.
        EXPECT_EQ(bankBytes(after.bank[write.bank], 1, 4),
                  bankBytes(before.bank[write.bank], 1, 4));
        EXPECT_EQ(bankBytes(after.bank[write.bank], 5, 256), data);
        for (int other = 0; other < 3; ++other) {
            if (other != write.bank) {
                EXPECT_EQ(after.bank[other], before.bank[other]);
            }
        }
        // A read shows what was written.
        EXPECT_EQ(host.ask("gjm"[write.bank], 256), toByteArray(after.bank[write.bank]));
    }
}

TEST_F(VirtualDeviceTest, KeepsTheClockWithoutAnswering) {
    HostPort host(sim.port());
    // The six bytes after 'b' are hour, minute, second, month, day and a year byte, in the order
    // the checks below read them.
    host.send(QByteArray("b\x0D\x2D\x1E\x07\x0F\x18", 7));
    EXPECT_TRUE(host.silentFor(300));
    const kelpsim::ClockSetting clock = sim.device().lastClock();
    EXPECT_TRUE(clock.received);
    EXPECT_EQ(clock.hour, 13);
    EXPECT_EQ(clock.minute, 45);
    EXPECT_EQ(clock.second, 30);
    EXPECT_EQ(clock.month, 7);
    EXPECT_EQ(clock.day, 15);
    EXPECT_EQ(clock.yearByte, 24);
}

TEST_F(VirtualDeviceTest, AnswersADecoResetWithOneByte) {
    HostPort host(sim.port());
    // Asks for two bytes so a longer answer would show. The device also counts the reset.
    EXPECT_EQ(host.ask('h', 2, 300).size(), 1);
    EXPECT_EQ(sim.device().decoResetCount(), 1);
}

TEST_F(VirtualDeviceTest, IgnoresUnknownBytes) {
    HostPort host(sim.port());
    host.send(QByteArray("xZ\x00\xFF", 4));
    EXPECT_TRUE(host.silentFor(300));
    EXPECT_EQ(host.ask('e', 18).size(), 18);
    // Each of the four unknown bytes becomes its own transcript entry, and 'e' makes a fifth.
    EXPECT_EQ(sim.device().transcript().size(), 5u);
}

TEST_F(VirtualDeviceTest, GroupsTheTranscriptByCommand) {
    HostPort host(sim.port());
    host.ask('e', 18);
    const QByteArray data = writeData(3);
    host.ask('d', 1);
    host.send(data);
    ASSERT_EQ(host.read(252), data);
    // The clock command takes exactly six data bytes, so the trailing 'x' starts a new entry.
    host.send(QByteArray("b\x01\x02\x03\x04\x05\x06x", 8));
    EXPECT_TRUE(host.silentFor(200));

    const Transcript transcript = sim.device().transcript();
    ASSERT_EQ(transcript.size(), 4u);
    EXPECT_EQ(transcript[0].command, 'e');
    EXPECT_TRUE(transcript[0].bytes.empty());
    EXPECT_EQ(transcript[1].command, 'd');
    EXPECT_EQ(toByteArray(transcript[1].bytes), data);
    EXPECT_EQ(transcript[2].command, 'b');
    EXPECT_EQ(toByteArray(transcript[2].bytes), QByteArray("\x01\x02\x03\x04\x05\x06"));
    EXPECT_EQ(transcript[3].command, 'x');
    EXPECT_TRUE(transcript[3].bytes.empty());

    const std::string text = kelpsim::formatTranscript(transcript);
    EXPECT_EQ(text.substr(0, 3), "e:\n");
    // Each entry prints as the command, a colon and its data bytes in hex, one entry per line.
    EXPECT_NE(text.find("\nb: 01 02 03 04 05 06\nx:\n"), std::string::npos) << text;

    sim.device().clearTranscript();
    EXPECT_TRUE(sim.device().transcript().empty());
}

TEST(VirtualDevice, WritesTheTranscriptFile) {
    QTemporaryDir dir;
    DeviceOptions options = SimDevice::fastOptions();
    options.transcriptPath = base(dir, "transcript.txt");
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    HostPort host(sim.port());
    host.ask('e', 18);
    host.send(QByteArray("b\x0A\x0B\x0C\x0D\x0E\x0F", 7));
    EXPECT_TRUE(host.silentFor(200));
    QFile file(QString::fromStdString(options.transcriptPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file already holds both commands while the device is still running.
    EXPECT_EQ(file.readAll().toStdString(), "e:\nb: 0A 0B 0C 0D 0E 0F\n");
}

TEST(VirtualDevice, KeepsThePartOfAWriteThatArrivedBeforeTheDataStopped) {
    DeviceOptions options = SimDevice::fastOptions();
    // A short data time-out lets the device give up on the write within the test.
    options.dataTimeoutMs = 300;
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok());
    const DeviceMemory before = sim.device().memory();
    HostPort host(sim.port());
    // The write stops after ten of its 252 data bytes.
    const QByteArray data = writeData(9).left(10);
    host.ask('d', 1);
    host.send(data);
    EXPECT_EQ(host.read(10), data);
    EXPECT_TRUE(host.silentFor(600)); // the device gives up on the rest

    // The next byte is a command again.
    EXPECT_EQ(host.ask('e', 18).size(), 18);
    const DeviceMemory after = sim.device().memory();
    // The ten bytes that arrived are stored at positions 5 to 14, and the rest of bank 0 is kept.
    EXPECT_EQ(bankBytes(after.bank[0], 5, 14), data);
    EXPECT_EQ(bankBytes(after.bank[0], 15, 256), bankBytes(before.bank[0], 15, 256));
    const Transcript transcript = sim.device().transcript();
    // The partial write is one entry, and the following 'e' is the other.
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(toByteArray(transcript[0].bytes), data);
}

TEST_F(VirtualDeviceTest, EndsAWriteWhenTheHostClosesThePort) {
    QElapsedTimer timer;
    timer.start();
    {
        HostPort host(sim.port());
        host.ask('d', 1);
        host.send(writeData(1).left(10));
        EXPECT_EQ(host.read(10).size(), 10);
    }
    // Closing restored the line settings; the device notices that well before its data
    // time-out and takes the next byte as a command.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    HostPort host(sim.port());
    EXPECT_EQ(host.ask('e', 18).size(), 18);
    EXPECT_LT(timer.elapsed(), 2500);
}

namespace {

// Data bits and parity are missing: the Linux pty driver forces CS8 and no parity into the
// slave's settings, so the device cannot see what the host asked for.
struct LineCase {
    const char* name;
    HostPort::Settings settings;
};

// Starts from the default 115200 8N1 settings and applies one change, so each case is wrong in one
// respect only.
HostPort::Settings with(void (*change)(HostPort::Settings&)) {
    HostPort::Settings settings;
    change(settings);
    return settings;
}

const LineCase kWrongLines[] = {
    {"9600 baud", with([](HostPort::Settings& s) { s.baud = 9600; })},
    {"57600 baud", with([](HostPort::Settings& s) { s.baud = 57600; })},
    {"two stop bits", with([](HostPort::Settings& s) { s.stopBits = QSerialPort::TwoStop; })},
    {"hardware flow control",
     with([](HostPort::Settings& s) { s.flowControl = QSerialPort::HardwareControl; })},
    {"software flow control",
     with([](HostPort::Settings& s) { s.flowControl = QSerialPort::SoftwareControl; })},
};

class WrongLineSettings : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(WrongLineSettings, GetNoAnswer) {
    SimDevice sim;
    ASSERT_TRUE(sim.ok());
    HostPort host(sim.port(), GetParam().settings);
    ASSERT_TRUE(host.isOpen());
    host.send('e');
    EXPECT_TRUE(host.silentFor(300));
    EXPECT_EQ(sim.device().transcript().size(), 1u); // it arrived, but made no sense
}

INSTANTIATE_TEST_SUITE_P(Lines, WrongLineSettings, ::testing::ValuesIn(kWrongLines),
                         [](const ::testing::TestParamInfo<LineCase>& test) {
                             std::string name = test.param.name;
                             // Parameter names may hold only letters, digits and underscores, so
                             // spaces become underscores.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(VirtualDeviceTest, AnswersAnyLineWithTheCheckOff) {
    HostPort::Settings slow;
    slow.baud = 9600;
    HostPort host(sim.port(), slow);
    host.send('e');
    EXPECT_TRUE(host.silentFor(200));
    // Turning the check off at run time lets the same 9600-baud host get its answer.
    sim.device().setCheckLineSettings(false);
    EXPECT_EQ(host.ask('e', 18).size(), 18);
}

TEST_F(VirtualDeviceTest, AnUnconfiguredHostGetsNoAnswer) {
    QFile raw(sim.port());
    // Opens the pty as a plain file, without setting any line parameters.
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    raw.write("e", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sim.device().transcript().size(), 1u);
    HostPort host(sim.port()); // configures the line and drops what was there
    EXPECT_EQ(host.ask('e', 18).size(), 18);
}

TEST(VirtualDevice, PersistsWritesForALaterDevice) {
    QTemporaryDir dir;
    const QByteArray data = writeData(42);
    DeviceMemory written;
    {
        DeviceOptions options = SimDevice::fastOptions(2, 21);
        options.persistBase = base(dir, "unit");
        SimDevice sim(options);
        ASSERT_TRUE(sim.ok());
        HostPort host(sim.port());
        host.ask('i', 1);
        host.send(data);
        ASSERT_EQ(host.read(252), data);
        EXPECT_TRUE(host.silentFor(100));
        written = sim.device().memory();
        EXPECT_TRUE(sim.device().lastError().empty()) << sim.device().lastError();
    }
    // With persistBase set, the device leaves a set of files behind, including a 256-byte bank 1
    // and a 65802-byte profile.
    EXPECT_EQ(QFile(QString::fromStdString(base(dir, "unit.bb1"))).size(), 256);
    EXPECT_EQ(QFile(QString::fromStdString(base(dir, "unit.bsp"))).size(), 65802);

    DeviceOptions options = SimDevice::fastOptions(); // firmware 2.60, but the image says 2.21
    options.imageBase = base(dir, "unit");
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    HostPort host(sim.port());
    const QByteArray bank1 = host.ask('j', 256);
    EXPECT_EQ(bank1.mid(4), data);
    EXPECT_EQ(bank1, toByteArray(written.bank[1]));
    EXPECT_EQ(host.ask('g', 256), toByteArray(written.bank[0]));
    // The image's firmware, 2.21, wins over the options' 2.60, so the fingerprint starts with 2
    // and 21.
    EXPECT_EQ(host.ask('e', 18).left(2), QByteArray("\x02\x15", 2));
    EXPECT_EQ(host.ask('a', 65802), toByteArray(written.profile));
}

TEST(VirtualDevice, FirmwareOptionOverridesTheImage) {
    QTemporaryDir dir;
    ASSERT_TRUE(DeviceMemory::generate(2, 60, 99, 5).save(base(dir, "unit"), nullptr));
    DeviceOptions options = SimDevice::fastOptions(1, 90);
    options.imageBase = base(dir, "unit");
    options.firmwareOverridesImage = true;
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok());
    HostPort host(sim.port());
    // With the override, the fingerprint reports 1.90 even though the image was generated as 2.60.
    EXPECT_EQ(host.ask('e', 18).left(2), QByteArray("\x01\x5A", 2));
    const QByteArray profile = host.ask('a', 33035, 300);
    EXPECT_EQ(profile.size(), 33034); // the answer a 1.90 device gives
    // The memory's profile may be longer than the answer, which is cut to the 1.90 length.
    EXPECT_EQ(profile, toByteArray(sim.device().memory().profile).left(33034));
}

TEST(VirtualDevice, StartFailsOnAMissingImage) {
    DeviceOptions options = SimDevice::fastOptions();
    options.imageBase = "/nonexistent/kelp";
    kelpsim::VirtualDevice device(options);
    std::string error;
    EXPECT_FALSE(device.start(&error));
    // The error names the missing bank 0 file.
    EXPECT_NE(error.find("/nonexistent/kelp.bb0"), std::string::npos) << error;
    EXPECT_FALSE(device.running());
}

TEST(VirtualDevice, DropsAnAnswerTheHostDoesNotRead) {
    DeviceOptions options = SimDevice::fastOptions();
    // stallTimeoutMs bounds how long the device waits on a host that reads nothing.
    options.stallTimeoutMs = 300;
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok());
    HostPort host(sim.port());
    // More than the line buffers hold, and the host reads none of it.
    host.send(QByteArray("aaa"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    host.port().clear();
    // After the stall time-out the device dropped the unread answers. Once the host clears its
    // side, only the fingerprint arrives.
    EXPECT_EQ(host.ask('e', 18), toByteArray(sim.device().memory().fingerprint));
}

TEST(VirtualDevice, StopsPromptlyWhileTheHostDoesNotRead) {
    DeviceOptions options = SimDevice::fastOptions();
    // A one-minute stall time-out must not hold up stop.
    options.stallTimeoutMs = 60000;
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok());
    HostPort host(sim.port());
    host.send(QByteArray("aaa"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer timer;
    timer.start();
    sim.device().stop();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(sim.device().running());
}

TEST(VirtualDevice, PlacesAndRemovesTheLink) {
    QTemporaryDir dir;
    DeviceOptions options = SimDevice::fastOptions();
    options.linkPath = base(dir, "kelp");
    const QString link = QString::fromStdString(options.linkPath);
    QFile::link(QStringLiteral("/dev/null"), link); // a stale link is replaced
    {
        SimDevice sim(options);
        ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
        // The link now points at the device's pty instead of /dev/null.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), sim.port());
        HostPort host(link);
        EXPECT_EQ(host.ask('e', 18).size(), 18);
    }
    // Destroying the SimDevice removes the link.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}
