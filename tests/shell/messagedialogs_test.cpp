/*
 * Tests the question, error, information, transfer-error and ask-save dialogs through their public
 * widgets and setters. Each dialog runs through exec under ModalDialogs, which presses one button
 * chosen by object name and records the caption and texts; the test then checks the result code
 * that button returns. Further cases check the design texts, Escape handling, how the error dialog
 * grows for long text and returns to its design size, the transfer log's scrolling, and where
 * SetShowCancel places the ask-save buttons.
 */
#include "shell/ui/dlgasksave.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/dlginformation.h"
#include "shell/ui/dlgquestion.h"
#include "shell/ui/dlgtransfererror.h"
#include "shell/ui/modalresult.h"
#include "support/modaldialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One row of the button table: a factory for a fresh dialog, the caption expected, the object name
// of the button to press and the result exec must return.
struct ButtonCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> create;
    QString caption;
    const char* button;
    int result;
};

TEST(MessageDialogsTest, EachButtonGivesItsResult) {
    auto question = [] {
        auto dialog = std::make_unique<TdlgQuestion>();
        dialog->SetCaption(QStringLiteral("Delete set"));
        dialog->SetInfo(QStringLiteral("Delete the set?"));
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    auto error = [] {
        auto dialog = std::make_unique<TdlgError>();
        dialog->SetInfo(QStringLiteral("Delete the set?"));
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    auto information = [] {
        auto dialog = std::make_unique<TdlgInformation>();
        dialog->SetInfo(QStringLiteral("Delete the set?"));
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    auto transfer = [] {
        auto dialog = std::make_unique<TdlgTransferError>();
        dialog->SetLog({QStringLiteral("Delete the set?")});
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    auto askSave = [] {
        auto dialog = std::make_unique<TDlgAskSave>();
        dialog->SetQuestion(QStringLiteral("Delete the set?"));
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    // The transfer-error OK button yields mrCancel. The error and information captions are the
    // dialogs' own, since those factories set only the text.
    const ButtonCase cases[] = {
        {"question ok", question, QStringLiteral("Delete set"), "btnOk", mrOk},
        {"question cancel", question, QStringLiteral("Delete set"), "btnCancel", mrCancel},
        {"error", error, QStringLiteral("Error"), "btnOk", mrOk},
        {"information", information, QStringLiteral("Information"), "btnOk", mrOk},
        {"transfer error", transfer, QStringLiteral("ERROR during transfer"), "btnOk", mrCancel},
        {"save yes", askSave, QStringLiteral("Save changes?"), "btnYes", mrYes},
        {"save no", askSave, QStringLiteral("Save changes?"), "btnNo", mrNo},
        {"save cancel", askSave, QStringLiteral("Save changes?"), "btnCancel", mrCancel},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog per case, so a result or state left by an earlier press cannot carry into
        // the next one.
        const std::unique_ptr<QDialog> dialog = c.create();
        ModalDialogs dialogs;
        dialogs.press(QString::fromLatin1(c.button));
        int result = -1;
        dialogs.run([&] { result = dialog->exec(); });
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(dialogs.seen().size(), 1);
        EXPECT_EQ(dialogs.seen()[0].caption, c.caption);
        // Every factory puts the same sentence in, so one contains check serves every dialog kind.
        EXPECT_TRUE(dialogs.seen()[0].contains(QStringLiteral("Delete the set?")));
    }
}

TEST(MessageDialogsTest, DesignTextsUntilTheCallerSetsOthers) {
    TdlgQuestion question;
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Question"));
    EXPECT_EQ(question.lblInfo->text(), QStringLiteral("Question"));
    EXPECT_EQ(question.btnOk->text(), QStringLiteral("&OK"));
    EXPECT_EQ(question.btnCancel->text(), QStringLiteral("&Cancel"));
    TdlgError error;
    EXPECT_EQ(error.lblInfo->text(), QStringLiteral("Error"));
    error.SetCaption(QStringLiteral("Read"));
    EXPECT_EQ(error.windowTitle(), QStringLiteral("Read"));
    TDlgAskSave askSave;
    askSave.SetQuestion(QStringLiteral("The settings were changed."));
    EXPECT_EQ(askSave.lblQuestion->text(), QStringLiteral("The settings were changed."));
    EXPECT_EQ(askSave.lblQuestion2->text(), QStringLiteral("Save changes?"));
    // Markup in a message (a file name, say) is shown as typed.
    question.SetInfo(QStringLiteral("<b>a</b>"));
    EXPECT_EQ(question.lblInfo->textFormat(), Qt::PlainText);
}

TEST(MessageDialogsTest, EscapeIsCancelOnlyWhereCancelIsOffered) {
    TdlgQuestion question;
    question.show();
    QTest::keyClick(&question, Qt::Key_Escape);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(question.result(), mrCancel);

    TDlgAskSave askSave;
    // Without a Cancel button Escape must do nothing; turning Cancel back on while the dialog is
    // shown makes Escape close it with mrCancel.
    askSave.SetShowCancel(false);
    askSave.show();
    QTest::keyClick(&askSave, Qt::Key_Escape);
    EXPECT_TRUE(askSave.isVisible()) << "without Cancel only Yes or No end the question";
    askSave.SetShowCancel(true);
    QTest::keyClick(&askSave, Qt::Key_Escape);
    EXPECT_FALSE(askSave.isVisible());
    EXPECT_EQ(askSave.result(), mrCancel);
}

TEST(MessageDialogsTest, LongMessagesGrowTheDialogInsteadOfBeingCut) {
    TdlgError dialog;
    dialog.show();
    const QSize design = dialog.size();
    // These lower bounds give the design size, which a short text must restore at the end of the
    // test.
    EXPECT_GE(design.width(), 315);
    EXPECT_GE(design.height(), 122);

    const QString words = QStringLiteral("The device did not answer in time. ").repeated(8);
    const QString path = QStringLiteral("/home/diver/Documents/KELPTools/Settings/very/long/"
                                        "folder/name/that/has/no/blanks/at/all");
    // Many words make it taller; a path without blanks makes it wider.
    dialog.SetInfo(words);
    EXPECT_GT(dialog.height(), design.height());
    dialog.SetInfo(QStringLiteral("Path %1 cannot be created.").arg(path));
    EXPECT_GT(dialog.width(), design.width());
    for (const QString& text : {words, QStringLiteral("Path %1 cannot be created.").arg(path)}) {
        SCOPED_TRACE(text.toStdString());
        dialog.SetInfo(text);
        // Lets pending layout changes apply before the label's geometry is measured.
        QApplication::processEvents();
        const QLabel* info = dialog.lblInfo;
        // Lays the text out word-wrapped at the label's current width with practically unlimited
        // height, so needed is the space the text really takes. It must fit inside the label, and
        // the label must end above the OK button.
        const QRect needed = info->fontMetrics().boundingRect(
            QRect(0, 0, info->contentsRect().width(), 100000), Qt::TextWordWrap, text);
        EXPECT_LE(needed.width(), info->contentsRect().width());
        EXPECT_LE(needed.height(), info->contentsRect().height()) << "no line is cut off";
        EXPECT_LE(info->geometry().bottom(), dialog.btnOk->geometry().top());
    }
    dialog.SetInfo(QStringLiteral("Short."));
    EXPECT_EQ(dialog.size(), design) << "back to the design size";
}

TEST(MessageDialogsTest, TransferLogScrollsInsideTheFixedDialog) {
    TdlgTransferError dialog;
    dialog.show();
    const QSize before = dialog.size();
    QStringList lines;
    // Two hundred lines are far more than the memo shows at once, so its scroll bar gets a
    // positive maximum while the dialog keeps its size.
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("Bank 1 byte %1: echo 0x00 instead of 0x5A").arg(i));
    dialog.SetLog(lines);
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), before);
    // The memo holds the lines joined by newlines.
    EXPECT_EQ(dialog.mmo->toPlainText(), lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(dialog.mmo->isReadOnly());
    EXPECT_GT(dialog.mmo->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(dialog.btnOk->hasFocus());
}

TEST(MessageDialogsTest, SetShowCancelMovesTheButtons) {
    TDlgAskSave dialog;
    dialog.show();
    auto positions = [&] {
        return std::vector<int>{dialog.btnYes->x(), dialog.btnNo->x(), dialog.btnCancel->x()};
    };
    // These are the design x positions with all three buttons. Hiding Cancel shifts Yes and No
    // right by one 84-pixel slot, into the places of No and Cancel.
    EXPECT_EQ(positions(), (std::vector<int>{132, 216, 300}));
    EXPECT_TRUE(dialog.btnCancel->isVisible());

    dialog.SetShowCancel(false);
    EXPECT_FALSE(dialog.btnCancel->isVisible());
    EXPECT_EQ(dialog.btnYes->x(), 216);
    EXPECT_EQ(dialog.btnNo->x(), 300);

    dialog.SetShowCancel(true);
    EXPECT_TRUE(dialog.btnCancel->isVisible());
    EXPECT_EQ(positions(), (std::vector<int>{132, 216, 300}));
    // The ask-save dialog also stays above other windows.
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
