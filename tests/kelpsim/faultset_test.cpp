// Injected faults, seen from the host's end of the line.

#include "kelpsim/faultset.h"
#include "kelpsim/virtualdevice.h"

#include "hostport.h"
#include "support/simdevice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

using kelpsim::DeviceMemory;
using kelpsim::DeviceOptions;
using kelpsim::Fault;

namespace {

// Parses a spec and records a test failure if it is refused. It then returns a default Fault so
// the test can go on.
Fault fault(const char* spec) {
    std::optional<Fault> parsed = Fault::parse(spec);
    EXPECT_TRUE(parsed.has_value()) << spec;
    return parsed.value_or(Fault{});
}

QByteArray writeData() {
    // 252 bytes, the data of one write command, which fill a bank from position 5 to 256. The
    // values cycle through 0x30 to 0x6F.
    QByteArray data(252, 0);
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(0x30 + i % 64);
    return data;
}

// Returns the unfaulted answer to a read command. Commands without memory contents, such as 'h',
// give an empty array.
QByteArray memoryAnswer(const DeviceMemory& memory, char command) {
    switch (command) {
    case 'e':
        return toByteArray(memory.fingerprint);
    case 'g':
        return toByteArray(memory.bank[0]);
    case 'j':
        return toByteArray(memory.bank[1]);
    case 'm':
        return toByteArray(memory.bank[2]);
    case 'a':
        return toByteArray(memory.profile);
    default:
        return {};
    }
}

struct ReadFaultCase {
    const char* spec;
    char command;
    qsizetype length;
    bool fromMemory; // the bytes are the start of the real answer (else garbage)
    int minDelayMs;
};

// garbage keeps the full answer length but not its contents, short cuts the answer to the count,
// and delay only postpones it. 'h' answers a single byte and is covered by silent and delay.
const ReadFaultCase kReadFaults[] = {
    {"silent:e", 'e', 0, true, 0},       {"short:g:100", 'g', 100, true, 0},
    {"short:a:0", 'a', 0, true, 0},      {"garbage:j", 'j', 256, false, 0},
    {"garbage:a", 'a', 65802, false, 0}, {"delay:e:400", 'e', 18, true, 400},
    {"silent:h", 'h', 0, true, 0},       {"delay:h:300", 'h', 1, true, 300},
};

class ReadFault : public ::testing::TestWithParam<ReadFaultCase> {};

} // namespace

TEST_P(ReadFault, ShapesTheAnswer) {
    const ReadFaultCase& c = GetParam();
    SimDevice sim;
    ASSERT_TRUE(sim.ok());
    sim.device().addFault(fault(c.spec));
    const QByteArray real = memoryAnswer(sim.device().memory(), c.command);
    HostPort host(sim.port());
    QElapsedTimer timer;
    timer.start();
    host.send(c.command);
    // Asking for one byte more than expected exposes any excess. The silence window is stretched
    // past the fault's delay.
    const QByteArray answer = host.read(c.length + 1, c.minDelayMs + 300);
    EXPECT_GE(timer.elapsed(), c.minDelayMs);
    ASSERT_EQ(answer.size(), c.length);
    // 'h' has no memory contents to compare.
    if (c.command != 'h' && c.fromMemory) {
        EXPECT_EQ(answer, real.left(c.length));
    } else if (c.command != 'h') {
        EXPECT_NE(answer, real);
    }
    // The other commands are unaffected.
    const char other = c.command == 'e' ? 'g' : 'e';
    const qsizetype otherLength = other == 'g' ? 256 : 18;
    EXPECT_EQ(host.ask(other, otherLength).size(), otherLength);
}

INSTANTIATE_TEST_SUITE_P(Specs, ReadFault, ::testing::ValuesIn(kReadFaults));

TEST_F(SimDeviceTest, OnceFaultsFireOnTheNextMatchingCommandOnly) {
    HostPort host(sim.port());
    sim.device().addFault(fault("once:silent:e"));
    host.ask('g', 256); // another command does not use it up
    // The once fault silences just this 'e', and the next 'e' is answered again.
    EXPECT_EQ(host.ask('e', 18, 300).size(), 0);
    EXPECT_EQ(host.ask('e', 18).size(), 18);

    sim.device().addFault(fault("silent:e"));
    // A fault without once: silences every matching command until clearFaults.
    EXPECT_EQ(host.ask('e', 18, 300).size(), 0);
    EXPECT_EQ(host.ask('e', 18, 300).size(), 0);
    sim.device().clearFaults();
    EXPECT_EQ(host.ask('e', 18).size(), 18);
}

TEST_F(SimDeviceTest, EchoFaultEchoesAnotherValueButStoresTheByteSent) {
    sim.device().addFault(fault("echo:0:17:0x55"));
    HostPort host(sim.port());
    const QByteArray data = writeData();
    EXPECT_EQ(host.ask('d', 1).size(), 1);
    host.send(data);
    const QByteArray echo = host.read(252);
    ASSERT_EQ(echo.size(), 252);
    QByteArray expected = data;
    // Data byte i goes to bank position i + 5, so position 17 is echoed at data index 12. The
    // memory still stores the byte that was sent.
    expected[17 - 5] = '\x55';
    EXPECT_EQ(echo, expected);
    EXPECT_EQ(toByteArray(sim.device().memory().bank[0]).mid(4), data);
}

TEST_F(SimDeviceTest, WithoutAcknowledgementTheWriteIsIgnored) {
    sim.device().addFault(fault("noack:1"));
    const DeviceMemory before = sim.device().memory();
    HostPort host(sim.port());
    host.send('i');
    host.send(writeData());
    // Without the acknowledgement the device sends nothing at all, not even echoes.
    EXPECT_TRUE(host.silentFor(300));
    EXPECT_EQ(sim.device().memory().bank[1], before.bank[1]);
    // The data bytes were taken as the command's, not as commands of their own.
    const kelpsim::Transcript transcript = sim.device().transcript();
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].bytes.size(), 252u);
    EXPECT_EQ(host.ask('e', 18).size(), 18);
}

TEST_F(SimDeviceTest, ShortWriteAnswerStillStoresEveryByte) {
    sim.device().addFault(fault("short:i:10"));
    HostPort host(sim.port());
    const QByteArray data = writeData();
    host.send('i');
    host.send(data);
    EXPECT_EQ(host.read(300, 300).size(), 10); // acknowledgement and 9 echoes
    // Every byte is stored, even though only the first nine were echoed.
    EXPECT_EQ(toByteArray(sim.device().memory().bank[1]).mid(4), data);
}

TEST_F(SimDeviceTest, SilencedClockIsNotKept) {
    sim.device().addFault(fault("silent:b"));
    HostPort host(sim.port());
    // A clock command with its six data bytes. Even when silenced, the command still consumes
    // them.
    host.send(QByteArray("b\x01\x02\x03\x04\x05\x06", 7));
    EXPECT_EQ(host.ask('e', 18).size(), 18); // the six bytes did not count as commands
    EXPECT_FALSE(sim.device().lastClock().received);
}

namespace {

struct HangupCase {
    const char* name;
    bool recreate;
};

class Hangup : public ::testing::TestWithParam<HangupCase> {};

} // namespace

TEST_P(Hangup, DropsTheLineAfterNBytesAndComesBack) {
    QTemporaryDir dir;
    DeviceOptions options = SimDevice::fastOptions();
    options.linkPath = QDir(dir.path()).filePath(QStringLiteral("kelp")).toStdString();
    // recreateOnHangup chooses how the line comes back after the hangup: the same pty or a fresh
    // one.
    options.recreateOnHangup = GetParam().recreate;
    SimDevice sim(options);
    ASSERT_TRUE(sim.ok());
    // The first 'g' is cut after five bytes and the line is dropped. Later 'g' commands are served
    // normally.
    sim.device().addFault(fault("once:hangup:g:5"));
    const QString link = QString::fromStdString(options.linkPath);
    const QByteArray bank0 = toByteArray(sim.device().memory().bank[0]);
    {
        HostPort host(link);
        host.send('g');
        EXPECT_EQ(host.read(256, 500), bank0.left(5));
        // The host's descriptor is dead: nothing more arrives and the port reports it.
        EXPECT_FALSE(host.port().waitForReadyRead(300));
        EXPECT_NE(host.port().error(), QSerialPort::NoError);
    }
    // The device brings the line back on its own thread; a new pty may get the old number.
    QString port;
    QElapsedTimer timer;
    timer.start();
    // Polls for up to 3 seconds until the device reports a port and the link points at it again.
    do {
        port = QString::fromStdString(sim.device().portName());
        if (!port.isEmpty() && QFileInfo(link).symLinkTarget() == port)
            break;
        QThread::msleep(10);
    } while (timer.elapsed() < 3000);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), port);
    // TIOCVHANGUP keeps the path; without CAP_SYS_ADMIN the device falls back to a new pty.
    if (!GetParam().recreate && ::geteuid() == 0) {
        EXPECT_EQ(port, sim.port());
    }
    HostPort again(link);
    ASSERT_TRUE(again.isOpen()) << again.errorString().toStdString();
    // The reconnected host gets the whole bank, because the hangup fault fired only once.
    EXPECT_EQ(again.ask('g', 256), bank0);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Hangup, ::testing::Values(HangupCase{"vhangup", false}, HangupCase{"new_pty", true}),
    [](const ::testing::TestParamInfo<HangupCase>& test) { return std::string(test.param.name); });

TEST_F(SimDeviceTest, HangupDuringAWriteKeepsTheBytesReceived) {
    // The line drops after 20 bytes of the write's answer.
    sim.device().addFault(fault("hangup:d:20"));
    const DeviceMemory before = sim.device().memory();
    const QByteArray data = writeData();
    {
        HostPort host(sim.port());
        host.send('d');
        host.send(data);
        EXPECT_EQ(host.read(300, 300).size(), 20); // acknowledgement and 19 echoes
    }
    const QByteArray bank0 = toByteArray(sim.device().memory().bank[0]);
    // The 19 echoed data bytes land at positions 5 to 23, and position 24 onward keeps its old
    // contents.
    EXPECT_EQ(bank0.mid(4, 19), data.left(19));
    EXPECT_EQ(bank0.mid(23), toByteArray(before.bank[0]).mid(23));
}

TEST(FaultSet, GathersEveryFaultOfACommand) {
    kelpsim::FaultSet faults;
    faults.add(fault("short:a:100"));
    faults.add(fault("once:short:a:50"));
    faults.add(fault("delay:a:10"));
    faults.add(fault("once:delay:a:20"));
    faults.add(fault("silent:e"));
    Fault echo;
    echo.kind = kelpsim::FaultKind::Echo; // built in code, with the bank only
    echo.bank = 2;
    echo.position = 9;
    faults.add(echo);

    // take merges every fault for the command. The once short count of 50 wins over the standing
    // 100, and the two delays add up to 30 ms. The once faults are then used up, leaving 100 and
    // 10 for the next take.
    kelpsim::CommandFaults first = faults.take('a');
    EXPECT_EQ(first.shortCount, 50);
    EXPECT_EQ(first.delayMs, 30);
    EXPECT_FALSE(first.silent);
    kelpsim::CommandFaults second = faults.take('a');
    EXPECT_EQ(second.shortCount, 100);
    EXPECT_EQ(second.delayMs, 10);
    // The echo built with bank 2 and no command is found under 'n', the write command of bank 2.
    EXPECT_EQ(faults.take('n').echoes.size(), 1u);
}
