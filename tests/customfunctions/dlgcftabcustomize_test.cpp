/*
 * Drives TdlgCFTabCustomize through its widgets and checks the list contents, the Modified flag
 * and the layout files written to disk. The fixture puts the 2.21 definitions in a program folder
 * and the 2.50 definitions in the user definition folder. It can also write layout files named
 * cf_<version>.cfg into a layout folder before the dialog opens. ModalDialogs catches each modal
 * dialog the code under test opens, whether the tab name dialog, the save question or the error
 * box, and answers it by pressing a named button or running an action, recording what it saw.
 * Tests that save then reread the layout with a fresh TCFList to check what reached disk.
 */
#include "customfunctions/ui/dlgcftabcustomize.h"

#include "customfunctions/cflist.h"
#include "shell/installation.h"
#include "shell/ui/modalresult.h"
#include "support/files.h"
#include "support/modaldialogs.h"
#include "support/tempenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two tabs; function 2 stands on both.
const char* const TwoTabs = R"([CF_GUI]
CF_NUMBEROFTABS=2
[CFTAB1]
Title=Dive
NumberOfCF=3
CFNO1=0
CFNO2=1
CFNO3=2
[CFTAB2]
Title=Shared
NumberOfCF=2
CFNO1=2
CFNO2=3
)";

// A single tab "Old" holding only function 5, used as the 2.21 layout so it is plain which
// version's layout is shown.
const char* const OneTab = R"([CF_GUI]
CF_NUMBEROFTABS=1
[CFTAB1]
Title=Old
NumberOfCF=1
CFNO1=5
)";

// Returns the texts of the list's rows in display order.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Returns the tab titles from the data model rather than from the widgets, so both can be
// compared.
QStringList Tabs(const TCFList& list) {
    QStringList titles;
    for (int t = 0; t < list.TabCount(); ++t)
        titles << list.Tab(t).Title();
    return titles;
}

// The row of the list whose text starts with prefix ("CF005"); -1 when none.
int RowOf(const QListWidget* list, const char* prefix) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(QLatin1String(prefix)))
            return i;
    }
    return -1;
}

// The ASSERT ends only this helper on failure; the failure is still recorded, but the calling test
// continues.
void Select(QListWidget* list, const char* prefix) {
    const int row = RowOf(list, prefix);
    ASSERT_GE(row, 0) << prefix;
    list->setCurrentRow(row);
}

// What the tab name dialog showed, and the name the test types into it.
struct TabDialogSeen {
    QString caption;
    QString name;
    bool editable = true;
};

// The returned action captures seen by reference, so seen must outlive the run, while typed and
// button are copied. It records the caption, the offered name and whether the field was enabled
// before typing, types only into an enabled field, and then presses the button, btnOk by default.
ModalDialogs::Action AnswerTabDialog(TabDialogSeen& seen, const QString& typed,
                                     const char* button = "btnOk") {
    return [&seen, typed, button](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edtTabName"));
        ASSERT_NE(edit, nullptr);
        seen = {dialog->windowTitle(), edit->text(), edit->isEnabled()};
        if (edit->isEnabled())
            edit->setText(typed);
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
}

// The English definitions of 2.21 beside the program and of 2.50 in the user's definition
// folder (as an update puts it there), and an application data folder for the layouts.
class DlgCFTabCustomizeTest : public TempEnvTest {
protected:
    // Each folder is created before copying because QFile::copy does not create missing
    // directories. The 2.21 file goes beside the program and the 2.50 file into the user
    // definition folder, so the dialog must list files from both places.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        ASSERT_TRUE(QDir().mkpath(layoutFolder()));
        const QDir demo(QStringLiteral(KELP_SOURCE_DIR "/data/cf"));
        ASSERT_TRUE(QDir().mkpath(GetUserCFFolder()));
        ASSERT_TRUE(QFile::copy(demo.filePath(QStringLiteral("cf_en_221.cfg")),
                                programFolder() + QStringLiteral("/cf_en_221.cfg")));
        ASSERT_TRUE(QFile::copy(demo.filePath(QStringLiteral("cf_en_250.cfg")),
                                GetUserCFFolder() + QStringLiteral("cf_en_250.cfg")));
    }

    QString programFolder() const { return env.filePath(QStringLiteral("program")); }
    QString layoutFolder() const { return env.filePath(QStringLiteral("layouts")); }
    QString layoutFile(int version) const {
        return layoutFolder() + QStringLiteral("/cf_%1.cfg").arg(version);
    }

    // The QFile closes when it leaves scope, so the text is on disk before a dialog created
    // afterwards reads it.
    void WriteLayout(int version, const char* text) {
        QFile file(layoutFile(version));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Replacing the pointer destroys any earlier dialog, so each loop case gets a fresh dialog
    // that rereads the files on disk. The language selects which definition files are offered.
    TdlgCFTabCustomize& Dialog(const QString& language = QStringLiteral("en")) {
        dialog = std::make_unique<TdlgCFTabCustomize>(programFolder(), layoutFolder(), language);
        dialog->show();
        return *dialog;
    }

    // Runs a click that asks the save question and answers it with button.
    SeenDialog ClickAndAnswer(QPushButton* clicked, const char* button) {
        ModalDialogs dialogs;
        dialogs.press(QString::fromLatin1(button));
        dialogs.run([&] { clicked->click(); });
        // value(0) returns a default SeenDialog when nothing was seen, so a missing question fails
        // the expectation instead of crashing.
        EXPECT_EQ(dialogs.seen().size(), 1);
        return dialogs.seen().value(0);
    }

    // The fixture owns the dialog so that the references tests hold stay valid until teardown.
    std::unique_ptr<TdlgCFTabCustomize> dialog;
};

// With no layout files, the newest definition file is chosen and its default layout is shown.
TEST_F(DlgCFTabCustomizeTest, OpensOnTheNewestFileWithTheDefaultLayout) {
    TdlgCFTabCustomize& d = Dialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Customize Custom-Functions tabs"));
    ASSERT_EQ(d.cmbAllCFFiles->count(), 2);
    EXPECT_EQ(d.cmbAllCFFiles->itemText(0), QStringLiteral("cf_en_221.cfg"));
    EXPECT_EQ(d.cmbAllCFFiles->currentText(), QStringLiteral("cf_en_250.cfg"));
    EXPECT_EQ(d.SelectedVersion(), 250);
    EXPECT_EQ(d.CFList().Version(), 250);
    EXPECT_EQ(d.focusWidget(), d.cmbAllCFFiles);

    EXPECT_EQ(Items(d.lbAllTabs), QStringList({QStringLiteral("Custom Functions I"),
                                               QStringLiteral("Custom Functions II")}));
    EXPECT_EQ(d.lbAllTabs->currentRow(), 0);
    const QStringList onTab = Items(d.lbCFTab);
    // The default layout splits the 64 functions of 2.50 into two tabs of 32.
    ASSERT_EQ(onTab.size(), 32);
    EXPECT_EQ(onTab.first(), QStringLiteral("CF000 Dive start depth"));
    // All 64 functions stand on the two tabs: nothing to add.
    EXPECT_EQ(d.lbCFAll->count(), 0);
    // With nothing left to add, the left list and the Add button are disabled, while "show all"
    // stays usable.
    EXPECT_FALSE(d.lbCFAll->isEnabled());
    EXPECT_FALSE(d.btnCFAdd->isEnabled());
    EXPECT_TRUE(d.chkShowAll->isEnabled());
    for (QPushButton* button :
         {d.btnTabAdd, d.btnTabRename, d.btnTabRemove, d.btnTabUp, d.btnTabDown, d.btnCFRemove})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(d.Modified());
}

// Both versions have a saved layout, and the one opened must be the TwoTabs layout of 2.50, not
// OneTab.
TEST_F(DlgCFTabCustomizeTest, OpensWithTheSavedLayoutOfTheVersion) {
    WriteLayout(221, OneTab);
    WriteLayout(250, TwoTabs);
    TdlgCFTabCustomize& d = Dialog();
    EXPECT_EQ(Items(d.lbAllTabs), QStringList({QStringLiteral("Dive"), QStringLiteral("Shared")}));
    EXPECT_EQ(Items(d.lbCFTab), QStringList({QStringLiteral("CF000 Dive start depth"),
                                             QStringLiteral("CF001 Dive end depth"),
                                             QStringLiteral("CF002 Sleep delay at the surface")}));
    // The left list holds the 60 functions on no tab, in number order.
    ASSERT_EQ(d.lbCFAll->count(), 60);
    // Functions 0 to 3 sit on tabs, so the left list starts at CF004 and holds 64 − 4 = 60
    // entries.
    EXPECT_EQ(d.lbCFAll->item(0)->text(), QStringLiteral("CF004 Log sample interval"));
    EXPECT_EQ(d.lbCFAll->currentRow(), 0);
}

TEST_F(DlgCFTabCustomizeTest, AFunctionLeavesTheLeftListOnATabAndReturnsWhenOnNone) {
    WriteLayout(250, TwoTabs);
    TdlgCFTabCustomize& d = Dialog();
    Select(d.lbCFAll, "CF005");
    d.btnCFAdd->click();
    EXPECT_EQ(Items(d.lbCFTab).last(), QStringLiteral("CF005 Ascent speed: first warning"));
    EXPECT_EQ(RowOf(d.lbCFAll, "CF005"), -1);
    // The selection stays at its row, now on the next function.
    EXPECT_TRUE(d.lbCFAll->currentItem()->text().startsWith(QLatin1String("CF006")));
    EXPECT_TRUE(d.Modified());

    Select(d.lbCFTab, "CF005");
    d.btnCFRemove->click();
    EXPECT_EQ(RowOf(d.lbCFTab, "CF005"), -1);
    // CF005 returns to row 1 because the left list is kept in number order and CF004 precedes it.
    EXPECT_EQ(RowOf(d.lbCFAll, "CF005"), 1);

    // Function 2 stands on both tabs: it returns only when it left the second one too.
    Select(d.lbCFTab, "CF002");
    d.btnCFRemove->click();
    EXPECT_EQ(RowOf(d.lbCFAll, "CF002"), -1);
    d.lbAllTabs->setCurrentRow(1);
    EXPECT_EQ(Items(d.lbCFTab).first(), QStringLiteral("CF002 Sleep delay at the surface"));
    Select(d.lbCFTab, "CF002");
    d.btnCFRemove->click();
    // Only after its second removal does CF002 appear, at row 0, ahead of CF004; the second tab
    // then keeps only function 3.
    EXPECT_EQ(RowOf(d.lbCFAll, "CF002"), 0);
    EXPECT_EQ(d.CFList().Tab(1).CFNumbers(), QList<int>({3}));
}

TEST_F(DlgCFTabCustomizeTest, ShowAllListsEveryFunctionAndAddsNoneTwice) {
    WriteLayout(250, TwoTabs);
    TdlgCFTabCustomize& d = Dialog();
    d.lbAllTabs->setCurrentRow(1);
    d.chkShowAll->setChecked(true);
    // With "show all" on, the left list shows all 64 functions, including those already on a tab.
    ASSERT_EQ(d.lbCFAll->count(), 64);

    // Function 0 is on the first tab already.
    Select(d.lbCFAll, "CF000");
    d.btnCFAdd->click();
    EXPECT_EQ(d.CFList().Tab(1).CFNumbers(), QList<int>({2, 3}));
    // Adding a function that already stands on another tab changes nothing, so Modified stays
    // false.
    EXPECT_FALSE(d.Modified());

    // The full list is numbered like the entries, not like the unassigned ones.
    Select(d.lbCFAll, "CF010");
    d.btnCFAdd->click();
    EXPECT_EQ(d.CFList().Tab(1).CFNumbers(), QList<int>({2, 3, 10}));
    EXPECT_EQ(d.lbCFAll->count(), 64);
    EXPECT_TRUE(d.Modified());

    d.chkShowAll->setChecked(false);
    // The five functions now on tabs (0, 1, 2, 3 and 10) are hidden again, leaving 64 − 5 = 59.
    EXPECT_EQ(d.lbCFAll->count(), 59);
}

TEST_F(DlgCFTabCustomizeTest, MovesFollowTheMovedItemAndMarkTheLayoutEvenAtTheEnds) {
    WriteLayout(250, TwoTabs);
    const struct {
        const char* name;
        // A pointer to member lets each case name which button of the freshly built dialog to
        // click.
        QPushButton* TdlgCFTabCustomize::*button;
        int tab;
        int function; // row in lbCFTab, -1 for a tab move
        QStringList tabs;
        QList<int> firstTab;
        int selected; // the row selected afterwards in the list that moved
    } cases[] = {
        {"first tab up", &TdlgCFTabCustomize::btnTabUp, 0, -1, {"Dive", "Shared"}, {0, 1, 2}, 0},
        {"first tab down", &TdlgCFTabCustomize::btnTabDown, 0, -1, {"Shared", "Dive"}, {2, 3}, 1},
        {"last function down",
         &TdlgCFTabCustomize::btnCFDown,
         0,
         2,
         {"Dive", "Shared"},
         {0, 1, 2},
         2},
        {"last function up", &TdlgCFTabCustomize::btnCFUp, 0, 2, {"Dive", "Shared"}, {0, 2, 1}, 1},
    };
    // The cases cover both ends of each list. Moving the first tab up or the last function down
    // leaves the order unchanged, yet still sets Modified. Moving the first tab down swaps the
    // tabs, and moving function row 2 up gives 0, 2, 1; in both cases the selection follows the
    // moved item.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is saved between cases, so each new dialog starts again from the TwoTabs file.
        TdlgCFTabCustomize& d = Dialog();
        d.lbAllTabs->setCurrentRow(c.tab);
        if (c.function >= 0)
            d.lbCFTab->setCurrentRow(c.function);
        (d.*c.button)->click();
        EXPECT_EQ(Tabs(d.CFList()), c.tabs);
        EXPECT_EQ(d.CFList().Tab(0).CFNumbers(), c.firstTab);
        EXPECT_EQ((c.function >= 0 ? d.lbCFTab : d.lbAllTabs)->currentRow(), c.selected);
        EXPECT_TRUE(d.Modified());
    }
}

TEST_F(DlgCFTabCustomizeTest, DeletingATabReturnsOnlyFunctionsNoOtherTabHolds) {
    WriteLayout(250, TwoTabs);
    TdlgCFTabCustomize& d = Dialog();
    TabDialogSeen seen;
    ModalDialogs dialogs;
    // Two answers are queued: the first removal meets Cancel and changes nothing, and the second
    // meets OK and deletes the tab.
    dialogs.then(AnswerTabDialog(seen, QString(), "btnCancel"))
        .then(AnswerTabDialog(seen, QString()));
    dialogs.run([&] { d.btnTabRemove->click(); });
    EXPECT_EQ(Tabs(d.CFList()).size(), 2);
    EXPECT_FALSE(d.Modified());

    dialogs.run([&] { d.btnTabRemove->click(); });
    EXPECT_EQ(seen.caption, QStringLiteral("Delete tabulator"));
    EXPECT_EQ(seen.name, QStringLiteral("Dive"));
    // The delete confirmation shows the tab's name read-only, so the typed text is never entered.
    EXPECT_FALSE(seen.editable);
    EXPECT_EQ(Items(d.lbAllTabs), QStringList({QStringLiteral("Shared")}));
    EXPECT_EQ(RowOf(d.lbCFAll, "CF000"), 0);
    EXPECT_EQ(RowOf(d.lbCFAll, "CF001"), 1);
    // Functions 0 and 1 were only on "Dive" and return to the left list; function 2 also stands on
    // "Shared" and stays off it.
    EXPECT_EQ(RowOf(d.lbCFAll, "CF002"), -1);
    EXPECT_TRUE(d.Modified());
}

TEST_F(DlgCFTabCustomizeTest, AddAndRenameNeedANameAndRenameTrimsIt) {
    WriteLayout(250, TwoTabs);
    TdlgCFTabCustomize& d = Dialog();
    const struct {
        QPushButton* TdlgCFTabCustomize::*button;
        const char* typed;
        const char* caption;
        const char* offered; // the name the dialog showed
        QStringList tabs;
    } cases[] = {
        {&TdlgCFTabCustomize::btnTabAdd, "", "Add a new tabulator", "", {"Dive", "Shared"}},
        {&TdlgCFTabCustomize::btnTabAdd, "   ", "Add a new tabulator", "", {"Dive", "Shared"}},
        {&TdlgCFTabCustomize::btnTabRename, "", "Rename tabulator", "Dive", {"Dive", "Shared"}},
        {&TdlgCFTabCustomize::btnTabRename, " ", "Rename tabulator", "Dive", {"Dive", "Shared"}},
        {&TdlgCFTabCustomize::btnTabRename,
         "  Deco  ",
         "Rename tabulator",
         "Dive",
         {"Deco", "Shared"}},
        {&TdlgCFTabCustomize::btnTabAdd,
         "Gases",
         "Add a new tabulator",
         "",
         {"Deco", "Shared", "Gases"}},
    };
    // The cases run in order on one dialog, and saving after each keeps Modified false at the
    // start of the next. A case counts as a change only when its expected titles differ from the
    // current ones, so empty or blank names leave everything untouched and "  Deco  " is stored
    // trimmed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool changes = Tabs(d.CFList()) != c.tabs;
        ASSERT_EQ(d.Modified(), false);
        TabDialogSeen seen;
        ModalDialogs dialogs;
        dialogs.then(AnswerTabDialog(seen, QString::fromLatin1(c.typed)));
        dialogs.run([&] { (d.*c.button)->click(); });
        EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(seen.name, QString::fromLatin1(c.offered));
        EXPECT_EQ(Tabs(d.CFList()), c.tabs);
        EXPECT_EQ(Items(d.lbAllTabs), c.tabs);
        EXPECT_EQ(d.Modified(), changes);
        d.btnSave->click();
    }
    // The new tab is numbered after the others and starts empty.
    EXPECT_EQ(d.CFList().Tab(2).Number(), 3);
    EXPECT_EQ(d.CFList().Tab(2).Count(), 0);
}

TEST_F(DlgCFTabCustomizeTest, ExitWithUnsavedChangesAsksFirst) {
    const struct {
        const char* answer;
        bool staysOpen;
        bool saved;
    } cases[] = {{"btnYes", true, true}, {"btnNo", false, false}, {"btnCancel", true, false}};
    // Each case rewrites the layout and opens a new dialog, then moves a tab so there is something
    // to save. Yes saves and keeps the dialog open, No closes without writing, and Cancel keeps it
    // open and unsaved.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        WriteLayout(250, TwoTabs);
        const QByteArray before = FileBytes(layoutFile(250));
        TdlgCFTabCustomize& d = Dialog();
        d.btnTabDown->click();
        const SeenDialog asked = ClickAndAnswer(d.btnClose, c.answer);
        EXPECT_EQ(asked.className, QStringLiteral("TDlgAskSave"));
        EXPECT_EQ(asked.text(QStringLiteral("lblQuestion")),
                  QStringLiteral("Custon functions for version 250 changed."));
        EXPECT_EQ(d.isVisible(), c.staysOpen);
        EXPECT_EQ(d.Modified(), !c.saved);
        EXPECT_EQ(FileBytes(layoutFile(250)) != before, c.saved);
        if (c.saved) {
            // The saved order is read back from disk through a separate TCFList, not taken from
            // the dialog.
            EXPECT_EQ(Tabs(TCFList(CFSearchPath(programFolder()), 0, QStringLiteral("en"), 250,
                                   layoutFolder())),
                      QStringList({QStringLiteral("Shared"), QStringLiteral("Dive")}));
            // Nothing left to save: Exit (here through Escape) closes without asking.
            ModalDialogs none;
            none.run([&] { QTest::keyClick(&d, Qt::Key_Escape); });
            EXPECT_TRUE(none.seen().isEmpty());
            EXPECT_FALSE(d.isVisible());
            // Escape closes the dialog without asking and leaves mrCancel as its result.
            EXPECT_EQ(d.result(), mrCancel);
        }
    }
}

TEST_F(DlgCFTabCustomizeTest, AFailedSaveShowsTheErrorAndKeepsTheChanges) {
    // The layout folder is a file, so no layout can be written below it.
    QFile blocker(layoutFolder() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The blocker file is passed as the layout folder, so writing cf_250.cfg below it must fail.
    dialog = std::make_unique<TdlgCFTabCustomize>(programFolder(), blocker.fileName(),
                                                  QStringLiteral("en"));
    TdlgCFTabCustomize& d = *dialog;
    d.show();
    d.btnTabDown->click();

    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    dialogs.run([&] { d.btnSave->click(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgError"));
    EXPECT_TRUE(dialogs.seen()[0].contains(QStringLiteral("cf_250.cfg")));
    EXPECT_TRUE(d.Modified());

    // Exit, Yes: the error again, and the dialog stays open with its changes.
    ModalDialogs again;
    // The two presses answer in order: Yes to the save question, then OK to the error that saving
    // raises again.
    again.press(QStringLiteral("btnYes")).press(QStringLiteral("btnOk"));
    again.run([&] { d.btnClose->click(); });
    EXPECT_EQ(again.seen().size(), 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Modified());
}

TEST_F(DlgCFTabCustomizeTest, PickingAnotherFileAsksAboutTheChangesOfTheShownOne) {
    WriteLayout(221, OneTab);
    WriteLayout(250, TwoTabs);
    const QByteArray before = FileBytes(layoutFile(250));
    TdlgCFTabCustomize& d = Dialog();
    d.btnTabDown->click();
    const QStringList changed = {QStringLiteral("Shared"), QStringLiteral("Dive")};

    // Cancel: back on the file with the changes kept.
    {
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnCancel"));
        // Index 0 is cf_en_221.cfg, so choosing it leaves the changed 2.50 layout and triggers the
        // question.
        dialogs.run([&] { d.cmbAllCFFiles->setCurrentIndex(0); });
        ASSERT_EQ(dialogs.seen().size(), 1);
        EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblQuestion")),
                  QStringLiteral("Custon functions for version 250 changed."));
    }
    EXPECT_EQ(d.cmbAllCFFiles->currentText(), QStringLiteral("cf_en_250.cfg"));
    EXPECT_EQ(Items(d.lbAllTabs), changed);
    EXPECT_TRUE(d.Modified());

    // No: the other file's layout, the changes dropped and nothing written.
    {
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnNo"));
        dialogs.run([&] { d.cmbAllCFFiles->setCurrentIndex(0); });
    }
    EXPECT_EQ(d.SelectedVersion(), 221);
    EXPECT_EQ(Items(d.lbAllTabs), QStringList({QStringLiteral("Old")}));
    EXPECT_FALSE(d.Modified());
    // Answering No discards the change without touching the 2.50 layout file.
    EXPECT_EQ(FileBytes(layoutFile(250)), before);

    // Without changes no question; Yes saves the shown version before the other is read.
    d.cmbAllCFFiles->setCurrentIndex(1);
    EXPECT_EQ(Items(d.lbAllTabs), QStringList({QStringLiteral("Dive"), QStringLiteral("Shared")}));
    d.btnTabDown->click();
    {
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnYes"));
        dialogs.run([&] { d.cmbAllCFFiles->setCurrentIndex(0); });
    }
    EXPECT_EQ(d.SelectedVersion(), 221);
    EXPECT_FALSE(d.Modified());
    // The swapped order read back from disk shows that Yes saved 2.50 before switching to 2.21.
    EXPECT_EQ(
        Tabs(TCFList(CFSearchPath(programFolder()), 0, QStringLiteral("en"), 250, layoutFolder())),
        changed);
}

TEST_F(DlgCFTabCustomizeTest, WithoutDefinitionFilesOfTheLanguageEverythingStaysEmpty) {
    // A layout exists for version 190, but no German definition files exist, so nothing is loaded.
    WriteLayout(190, TwoTabs);
    TdlgCFTabCustomize& d = Dialog(QStringLiteral("de"));
    EXPECT_EQ(d.cmbAllCFFiles->count(), 0);
    // With no file chosen, the selected version reads 999.
    EXPECT_EQ(d.SelectedVersion(), 999);
    EXPECT_EQ(d.CFList().EntryCount(), 0);
    for (const QListWidget* list : {d.lbAllTabs, d.lbCFAll, d.lbCFTab})
        EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
    for (QWidget* control :
         {static_cast<QWidget*>(d.btnTabAdd), static_cast<QWidget*>(d.btnTabRename),
          static_cast<QWidget*>(d.btnTabRemove), static_cast<QWidget*>(d.btnTabUp),
          static_cast<QWidget*>(d.btnTabDown), static_cast<QWidget*>(d.chkShowAll),
          static_cast<QWidget*>(d.btnCFAdd), static_cast<QWidget*>(d.btnCFRemove),
          static_cast<QWidget*>(d.btnCFUp), static_cast<QWidget*>(d.btnCFDown)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // The handlers called anyway (a shortcut, a double click) do nothing and ask nothing.
    ModalDialogs none;
    // The handlers are called directly, bypassing the disabled buttons.
    none.run([&] {
        d.btnTabAddClick();
        d.btnTabRenameClick();
        d.btnTabRemoveClick();
        d.btnTabUpClick();
        d.btnTabDownClick();
        d.btnCFAddClick();
        d.btnCFRemoveClick();
        d.btnCFUpClick();
        d.btnCFDownClick();
        d.btnSaveClick();
    });
    EXPECT_TRUE(none.seen().isEmpty());
    EXPECT_FALSE(d.Modified());
    // The version 190 layout must still match the bytes written at the start, so saving wrote
    // nothing.
    EXPECT_EQ(FileBytes(layoutFile(190)), QByteArray(TwoTabs));
}

} // namespace
