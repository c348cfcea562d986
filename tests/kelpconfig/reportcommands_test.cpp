#include "kelpconfig/ui/reportcommands.h"

#include "mainwindowtesting.h"

#include "sets/setfile.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

class ReportCommandsTest : public MainWindowTest {};

// Each report opens its window with its caption and the lines of its builder; a comparison
// first asks for the set file under its own title.
TEST_F(ReportCommandsTest, EachReportShowsItsCaptionAndLines) {
    const auto window = Window();
    window->Document().WorkingImage().SetGasO2(3, false, 32);
    const QString set = env.filePath(QStringLiteral("other.kelp"));
    TKELP_2N other;
    other.ClearSettings();
    SaveSetFileAs(other, set, 260, QStringLiteral("other"), clock.now());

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
        QStringList shown;
        ModalDialogs dialogs;
        if (!c.openTitle.isEmpty())
            dialogs.chooseFile(set);
        dialogs.then([&](QWidget* list) {
            shown = list->findChild<QPlainTextEdit*>(QStringLiteral("mmo"))
                        ->toPlainText()
                        .split(QLatin1Char('\n'));
            list->close();
        });
        dialogs.run([&] { c.action->trigger(); });
        ASSERT_EQ(dialogs.seen().size(), c.openTitle.isEmpty() ? 1 : 2) << c.caption.toStdString();
        if (!c.openTitle.isEmpty()) {
            EXPECT_EQ(dialogs.seen()[0].caption, c.openTitle);
        }
        EXPECT_EQ(dialogs.seen().last().className, QStringLiteral("TdlgList"));
        EXPECT_EQ(dialogs.seen().last().caption, c.caption);
        if (c.lines >= 0) {
            EXPECT_EQ(shown.size(), c.lines) << c.caption.toStdString();
        }
        if (!c.firstLine.isEmpty()) {
            EXPECT_EQ(shown.first(), c.firstLine) << c.caption.toStdString();
        }
    }
}

TEST_F(ReportCommandsTest, TheDifferenceListsTheEditedGasAgainstTheFile) {
    const auto window = Window();
    const QString set = env.filePath(QStringLiteral("same.kelp"));
    SaveSetFileAs(window->Document().WorkingImage(), set, 260, QStringLiteral("same"), clock.now());
    window->Document().WorkingImage().SetGasActive(
        3, !window->Document().WorkingImage().IsGasActive(3));
    QStringList shown;
    ModalDialogs dialogs;
    dialogs.chooseFile(set).then([&](QWidget* list) {
        shown = list->findChild<QPlainTextEdit*>(QStringLiteral("mmo"))
                    ->toPlainText()
                    .split(QLatin1Char('\n'));
        list->close();
    });
    dialogs.run([&] { window->mnuEditDifference->trigger(); });
    ASSERT_EQ(shown.size(), 5) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Serial")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Total Dives")));
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("Gas 3")));
    EXPECT_EQ(shown[3], QStringLiteral("Custom Functions"));
    EXPECT_EQ(shown[4], QStringLiteral("Done"));
    EXPECT_EQ(GetSettingsPath(), env.path() + QLatin1Char('/'));
}

TEST_F(ReportCommandsTest, AnUnreadableComparisonFileIsReportedInsteadOfAReport) {
    const auto window = Window();
    const QString bad = env.filePath(QStringLiteral("bad.kelp"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x6F\x00", 2) + QByteArray(839, '\0'));
    file.close();
    ModalDialogs dialogs;
    dialogs.chooseFile(bad).press(QStringLiteral("btnOk"));
    dialogs.run([&] { window->mnuEditCompare->trigger(); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgError"));
    EXPECT_TRUE(dialogs.seen()[1].text(QStringLiteral("lblInfo")).contains(bad));
}

} // namespace
