/*
 * Tests the list window: saving its lines to a text file, and the find panel, which searches the
 * shown text from the cursor onward and wraps around.
 */
#include "sets/ui/dlglist.h"

#include "support/files.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ListWindowTest, SavesTheReportAsUtf8Text) {
    TdlgList list;
    list.SetLines({QStringLiteral("Parameter list"), QStringLiteral("CustomText  Tauchgänge")});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.txt"));
    list.SaveReport(file);
    // Every line ends in "\n", the last one included, and ä is written as the UTF-8 bytes C3 A4.
    EXPECT_EQ(FileBytes(file), QByteArray("Parameter list\nCustomText  Tauchg\xC3\xA4nge\n"));
}

TEST(ListWindowTest, FindsTextFromTheCursorAndWrapsToTheStart) {
    TdlgList list;
    list.SetLines({QStringLiteral("Gas 1"), QStringLiteral("Gas 2"), QStringLiteral("Gas 10")});
    list.ShowFind();
    EXPECT_TRUE(list.pnlFind->isVisibleTo(&list));
    list.edtFind->setText(QStringLiteral("Gas 1"));
    // "Gas 1" matches block 0 and the start of "Gas 10" in block 2. Each FindNext moves on from
    // the cursor, and after the last match it wraps back to block 0.
    ASSERT_TRUE(list.FindNext());
    EXPECT_EQ(list.mmo->textCursor().blockNumber(), 0);
    ASSERT_TRUE(list.FindNext());
    EXPECT_EQ(list.mmo->textCursor().blockNumber(), 2);
    ASSERT_TRUE(list.FindNext());
    EXPECT_EQ(list.mmo->textCursor().blockNumber(), 0) << "wrapped";
    list.edtFind->setText(QStringLiteral("Diluent"));
    // When there is no match, FindNext returns false and the result label quotes the searched
    // text.
    EXPECT_FALSE(list.FindNext());
    EXPECT_EQ(list.lblFindResult->text(), QStringLiteral("\"Diluent\" was not found."));
}

} // namespace
