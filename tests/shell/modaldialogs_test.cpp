// The modal-dialog helper of tests/support drives every later dialog test, so it is checked
// here with Qt's own dialogs: a sequence, message box roles, a file dialog and a surprise.
#include "support/modaldialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ModalDialogsTest, HandlesSeveralDialogsInSequence) {
    // The file must exist so that getOpenFileName can pick it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.kelp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Answers are queued in the order the dialogs will open: Yes for the question, the path for
    // the file dialog, and reject for the warning.
    ModalDialogs dialogs;
    dialogs.pressRole(QDialogButtonBox::YesRole)
        .chooseFile(path)
        .pressRole(QDialogButtonBox::RejectRole);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    QString chosen;
    int last = -1;
    dialogs.run([&] {
        answer =
            QMessageBox::question(nullptr, QStringLiteral("Load"), QStringLiteral("Load the set?"));
        chosen = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), dir.path());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Careful"), QStringLiteral("Really?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        last = box.exec();
    });
    EXPECT_EQ(answer, QMessageBox::Yes);
    EXPECT_EQ(chosen, path);
    EXPECT_EQ(last, QMessageBox::Cancel);
    // pending counts queued answers not yet used, so zero means each one was consumed.
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(dialogs.seen().size(), 3);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("Load"));
    EXPECT_TRUE(dialogs.seen()[0].contains(QStringLiteral("Load the set?")));
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("QFileDialog"));
    EXPECT_EQ(dialogs.seen()[2].caption, QStringLiteral("Careful"));
}

TEST(ModalDialogsTest, ADialogOpenedByAnActionIsHandledToo) {
    QDialog outer;
    ModalDialogs dialogs;
    bool innerAnswered = false;
    // The then action runs while the outer dialog is open. The question it opens is answered by
    // the next queued step, pressRole, so answers also reach dialogs opened inside another
    // dialog's event loop.
    dialogs
        .then([&](QWidget*) {
            innerAnswered = QMessageBox::question(&outer, QStringLiteral("Inner"),
                                                  QStringLiteral("Sure?")) == QMessageBox::Yes;
            // accept ends the outer exec once the inner answer is in.
            outer.accept();
        })
        .pressRole(QDialogButtonBox::YesRole);
    int result = -1;
    dialogs.run([&] { result = outer.exec(); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(innerAnswered);
    // Both the outer and the inner dialog are recorded.
    EXPECT_EQ(dialogs.seen().size(), 2);
}

TEST(ModalDialogsTest, AnUnexpectedDialogIsRejectedAndFailsTheTest) {
    int result = -1;
    // EXPECT_NONFATAL_FAILURE checks that an unqueued dialog makes the helper report a failure
    // containing this text, without that failure counting against this test.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDialogs dialogs;
            dialogs.run([&] {
                result = QMessageBox::information(nullptr, QStringLiteral("Surprise"),
                                                  QStringLiteral("Hello"));
            });
        },
        "unexpected modal dialog QMessageBox");
    EXPECT_EQ(result, QMessageBox::Ok); // the only button of the box is also its escape
}

} // namespace
