/*
 * Tests of writing an edited image to a simulated KELP device with WriteToDevice, and of
 * PrepareWriteImage, which reconciles custom functions with the device's. A write first reads the
 * device. It then sends banks 0, 1 and 2 with the d, i and n commands and compares each byte's
 * echo. Any failure stops the write, and the log ends with its reason.
 */
#include "devicelinktesting.h"

#include "devicelink/readout.h"
#include "devicelink/writeout.h"
#include "devicemodel/kelp_2n.h"

namespace {

// The transfer alone; the backup before it has tests of its own.
WriteOptions NoBackup(bool overwriteAll) {
    WriteOptions options;
    options.overwriteAll = overwriteAll;
    options.backup = false;
    return options;
}

// The working image the user edits: a copy of what the device holds, with some changes.
void ReadImage(SimDevice& sim, TKELP_2N& image) {
    QStringList log;
    ASSERT_TRUE(ReadFromDevice(image, sim.port(), false, log));
}

// Keeps only the bank writes, d, i and n, which the tests find in that order for banks 0, 1 and 2.
std::vector<kelpsim::TranscriptEntry> WritesOf(const kelpsim::Transcript& transcript) {
    std::vector<kelpsim::TranscriptEntry> writes;
    for (const auto& entry : transcript) {
        if (entry.command == 'd' || entry.command == 'i' || entry.command == 'n')
            writes.push_back(entry);
    }
    return writes;
}

QByteArray SentBytes(const kelpsim::TranscriptEntry& entry) {
    return Bytes(entry.bytes);
}

class WriteOutTest : public SimDeviceTest {};

TEST_F(WriteOutTest, DeviceReceivesPositions5To256OfEveryBankAndKeepsItsStatistics) {
    TKELP_2N image;
    ReadImage(sim, image);
    image.SetGasO2(2, false, 32);
    image.SetCFActual(5, 1234, true);
    image.SetLowestBatteryVoltageMV(3001); // statistics: the device keeps its own
    // The device's own lowest battery voltage, little-endian in bank 0 bytes 40 and 41. Since <<
    // binds tighter than |, this reads low | high<<8.
    const int deviceVoltage = sim.device().memory().bank[0][40] | sim.device().memory().bank[0][41]
                                                                      << 8;
    // Drops the commands of ReadImage, so only the write's commands remain.
    sim.device().clearTranscript();

    QStringList log;
    const WriteResult result = WriteToDevice(image, sim.port(), NoBackup(false), log);
    ASSERT_TRUE(result.ok) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(result.hasBank2);
    EXPECT_TRUE(log.contains(QStringLiteral("Overwriting data done")));

    const auto writes = WritesOf(sim.device().transcript());
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].command, 'd');
    EXPECT_EQ(writes[1].command, 'i');
    EXPECT_EQ(writes[2].command, 'n');
    // Without overwriteAll the device keeps its statistics, so the expected bytes are the image
    // with the device's voltage.
    TKELP_2N expected;
    expected.CopyFrom(image);
    expected.SetLowestBatteryVoltageMV(deviceVoltage);
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(SentBytes(writes[bank]), expected.Bank(bank).Data().mid(4)) << "bank " << bank;

    const kelpsim::DeviceMemory memory = sim.device().memory();
    // Decoding the device's memory through a fresh image shows that the edits landed.
    TKELP_2N written;
    written.Bank0().SetData(Bytes(memory.bank[0]));
    written.Bank1().SetData(Bytes(memory.bank[1]));
    EXPECT_EQ(written.GetGasO2(2, false), 32);
    EXPECT_EQ(written.GetCFActual(5), 1234);
    EXPECT_EQ(written.GetLowestBatteryVoltageMV(), deviceVoltage);
}

TEST_F(WriteOutTest, OverwriteAllSendsTheImagesStatistics) {
    TKELP_2N image;
    ReadImage(sim, image);
    image.SetLowestBatteryVoltageMV(3001);
    image.SetTempExtrMin(-15);
    QStringList log;
    ASSERT_TRUE(WriteToDevice(image, sim.port(), NoBackup(true), log).ok);
    // The line appears only when overwriteAll is false, as the reconcile test also shows.
    EXPECT_FALSE(log.contains(QStringLiteral("Overwriting data done")));
    TKELP_2N written;
    written.Bank0().SetData(Bytes(sim.device().memory().bank[0]));
    EXPECT_EQ(written.GetLowestBatteryVoltageMV(), 3001);
    EXPECT_EQ(written.GetTempExtrMin(), -15);
}

TEST_F(WriteOutTest, ImageIsNotChanged) {
    TKELP_2N image;
    ReadImage(sim, image);
    image.SetLowestBatteryVoltageMV(3001);
    TKELP_2N before;
    before.CopyFrom(image);
    QStringList log;
    ASSERT_TRUE(WriteToDevice(image, sim.port(), NoBackup(false), log).ok);
    // The device's statistics go into what is sent, yet the caller's image keeps its own.
    EXPECT_TRUE(image.BanksEqual(before));
}

TEST(WriteOutFirmwareTest, Firmware221WritesNoBank2AndReconcilesOnly64Functions) {
    // Firmware 2.21 has no bank 2 and 64 custom functions, so only d and i are sent and no CF64
    // line appears.
    SimDevice sim(Firmware(2, 21, 3));
    ASSERT_TRUE(sim.ok());
    TKELP_2N image;
    ReadImage(sim, image);
    sim.device().clearTranscript();
    QStringList log;
    const WriteResult result = WriteToDevice(image, sim.port(), NoBackup(false), log);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.hasBank2);
    const auto writes = WritesOf(sim.device().transcript());
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].command, 'i');
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(QStringLiteral("CF64"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QStringLiteral("Writing EEPROM Bank2")));
    }
}

// Custom functions the image does not know are taken from the device; those the device does
// not have are cleared with its custom function 95.
TEST(WriteOutReconcileTest, FunctionsBeyondTheImageAreCreatedOrCleared) {
    TKELP_2N device;
    device.ClearSettings();
    // Firmware 2.60 is set in fingerprint bytes 1 and 2 and in bank 1 byte 3.
    device.Fingerprint().SetByte(1, 2);
    device.Fingerprint().SetByte(2, 60);
    device.Bank1().SetByte(3, 60); // firmware 2.60: 74 custom functions
    for (int i = 0; i < 96; ++i) {
        device.SetCFActual(i, 1000 + i, true);
        device.SetCFDefault(i, 2000 + i, true);
    }

    TKELP_2N older; // 64 custom functions (firmware 2.50 after a clear)
    older.ClearSettings();
    QStringList log;
    // The image has 64 functions, so CF64 to CF95 take the device's actual and default values. The
    // log opens with "Overwriting data done" because overwriteAll is false.
    PrepareWriteImage(older, device, false, log);
    EXPECT_EQ(log.count(), 1 + 32); // "Overwriting data done" and CF64..CF95
    EXPECT_EQ(log[1], QStringLiteral("Creating CF64 with 1064 D: 2064"));
    EXPECT_EQ(log.last(), QStringLiteral("Creating CF95 with 1095 D: 2095"));
    EXPECT_EQ(older.GetCFActual(70), 1070);
    EXPECT_EQ(older.GetCFDefault(70), 2070);
    EXPECT_EQ(older.GetCFActual(63), 0); // below the image's count: its own value

    TKELP_2N device250;
    device250.CopyFrom(device);
    device250.Fingerprint().SetByte(2, 50);
    device250.Bank1().SetByte(3, 50);
    // Byte 93 holds the count minus one: 63 means 64, just as 59 means 60 below.
    device250.Bank0().SetByte(93, 63); // 64 custom functions
    TKELP_2N newer;
    newer.ClearSettings();
    newer.Bank1().SetByte(3, 60); // 74 custom functions
    log.clear();
    // Here the image has more functions than the device. CF64 to CF95 are cleared with the
    // device's CF95 value, 1095, in both actual and default. The image also takes the device's
    // count byte.
    PrepareWriteImage(newer, device250, true, log);
    EXPECT_EQ(log.count(), 32);
    EXPECT_EQ(log.first(), QStringLiteral("Clearing CF64 with 1095"));
    EXPECT_EQ(newer.GetCFActual(80), 1095);
    EXPECT_EQ(newer.GetCFDefault(80), 1095);
    EXPECT_EQ(newer.Bank0().GetByte(93), 63);
}

TEST(WriteOutReconcileTest, OldFirmwareClearsWithZeroUpTo64) {
    TKELP_2N device;
    device.ClearSettings();
    device.Fingerprint().SetByte(1, 2);
    device.Fingerprint().SetByte(2, 21);
    device.Bank0().SetByte(93, 59); // 60 custom functions
    TKELP_2N image;
    image.ClearSettings();
    image.SetCFActual(62, 77, true);
    QStringList log;
    // This firmware clears with 0 and only up to CF63. So the image's CF62 value 77 becomes 0,
    // with four lines for CF60 to CF63.
    PrepareWriteImage(image, device, true, log);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Clearing CF60 with 0"),
                                QStringLiteral("Clearing CF61 with 0"),
                                QStringLiteral("Clearing CF62 with 0"),
                                QStringLiteral("Clearing CF63 with 0")}));
    EXPECT_EQ(image.GetCFActual(62), 0);
}

TEST_F(WriteOutTest, WrongEchoStopsAtThatByteWithTheExactLine) {
    TKELP_2N image;
    ReadImage(sim, image);
    const int sent = image.Bank0().GetByte(17);
    // XOR with the nonzero 0x5A always gives a different byte, so the echo is sure to mismatch.
    const int wrong = sent ^ 0x5A;
    sim.device().addFault(FaultOf("echo:0:17:" + std::to_string(wrong)));
    sim.device().clearTranscript();
    QStringList log;
    EXPECT_FALSE(WriteToDevice(image, sim.port(), NoBackup(false), log).ok);
    EXPECT_EQ(log.last(), QStringLiteral("ERROR Bank0 Byte17 Send:%1 <> Recieved: %2")
                              .arg(HexByte(sent), HexByte(wrong)));
    const auto writes = WritesOf(sim.device().transcript());
    ASSERT_EQ(writes.size(), 1u);           // banks 1 and 2 are not written
    // Positions 5 through 17 inclusive are 13 bytes: the byte with the bad echo is sent, then the
    // write stops.
    EXPECT_EQ(writes[0].bytes.size(), 13u); // positions 5 to 17
}

TEST_F(WriteOutTest, MissingAcknowledgementFailsTheWrite) {
    // Mended: a bank the device did not accept used to be skipped with success reported.
    TKELP_2N image;
    ReadImage(sim, image);
    // The fault withholds bank 1's acknowledgement.
    sim.device().addFault(FaultOf("noack:1"));
    QStringList log;
    EXPECT_FALSE(WriteToDevice(image, sim.port(), NoBackup(false), log).ok);
    EXPECT_EQ(log.last(), QStringLiteral("Bank1 not written: no acknowledgement from the device"));
    EXPECT_FALSE(log.contains(QStringLiteral("Writing EEPROM Bank2 ----------- ")));
}

TEST_F(WriteOutTest, FailedPreliminaryReadWritesNothing) {
    TKELP_2N image;
    ReadImage(sim, image);
    // The fault cuts short a read that comes before any write, so not one bank write is sent.
    sim.device().addFault(FaultOf("short:j:10"));
    sim.device().clearTranscript();
    QStringList log;
    EXPECT_FALSE(WriteToDevice(image, sim.port(), NoBackup(false), log).ok);
    EXPECT_TRUE(WritesOf(sim.device().transcript()).empty());
    EXPECT_EQ(log.first(), QStringLiteral("Port: ") + sim.port());
}

TEST_F(WriteOutTest, ShortBankIsRefusedBeforeAnythingIsSent) {
    TKELP_2N image;
    ReadImage(sim, image);
    // A bank under 256 bytes is refused before the port sees any write.
    image.Bank1().SetSize(200);
    sim.device().clearTranscript();
    QStringList log;
    EXPECT_FALSE(WriteToDevice(image, sim.port(), NoBackup(false), log).ok);
    EXPECT_TRUE(WritesOf(sim.device().transcript()).empty());
    EXPECT_EQ(log.last(),
              QStringLiteral("Bank1 holds 200 bytes instead of 256; nothing was written"));
}

} // namespace
