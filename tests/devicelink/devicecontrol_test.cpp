/*
 * Tests SetClock and ResetDecoData against the simulated device of SimDeviceTest. Each test checks
 * the return value, the LinkFailure reported, and the log lines. It also checks what the device
 * recorded, through its transcript of commands and the last clock it received. A fault such as
 * "silent:e" makes the device leave the named command unanswered, which is how the failure paths
 * are reached.
 */
#include "devicelinktesting.h"

#include "devicelink/devicecontrol.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// The device handles the clock bytes after the host has closed the port.
kelpsim::ClockSetting WaitForClock(kelpsim::VirtualDevice& device, int yearByte) {
    // The helper polls every 5 ms for up to 2 seconds until a clock with the expected year byte is
    // received. It returns the last value seen even on timeout, so the caller's checks report what
    // arrived.
    QElapsedTimer timer;
    timer.start();
    kelpsim::ClockSetting clock = device.lastClock();
    while ((!clock.received || clock.yearByte != yearByte) && timer.elapsed() < 2000) {
        QThread::msleep(5);
        clock = device.lastClock();
    }
    return clock;
}

class DeviceControlTest : public SimDeviceTest {};

TEST_F(DeviceControlTest, ClockSendsSixPlainBytes) {
    // The return value counts the clock bytes sent: six.
    EXPECT_EQ(SetClock(sim.port(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), 6);
    // The year is sent as a single byte: 2024 gives 24.
    const kelpsim::ClockSetting clock = WaitForClock(sim.device(), 24);
    ASSERT_TRUE(clock.received);
    EXPECT_EQ(clock.hour, 14);
    EXPECT_EQ(clock.minute, 7);
    EXPECT_EQ(clock.second, 9);
    EXPECT_EQ(clock.month, 3);
    EXPECT_EQ(clock.day, 5);
    EXPECT_EQ(clock.yearByte, 24);

    EXPECT_EQ(SetClock(sim.port(), QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 6);
    // Waiting for year byte 0 tells this clock apart from the earlier one with year 24.
    EXPECT_EQ(WaitForClock(sim.device(), 0).yearByte, 0);
    const auto transcript = sim.device().transcript();
    ASSERT_FALSE(transcript.empty());
    EXPECT_EQ(transcript.back().command, 'b');
    // The clock goes out as command 'b'. For midnight on 1 January 2000, the only nonzero bytes
    // are the two ones of day and month.
    EXPECT_EQ(transcript.back().bytes, (std::vector<std::uint8_t>{0, 0, 0, 1, 1, 0}));
}

TEST(DeviceControlPortTest, ClockOnAMissingPortSendsNothing) {
    QStringList log;
    LinkFailure failure = LinkFailure::None;
    EXPECT_EQ(SetClock(QStringLiteral("/dev/kelp-no-such-port"), QDateTime::currentDateTime(), log,
                       &failure),
              0);
    // A port that cannot be opened sends no bytes and reports PortProblem rather than NoAnswer.
    EXPECT_EQ(failure, LinkFailure::PortProblem);
}

// The clock command has no answer of its own: where nothing answers the fingerprint, the clock
// bytes are not sent and the failure says so (it used to pass as set).
TEST_F(DeviceControlTest, ClockWhereNothingAnswersIsNotSet) {
    sim.device().addFault(FaultOf("silent:e"));
    // Clearing the transcript leaves only this call's commands to count.
    sim.device().clearTranscript();
    QStringList log;
    LinkFailure failure = LinkFailure::None;
    EXPECT_EQ(SetClock(sim.port(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), log, &failure),
              0);
    EXPECT_EQ(failure, LinkFailure::NoAnswer);
    EXPECT_TRUE(log.contains(QStringLiteral("Fingerprint: 0 of 18 bytes")));
    EXPECT_EQ(log.last(), QStringLiteral("Bytes sent: 0 of 6"));
    const auto transcript = sim.device().transcript();
    // Only the fingerprint command 'e' reached the device; the clock command 'b' never followed.
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].command, 'e');
    EXPECT_FALSE(sim.device().lastClock().received);
}

TEST_F(DeviceControlTest, ResetIsAnsweredAndLogged) {
    QStringList log;
    EXPECT_TRUE(ResetDecoData(sim.port(), log));
    EXPECT_EQ(sim.device().decoResetCount(), 1);
    // A successful reset writes exactly eight log lines: start, port, four Ok lines, the receive
    // line and a final Ok.
    ASSERT_EQ(log.size(), 8);
    EXPECT_EQ(log[0], QStringLiteral("Reset deco data start"));
    EXPECT_EQ(log[1], QStringLiteral("Port: ") + sim.port());
    EXPECT_EQ(log[2], Ok());
    EXPECT_EQ(log[3], Ok(1));
    EXPECT_EQ(log[4], Ok(2));
    EXPECT_EQ(log[5], Ok(3));
    EXPECT_TRUE(log[6].startsWith(QStringLiteral("Recieved: ")));
    EXPECT_TRUE(log[6].endsWith(QStringLiteral(" LastErr: 0 no error")));
    EXPECT_EQ(log[7], Ok());
}

TEST_F(DeviceControlTest, UnansweredResetFailsWithTheErrorInTheLog) {
    // "silent:h" leaves the reset command unanswered, so the call fails and its last log line
    // carries a nonzero LastErr.
    sim.device().addFault(FaultOf("silent:h"));
    QStringList log;
    LinkFailure failure = LinkFailure::None;
    EXPECT_FALSE(ResetDecoData(sim.port(), log, &failure));
    EXPECT_EQ(failure, LinkFailure::NoAnswer);
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("LastErr: ")));
    EXPECT_FALSE(log.last().startsWith(QStringLiteral("LastErr: 0 ")));
}

} // namespace
