/*
 * Checks that WriteFailureSummary turns a failed WriteToDevice result into lines that say, bank by
 * bank, what the simulated dive computer holds after the line hung up part-way, and how to restore
 * the earlier settings. The fixture helper reads the device's image, changes one gas, may zero
 * part of bank 1, and then adds a fault to the simulated device. It then writes with a fixed clock
 * into a temporary settings folder. Further tests cover a write made without a backup, a write
 * that sent nothing, a successful result, which gives no summary, and ShellWord quoting.
 */
#include "devicelink/writesummary.h"

#include "devicelinktesting.h"

#include "devicelink/readout.h"
#include "devicelink/writebackup.h"
#include "devicemodel/kelp_2n.h"

#include <QTemporaryDir>

namespace {

// A write that breaks off: the line hangs up after so many bytes of the device's answer to a
// bank's write command (the acknowledgement, then one echo per byte).
struct HangupCase {
    // Handed to FaultOf for the simulated device, and also used as the trace label of each case.
    const char* fault;
    bool zerosAfterTheBreak; // the bytes from the break on are 00 in the image
    QStringList banks;       // the summary's bank lines
    // An empty value means the log is not checked for that case.
    QString lastLogLine;
};

class WriteSummaryTest : public ::testing::Test {
protected:
    // Reads the device first, so the written image differs from what the device holds only in the
    // gas change and any zeroed bytes. The fault is added after the read so that it hits only the
    // write.
    WriteResult WriteWith(SimDevice& sim, const HangupCase& c, bool backup, QStringList& log) {
        TKELP_2N image;
        EXPECT_TRUE(ReadFromDevice(image, sim.port(), false, log));
        image.SetGasO2(2, false, 32);
        if (c.zerosAfterTheBreak) {
            // Zeroes bank 1 positions 104 through 256. In the bank 1 hangup case, byte 104 is the
            // uncertain one, so the zeros start exactly where the line went dead.
            for (int p = 104; p <= 256; ++p)
                image.Bank1().SetByte(p, 0);
        }
        // Clears the read's lines so that the log's last line belongs to the write.
        log.clear();
        sim.device().addFault(FaultOf(c.fault));
        // A fixed clock, so any time the write takes from it is the same on every run.
        const FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        WriteOptions options;
        options.backup = backup;
        options.settingsFolder = settings.path();
        options.clock = &clock;
        return WriteToDevice(image, sim.port(), options, log);
    }

    // Passed as the settings folder, so backup sets land in a folder that goes away with the
    // fixture.
    QTemporaryDir settings;
};

TEST_F(WriteSummaryTest, SaysBankByBankWhatTheDeviceHoldsAndHowToGoBack) {
    const QString complete0 = QStringLiteral("  Bank 0: written completely.");
    const QString complete1 = QStringLiteral("  Bank 1: written completely.");
    const QString untouched1 =
        QStringLiteral("  Bank 1: not written; it holds its settings as before.");
    const QString untouched2 =
        QStringLiteral("  Bank 2: not written; it holds its settings as before.");
    // The counts follow the struct comment, where one acknowledgement comes first. In the bank 1
    // case, hanging up after 100 answer bytes leaves 99 echoes, which cover bytes 5 to 103; byte
    // 104 was sent but never echoed. Likewise 50 answer bytes cover bytes 5 to 53, and 252 cover
    // bytes 5 to 255. With 1 answer byte there is only the acknowledgement, so byte 5 is already
    // uncertain.
    const HangupCase cases[] = {
        {"hangup:d:50",
         false,
         {QStringLiteral("  Bank 0: written partly: bytes 5 to 53 are new, byte 54 is "
                         "uncertain, bytes 55 to 256 are as before."),
          untouched1, untouched2},
         {}},
        {"hangup:i:100",
         false,
         {complete0,
          QStringLiteral("  Bank 1: written partly: bytes 5 to 103 are new, byte 104 is "
                         "uncertain, bytes 105 to 256 are as before."),
          untouched2},
         {}},
        // Silence after the break used to confirm every 00 that was sent: the write went on
        // through a dead line and reported success.
        {"hangup:i:100",
         true,
         {complete0,
          QStringLiteral("  Bank 1: written partly: bytes 5 to 103 are new, byte 104 is "
                         "uncertain, bytes 105 to 256 are as before."),
          untouched2},
         QStringLiteral("ERROR Bank1 Byte104 Send:00 <> Recieved: nothing")},
        {"hangup:n:1",
         false,
         {complete0, complete1,
          QStringLiteral("  Bank 2: written partly: the write stopped at its first byte (5), "
                         "which is uncertain; the rest is as before.")},
         {}},
        {"hangup:n:252",
         false,
         {complete0, complete1,
          QStringLiteral("  Bank 2: written partly: bytes 5 to 255 are new, byte 256 is "
                         "uncertain.")},
         {}},
    };
    for (const HangupCase& c : cases) {
        SCOPED_TRACE(c.fault);
        SimDevice device;
        ASSERT_TRUE(device.ok());
        QStringList log;
        const WriteResult result = WriteWith(device, c, true, log);
        EXPECT_FALSE(result.ok);
        // Only the case with zeros after the break pins the log: the write must stop at byte 104
        // and not read silence as an echo.
        if (!c.lastLogLine.isEmpty()) {
            EXPECT_EQ(log.last(), c.lastLogLine);
        }
        const QStringList summary = WriteFailureSummary(result, device.port());
        // One header line, one line per bank, and four lines on the way back, giving 5 + banks. On
        // a mismatch, the whole summary is printed.
        ASSERT_EQ(summary.size(), 5 + c.banks.size())
            << summary.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(summary[0], QStringLiteral("The write broke off. The dive computer now holds:"));
        EXPECT_EQ(summary.mid(1, c.banks.size()), c.banks);
        const QStringList wayBack = summary.mid(1 + c.banks.size());
        EXPECT_EQ(wayBack[0],
                  QStringLiteral("Its settings from before the write are in the backup set:"));
        EXPECT_EQ(wayBack[1], QStringLiteral("  ") + result.backupFile);
        EXPECT_TRUE(wayBack[2].startsWith(QStringLiteral("To put them back, open that set in "
                                                         "KELPConfig")));
        // Compares against the raw port and path, which matches only while neither holds anything
        // ShellWord would quote.
        EXPECT_EQ(wayBack[3], QStringLiteral("  kelptool write --port %1 --set %2")
                                  .arg(device.port(), result.backupFile));
        EXPECT_TRUE(QFileInfo::exists(result.backupFile));
    }
}

// With backup off, no backup file is named, and the summary's last line says no restore is
// possible from a file.
TEST_F(WriteSummaryTest, WithoutABackupSaysThereIsNone) {
    SimDevice sim;
    ASSERT_TRUE(sim.ok());
    QStringList log;
    const WriteResult result = WriteWith(sim, {"hangup:i:100", false, {}, {}}, false, log);
    ASSERT_FALSE(result.ok);
    EXPECT_TRUE(result.backupFile.isEmpty());
    EXPECT_EQ(WriteFailureSummary(result, sim.port()).last(),
              QStringLiteral("No backup was made (--no-backup), so its settings from before the "
                             "write cannot be put back from a file."));
}

// With this fault no byte reaches the device, so the summary shrinks to two lines: the first says
// nothing changed, and the second names the port that gave no answer. A result marked ok gives an
// empty summary.
TEST_F(WriteSummaryTest, AWriteThatSentNothingSaysSoAndWhy) {
    SimDevice sim;
    ASSERT_TRUE(sim.ok());
    sim.device().addFault(FaultOf("silent:e"));
    TKELP_2N image;
    image.ClearSettings();
    QStringList log;
    const WriteResult result = WriteToDevice(image, sim.port(), WriteOptions{}, log);
    ASSERT_FALSE(result.ok);
    const QStringList summary = WriteFailureSummary(result, sim.port());
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary[0], QStringLiteral("Nothing was written to the dive computer; it holds its "
                                         "settings as before."));
    EXPECT_TRUE(summary[1].startsWith(QStringLiteral("Nothing answered on ") + sim.port()));
    WriteResult success;
    success.ok = true;
    EXPECT_TRUE(WriteFailureSummary(success, sim.port()).isEmpty());
}

// A word with no space or quote comes back as it is. Otherwise the whole word is put in single
// quotes, and each inner ' becomes '\'' (close, escaped quote, reopen).
TEST(ShellWordTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(ShellWord(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(ShellWord(QStringLiteral("/home/a b/it's.kelp")),
              QStringLiteral("'/home/a b/it'\\''s.kelp'"));
}

} // namespace
