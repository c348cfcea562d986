/*
 * Tests the upload dialog: an image is read from the virtual device, edited, handed to the dialog
 * with SetImage and written while ModalDialogs presses the buttons. FailedWrite wraps the path of
 * a write that meets a device fault and returns the transfer error dialog it produced. The cases
 * check what reaches device memory, the bank progress bars, the backup kept in the settings folder
 * before writing, the plain-words summary after a broken write, firmware 2.21 without bank 2, and
 * Cancel.
 */
#include "devicelink/ui/dlgwritetodc.h"

#include "devicedialogtesting.h"

#include "devicelink/readout.h"
#include "devicemodel/kelp_2n.h"
#include "shell/ui/modalresult.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

class WriteDialogTest : public DeviceDialogTest {
protected:
    // Takes device options, so a derived fixture can start a device with other firmware.
    explicit WriteDialogTest(kelpsim::DeviceOptions options = SimDevice::fastOptions())
        : DeviceDialogTest(std::move(options)) {}

    // What the device holds, with the user's edits: a gas and a statistic.
    void EditedImage(TKELP_2N& image) {
        QStringList log;
        // Reads the device over the port first, so the image holds what the device holds before
        // the two edits.
        ASSERT_TRUE(ReadFromDevice(image, sim.port(), false, log));
        image.SetGasO2(2, false, 32);
        image.SetLowestBatteryVoltageMV(3001);
    }

    // Returns the result of exec(), or -1 if exec() never set one.
    int Write(TdlgWriteToDC& dialog, ModalDialogs& dialogs) {
        int result = -1;
        dialogs.run([&] { result = dialog.exec(); }, 20000);
        return result;
    }

    // Writes the edited image to a device with the fault (none when empty), expecting the write
    // to fail; returns the transfer error dialog shown. afterwards, when given, looks at the
    // write dialog once it has ended.
    SeenDialog FailedWrite(const std::string& fault,
                           const std::function<void(TdlgWriteToDC&)>& afterwards = {}) {
        TKELP_2N image;
        EditedImage(image);
        // The fault is added only after EditedImage has read the device, so that read succeeds and
        // only the write meets the fault.
        if (!fault.empty())
            sim.device().addFault(FaultOf(fault));
        TdlgWriteToDC dialog;
        dialog.SetImage(image);
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
        // A failed write still ends exec() with mrOk; Succeeded() carries the outcome.
        EXPECT_EQ(Write(dialog, dialogs), mrOk);
        EXPECT_FALSE(dialog.Succeeded());
        EXPECT_EQ(dialogs.seen().size(), 2);
        if (afterwards)
            afterwards(dialog);
        // value(1) gives an empty SeenDialog when fewer than two dialogs appeared, so a failed
        // count check above does not also index out of range.
        return dialogs.seen().value(1);
    }

    static int DeviceVoltage(const kelpsim::DeviceMemory& memory) {
        // The lowest battery voltage statistic, stored little-endian in bytes 40 and 41 of bank 0:
        // 3001 is stored as 0xB9, then 0x0B.
        return memory.bank[0][40] | memory.bank[0][41] << 8;
    }
};

TEST_F(WriteDialogTest, WritesTheEditsAndKeepsTheDeviceStatisticsUnlessOverwriteAll) {
    for (const bool overwriteAll : {false, true}) {
        TKELP_2N image;
        EditedImage(image);
        // Taken before the write, to show that the statistic is kept when overwrite-all is off.
        const int voltageBefore = DeviceVoltage(sim.device().memory());
        TdlgWriteToDC dialog;
        EXPECT_FALSE(dialog.chkOverwriteMode->isEnabled()) << "only the main window unlocks it";
        EXPECT_TRUE(dialog.btnOk->isDefault()) << "Return starts the upload";
        dialog.SetImage(image);
        dialog.chkOverwriteMode->setEnabled(overwriteAll);
        dialog.chkOverwriteMode->setChecked(overwriteAll);
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk"));
        EXPECT_EQ(Write(dialog, dialogs), mrOk);
        EXPECT_TRUE(dialog.Succeeded());
        EXPECT_EQ(dialogs.seen().size(), 1) << "no transfer error";
        const kelpsim::DeviceMemory memory = sim.device().memory();
        TKELP_2N written;
        // Banks 0 and 1 of device memory are loaded into a fresh image, so the gas can be read
        // back through the model.
        written.Bank0().SetData(Bytes(memory.bank[0]));
        written.Bank1().SetData(Bytes(memory.bank[1]));
        EXPECT_EQ(written.GetGasO2(2, false), 32);
        EXPECT_EQ(DeviceVoltage(memory), overwriteAll ? 3001 : voltageBefore);
        // 256 on bars 1 and 3 means both banks were written to the end.
        EXPECT_EQ(dialog.progBar1->value(), 256);
        EXPECT_EQ(dialog.progBar3->value(), 256);
        EXPECT_TRUE(dialog.progBar3->isEnabled());
    }
}

TEST_F(WriteDialogTest, AnEchoFaultShowsTheLogWithTheFailingByteAndStopsTheWrite) {
    TKELP_2N image;
    EditedImage(image);
    // The echo fault makes byte 17 of bank 0 come back as the sent value plus one, masked to a
    // byte so that 0xFF comes back as 0x00.
    const int sent = image.Bank0().GetByte(17);
    const SeenDialog error =
        FailedWrite("echo:0:17:" + std::to_string((sent + 1) & 0xFF), [](TdlgWriteToDC& dialog) {
            // The bank 0 bar stops at the failing byte, and bank 1 is never started.
            EXPECT_EQ(dialog.progBar1->value(), 17);
            EXPECT_EQ(dialog.progBar2->value(), 0) << "bank 1 is not written";
        });
    EXPECT_EQ(error.className, QStringLiteral("TdlgTransferError"));
    const QString log = error.texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.endsWith(QStringLiteral("ERROR Bank0 Byte17 Send:%1 <> Recieved: %2")
                                 .arg(HexByte(sent), HexByte((sent + 1) & 0xFF))))
        << log.toStdString();
}

TEST_F(WriteDialogTest, KeepsABackupInTheSettingsFolderAndShowsWhenItCannot) {
    TKELP_2N image;
    EditedImage(image);
    // Backups go into this folder under the settings path; after one write it holds one file.
    const QString backups =
        IncludeTrailingPathDelimiter(GetSettingsPath()) + QStringLiteral("Backups/1234/");
    {
        TdlgWriteToDC dialog;
        dialog.SetImage(image);
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk"));
        EXPECT_EQ(Write(dialog, dialogs), mrOk);
        EXPECT_TRUE(dialog.Succeeded());
        EXPECT_EQ(QDir(backups).entryList(QDir::Files).size(), 1);
    }
    // A settings folder that cannot hold the backup: the write fails as any failed write does.
    const QString blocker = env.filePath(QStringLiteral("blocker"));
    // A plain file is made the settings path, so no Backups folder can be created beneath it.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(SetSettingsPath(blocker));
    // Clears earlier traffic; FailedWrite's own read adds read commands, but none of d, i or n may
    // follow once the backup has failed.
    sim.device().clearTranscript();
    const SeenDialog error = FailedWrite({});
    EXPECT_EQ(error.className, QStringLiteral("TdlgTransferError"));
    // The error names the folder that the backup could not go to.
    EXPECT_TRUE(error.contains(blocker + QStringLiteral("/Backups/1234/")));
    for (const auto& entry : sim.device().transcript())
        EXPECT_TRUE(entry.command != 'd' && entry.command != 'i' && entry.command != 'n');
}

// After a write that broke off, plain words come first: what the device holds bank by bank and
// how to put back its settings from the backup; the log follows as it was.
TEST_F(WriteDialogTest, ABrokenWriteSaysWhatTheDeviceHoldsAndHowToGoBack) {
    // The hangup fault breaks the link partway into bank 1; the summary and the last line of the
    // log both place the break at byte 104.
    const SeenDialog error = FailedWrite("hangup:i:100");
    const QString backups =
        IncludeTrailingPathDelimiter(GetSettingsPath()) + QStringLiteral("Backups/1234/");
    const QStringList files = QDir(backups).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString backup = backups + files[0];
    const QStringList summary = error.text(QStringLiteral("lblSummary")).split(QLatin1Char('\n'));
    // Eight lines: the heading, one line per bank, the backup heading and path, an unchecked line,
    // and the command that puts the backup back.
    ASSERT_EQ(summary.size(), 8) << summary.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(summary[0], QStringLiteral("The write broke off. The dive computer now holds:"));
    EXPECT_EQ(summary[1], QStringLiteral("  Bank 0: written completely."));
    EXPECT_EQ(summary[2], QStringLiteral("  Bank 1: written partly: bytes 5 to 103 are new, byte "
                                         "104 is uncertain, bytes 105 to 256 are as before."));
    EXPECT_EQ(summary[3],
              QStringLiteral("  Bank 2: not written; it holds its settings as before."));
    EXPECT_EQ(summary[4],
              QStringLiteral("Its settings from before the write are in the backup set:"));
    EXPECT_EQ(summary[5], QStringLiteral("  ") + backup);
    EXPECT_EQ(summary[7],
              QStringLiteral("  kelptool write --port %1 --set %2").arg(sim.port(), backup));
    const QString log = error.text(QStringLiteral("mmo"));
    EXPECT_TRUE(log.startsWith(QStringLiteral("Port: ") + sim.port())) << log.toStdString();
    EXPECT_TRUE(
        log.section(QLatin1Char('\n'), -1).startsWith(QStringLiteral("ERROR Bank1 Byte104 Send:")))
        << log.toStdString();
}

TEST_F(WriteDialogTest, ADeviceThatDoesNotAnswerGetsNothingAndTheLikelyCausesAreShown) {
    const SeenDialog error = FailedWrite("silent:e");
    const QString summary = error.text(QStringLiteral("lblSummary"));
    // A silent device gets one sentence saying nothing was written, followed by the same likely
    // causes the other dialogs show.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Nothing was written to the dive computer; it "
                                                  "holds its settings as before.\n") +
                                   NoAnswerStart()))
        << summary.toStdString();
    EXPECT_TRUE(
        error.text(QStringLiteral("mmo")).startsWith(QStringLiteral("Port: ") + sim.port()));
}

class OldFirmwareWriteDialogTest : public WriteDialogTest {
protected:
    OldFirmwareWriteDialogTest()
        : WriteDialogTest(SimDevice::fastOptions(2, 21)) {}
};

TEST_F(OldFirmwareWriteDialogTest, Firmware221HasNoBank2) {
    TKELP_2N image;
    EditedImage(image);
    sim.device().clearTranscript();
    TdlgWriteToDC dialog;
    dialog.SetImage(image);
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    EXPECT_EQ(Write(dialog, dialogs), mrOk);
    EXPECT_TRUE(dialog.Succeeded());
    // Bank 2's label and bar are disabled, the bar stays 0, and no 'n' command reaches the device.
    EXPECT_FALSE(dialog.Label3->isEnabled());
    EXPECT_FALSE(dialog.progBar3->isEnabled());
    EXPECT_EQ(dialog.progBar3->value(), 0);
    for (const auto& entry : sim.device().transcript())
        EXPECT_NE(entry.command, 'n');
}

TEST_F(WriteDialogTest, CancelWritesNothing) {
    TKELP_2N image;
    EditedImage(image);
    // The read done by EditedImage is cleared away, so only the dialog's traffic is checked.
    sim.device().clearTranscript();
    TdlgWriteToDC dialog;
    dialog.SetImage(image);
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnCancel"));
    EXPECT_EQ(Write(dialog, dialogs), mrCancel);
    EXPECT_TRUE(sim.device().transcript().empty());
}

} // namespace
