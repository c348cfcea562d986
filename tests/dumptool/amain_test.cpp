/*
 * Drives the dump program's main window TaMain through its buttons against a simulated dive
 * computer and checks its captions, the result lines in mmoInfo, the files written and what ends
 * up in the configuration file. Each test runs in a temporary environment from TempEnvTest. The
 * fixture holds a ProgramVersion and a FixedClock set to DumpMoment(), so the dump base name can
 * be rebuilt from the path field and kDumpName. ModalDialogs captures each dialog a click opens,
 * can press a named button, run a callback on the dialog, choose a folder or reject, and records
 * what it saw. The port is stored before a window is built, because the window reads it only when
 * it is constructed.
 */
#include "dumptool/ui/amain.h"

#include "dumptesting.h"

#include "devicelink/portlist.h"
#include "dumptool/ui/frmkelpreadselport.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "shell/ui/frmabout.h"
#include "support/languagescope.h"
#include "support/mnemonics.h"
#include "support/modaldialogs.h"
#include "support/tempenv.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class AMainTest : public TempEnvTest {
protected:
    // ASSERT inside a void helper ends only this helper, so a failed write shows up as a failure
    // but the calling test keeps running.
    void StorePort(const QString& port) {
        ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, port));
    }

    ProgramVersion version;
    // Every window of a test gets this clock, so each dump in a test falls in the same minute and
    // gets the same base name.
    FixedClock clock{DumpMoment()};
};

// The first window lives in its own scope so it is gone before a port is stored; the second window
// then shows that the port is read when the window is built.
TEST_F(AMainTest, StartsWithTheDefaultsAndCreatesTheFolders) {
    {
        TaMain window(clock);
        EXPECT_EQ(window.objectName(), QStringLiteral("aMain"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("KELP Dump - R 1.1.0"));
        EXPECT_EQ(window.lblKELPTyp->text(), QStringLiteral("KELP2 N/C"));
        EXPECT_EQ(window.Label1->text(), QStringLiteral("Path:"));
        EXPECT_EQ(window.Label3->text(), QStringLiteral("COM Port:"));
        EXPECT_EQ(window.bthPathChange->text(), QStringLiteral("..."));
        EXPECT_EQ(window.btnRefreshPort->text(), QStringLiteral("..."));
        EXPECT_EQ(window.btnStart->text(), QStringLiteral("&Dump"));
        EXPECT_EQ(window.btnAbout->text(), QStringLiteral("&About..."));
        EXPECT_TRUE(window.edtPath->isReadOnly());
        EXPECT_TRUE(window.mmoInfo->isReadOnly());
        EXPECT_EQ(window.mmoInfo->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_TRUE(window.mmoInfo->toPlainText().isEmpty());

        EXPECT_EQ(window.edtPath->text(), GetDefaultBinariesPath());
        // The default folder ends with a delimiter, so a file name can be appended to it directly,
        // as the other tests do with kDumpName.
        EXPECT_TRUE(window.edtPath->text().endsWith(QStringLiteral("/KELPTools/Binaries/")));
        for (const QString& folder : {GetSettingsPath(), GetProfilesPath(), GetBinariesPath()})
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        // With no stored port the label reads none.
        EXPECT_EQ(window.lblCOMPort->text(), QStringLiteral("none"));
    }
    StorePort(QStringLiteral("/dev/ttyUSB3"));
    TaMain window(clock);
    EXPECT_EQ(window.lblCOMPort->text(), QStringLiteral("/dev/ttyUSB3"));
    EXPECT_EQ(window.Port(), QStringLiteral("/dev/ttyUSB3"));
}

// A complete dump of firmware 2.60 opens no dialog; it lists three banks and a 65802-byte profile
// and stores the folder under DumpBinPath.
TEST_F(AMainTest, DumpShowsTheResultLines) {
    SimDevice sim(SimDevice::fastOptions(2, 60));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    StorePort(sim.port());
    TaMain window(clock);
    const QString base = window.edtPath->text() + kDumpName;

    ModalDialogs dialogs;
    dialogs.run([&] { window.btnStart->click(); });
    EXPECT_TRUE(dialogs.seen().isEmpty());
    EXPECT_EQ(window.mmoInfo->toPlainText(), QStringLiteral("Firmware version: 2.60\n"
                                                            "Bank0:   %1.bb0\n"
                                                            "Bank1:   %1.bb1\n"
                                                            "Bank2:   %1.bb2\n"
                                                            "Profile: %1.bsp size: 65802 Byte")
                                                 .arg(base));
    // The profile file must match the simulated device's profile memory byte for byte.
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bsp")), Bytes(sim.device().memory().profile));
    EXPECT_EQ(ReadConfigString(GetConfigFileName(), ConfigKey::DumpBinPath),
              window.edtPath->text());
}

// The folder gone/ does not exist. Reading succeeds and writing fails, so exactly one error dialog
// appears, which is dismissed with btnOk, and only the firmware line stays in mmoInfo.
TEST_F(AMainTest, AFolderThatCannotBeWrittenShowsTheErrorDialog) {
    SimDevice sim(SimDevice::fastOptions(2, 60));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    StorePort(sim.port());
    TaMain window(clock);
    const QString missing = env.filePath(QStringLiteral("gone")) + QLatin1Char('/');
    window.edtPath->setText(missing);

    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    dialogs.run([&] { window.btnStart->click(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgError"));
    const QString info = dialogs.seen()[0].text(QStringLiteral("lblInfo"));
    EXPECT_TRUE(info.startsWith(QStringLiteral("The dump could not be saved.\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(missing + kDumpName + QStringLiteral(".bb0"))) << info.toStdString();
    EXPECT_EQ(window.mmoInfo->toPlainText(), QStringLiteral("Firmware version: 2.60"));
    // The failed write does not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A port path that names no file is reported as a line in mmoInfo, not as a dialog, and the folder
// stays empty.
TEST_F(AMainTest, APortThatCannotBeOpenedGetsOneLine) {
    const QString port = env.filePath(QStringLiteral("ttyGone"));
    StorePort(port);
    TaMain window(clock);
    ModalDialogs dialogs;
    dialogs.run([&] { window.btnStart->click(); });
    EXPECT_TRUE(dialogs.seen().isEmpty());
    EXPECT_EQ(window.mmoInfo->toPlainText(),
              QStringLiteral("No dump: the serial port %1 does not exist; check the cable and the "
                             "port name.")
                  .arg(port));
    EXPECT_TRUE(FilesIn(window.edtPath->text()).isEmpty());
}

// The window, its result lines and the port's problem in German; the files stay as they are.
TEST_F(AMainTest, InGermanTheWindowAndItsLinesSpeakGerman) {
    const LanguageScope german(QStringLiteral("de"));
    SimDevice sim(SimDevice::fastOptions(2, 60));
    ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
    StorePort(sim.port());
    TaMain window(clock);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KELP Dump - R 1.1.0"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Ordner:"));
    EXPECT_EQ(window.btnStart->text(), QStringLiteral("&Auslesen"));
    // The port dialog is built on its own only so its mnemonics can be checked in German along
    // with the window's. An empty joined list means that no mnemonic letter is used twice.
    const TFrmKELPReadSelPort ports;
    for (const QWidget* form : std::initializer_list<const QWidget*>{&window, &ports})
        EXPECT_EQ(DuplicateMnemonics(*form).join(QLatin1Char('\n')).toStdString(), "");

    const QString base = window.edtPath->text() + kDumpName;
    window.btnStart->click();
    // Only the labels change. "Profil:" is one letter shorter than "Profile:", so it takes one
    // more space and the paths stay in one column.
    EXPECT_EQ(window.mmoInfo->toPlainText(), QStringLiteral("Firmwareversion: 2.60\n"
                                                            "Bank0:   %1.bb0\n"
                                                            "Bank1:   %1.bb1\n"
                                                            "Bank2:   %1.bb2\n"
                                                            "Profil:  %1.bsp Größe: 65802 Byte")
                                                 .arg(base));
    EXPECT_EQ(FileBytes(base + QStringLiteral(".bsp")), Bytes(sim.device().memory().profile));

    const QString gone = env.filePath(QStringLiteral("ttyGone"));
    StorePort(gone);
    // A new window picks up the newly stored missing port; its problem line is in German as well.
    TaMain again(clock);
    again.btnStart->click();
    EXPECT_EQ(again.mmoInfo->toPlainText(),
              QStringLiteral("Nicht ausgelesen: den seriellen Port %1 gibt es nicht; prüfen Sie "
                             "das Kabel und den Portnamen.")
                  .arg(gone));
}

// Two port files added through KELP_EXTRA_PORTS join the port list, and the stored COM99 is not in
// that list, so the dialog preselects the first listed port. Cancel keeps COM99 on the label; OK
// takes the preselected port. The label still reads COM99 inside the second callback because the
// cancelled round changed nothing.
TEST_F(AMainTest, PortDialogSelectsTheFirstPortUntilTheUserConfirms) {
    const QByteArray extra = (env.filePath(QStringLiteral("kelp-a")) + QLatin1Char(':') +
                              env.filePath(QStringLiteral("kelp-b")))
                                 .toUtf8();
    const ScopedEnv ports("KELP_EXTRA_PORTS", extra);
    // value(0) gives an empty string if no port is listed at all.
    const QString first = AvailablePortNames().value(0);
    StorePort(QStringLiteral("COM99"));
    TaMain window(clock);

    for (const char* button : {"btnCancel", "btnOk"}) {
        ModalDialogs dialogs;
        dialogs.then([&](QWidget* dialog) {
            auto* select = qobject_cast<TFrmKELPReadSelPort*>(dialog);
            ASSERT_NE(select, nullptr);
            EXPECT_EQ(select->lbPort->currentItem()->text(), first);
            EXPECT_EQ(window.lblCOMPort->text(), QStringLiteral("COM99"));
            select->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        dialogs.run([&] { window.btnRefreshPort->click(); });
        EXPECT_EQ(dialogs.pending(), 0);
    }
    EXPECT_EQ(window.lblCOMPort->text(), first);
    EXPECT_EQ(window.Port(), first);
    // Only a dump stores the port.
    EXPECT_EQ(ReadConfigString(GetConfigFileName(), ConfigKey::Port), QStringLiteral("COM99"));
}

// The chosen folder gets a '/' appended. A rejected dialog leaves the path as it was.
TEST_F(AMainTest, FolderButtonTakesTheChosenFolderWithADelimiter) {
    const QString chosen = env.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    TaMain window(clock);
    ModalDialogs dialogs;
    dialogs.chooseFile(chosen);
    dialogs.run([&] { window.bthPathChange->click(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(window.edtPath->text(), chosen + QLatin1Char('/'));

    dialogs.reject();
    dialogs.run([&] { window.bthPathChange->click(); });
    EXPECT_EQ(window.edtPath->text(), chosen + QLatin1Char('/'));
}

// The about form is closed through its FormClick. Its title and version labels are compared with
// the program name and R 1.1.0.
TEST_F(AMainTest, AboutShowsTheProgramAndItsVersion) {
    TaMain window(clock);
    ModalDialogs dialogs;
    dialogs.then([](QWidget* dialog) { qobject_cast<TfrmAbout*>(dialog)->FormClick(); });
    dialogs.run([&] { window.btnAbout->click(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TfrmAbout"));
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblTitle")), QStringLiteral("KELP Dump"));
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblVersion")), QStringLiteral("R 1.1.0"));
}

} // namespace
