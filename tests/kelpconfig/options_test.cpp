/*
 * Checks through the main window that the Options dialog sets the document's custom-function
 * language as soon as OK is clicked. The custom-function pages that are already built keep their
 * titles until something refreshes them.
 */
#include "kelpconfig/ui/frmmain.h"

#include "mainwindowtesting.h"

#include "customfunctions/ui/cfpages.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

class MainWindowOptionsTest : public MainWindowTest {};

// A new language is read on OK and shows at the next refresh, not before.
TEST_F(MainWindowOptionsTest, ANewLanguageShowsAtTheNextRefresh) {
    const auto window = Window();
    // Yields an empty title when the group is missing, so a failed lookup shows up as a mismatch
    // instead of a crash.
    const auto title = [&] {
        const auto* group = window->CFPages().pcCF->findChild<QGroupBox*>(QStringLiteral("grpcf0"));
        return group ? group->title() : QString();
    };
    EXPECT_EQ(window->Document().CFLanguage(), QStringLiteral("en"));
    const QString english = title();
    ModalDialogs dialogs;
    dialogs.then([](QWidget* options) {
        options->findChild<QComboBox*>(QStringLiteral("cmbCFLanguage"))
            ->setCurrentText(QStringLiteral("de"));
        options->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    dialogs.run([&] { window->mnuOptOptions->trigger(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("Options"));
    EXPECT_EQ(window->Document().CFLanguage(), QStringLiteral("de"));
    EXPECT_EQ(title(), english) << "the pages are not rebuilt by the dialog";
    // Undo serves here only as a command that refreshes the window; the language is still de, so
    // the rebuilt group carries its German title.
    window->mnuEditUndo->trigger();
    EXPECT_EQ(title(), QStringLiteral("CF00: Tauchbeginn-Tiefe"));
}

} // namespace
