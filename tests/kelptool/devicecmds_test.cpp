#include "kelptoolrunner.h"

#include "support/simdevice.h"

namespace {

class KelptoolDeviceTest : public KelptoolTest {
protected:
    void SetUp() override {
        KelptoolTest::SetUp();
        ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    }
    SimDevice sim;
};

TEST_F(KelptoolDeviceTest, ReadWritesTheBankFilesAndTheLog) {
    const ToolRun run =
        Kelptool({QStringLiteral("read"), QStringLiteral("--port"), sim.port(),
                  QStringLiteral("--profile"), QStringLiteral("--out"), QStringLiteral("dev"),
                  QStringLiteral("--log"), QStringLiteral("read.log")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Firmware: 2.60\n"))) << run.out.toStdString();
    const kelpsim::DeviceMemory memory = sim.device().memory();
    EXPECT_EQ(Read(QStringLiteral("dev.bb0")), Bytes(memory.bank[0]));
    EXPECT_EQ(Read(QStringLiteral("dev.bb1")), Bytes(memory.bank[1]));
    EXPECT_EQ(Read(QStringLiteral("dev.bb2")), Bytes(memory.bank[2]));
    EXPECT_EQ(Read(QStringLiteral("dev.bsp")), Bytes(memory.profile));
    EXPECT_EQ(QString::fromUtf8(Read(QStringLiteral("read.log"))).count(QLatin1Char('\n')), 40);
}

TEST_F(KelptoolDeviceTest, WrittenBanksArriveAndSurviveAFreshRead) {
    ASSERT_EQ(Kelptool({QStringLiteral("read"), QStringLiteral("--port"), sim.port(),
                        QStringLiteral("--out"), QStringLiteral("dev")})
                  .exitCode,
              0);
    QByteArray bank1 = Read(QStringLiteral("dev.bb1"));
    bank1[199] = static_cast<char>(bank1[199] ^ 0x3C);
    Write(QStringLiteral("dev.bb1"), bank1);
    const ToolRun run = Kelptool({QStringLiteral("write"), QStringLiteral("--port"), sim.port(),
                                  QStringLiteral("--banks"), QStringLiteral("dev")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Bytes(sim.device().memory().bank[1]), bank1);
}

TEST_F(KelptoolDeviceTest, ClockAndResetReportWhatHappened) {
    ToolRun run = Kelptool({QStringLiteral("clock"), QStringLiteral("--port"), sim.port(),
                            QStringLiteral("--at"), QStringLiteral("2024-03-05 14:07:09")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Clock set to 2024-03-05 14:07:09\n"));
    run = Kelptool({QStringLiteral("clock"), QStringLiteral("--port"), sim.port(),
                    QStringLiteral("--at"), QStringLiteral("yesterday")});
    EXPECT_EQ(run.exitCode, 2);
    run = Kelptool({QStringLiteral("reset-deco"), QStringLiteral("--port"), sim.port()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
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
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("dev.bb0"))));
    EXPECT_TRUE(Read(QStringLiteral("read.log")).startsWith("Port: /dev/kelp-no-such-port\n"));
}

TEST_F(KelptoolDeviceTest, PortsListsTheExtraPorts) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KELP_EXTRA_PORTS"), sim.port());
    const ToolRun run = Kelptool({QStringLiteral("ports")}, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.split(QLatin1Char('\n')).contains(sim.port())) << run.out.toStdString();
}

} // namespace
