#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What a test saw of one modal dialog.
struct SeenDialog {
    QString className;            // e.g. "TdlgError", "QMessageBox", "QFileDialog"
    QString objectName;           // the dialog's own objectName
    QString caption;              // window title
    QStringList texts;            // non-empty texts of its labels and text edits, in child order
    QMap<QString, QString> named; // objectName -> text, for every named label and text edit
    bool expected = true;         // false when no action was queued for it (the helper rejected it)

    // The text of the named label or text edit; empty when there is none.
    QString text(const QString& name) const { return named.value(name); }
    // True when one of the texts contains fragment.
    bool contains(const QString& fragment) const;
};

// Drives modal dialogs that code under test opens with exec() (its own dialogs, QMessageBox,
// Qt's QFileDialog): queue one action per expected dialog, then run the code. While it runs a
// timer polls QApplication::activeModalWidget(); each new modal dialog is recorded and handed
// to the next action. A dialog for which no action is left is recorded as unexpected, rejected
// and reported as a test failure, so a surprise dialog never hangs the test.
//
//     ModalDialogs dialogs;
//     dialogs.press("btnCancel").pressRole(QDialogButtonBox::AcceptRole);
//     dialogs.run([&] { result = window.Save(); });
//     ASSERT_EQ(dialogs.seen().size(), 2);
//     EXPECT_EQ(dialogs.seen()[0].text("lblInfo"), "...");
class ModalDialogs {
public:
    using Action = std::function<void(QWidget* dialog)>;

    ModalDialogs() = default;
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;

    // Clicks the button with this objectName (a failure when it has none).
    ModalDialogs& press(const QString& objectName);
    // Clicks the first button with this role in a QMessageBox or a QDialogButtonBox of the
    // dialog; without such a button AcceptRole/YesRole accept and RejectRole/NoRole reject.
    // A QMessageBox's roles are the same values (QMessageBox::YesRole == YesRole).
    ModalDialogs& pressRole(QDialogButtonBox::ButtonRole role);
    // QDialog::accept() / QDialog::reject(); for a QMessageBox reject() presses Escape, which
    // clicks its escape button as the static QMessageBox functions expect.
    ModalDialogs& accept();
    ModalDialogs& reject();
    // QFileDialog: selects path and accepts.
    ModalDialogs& chooseFile(const QString& path);
    // Anything else; the action must close the dialog.
    ModalDialogs& then(Action action);

    // Runs code and handles the dialogs it opens. A dialog still open timeoutMs after its
    // action ran is closed with QDialog::done(Rejected) and reported as a failure.
    void run(const std::function<void()>& code, int timeoutMs = 5000);

    const QList<SeenDialog>& seen() const { return m_seen; }
    // Actions that found no dialog (a test usually expects 0).
    int pending() const { return static_cast<int>(m_actions.size()); }

private:
    QList<Action> m_actions;
    QList<SeenDialog> m_seen;
};
