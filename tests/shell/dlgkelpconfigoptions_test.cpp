/*
 * Checks the options dialog TdlgKELPConfigOptions against the shared configuration file. It covers
 * which definition-file languages and program languages the dialog offers and selects, what OK
 * writes, the proxy port's input rule, choosing a folder, Cancel leaving the file as it was, and
 * the error shown when the file cannot be written. OptionsDialogTest adds to TempEnvTest a
 * temporary folder of definition files, which is handed to each dialog. ModalDialogs runs code
 * that opens modal windows, records each window shown, and answers them with queued actions and
 * button presses.
 */
#include "shell/ui/dlgkelpconfigoptions.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/installation.h"
#include "shell/paths.h"
#include "shell/ui/modalresult.h"
#include "support/files.h"
#include "support/modaldialogs.h"
#include "support/tempenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class OptionsDialogTest : public TempEnvTest {
protected:
    // An empty file is enough, because the dialog goes only by the file names.
    void AddDefinitionFile(const QString& name) {
        QFile file(programs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    void WriteConfig(const QByteArray& content) {
        // The application data folder may be missing in a fresh environment, so it is created
        // before the file is opened.
        QDir().mkpath(GetAppDataFolder());
        QFile file(GetConfigFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QString Folder() const { return programs.path() + QLatin1Char('/'); }

    // Stands for the program's folder of shipped definition files and reaches every dialog through
    // Folder().
    QTemporaryDir programs;
};

TEST_F(OptionsDialogTest, OffersTheLanguagesOfTheDefinitionFilesAndSelectsTheStoredOne) {
    AddDefinitionFile(QStringLiteral("cf_en_250.cfg"));
    AddDefinitionFile(QStringLiteral("cf_en_260.cfg"));
    // The German file came with an update, into the user's definition folder.
    ASSERT_TRUE(WriteFileBytes(GetUserCFFolder() + QStringLiteral("cf_de_260.cfg"), {}));
    // Rows run in order on the same file. A stored language that has no file falls back to the
    // first entry, de, and OK then writes that choice back.
    const struct {
        QString stored;
        QString selected;
    } cases[] = {{QStringLiteral("de"), QStringLiteral("de")},
                 {QStringLiteral("en"), QStringLiteral("en")},
                 {QStringLiteral("fr"), QStringLiteral("de")}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::CFLang, c.stored));
        TdlgKELPConfigOptions dialog(Folder());
        // There are three files but only two entries: the languages of the program folder and of
        // the user's folder are merged, each listed once and sorted.
        ASSERT_EQ(dialog.cmbCFLanguage->count(), 2);
        EXPECT_EQ(dialog.cmbCFLanguage->itemText(0), QStringLiteral("de"));
        EXPECT_EQ(dialog.cmbCFLanguage->itemText(1), QStringLiteral("en"));
        EXPECT_EQ(dialog.cmbCFLanguage->currentText(), c.selected) << c.stored.toStdString();
        // Called without showing the dialog, it must still set the result and write the selected
        // language.
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), mrOk);
        EXPECT_EQ(ReadConfigString(GetConfigFileName(), ConfigKey::CFLang), c.selected);
    }
}

TEST_F(OptionsDialogTest, WithoutDefinitionFilesOnlyTheCurrentLanguageIsOffered) {
    ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::CFLang, QStringLiteral("fr")));
    TdlgKELPConfigOptions dialog(Folder());
    // Without any definition file, the list holds just the stored code, even though no file
    // supports it.
    ASSERT_EQ(dialog.cmbCFLanguage->count(), 1);
    EXPECT_EQ(dialog.cmbCFLanguage->currentText(), QStringLiteral("fr"));
}

// The windows' language is stored as a code; a code this version has no translation for (a
// newer version's) shows and works as Automatic.
TEST_F(OptionsDialogTest, ProgramLanguageOffersAutomaticAndTheBuiltInLanguages) {
    // The rows show the index order: 0 is Automatic (written as auto), 1 is English and 2 is
    // Deutsch. All rows share one file, in order.
    const struct {
        const char* stored;
        const char* shown;
        int choose;
        const char* written;
    } cases[] = {
        {nullptr, "Automatic", 2, "de"},
        {"de", "Deutsch", 1, "en"},
        {"en", "English", 0, "auto"},
        {"fr", "Automatic", -1, "auto"},
    };
    for (const auto& c : cases) {
        // The first row stores nothing and relies on the fresh file having no such key, while
        // later rows replace the previous row's value.
        if (c.stored) {
            ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::ProgramLanguage,
                                          QString::fromLatin1(c.stored)));
        }
        TdlgKELPConfigOptions dialog(Folder());
        ASSERT_EQ(dialog.cmbProgramLanguage->count(), 3);
        EXPECT_EQ(dialog.cmbProgramLanguage->currentText(), QString::fromLatin1(c.shown));
        // The label's buddy is the combo box, so the label's shortcut moves focus to it.
        EXPECT_EQ(dialog.lblProgramLanguage->buddy(), dialog.cmbProgramLanguage);
        if (c.choose >= 0)
            dialog.cmbProgramLanguage->setCurrentIndex(c.choose);
        dialog.btnOKClick();
        EXPECT_EQ(ReadConfigString(GetConfigFileName(), ConfigKey::ProgramLanguage),
                  QString::fromLatin1(c.written));
    }
}

// Everything round-trips through OK, and only the dialog's keys change: other sections,
// comments and the Windows line ends of the file stay byte for byte.
TEST_F(OptionsDialogTest, OkWritesEveryOptionAndKeepsTheRestOfTheFile) {
    WriteConfig("; shared by the family\r\n[KELP]\r\nPORT=/dev/ttyUSB0\r\n\r\n[Other]\r\nx=1\r\n");
    TdlgKELPConfigOptions dialog(Folder());
    EXPECT_EQ(dialog.edtProxyHost->text(), QString()) << "not the design-time text";
    EXPECT_EQ(dialog.edtProxyPort->text(), QString());
    EXPECT_FALSE(dialog.chkUseProxy->isChecked());
    EXPECT_TRUE(dialog.chkCFupdDiffNum->isChecked());
    EXPECT_TRUE(dialog.chkCFupdDiffFW->isChecked());
    // Passes if the field is disabled or read-only, since either keeps typing out.
    EXPECT_FALSE(dialog.edtSettingsPath->isEnabled() && !dialog.edtSettingsPath->isReadOnly())
        << "folders are chosen, not typed";

    dialog.chkUseProxy->setChecked(true);
    dialog.edtProxyHost->setText(QStringLiteral("proxy.example"));
    dialog.edtProxyPort->setText(QStringLiteral("3128"));
    // Only one of the two update flags is cleared, so reopening the dialog shows that they are
    // stored separately.
    dialog.chkCFupdDiffNum->setChecked(false);
    dialog.edtProfilesPath->setText(QStringLiteral("/data/dives/"));
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), mrOk);

    TdlgKELPConfigOptions again(Folder());
    EXPECT_TRUE(again.chkUseProxy->isChecked());
    EXPECT_EQ(again.edtProxyHost->text(), QStringLiteral("proxy.example"));
    EXPECT_EQ(again.edtProxyPort->text(), QStringLiteral("3128"));
    EXPECT_FALSE(again.chkCFupdDiffNum->isChecked());
    EXPECT_TRUE(again.chkCFupdDiffFW->isChecked());
    EXPECT_EQ(again.edtProfilesPath->text(), QStringLiteral("/data/dives/"));
    const QByteArray file = FileBytes(GetConfigFileName());
    // Only the start is compared: the original lines must stay first and unchanged, while the
    // dialog's own keys may follow them.
    EXPECT_TRUE(file.startsWith(
        "; shared by the family\r\n[KELP]\r\nPORT=/dev/ttyUSB0\r\n\r\n[Other]\r\nx=1\r\n"))
        << file.toStdString();
}

TEST_F(OptionsDialogTest, ThePortTakesOnlyANumberFrom1To65535) {
    TdlgKELPConfigOptions dialog(Folder());
    // The validator refuses each keystroke that would leave the range 1 to 65535. Typing 65536
    // therefore stops at 6553, a leading 0 is refused, and both a and the minus sign are dropped.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"8080", "8080"}, {"65535", "65535"}, {"65536", "6553"},
                 {"0", ""},        {"80a", "80"},      {"-1", "1"}};
    for (const auto& c : cases) {
        // Cleared for each row, because keyClicks adds to the current text.
        dialog.edtProxyPort->clear();
        QTest::keyClicks(dialog.edtProxyPort, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.edtProxyPort->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
}

TEST_F(OptionsDialogTest, AChosenFolderGetsAFinalDelimiterAndCancelKeepsTheOldOne) {
    const QString chosen = env.filePath(QStringLiteral("Binaries Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    TdlgKELPConfigOptions dialog(Folder());
    const QString before = dialog.edtBinariesPath->text();
    ModalDialogs cancel;
    // The folder chooser is cancelled first, and the field must keep its value.
    cancel.reject();
    cancel.run([&] { dialog.btnChangeBinDir->click(); });
    EXPECT_EQ(dialog.edtBinariesPath->text(), before);
    ModalDialogs choose;
    choose.chooseFile(chosen);
    choose.run([&] { dialog.btnChangeBinDir->click(); });
    // A final slash is added to the chosen folder.
    EXPECT_EQ(dialog.edtBinariesPath->text(), chosen + QLatin1Char('/'));
    dialog.btnOKClick();
    // After OK, the stored binaries path equals the shown one, slash included.
    EXPECT_EQ(GetBinariesPath(), chosen + QLatin1Char('/'));
}

TEST_F(OptionsDialogTest, CancelLeavesTheFileByteForByte) {
    AddDefinitionFile(QStringLiteral("cf_en_250.cfg"));
    AddDefinitionFile(QStringLiteral("cf_de_250.cfg"));
    WriteConfig("[KELPConfig]\nCFLANG=en\n[Update]\nUseProxy=0\n");
    const QByteArray before = FileBytes(GetConfigFileName());
    TdlgKELPConfigOptions dialog(Folder());
    ModalDialogs dialogs;
    // Runs once exec has shown the dialog: every option is changed, and then Cancel is pressed.
    dialogs.then([](QWidget* form) {
        auto* options = static_cast<TdlgKELPConfigOptions*>(form);
        options->cmbCFLanguage->setCurrentText(QStringLiteral("de"));
        options->chkUseProxy->setChecked(true);
        options->edtProxyHost->setText(QStringLiteral("h"));
        options->edtProxyPort->setText(QStringLiteral("1"));
        options->chkCFupdDiffNum->setChecked(false);
        options->chkCFupdDiffFW->setChecked(false);
        options->edtSettingsPath->setText(QStringLiteral("/x/"));
        options->btnCancel->click();
    });
    int result = -1;
    dialogs.run([&] { result = dialog.exec(); });
    EXPECT_EQ(result, mrCancel);
    // Cancel writes nothing, so the file still matches its earlier bytes exactly.
    EXPECT_EQ(FileBytes(GetConfigFileName()), before);
}

// Saying nothing when the file cannot be written would claim options as saved that were not.
TEST_F(OptionsDialogTest, AnUnwritableConfigurationFileIsReportedAndTheDialogStaysOpen) {
    // With a folder at the file's path, every write fails.
    ASSERT_TRUE(QDir().mkpath(GetConfigFileName())) << "a folder where the file should be";
    TdlgKELPConfigOptions dialog(Folder());
    bool stayedOpen = false;
    ModalDialogs dialogs;
    // Clicks OK while the dialog is shown. The failed write raises an error box, which the queued
    // press closes, and the options window must still be visible before Cancel ends it.
    dialogs.then([&](QWidget* form) {
        auto* options = static_cast<TdlgKELPConfigOptions*>(form);
        options->btnOK->click();
        stayedOpen = options->isVisible();
        options->btnCancel->click();
    });
    // btnOk is the error box's button, not the options form's btnOK.
    dialogs.press(QStringLiteral("btnOk"));
    int result = -1;
    dialogs.run([&] { result = dialog.exec(); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, mrCancel);
    // The options window is the first dialog seen, and the error box is the second.
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgError"));
    EXPECT_TRUE(dialogs.seen()[1].text(QStringLiteral("lblInfo")).contains(GetConfigFileName()));
}

} // namespace
