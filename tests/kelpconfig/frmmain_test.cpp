/*
 * Tests KELPConfig's main window against a simulated device. It covers the start state, reads with
 * and without status and profile, cancelled and failed reads, and the timed Allow Edit lock on the
 * statistics. It also covers Clear and Undo, set files given on the command line, and keyboard
 * access to the menus. Modal dialogs are answered by ModalDialogs scripts, and small helpers read
 * the status panels and the two Allow Edit boxes of the settings pages.
 */
#include "kelpconfig/ui/frmmain.h"

#include "mainwindowtesting.h"

#include "customfunctions/ui/cfpages.h"
#include "kelpconfig/ui/settingspages.h"
#include "sets/setfile.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The read dialog's part of a test: tick "with Status and Profile" as asked, then Read.
ModalDialogs::Action ReadAction(bool withProfile) {
    return [withProfile](QWidget* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("chkWithStatusAndProfile"))
            ->setChecked(withProfile);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    };
}

// Texts of all status bar panels in order, so that the whole bar can be compared at once.
QStringList PanelTexts(const TfrmMain& window) {
    QStringList texts;
    for (const QLabel* panel : window.sbMainPanels)
        texts.append(panel->text());
    return texts;
}

// True only when both boxes are enabled, as they are after a read.
bool AllowEditEnabled(TfrmMain& window) {
    return window.SettingsPages().chkBatteryAllowEdit->isEnabled() &&
           window.SettingsPages().chkTemperatureAllowEdit->isEnabled();
}

// True when either box is ticked, so false means both are unticked.
bool AllowEditChecked(TfrmMain& window) {
    return window.SettingsPages().chkBatteryAllowEdit->isChecked() ||
           window.SettingsPages().chkTemperatureAllowEdit->isChecked();
}

// The window starts with no file name in the caption and with cleared images. Its panels show full
// bank sizes and v250 custom functions, Allow Edit is locked, the KELP 2N page is selected and the
// timer is idle.
TEST_F(MainWindowTest, StartsWithClearedSettingsNoFileNameAndTheStatusOfFullSizeMemory) {
    const auto window = Window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - "));
    EXPECT_EQ(Banks(window->Document().WorkingImage()), ClearedBanks());
    EXPECT_EQ(Banks(window->Document().ReferenceImage()), ClearedBanks());
    EXPECT_EQ(PanelTexts(*window),
              QStringList({QStringLiteral("Bank0: 256byte  "), QStringLiteral("Bank1: 256byte  "),
                           QStringLiteral("Status and Profile: 65802byte  "),
                           QStringLiteral("Custom Functions v250  "), QString()}));
    // Each panel but the last is as wide as its text; the last keeps its width.
    EXPECT_GT(window->sbMainPanels[2]->width(), window->sbMainPanels[0]->width());
    EXPECT_EQ(window->sbMainPanels[4]->width(), 50);
    EXPECT_FALSE(AllowEditEnabled(*window));
    EXPECT_EQ(window->pcDCSelect->currentWidget(), window->tsKELP2N);
    EXPECT_FALSE(window->Timer1->isActive());
    // 300000 ms is five minutes.
    EXPECT_EQ(window->Timer1->interval(), 300000);
}

// A read with status and profile fills both images from the simulated device and stores its 25
// profiles as .dive files in a folder named 1234 under the profiles path. It also enables both
// Allow Edit boxes, leaves them unticked and starts the timer.
TEST_F(MainWindowTest, AReadWithProfileTakesTheDeviceExtractsTheDivesAndUnlocksTheStatistics) {
    const auto window = Window();
    ModalDialogs dialogs;
    // ReadAction answers the read dialog, then OK closes the extraction summary.
    dialogs.then(ReadAction(true)).press(QStringLiteral("btnOk"));
    dialogs.run([&] { window->mnuKELP2_Read->trigger(); }, 20000);
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].text(QStringLiteral("lblInfo")),
              QStringLiteral("25 of 25 profiles saved."));
    EXPECT_EQ(Banks(window->Document().WorkingImage()), DeviceBanks());
    EXPECT_EQ(Banks(window->Document().ReferenceImage()), DeviceBanks());
    EXPECT_EQ(window->Document().WorkingImage().Profile().Data(),
              Bytes(sim.device().memory().profile));
    EXPECT_EQ(window->Document().WorkingImage().GetFileName(), QString());
    const QDir deviceFolder(IncludeTrailingPathDelimiter(GetProfilesPath()) +
                            QStringLiteral("1234"));
    EXPECT_EQ(deviceFolder.entryList({QStringLiteral("*.dive")}, QDir::Files).size(), 25);
    EXPECT_TRUE(AllowEditEnabled(*window));
    EXPECT_FALSE(AllowEditChecked(*window));
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - "));
    // After the read, the panel shows v260 custom functions in place of v250.
    EXPECT_EQ(PanelTexts(*window)[3], QStringLiteral("Custom Functions v260  "));

    // Undo returns to what was read, whatever was edited since.
    window->Document().WorkingImage().SetGasO2(1, false, 50);
    window->spbClear->click();
    EXPECT_EQ(Banks(window->Document().WorkingImage()), DeviceBanks());
}

// Without the profile, the profile memory stays 65802 zero bytes and no device folder is created.
TEST_F(MainWindowTest, AReadOfTheSettingsOnlyExtractsNothing) {
    const auto window = Window();
    ModalDialogs dialogs;
    dialogs.then(ReadAction(false));
    dialogs.run([&] { window->mnuKELP2_Read->trigger(); }, 20000);
    EXPECT_EQ(dialogs.seen().size(), 1) << "no extraction summary";
    EXPECT_EQ(Banks(window->Document().WorkingImage()), DeviceBanks());
    EXPECT_EQ(window->Document().WorkingImage().Profile().Data(), QByteArray(65802, '\0'));
    EXPECT_FALSE(QDir(GetProfilesPath() + QStringLiteral("/1234")).exists());
}

// Both a read cancelled at its dialog and a read against a stopped simulator keep the edited
// working image. The reference stays cleared and the statistics stay locked.
TEST_F(MainWindowTest, ACancelledOrFailedReadChangesNothing) {
    for (const bool fail : {false, true}) {
        const auto window = Window();
        window->Document().WorkingImage().SetGasO2(1, false, 50);
        const QList<QByteArray> working = Banks(window->Document().WorkingImage());
        ModalDialogs dialogs;
        if (fail) {
            // With the simulated device stopped, the transfer fails after Read is pressed, and OK
            // closes the transfer error.
            sim.device().stop();
            dialogs.then(ReadAction(false)).press(QStringLiteral("btnOk"));
        } else {
            dialogs.press(QStringLiteral("btnCancel"));
        }
        dialogs.run([&] { window->mnuKELP2_Read->trigger(); }, 20000);
        // The last dialog is the transfer error when the read failed, or the read dialog itself
        // when it was cancelled.
        EXPECT_EQ(dialogs.seen().last().className,
                  fail ? QStringLiteral("TdlgTransferError") : QStringLiteral("TdlgReadFromDC"));
        EXPECT_EQ(Banks(window->Document().WorkingImage()), working);
        EXPECT_EQ(Banks(window->Document().ReferenceImage()), ClearedBanks());
        EXPECT_FALSE(AllowEditEnabled(*window));
        EXPECT_FALSE(window->Timer1->isActive());
    }
}

// The interval is cut to 200 ms. Ticking a box does not stop the timer: when it fires, both boxes
// are disabled and unticked and the timer stops. After the next read, a refresh has the same
// effect at once.
TEST_F(MainWindowTest, TheStatisticsStayUnlockableOnlyUntilTheTimerTicksOrTheNextRefresh) {
    TMainWindowOptions options = Options();
    options.allowEditIntervalMs = 200;
    TfrmMain window(options);
    // This window is built from changed options instead of Window(), and it is refreshed once
    // before use.
    window.RefreshAll();
    const auto read = [&] {
        ModalDialogs dialogs;
        dialogs.then(ReadAction(false));
        dialogs.run([&] { window.mnuKELP2_Read->trigger(); }, 20000);
        ASSERT_TRUE(AllowEditEnabled(window));
    };

    read();
    window.SettingsPages().chkBatteryAllowEdit->setChecked(true);
    // The check waits up to 2000 ms for the 200 ms timer to fire.
    QTRY_VERIFY_WITH_TIMEOUT(!AllowEditEnabled(window), 2000);
    EXPECT_FALSE(AllowEditChecked(window));
    EXPECT_FALSE(window.Timer1->isActive());

    read();
    window.SettingsPages().chkTemperatureAllowEdit->setChecked(true);
    window.RefreshAll();
    EXPECT_FALSE(AllowEditEnabled(window));
    EXPECT_FALSE(AllowEditChecked(window));
}

// The write dialog offers Overwrite All only while one of the two Allow Edit boxes is ticked, and
// either box alone is enough.
TEST_F(MainWindowTest, OverwriteAllCanBeChosenOnlyWhileAStatisticIsUnlocked) {
    const auto window = Window();
    const auto writeOffers = [&] {
        bool offered = false;
        ModalDialogs dialogs;
        dialogs.then([&](QWidget* dialog) {
            offered =
                dialog->findChild<QCheckBox*>(QStringLiteral("chkOverwriteMode"))->isEnabled();
            dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        dialogs.run([&] { window->mnuKELP2_Write->trigger(); });
        return offered;
    };
    EXPECT_FALSE(writeOffers());
    // The box is enabled first and then ticked, which is the state after a read.
    window->SettingsPages().chkBatteryAllowEdit->setEnabled(true);
    window->SettingsPages().chkBatteryAllowEdit->setChecked(true);
    EXPECT_TRUE(writeOffers());
    // The battery box is unticked first, so that the next check shows the temperature box alone is
    // enough.
    window->SettingsPages().chkBatteryAllowEdit->setChecked(false);
    window->SettingsPages().chkTemperatureAllowEdit->setEnabled(true);
    window->SettingsPages().chkTemperatureAllowEdit->setChecked(true);
    EXPECT_TRUE(writeOffers());
}

// Clear drops the loaded file's name and resets both images. Undo afterwards therefore returns to
// cleared settings, not to the file.
TEST_F(MainWindowTest, ClearResetsBothImagesAndUndoThenReturnsToClearedSettings) {
    const QString file = env.filePath(QStringLiteral("dive.kelp"));
    TKELP_2N saved;
    saved.ClearSettings();
    saved.SetGasO2(2, false, 32);
    SaveSetFileAs(saved, file, 260, QStringLiteral("mine"), clock.now());
    const auto window = Window({file});
    window->mnuEditClear->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - "));
    window->Document().WorkingImage().SetGasO2(2, false, 40);
    window->mnuEditUndo->trigger();
    EXPECT_EQ(Banks(window->Document().WorkingImage()), ClearedBanks());
    EXPECT_EQ(Banks(window->Document().ReferenceImage()), ClearedBanks());
}

TEST_F(MainWindowTest, ASetFileOnTheCommandLineIsLoadedIntoBothImages) {
    const QString file = env.filePath(QStringLiteral("dive.kelp"));
    TKELP_2N saved;
    saved.ClearSettings();
    saved.SetGasO2(2, false, 32);
    SaveSetFileAs(saved, file, 260, QStringLiteral("mine"), clock.now());
    // Spaces around the command-line argument are trimmed, as the caption showing "dive.kelp"
    // proves.
    const auto window = Window({QStringLiteral("  ") + file + QStringLiteral(" ")});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - dive.kelp"));
    EXPECT_EQ(window->Document().WorkingImage().GetGasO2(2, false), 32);
    EXPECT_EQ(Banks(window->Document().ReferenceImage()), Banks(window->Document().WorkingImage()));

    // Undo drops the edits, not the file the user works on.
    window->Document().WorkingImage().SetGasO2(2, false, 40);
    window->mnuEditUndo->trigger();
    EXPECT_EQ(window->Document().WorkingImage().GetGasO2(2, false), 32);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - dive.kelp"));
}

// A missing file and a 22-byte file are each given on the command line in turn. The window opens
// cleared and reports the failure only on the first call to ReportStartLoadError.
TEST_F(MainWindowTest, ASetFileThatCannotBeLoadedIsReportedAndTheWindowOpensCleared) {
    const QString missing = env.filePath(QStringLiteral("gone.kelp"));
    const QString shortFile = env.filePath(QStringLiteral("short.kelp"));
    QFile file(shortFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x6E\x00", 2) + QByteArray(20, '\x01'));
    file.close();
    for (const QString& name : {missing, shortFile}) {
        const auto window = Window({name});
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk"));
        dialogs.run([&] { window->ReportStartLoadError(); });
        ASSERT_EQ(dialogs.seen().size(), 1);
        EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgError"));
        EXPECT_TRUE(dialogs.seen()[0].text(QStringLiteral("lblInfo")).contains(name))
            << dialogs.seen()[0].text(QStringLiteral("lblInfo")).toStdString();
        EXPECT_EQ(Banks(window->Document().WorkingImage()), ClearedBanks());
        EXPECT_EQ(Banks(window->Document().ReferenceImage()), ClearedBanks());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - "));
        ModalDialogs again;
        // A second call shows no dialog.
        again.run([&] { window->ReportStartLoadError(); });
        EXPECT_TRUE(again.seen().isEmpty()) << "told once";
    }
}

TEST_F(MainWindowTest, MenusCarryTheirAcceleratorsAndTheDeviceMenuOpensTheReadDialogFromTheKeys) {
    const auto window = Window();
    EXPECT_EQ(window->mnuKELP2->title(), QStringLiteral("KELP &2N/C"));
    EXPECT_EQ(window->mnuKELP2_Read->text(), QStringLiteral("&Read from KELP..."));
    EXPECT_EQ(window->MenuItem1->text(), QStringLiteral("Reset &deco data..."));
    EXPECT_EQ(window->spbKELP2_Download->toolTip(), QStringLiteral("Get Data from KELP2N/C"));
    // Every command is connected.
    for (const QAction* action : window->findChildren<QAction*>()) {
        // Only named actions are checked.
        if (!action->objectName().isEmpty()) {
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        }
    }
    // The window is shown and made active so that the Alt+2 shortcut reaches the menu bar.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnCancel"));
    // The keys are sent inside run, so the read dialog that R opens is answered with Cancel.
    dialogs.run([&] {
        QTest::keyClick(window.get(), Qt::Key_2, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(window->mnuKELP2->isVisible(), 2000);
        QTest::keyClick(window->mnuKELP2, Qt::Key_R);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.seen().isEmpty(), 2000);
    });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgReadFromDC"));
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("KELP read configuration and profile"));
}

} // namespace
