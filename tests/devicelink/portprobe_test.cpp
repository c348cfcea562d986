/*
 * Tests of probing serial ports for a KELP device: which entries are asked, what each kind of
 * answer looks like, and how cancelling stops the run. TPortProbe::Run takes the entries and a
 * flag and calls the progress callback once per port. It returns one ProbeAnswer per port asked.
 * The simulated devices record every command they receive, and Commands flattens that record for
 * comparison.
 */
#include "devicelink/portprobe.h"

#include "devicelinktesting.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Joins the command character of every transcript entry in order, so a probe that sent e then g
// gives "eg".
std::string Commands(const kelpsim::Transcript& transcript) {
    std::string commands;
    for (const auto& entry : transcript)
        commands += entry.command;
    return commands;
}

TEST(PortProbeTest, AsksTheUsbAdaptersOrEveryPortEachDeviceOnce) {
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyUSB0"));
    const QString alias = dir.filePath(QStringLiteral("usb-FTDI-if00-port0"));
    ASSERT_TRUE(QFile(device).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(device, alias));
    const QList<TPortEntry> ports{
        {QStringLiteral("/dev/ttyS0"), {}, QStringLiteral("/dev/ttyS0"), false},
        {alias, {}, device, true},
        {device, {}, device, true}, // the same adapter again, under its kernel name
        {QStringLiteral("/dev/ttyACM0"), {}, QStringLiteral("/dev/ttyACM0"), true},
    };
    // Without the flag only USB adapters are asked, so ttyS0 is left out. The alias and the
    // kernel-name entry share the device in their third field, so only the first of them, the
    // alias, is asked.
    EXPECT_EQ(PortEntryNames(TPortProbe::PortsToAsk(ports, false)),
              (QStringList{alias, QStringLiteral("/dev/ttyACM0")}));
    // With the flag every port is asked, yet each device still only once.
    EXPECT_EQ(PortEntryNames(TPortProbe::PortsToAsk(ports, true)),
              (QStringList{QStringLiteral("/dev/ttyS0"), alias, QStringLiteral("/dev/ttyACM0")}));
}

TEST(PortProbeTest, AKelpAnswersWithFingerprintAndBank0AndNothingIsWritten) {
    SimDevice kelp(Firmware(2, 55));
    kelpsim::DeviceOptions garbled = SimDevice::fastOptions();
    garbled.faults = {FaultOf("garbage:e"), FaultOf("garbage:g")};
    SimDevice garbage(garbled);
    ASSERT_TRUE(kelp.ok() && garbage.ok());

    QStringList progress;
    // index is zero-based, hence the +1 in the recorded text.
    TPortProbe probe(nullptr, [&](int index, int count, const QString& port) {
        progress.append(QStringLiteral("%1/%2 %3").arg(index + 1).arg(count).arg(port));
    });
    const QString missing = QStringLiteral("/dev/kelp-no-such-port");
    const QList<ProbeAnswer> answers = probe.Run({{garbage.port(), {}, garbage.port(), true},
                                                  {kelp.port(), {}, kelp.port(), true},
                                                  {missing, {}, missing, true}},
                                                 false);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0].kind, ProbeAnswer::Kind::Other);
    EXPECT_EQ(answers[1].kind, ProbeAnswer::Kind::Kelp);
    EXPECT_EQ(answers[1].serialNumber, 1234);
    EXPECT_EQ(answers[1].firmware, 255);
    EXPECT_EQ(answers[1].Text(), QStringLiteral("KELP, serial number 1234, firmware 2.55"));
    EXPECT_EQ(answers[2].kind, ProbeAnswer::Kind::NotOpened);
    EXPECT_TRUE(answers[2].Text().contains(QStringLiteral("does not exist")));
    // The garbled device at index 0 answered Other, so the first Kelp answer is at index 1.
    EXPECT_EQ(FirstKelpAnswer(answers), 1);
    EXPECT_EQ(progress.size(), 3);
    EXPECT_EQ(progress[1], QStringLiteral("2/3 ") + kelp.port());

    // Only the two read commands; a garbled fingerprint is not asked for bank 0.
    EXPECT_EQ(Commands(kelp.device().transcript()), "eg");
    EXPECT_EQ(Commands(garbage.device().transcript()), "e");
}

TEST(PortProbeTest, CancelStopsBeforeTheNextPort) {
    SimDevice kelp;
    ASSERT_TRUE(kelp.ok());
    std::atomic<bool> cancel{false};
    int asked = 0;
    // The callback sets cancel during the first port, so no second port is asked, and at most that
    // one answer comes back.
    TPortProbe probe(&cancel, [&](int, int, const QString&) {
        ++asked;
        cancel = true; // pressed while the first port is being asked
    });
    const QList<ProbeAnswer> answers = probe.Run(
        {{kelp.port(), {}, kelp.port(), true}, {kelp.port() + QStringLiteral("x"), {}, {}, true}},
        false);
    EXPECT_EQ(asked, 1);
    EXPECT_LE(answers.size(), 1);
    // The empty transcript shows that cancel is checked after the callback and before the first
    // command is sent.
    EXPECT_EQ(Commands(kelp.device().transcript()), "");
}

} // namespace
