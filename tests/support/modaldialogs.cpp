/*
 * Implements the queued dialog actions and the polling loop that applies them. Each builder
 * (press, pressRole, accept, reject, chooseFile) wraps its step in a lambda and appends it through
 * then(). run() starts a 10 ms timer and executes the code under test. On each tick it takes the
 * active modal widget, marks it with a dynamic property so it is handled once, records its texts
 * into m_seen and schedules the next queued action against it. Every failure path reports through
 * ADD_FAILURE and closes the dialog, so the dialog's exec() returns and the test goes on.
 */
#include "support/modaldialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Set on a dialog as soon as run() takes it, and cleared again when a QDialog finishes, so a later
// showing of the same object is handled anew.
constexpr const char* HandledProperty = "_kelpModalDialogsHandled";

// Only labels, plain text edits and rich text edits count; other children are skipped. A named
// child goes into named even when its text is empty or it is hidden. texts keeps only non-empty
// texts of children that are not explicitly hidden, in findChildren order.
SeenDialog record(QWidget* dialog) {
    SeenDialog seen;
    seen.className = QString::fromLatin1(dialog->metaObject()->className());
    seen.objectName = dialog->objectName();
    seen.caption = dialog->windowTitle();
    const QList<QWidget*> children = dialog->findChildren<QWidget*>();
    for (QWidget* child : children) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child))
            text = label->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
            text = plain->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(child))
            text = rich->toPlainText();
        else
            continue;
        if (!child->objectName().isEmpty())
            seen.named.insert(child->objectName(), text);
        if (!text.isEmpty() && !child->isHidden())
            seen.texts.append(text);
    }
    return seen;
}

void closeDialog(QWidget* dialog, bool accepted) {
    // Only a rejected message box goes through the Escape key; an accepted one falls through to
    // QDialog::accept below.
    if (!accepted && qobject_cast<QMessageBox*>(dialog)) {
        // A message box answers Escape with its escape button, as a user would get it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
        return;
    }
    if (auto* qdialog = qobject_cast<QDialog*>(dialog)) {
        if (accepted)
            qdialog->accept();
        else
            qdialog->reject();
    } else {
        dialog->close();
    }
}

// Returns the first button with the role, or nullptr. A QMessageBox is searched through its own
// buttons, relying on the two ButtonRole enums having equal values. Any other dialog searches
// every QDialogButtonBox among its descendants, box by box in findChildren order.
QAbstractButton* buttonWithRole(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            if (box->buttonRole(button) == static_cast<QMessageBox::ButtonRole>(role))
                return button;
        }
        return nullptr;
    }
    const QList<QDialogButtonBox*> boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            if (box->buttonRole(button) == role)
                return button;
        }
    }
    return nullptr;
}

} // namespace

bool SeenDialog::contains(const QString& fragment) const {
    for (const QString& text : texts) {
        if (text.contains(fragment))
            return true;
    }
    return false;
}

ModalDialogs& ModalDialogs::press(const QString& objectName) {
    return then([objectName](QWidget* dialog) {
        auto* button = dialog->findChild<QAbstractButton*>(objectName);
        // A missing button is reported and the dialog rejected, so the code under test is not left
        // waiting in exec().
        if (!button) {
            ADD_FAILURE() << "no button " << objectName.toStdString() << " in "
                          << dialog->metaObject()->className();
            closeDialog(dialog, false);
            return;
        }
        button->click();
    });
}

ModalDialogs& ModalDialogs::pressRole(QDialogButtonBox::ButtonRole role) {
    return then([role](QWidget* dialog) {
        if (QAbstractButton* button = buttonWithRole(dialog, role)) {
            button->click();
            return;
        }
        switch (role) {
        case QDialogButtonBox::AcceptRole:
        case QDialogButtonBox::YesRole:
            closeDialog(dialog, true);
            break;
        case QDialogButtonBox::RejectRole:
        case QDialogButtonBox::NoRole:
            closeDialog(dialog, false);
            break;
        // Other roles have no natural close; the failure is reported and the dialog rejected so
        // exec() still returns.
        default:
            ADD_FAILURE() << "no button with role " << role << " in "
                          << dialog->metaObject()->className();
            closeDialog(dialog, false);
        }
    });
}

ModalDialogs& ModalDialogs::accept() {
    return then([](QWidget* dialog) { closeDialog(dialog, true); });
}

ModalDialogs& ModalDialogs::reject() {
    return then([](QWidget* dialog) { closeDialog(dialog, false); });
}

ModalDialogs& ModalDialogs::chooseFile(const QString& path) {
    return then([path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) {
            ADD_FAILURE() << "expected a QFileDialog, got " << dialog->metaObject()->className();
            closeDialog(dialog, false);
            return;
        }
        // selectFile() leaves the name field alone while it has the focus, and the dialog
        // takes its choice from that field, so the path is typed into it.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        else
            files->selectFile(path);
        // QFileDialog::accept() is protected; through QDialog it checks the choice as a click
        // on its Open button would.
        static_cast<QDialog*>(files)->accept();
    });
}

ModalDialogs& ModalDialogs::then(Action action) {
    m_actions.append(std::move(action));
    return *this;
}

// The timer only fires while an event loop runs, which is the case while code() sits in a dialog's
// exec(). Everything the slot captures by reference lives in this frame, and the timer is stopped
// before the frame ends.
void ModalDialogs::run(const std::function<void()>& code, int timeoutMs) {
    QTimer timer;
    QPointer<QWidget> current;
    QElapsedTimer since;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // No modal widget, or one not yet shown: try again on the next tick.
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog->property(HandledProperty).toBool()) {
            // Handled but still open: the action did not close it.
            if (dialog == current && since.elapsed() > timeoutMs) {
                ADD_FAILURE() << dialog->metaObject()->className()
                              << " stayed open after its action";
                if (auto* qdialog = qobject_cast<QDialog*>(dialog))
                    qdialog->done(QDialog::Rejected);
                else
                    dialog->close();
            }
            return;
        }
        // The dialog is marked before it is recorded and acted on, so ticks that come while its
        // action is still pending skip it.
        dialog->setProperty(HandledProperty, true);
        // The same dialog object may be shown again later; it is a new dialog then.
        if (auto* qdialog = qobject_cast<QDialog*>(dialog)) {
            QObject::connect(
                qdialog, &QDialog::finished, qdialog,
                [qdialog] { qdialog->setProperty(HandledProperty, QVariant()); },
                Qt::SingleShotConnection);
        }
        current = dialog;
        since.start();
        SeenDialog seen = record(dialog);
        // A dialog with no action left is still recorded, flagged as unexpected, reported and
        // rejected.
        if (m_actions.isEmpty()) {
            seen.expected = false;
            m_seen.append(seen);
            ADD_FAILURE() << "unexpected modal dialog " << seen.className.toStdString() << " \""
                          << seen.caption.toStdString()
                          << "\": " << seen.texts.join(QStringLiteral(" | ")).toStdString();
            closeDialog(dialog, false);
            return;
        }
        // The dialog is recorded before its action runs, so seen() keeps the order in which
        // dialogs appeared, even when one action opens the next. Actions are taken off the front
        // of the queue. The dialog is the singleShot's context, so the call is dropped if the
        // dialog is destroyed first.
        m_seen.append(seen);
        // Acting from a fresh event rather than inside this timer's slot lets the timer fire
        // again when the action itself opens the next dialog.
        QTimer::singleShot(0, dialog, [dialog, action = m_actions.takeFirst()] { action(dialog); });
    });
    timer.start();
    // code() blocks here while dialogs are handled from inside their exec(); whatever stays in
    // m_actions afterwards is what pending() reports.
    code();
    timer.stop();
}
