#include "devicelink/ui/dlgreadfromdc.h"

#include "devicedialogtesting.h"

#include "devicemodel/kelp_2n.h"
#include "shell/ui/modalresult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

class ReadDialogTest : public DeviceDialogTest {
protected:
    // Opens the dialog, lets the test set it up, presses Read and returns exec()'s result.
    int ReadWith(TdlgReadFromDC& dialog, ModalDialogs& dialogs) {
        int result = -1;
        dialogs.run([&] { result = dialog.exec(); }, 20000);
        return result;
    }
};

TEST_F(ReadDialogTest, ReadsTheStoredPortIntoItsImage) {
    struct Case {
        bool withProfile;
        int barMax;
        int profileSize;
    };
    for (const Case& c : {Case{false, 70, 0}, Case{true, 100, 65802}}) {
        TdlgReadFromDC dialog;
        ASSERT_EQ(dialog.cmbComPort->currentText(), sim.port());
        dialog.chkWithStatusAndProfile->setChecked(c.withProfile);
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk"));
        EXPECT_EQ(ReadWith(dialog, dialogs), mrOk);
        EXPECT_EQ(dialog.ReadOnlyConfig(), !c.withProfile);
        EXPECT_EQ(dialog.pbLoading->maximum(), c.barMax);
        EXPECT_EQ(dialog.pbLoading->value(), c.barMax) << "the bar ends full";
        const kelpsim::DeviceMemory memory = sim.device().memory();
        EXPECT_EQ(dialog.Image().Bank0().Data(), Bytes(memory.bank[0]));
        EXPECT_EQ(dialog.Image().Bank2().Data(), Bytes(memory.bank[2]));
        if (c.withProfile) {
            EXPECT_EQ(dialog.Image().Profile().Data(), Bytes(memory.profile));
        }
        EXPECT_EQ(dialog.Image().GetFirmwareVersion(), 260);
    }
}

TEST_F(ReadDialogTest, AFailedReadShowsItsLogEndsWithCancelAndStillRemembersThePort) {
    ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, QStringLiteral("none")));
    TdlgReadFromDC dialog;
    ASSERT_EQ(dialog.cmbComPort->currentText(), sim.port()) << "the first entry";
    // The cable is pulled after the dialog opened.
    sim.device().stop();
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    EXPECT_EQ(ReadWith(dialog, dialogs), mrCancel);
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgTransferError"));
    EXPECT_TRUE(dialogs.seen()[1].contains(QStringLiteral("Port: ") + sim.port()));
    EXPECT_EQ(StoredPort(), sim.port());
}

// The read runs beside the event loop: the window repaints, the bar moves step by step, and
// neither Escape nor the close button ends the dialog before the read has.
class PacedReadDialogTest : public ReadDialogTest {
protected:
    PacedReadDialogTest() { sim.device().setPaced(true); }
};

TEST_F(PacedReadDialogTest, TheDialogStaysAliveAndCannotBeClosedDuringTheRead) {
    TdlgReadFromDC dialog;
    QList<int> positions;
    QObject::connect(dialog.pbLoading, &QProgressBar::valueChanged,
                     [&](int value) { positions.append(value); });
    int ticks = 0;
    bool buttonsDisabled = true;
    bool stayedOpen = true;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!dialog.IsTransferring())
            return;
        ++ticks;
        buttonsDisabled = buttonsDisabled && !dialog.btnOk->isEnabled() &&
                          !dialog.btnCancel->isEnabled() && !dialog.cmbComPort->isEnabled();
        dialog.reject();
        dialog.close();
        stayedOpen = stayedOpen && dialog.isVisible();
    });
    ticker.start();
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    EXPECT_EQ(ReadWith(dialog, dialogs), mrOk);
    // About 0.6 s at wire speed for the fingerprint and three banks.
    EXPECT_GT(ticks, 10);
    EXPECT_TRUE(buttonsDisabled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_GE(positions.size(), 4) << "the bar moved only to " << positions.size() << " places";
    EXPECT_TRUE(dialog.btnOk->isEnabled()) << "controls come back after the read";
}

} // namespace
