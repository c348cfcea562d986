/*
 * Checks that the Custom Functions tab customizing dialog, opened from the main window's menu,
 * reorders and trims the Custom Functions pages as soon as it saves and closes. A ModalDialogs
 * script answers the dialog: it picks the English 2.50 definitions, moves the second tab up,
 * removes that tab's first function, saves and exits. Saving writes the layout file into the
 * document's app data folder, and the pages then show the new order and contents without being
 * reopened.
 */
#include "kelpconfig/ui/frmmain.h"

#include "mainwindowtesting.h"

#include "customfunctions/cflist.h"
#include "customfunctions/ui/cfpages.h"
#include "customfunctions/ui/dlgcftabcustomize.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Collects the tab captions in display order, so that the page order can be compared before and
// after customizing.
QStringList PageTitles(const QTabWidget* pcCF) {
    QStringList titles;
    for (int i = 0; i < pcCF->count(); ++i)
        titles << pcCF->tabText(i);
    return titles;
}

TEST_F(MainWindowTest, CustomizedTabsShowOnThePagesAtOnce) {
    const auto window = Window();
    ASSERT_TRUE(window->mnuOptCustomizeCFTabs->isEnabled());
    TCFPages& pages = window->CFPages();
    // A cleared image shows the definitions of 2.50 in their default layout.
    ASSERT_EQ(pages.CFList()->Version(), 250);
    ASSERT_EQ(PageTitles(pages.pcCF), QStringList({QStringLiteral("Custom Functions I"),
                                                   QStringLiteral("Custom Functions II")}));
    const QString layoutFile = window->Document().AppDataFolder() + QStringLiteral("/cf_250.cfg");
    // No layout file exists yet, which is why the default two tabs appear; the save must create
    // this file.
    ASSERT_FALSE(QFile::exists(layoutFile));

    QString opened;
    ModalDialogs dialogs;
    dialogs.then([&](QWidget* shown) {
        auto* d = qobject_cast<TdlgCFTabCustomize*>(shown);
        ASSERT_NE(d, nullptr);
        // Records which definitions file is selected when the dialog opens, before the script
        // switches to the 2.50 one.
        opened = d->cmbAllCFFiles->currentText();
        // The second tab first, without its first function; saved, then Exit.
        d->cmbAllCFFiles->setCurrentIndex(
            d->cmbAllCFFiles->findText(QStringLiteral("cf_en_250.cfg")));
        // Row 1 is the second tab. Moving it up swaps it with the first, which is why the titles
        // come out reversed after saving.
        d->lbAllTabs->setCurrentRow(1);
        d->btnTabUp->click();
        d->lbCFTab->setCurrentRow(0);
        d->btnCFRemove->click();
        d->btnSave->click();
        d->btnClose->click();
    });
    dialogs.run([&] { window->mnuOptCustomizeCFTabs->trigger(); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("Customize Custom-Functions tabs"));
    // The newest English definitions are offered first.
    EXPECT_EQ(opened, QStringLiteral("cf_en_260.cfg"));
    EXPECT_TRUE(QFile::exists(layoutFile));

    EXPECT_EQ(PageTitles(pages.pcCF), QStringList({QStringLiteral("Custom Functions II"),
                                                   QStringLiteral("Custom Functions I")}));
    const QWidget* first = pages.pcCF->widget(0);
    // The first page is now the moved tab, and its removed first function's group is gone while
    // the next one is still there.
    EXPECT_EQ(first->findChild<QGroupBox*>(QStringLiteral("grpcf32")), nullptr);
    EXPECT_NE(first->findChild<QGroupBox*>(QStringLiteral("grpcf33")), nullptr);
    // The pattern matches only group boxes named grpcf followed by digits, so other group boxes on
    // the page are not counted.
    const QRegularExpression group(QStringLiteral("^grpcf\\d+$"));
    EXPECT_EQ(first->findChildren<QGroupBox*>(group).size(), 31);
}

} // namespace
