/*
 * Exercises KELPConfig's file commands: opening, saving and save-as of set files, importing and
 * exporting binary banks and sets, and loading and storing default values. Most tests trigger the
 * main window's menu actions and answer each modal dialog through a ModalDialogs script. They then
 * check the working and reference images, the caption, the status panels and the files on disk.
 * The fixture first points the settings and binaries paths at fresh folders in the temporary home.
 * The last tests run TFileCommands on a bare document, with no window, and count the refreshes it
 * requests.
 */
#include "kelpconfig/ui/filecommands.h"

#include "documenttesting.h"
#include "mainwindowtesting.h"

#include "sets/setfile.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// Main-window fixture whose settings and binaries paths point at their own folders under the
// temporary home.
class FileCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Each folder is created before its path is set. The paths are given with a trailing
        // slash, the form in which GetBinariesPath is later compared.
        ASSERT_TRUE(QDir().mkpath(settings));
        ASSERT_TRUE(SetSettingsPath(settings + QLatin1Char('/')));
        ASSERT_TRUE(QDir().mkpath(binaries));
        ASSERT_TRUE(SetBinariesPath(binaries + QLatin1Char('/')));
        // The window is created last, once both folders and paths are in place.
        window = Window();
    }

    // A set file in the settings folder whose gas 2 holds o2 % oxygen.
    QString SavedSet(const QString& name, int o2) {
        TKELP_2N image;
        image.ClearSettings();
        image.SetGasO2(2, false, o2);
        const QString file = settings + QLatin1Char('/') + name;
        // Saved with 260 as the version argument, whereas DocumentTest's SavedSet passes 250.
        SaveSetFileAs(image, file, 260, QStringLiteral("saved"), clock.now());
        return file;
    }

    void Open(const QString& file) {
        ModalDialogs dialogs;
        dialogs.chooseFile(file);
        dialogs.run([&] { window->mnuFileOpen->trigger(); });
        // Exactly one dialog, the file chooser, is expected; a second dialog would be an error
        // report.
        ASSERT_EQ(dialogs.seen().size(), 1);
    }

    // The save form: the proposed name is recorded, then name is typed and Save pressed.
    QString SaveAs(const QString& name) {
        QString proposed;
        ModalDialogs dialogs;
        dialogs.then([&](QWidget* form) {
            auto* edit = form->findChild<QLineEdit*>(QStringLiteral("edtFilename"));
            proposed = edit->text();
            edit->setText(name);
            form->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        });
        dialogs.run([&] { window->mnuFileSaveAs->trigger(); });
        // Returns the name proposed before typing, so the default proposal can be checked apart
        // from whatever name was entered.
        return proposed;
    }

    // Panels are indexed from 0, and the import test reads the Bank1 panel at index 1.
    QString PanelTextOf(int panel) const { return window->sbMainPanels[panel]->text(); }

    const QString settings = env.filePath(QStringLiteral("Settings"));
    const QString binaries = env.filePath(QStringLiteral("Binaries"));
    std::unique_ptr<TfrmMain> window;
};

// Saving an unchanged image leaves the file untouched, down to its modification time. After an
// edit, Save rewrites the file with a new update date taken from the moved clock and keeps the
// created date.
TEST_F(FileCommandsTest, SaveRewritesAnEditedSetAndNothingWhenTheBanksAreAsOpened) {
    const QString file = SavedSet(QStringLiteral("mine.kelp"), 32);
    Open(file);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - mine.kelp"));
    EXPECT_EQ(window->Document().WorkingImage().GetGasO2(2, false), 32);

    {
        // The modification time is set back to 2020 so that any rewrite, even one with identical
        // bytes, would show up in lastModified.
        QFile stamp(file);
        ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stamp.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                                      QFileDevice::FileModificationTime));
    }
    const QByteArray before = FileBytes(file);
    // Save is reached here through the tool button, and later through the menu item.
    window->spbSaveFile->click();
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(QFileInfo(file).lastModified().date(), QDate(2020, 1, 1));

    window->Document().WorkingImage().SetGasO2(2, false, 36);
    // Moving the clock makes the update date, 2024-04-01, differ from the created date,
    // 2024-03-05.
    clock.set(QDateTime(QDate(2024, 4, 1), QTime(9, 30, 0)));
    window->mnuFileSave->trigger();
    TKELP_2N saved;
    LoadSetFile(saved, file);
    EXPECT_EQ(saved.GetGasO2(2, false), 36);
    EXPECT_EQ(saved.GetUpdatedDate(), QDate(2024, 4, 1));
    EXPECT_EQ(saved.GetCreatedDate(), QDate(2024, 3, 5));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - mine.kelp"));
}

// An empty name becomes ".kelp", and a name ending in a period gets "kelp" appended. A name
// without a period, or one that already ends in KELP in any letter case, is written exactly as
// typed.
TEST_F(FileCommandsTest, SaveAsProposesTheDateNameAndCompletesTheEnteredName) {
    const struct {
        QString entered;
        QString written;
    } cases[] = {{QString(), QStringLiteral(".kelp")},
                 {QStringLiteral("settings."), QStringLiteral("settings.kelp")},
                 {QStringLiteral("Mykelp"), QStringLiteral("Mykelp")},
                 {QStringLiteral("a.KELP"), QStringLiteral("a.KELP")}};
    for (const auto& c : cases) {
        // The proposed date name is the same in every round, since the clock is not moved between
        // saves.
        EXPECT_EQ(SaveAs(c.entered), QStringLiteral("KELP2403051407"));
        const QString file = settings + QLatin1Char('/') + c.written;
        EXPECT_TRUE(QFileInfo(file).isFile()) << c.written.toStdString();
        // Each save adopts the written file as the image's file name, and the caption follows it.
        EXPECT_EQ(window->Document().WorkingImage().GetFileName(), file);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - ") + c.written);
    }
}

// A refused file changes nothing: images, caption and the remembered folder stay.
TEST_F(FileCommandsTest, AFileThatCannotBeOpenedIsReportedByNameAndChangesNothing) {
    const QString good = SavedSet(QStringLiteral("good.kelp"), 32);
    Open(good);
    // This unsaved edit makes the working image differ from the reference, so both are captured
    // separately to show that neither is touched.
    window->Document().WorkingImage().SetGasO2(3, false, 50);
    const QList<QByteArray> working = Banks(window->Document().WorkingImage());
    const QList<QByteArray> reference = Banks(window->Document().ReferenceImage());

    const QString other = env.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QByteArray goodBytes = FileBytes(good);
    const struct {
        QString name;
        QByteArray bytes;
    } bad[] = {{QStringLiteral("short.kelp"), goodBytes.left(300)},
               {QStringLiteral("v111.kelp"), QByteArray("\x6F\x00", 2) + goodBytes.mid(2)}};
    // The configuration file is snapshotted so the test can show that a refused open does not
    // store the other folder as the settings path.
    const QByteArray config = FileBytes(GetConfigFileName());
    for (const auto& c : bad) {
        const QString file = other + QLatin1Char('/') + c.name;
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        ModalDialogs dialogs;
        dialogs.chooseFile(file).press(QStringLiteral("btnOk"));
        dialogs.run([&] { window->mnuFileOpen->trigger(); });
        // Two dialogs are expected: the file chooser, then the error, whose text must name the
        // refused file.
        ASSERT_EQ(dialogs.seen().size(), 2);
        EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgError"));
        EXPECT_TRUE(dialogs.seen()[1].text(QStringLiteral("lblInfo")).contains(file))
            << dialogs.seen()[1].text(QStringLiteral("lblInfo")).toStdString();
        EXPECT_EQ(Banks(window->Document().WorkingImage()), working);
        EXPECT_EQ(Banks(window->Document().ReferenceImage()), reference);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - good.kelp"));
        EXPECT_EQ(FileBytes(GetConfigFileName()), config) << "the settings folder stays";
    }
}

TEST_F(FileCommandsTest, ImportsABinarySetThroughAnyMemberButBank2) {
    TKELP_2N source;
    source.ClearSettings();
    source.SetGasO2(4, false, 28);
    source.Profile().SetByte(300, 0x5A);
    for (const char* ext : {".bb0", ".bb1", ".bb2", ".bsp"}) {
        // ext[3] is the digit after ".bb", so ".bb1" maps to bank 1, while ".bsp" maps to 3 and
        // selects the profile.
        const int map = QByteArray(ext) == ".bsp" ? 3 : ext[3] - '0';
        const TKELP2NMap& bytes = map == 3 ? source.Profile() : source.Bank(map);
        QFile file(binaries + QStringLiteral("/SET") + QString::fromLatin1(ext));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each QFile closes when it goes out of scope at the end of its iteration, so every member
        // is fully written before any import.
        file.write(bytes.Data());
    }
    // A member named in upper case, as a set copied from another system may have; the others
    // are found under the lower-case extensions.
    ASSERT_TRUE(
        QFile::copy(binaries + QStringLiteral("/SET.bb1"), binaries + QStringLiteral("/SET.BB1")));
    for (const QString& member : {QStringLiteral("SET.bsp"), QStringLiteral("SET.BB1")}) {
        // Clearing first means the gas value and the profile byte can only have come from the
        // import.
        window->mnuEditClear->trigger();
        ModalDialogs dialogs;
        dialogs.chooseFile(binaries + QLatin1Char('/') + member);
        dialogs.run([&] { window->mnuImportBinarieSet->trigger(); });
        EXPECT_EQ(window->Document().WorkingImage().GetGasO2(4, false), 28) << member.toStdString();
        // The profile byte shows that the .bsp member was read even when a different member was
        // chosen.
        EXPECT_EQ(window->Document().ReferenceImage().Profile().GetByte(300), 0x5A);
        // The import makes the reference equal to the working image and gives the image no file
        // name.
        EXPECT_EQ(Banks(window->Document().ReferenceImage()),
                  Banks(window->Document().WorkingImage()));
        EXPECT_EQ(window->Document().WorkingImage().GetFileName(), QString());
    }

    window->mnuEditClear->trigger();
    ModalDialogs dialogs;
    // The refusal is a QMessageBox, so it is answered through its accept role rather than by a
    // button's name.
    dialogs.chooseFile(binaries + QStringLiteral("/SET.bb2"))
        .pressRole(QDialogButtonBox::AcceptRole);
    dialogs.run([&] { window->mnuImportBinarieSet->trigger(); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("QMessageBox"));
    EXPECT_TRUE(dialogs.seen()[1].contains(QStringLiteral("Open file not part of a set")));
    EXPECT_EQ(Banks(window->Document().WorkingImage()), ClearedBanks());
}

// A bank file shorter than a full bank is taken as it is: both images hold its 200 bytes and the
// status panel shows that length. The chosen file's folder also becomes the binaries path.
TEST_F(FileCommandsTest, ImportsOneBankWithItsLengthAndRemembersTheFolder) {
    const QString folder = env.filePath(QStringLiteral("dumps"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/short.bb1"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(200, '\x07'));
    file.close();
    ModalDialogs dialogs;
    dialogs.chooseFile(file.fileName()).press(QStringLiteral("btnOk"));
    dialogs.run([&] { window->mnuImportBinarieBank1->trigger(); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("Import binary EEProm Bank1"));
    // The pages cannot show the settings beyond the 200 bytes and say so.
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgError"));
    EXPECT_TRUE(
        dialogs.seen()[1].text(QStringLiteral("lblInfo")).contains(QStringLiteral("Bank1")));
    EXPECT_EQ(window->Document().WorkingImage().Bank1().Data(), QByteArray(200, '\x07'));
    EXPECT_EQ(window->Document().ReferenceImage().Bank1().Data(), QByteArray(200, '\x07'));
    // The panel reports the actual length, 200, where the start state shows 256.
    EXPECT_EQ(PanelTextOf(1), QStringLiteral("Bank1: 200byte  "));
    // The folder of the chosen file, with a trailing slash, replaces the binaries path set in
    // SetUp.
    EXPECT_EQ(GetBinariesPath(), folder + QLatin1Char('/'));
}

// Exports always append their own extensions. Choosing "all.bb0" for a set writes "all.bb0" plus
// each of the four member extensions, and a single bank 2 export to "one" writes "one.bb2".
TEST_F(FileCommandsTest, ExportsAppendTheirExtensionsEvenToANameThatHasOne) {
    ModalDialogs set;
    set.chooseFile(binaries + QStringLiteral("/all.bb0"));
    set.run([&] { window->mnuExportBinarieSet->trigger(); });
    ASSERT_EQ(set.seen().size(), 1);
    EXPECT_EQ(set.seen()[0].caption, QStringLiteral("Export binarie Set..."));
    EXPECT_EQ(FilesIn(binaries),
              QStringList({QStringLiteral("all.bb0.bb0"), QStringLiteral("all.bb0.bb1"),
                           QStringLiteral("all.bb0.bb2"), QStringLiteral("all.bb0.bsp")}));
    // The profile member holds 65802 bytes, the size the status panel shows for Status and Profile
    // at start.
    EXPECT_EQ(FileBytes(binaries + QStringLiteral("/all.bb0.bsp")).size(), 65802);

    ModalDialogs single;
    single.chooseFile(binaries + QStringLiteral("/one"));
    single.run([&] { window->mnuExportBinarieBank2->trigger(); });
    EXPECT_EQ(FileBytes(binaries + QStringLiteral("/one.bb2")),
              window->Document().WorkingImage().Bank2().Data());
}

// Only kelp2def.bb1 exists in the app data folder. Loading the defaults takes that bank into the
// working image, shows the no-default report and leaves the reference cleared.
TEST_F(FileCommandsTest, LoadDefaultWithOnlyBank1ReportsAndKeepsTheReference) {
    TKELP_2N defaults;
    defaults.ClearSettings();
    defaults.SetGasO2(5, false, 80);
    QFile bank1(window->Document().AppDataFolder() + QStringLiteral("kelp2def.bb1"));
    ASSERT_TRUE(bank1.open(QIODevice::WriteOnly));
    bank1.write(defaults.Bank1().Data());
    bank1.close();
    ModalDialogs dialogs;
    // The first OK confirms the load question, and the second closes the no-default report.
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    dialogs.run([&] { window->mnuFileLoadDefault->trigger(); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("Load default values?"));
    EXPECT_EQ(dialogs.seen()[1].caption, QStringLiteral("No default values"));
    EXPECT_EQ(
        dialogs.seen()[1].text(QStringLiteral("lblInfo")),
        QStringLiteral("No default values found!\nFirst save a configurationset as default."));
    EXPECT_EQ(window->Document().WorkingImage().Bank1().Data(), defaults.Bank1().Data());
    EXPECT_EQ(Banks(window->Document().ReferenceImage()), ClearedBanks());
}

// Set as Default asks once when no default exists. When one is already stored, it asks a second
// time, and cancelling either question writes nothing.
TEST_F(FileCommandsTest, SetAsDefaultAsksTwiceOverAnExistingDefaultAndCancelWritesNothing) {
    const QString bank0 = window->Document().AppDataFolder() + QStringLiteral("kelp2def.bb0");
    {
        ModalDialogs cancel;
        // Cancelling the only question leaves no kelp2def.bb0 behind.
        cancel.press(QStringLiteral("btnCancel"));
        cancel.run([&] { window->mnuFileSetDefault->trigger(); });
        EXPECT_FALSE(QFileInfo::exists(bank0));
    }
    {
        ModalDialogs first;
        first.press(QStringLiteral("btnOk"));
        first.run([&] { window->mnuFileSetDefault->trigger(); });
        EXPECT_EQ(first.seen().size(), 1) << "no default yet: one question";
        EXPECT_EQ(FileBytes(bank0), window->Document().WorkingImage().Bank0().Data());
    }
    // The image is changed before the second attempt; the cancelled overwrite must still leave the
    // earlier bytes.
    window->Document().WorkingImage().SetGasO2(1, false, 40);
    const QByteArray before = FileBytes(bank0);
    {
        ModalDialogs second;
        // OK answers the first question and Cancel answers the "default exists" one.
        second.press(QStringLiteral("btnOk")).press(QStringLiteral("btnCancel"));
        second.run([&] { window->mnuFileSetDefault->trigger(); });
        ASSERT_EQ(second.seen().size(), 2);
        EXPECT_EQ(second.seen()[1].caption, QStringLiteral("default exists"));
        EXPECT_EQ(FileBytes(bank0), before);
    }
    ModalDialogs overwrite;
    overwrite.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    // Confirming both questions rewrites bank 0 from the current working image.
    overwrite.run([&] { window->mnuFileSetDefault->trigger(); });
    EXPECT_EQ(FileBytes(bank0), window->Document().WorkingImage().Bank0().Data());
}

// The commands on a document alone: no window, no device.
class FileCommandsOnDocumentTest : public DocumentTest {
protected:
    // The commands run on the test's document alone, with nullptr as the second argument, matching
    // the fixture's "no device".
    TFileCommands commands{document, nullptr};
};

// A cancelled file dialog still raises one refresh and leaves the image cleared. A chosen file
// fills both images, sets the document's file name and makes the file's folder the settings path.
TEST_F(FileCommandsOnDocumentTest, OpenLoadsBothImagesAndTheFolderAndRefreshesAlsoWhenCancelled) {
    const QString file = SavedSet(QStringLiteral("mine.kelp"), 32);
    ModalDialogs cancel;
    cancel.reject();
    cancel.run([&] { commands.mnuFileOpenClick(); });
    EXPECT_EQ(ImageBanks(document.WorkingImage()), ClearedImageBanks());
    EXPECT_EQ(refreshes.size(), 1);

    ModalDialogs open;
    open.chooseFile(file);
    open.run([&] { commands.mnuFileOpenClick(); });
    ASSERT_EQ(open.seen().size(), 1);
    EXPECT_EQ(open.seen()[0].caption, QStringLiteral("Open KELP settings"));
    EXPECT_EQ(document.WorkingImage().GetGasO2(2, false), 32);
    EXPECT_EQ(ImageBanks(document.ReferenceImage()), ImageBanks(document.WorkingImage()));
    EXPECT_EQ(document.FileName(), file);
    // SavedSet wrote the file straight into the temporary home, so that folder, with a trailing
    // slash, becomes the settings path.
    EXPECT_EQ(GetSettingsPath(), env.path() + QLatin1Char('/'));
    // Each Open counts one refresh, whether it was cancelled or not: one for each of the two runs.
    EXPECT_EQ(refreshes.size(), 2);
}

// An edited image that came from no set file is saved under a name the user gives, stamped
// with the document's clock.
TEST_F(FileCommandsOnDocumentTest, SavingAnUntitledEditedImageAsksForItsNameFirst) {
    const QString folder = env.filePath(QStringLiteral("Settings"));
    // The path is set here without a trailing slash, yet the file still lands at
    // folder/first.kelp.
    ASSERT_TRUE(SetSettingsPath(folder));
    document.WorkingImage().SetGasO2(2, false, 36);
    ModalDialogs dialogs;
    dialogs.then([](QWidget* form) {
        form->findChild<QLineEdit*>(QStringLiteral("edtFilename"))
            ->setText(QStringLiteral("first.kelp"));
        form->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    });
    // With no file name yet, Save opens the save form, and that form is the only dialog seen.
    dialogs.run([&] { commands.mnuFileSaveClick(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    const QString file = folder + QStringLiteral("/first.kelp");
    EXPECT_EQ(document.FileName(), file);
    TKELP_2N saved;
    LoadSetFile(saved, file);
    EXPECT_EQ(saved.GetGasO2(2, false), 36);
    // The created date comes from the fixture's fixed clock, 5 March 2024.
    EXPECT_EQ(saved.GetCreatedDate(), QDate(2024, 3, 5));
    // Saving requests exactly one refresh.
    EXPECT_EQ(refreshes.size(), 1);
}

} // namespace
