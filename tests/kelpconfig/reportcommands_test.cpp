/*
 * Drives the report commands (lists, dumps, differences and comparisons) through the main window's
 * menu actions, and also directly on a bare document with no window. ShownReport runs one command
 * under a ModalDialogs script. When a path is given it first answers a file dialog with it, then
 * copies the list window's text and closes that window. The dialogs seen go back to the caller, so
 * each test can check captions and order. The document tests also count the document's refreshes,
 * to tell apart commands that redraw from those that only show.
 */
#include "kelpconfig/ui/reportcommands.h"

#include "documenttesting.h"
#include "mainwindowtesting.h"

#include "customfunctions/cflist.h"
#include "sets/setfile.h"
#include "support/files.h"

#include <QAction>
#include <QPlainTextEdit>

#include <functional>

namespace {

// The lines of the list window that run opens, after the set file chosen (none: no file is
// asked for); the dialogs it opened go to seen.
QStringList ShownReport(const std::function<void()>& run, const QString& chosen,
                        QList<SeenDialog>& seen) {
    QStringList shown;
    ModalDialogs dialogs;
    // An empty path queues no file answer, so the first dialog the handler gets is taken as the
    // list window.
    if (!chosen.isEmpty())
        dialogs.chooseFile(chosen);
    // The list window is modal, so it must be read and closed inside the handler for run to
    // return; shown stays empty if no list window appears.
    dialogs.then([&](QWidget* list) {
        shown = list->findChild<QPlainTextEdit*>(QStringLiteral("mmo"))
                    ->toPlainText()
                    .split(QLatin1Char('\n'));
        list->close();
    });
    dialogs.run(run);
    // Copied after run, while the local helper still holds the record.
    seen = dialogs.seen();
    return shown;
}

class ReportCommandsTest : public MainWindowTest {};

// The commands on a document alone: no window, no device.
class ReportCommandsOnDocumentTest : public DocumentTest {
protected:
    // With a null second argument the commands run on the document alone.
    TReportCommands commands{document, nullptr};
    QList<SeenDialog> seen;
};

// Each report opens its window with its caption and the lines of its builder; a comparison
// first asks for the set file under its own title.
TEST_F(ReportCommandsTest, EachReportShowsItsCaptionAndLines) {
    const auto window = Window();
    // Gives the working image an edit that the cleared set file saved below does not have.
    window->Document().WorkingImage().SetGasO2(3, false, 32);
    const QString set = env.filePath(QStringLiteral("other.kelp"));
    TKELP_2N other;
    other.ClearSettings();
    SaveSetFileAs(other, set, 260, QStringLiteral("other"), clock.now());

    // One row per command: its menu action, the expected file-dialog title, the list caption, an
    // exact line count and the expected first line; the empty or -1 entries switch a check off.
    const struct {
        QAction* action;
        QString openTitle; // empty: no file is asked for
        QString caption;
        int lines; // -1: not counted
        QString firstLine;
    } cases[] = {
        {window->mnuEditList, {}, QStringLiteral("List"), -1, QStringLiteral("Parameter list")},
        {window->mnuEditListTechnical,
         {},
         QStringLiteral("Technical List"),
         -1,
         QStringLiteral("Technical parameter list")},
        {window->mnuEditListDumpSettings,
         {},
         QStringLiteral("Dump Settings"),
         3 * 27,
         QStringLiteral("EEPROM Bank0")},
        {window->mnuEditListDumpProfile,
         {},
         QStringLiteral("Dump Profile"),
         6582,
         QStringLiteral("Status and Profile")},
        {window->mnuEditDifference,
         QStringLiteral("Open settings file for difference check"),
         QStringLiteral("Diff settings"),
         -1,
         {}},
        {window->mnuEditCompare,
         QStringLiteral("Open settings file for compare"),
         QStringLiteral("Compare settings"),
         -1,
         {}},
        {window->mnuEditDumpDifference, QStringLiteral("Open settings file for dump diff"),
         QStringLiteral("Dump diff settings"), -1, QStringLiteral("EEPROM Bank0")},
        {window->mnuEditDumpCompare, QStringLiteral("Open settings file for dump compare"),
         QStringLiteral("Dump compare settings"), 3 * 257 + 1, QStringLiteral("EEPROM Bank0")},
    };
    for (const auto& c : cases) {
        QList<SeenDialog> seen;
        // The set file is handed over only to the commands that ask for one.
        const QStringList shown = ShownReport([&] { c.action->trigger(); },
                                              c.openTitle.isEmpty() ? QString() : set, seen);
        // One dialog (the list) for plain reports, or two (the file dialog, then the list) for
        // comparisons.
        ASSERT_EQ(seen.size(), c.openTitle.isEmpty() ? 1 : 2) << c.caption.toStdString();
        if (!c.openTitle.isEmpty()) {
            EXPECT_EQ(seen[0].caption, c.openTitle);
        }
        // Whatever came before, the list window is always the last dialog.
        EXPECT_EQ(seen.last().className, QStringLiteral("TdlgList"));
        EXPECT_EQ(seen.last().caption, c.caption);
        if (c.lines >= 0) {
            EXPECT_EQ(shown.size(), c.lines) << c.caption.toStdString();
        }
        if (!c.firstLine.isEmpty()) {
            EXPECT_EQ(shown.first(), c.firstLine) << c.caption.toStdString();
        }
    }
}

// Before the pages were ever built the list reads the definitions of the working image.
TEST_F(ReportCommandsOnDocumentTest, AListBeforeAnyRefreshReadsTheDefinitionsOfTheWorkingImage) {
    // The document starts with no custom-function list; the list command has to build one itself.
    ASSERT_EQ(document.CFList(), nullptr);
    const QStringList shown = ShownReport([&] { commands.mnuEditListClick(); }, {}, seen);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].caption, QStringLiteral("List"));
    EXPECT_EQ(shown.first(), QStringLiteral("Parameter list"));
    ASSERT_NE(document.CFList(), nullptr);
    // The list built is that of 2.50, so the titles looked up below come from the 2.50
    // definitions.
    EXPECT_EQ(document.CFList()->Version(), 250);
    // Function 0 under its title in the definitions of 2.50.
    EXPECT_EQ(shown.filter(QStringLiteral("Dive start depth")).size(), 1)
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(refreshes.size(), 0) << "a list changes nothing shown";
}

// Saves the working image, then flips gas 3's active flag, so exactly one setting differs from the
// file.
TEST_F(ReportCommandsOnDocumentTest, TheDifferenceListsTheEditedGasAgainstTheFile) {
    const QString set = env.filePath(QStringLiteral("same.kelp"));
    SaveSetFileAs(document.WorkingImage(), set, 260, QStringLiteral("same"), clock.now());
    document.WorkingImage().SetGasActive(3, !document.WorkingImage().IsGasActive(3));
    const QStringList shown = ShownReport([&] { commands.mnuEditDifferenceClick(); }, set, seen);
    // Five lines: two header lines, the one changed gas, the custom-function heading with nothing
    // under it, and the closing line.
    ASSERT_EQ(shown.size(), 5) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Serial")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Total Dives")));
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("Gas 3")));
    EXPECT_EQ(shown[3], QStringLiteral("Custom Functions"));
    EXPECT_EQ(shown[4], QStringLiteral("Done"));
    // Choosing the file moves the remembered settings path to that file's folder, with a trailing
    // slash.
    EXPECT_EQ(GetSettingsPath(), env.path() + QLatin1Char('/'));
    EXPECT_EQ(refreshes.size(), 1);
}

TEST_F(ReportCommandsOnDocumentTest, AnUnreadableComparisonFileIsReportedInsteadOfAReport) {
    const QString bad = env.filePath(QStringLiteral("bad.kelp"));
    // Writes a file that the comparison cannot read as a set.
    ASSERT_TRUE(WriteFileBytes(bad, QByteArray("\x6F\x00", 2) + QByteArray(839, '\0')));
    ModalDialogs dialogs;
    // Chooses the bad file, then presses OK on the error dialog that follows it.
    dialogs.chooseFile(bad).press(QStringLiteral("btnOk"));
    dialogs.run([&] { commands.mnuEditCompareClick(); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgError"));
    // The error text names the file that failed.
    EXPECT_TRUE(dialogs.seen()[1].text(QStringLiteral("lblInfo")).contains(bad));
    EXPECT_EQ(refreshes.size(), 1);
}

} // namespace
