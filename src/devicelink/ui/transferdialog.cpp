/*
 * Base of the device dialogs: it builds the port label, the port list, the no-port label, the Find
 * controls and the two buttons, which subclasses place with AddPortRows and ButtonRow before
 * calling FillPorts and then FixSize. A TPortWatcher keeps the list in step with the system while
 * the dialog is idle. FollowPorts starts it with the list shown and stops it during Find, during a
 * transfer and at done. m_userPort records the user's own choice and is weighed against the stored
 * port when the list changes. RunTransfer disables the inputs, waits in a local event loop for the
 * worker, and re-enables exactly what it disabled.
 */
#include "devicelink/ui/transferdialog.h"

#include "devicelink/portlist.h"
#include "devicelink/texts.h"
#include "devicelink/transferhelp.h"
#include "devicelink/ui/portcombobox.h"
#include "devicelink/ui/portfind.h"
#include "devicelink/ui/portwatcher.h"
#include "devicelink/ui/workerrun.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/dlgtransfererror.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

TTransferDialog::TTransferDialog(const QString& objectName, const QString& caption,
                                 const QString& okCaption, const QString& cancelCaption,
                                 bool cancelIsDefault, QWidget* parent)
    : QDialog(parent)
    , m_watcher(new TPortWatcher(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    lblComPort = new QLabel(rsdevcomport(), this);
    lblComPort->setObjectName(QStringLiteral("lblComPort"));
    cmbComPort = new TPortComboBox(this);
    cmbComPort->setObjectName(QStringLiteral("cmbComPort"));
    lblComPort->setBuddy(cmbComPort);
    lblNoPort = new QLabel(rsdevnoport(), this);
    lblNoPort->setObjectName(QStringLiteral("lblNoPort"));
    lblNoPort->setTextFormat(Qt::PlainText);
    lblNoPort->setWordWrap(true);
    lblNoPort->setVisible(false);
    // Find reads the list shown at each click, not the list at construction.
    m_find = new TPortFind(this, [this] { return cmbComPort->Ports(); });
    btnFind = m_find->btnFind;
    chkAskOtherPorts = m_find->chkAskOtherPorts;
    lblFindResult = m_find->lblFindResult;

    btnOk = new QPushButton(okCaption, this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(cancelCaption, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* byDefault = cancelIsDefault ? btnCancel : btnOk;
    for (QPushButton* button : {btnOk, btnCancel}) {
        // Only the default button is auto-default, so focus on the other button does not move
        // Return to it.
        button->setAutoDefault(button == byDefault);
        button->setDefault(button == byDefault);
        // The width is at least 100 px; a caption 120 px wide gives 144.
        button->setMinimumWidth(
            qMax(100, button->fontMetrics().horizontalAdvance(button->text()) + 24));
    }

    // activated fires only on the user's own choice, not on SetPorts or setCurrentIndex, so
    // m_userPort never records a choice made by the program.
    connect(cmbComPort, &QComboBox::activated, this, [this] { m_userPort = cmbComPort->Port(); });
    connect(m_watcher, &TPortWatcher::portsChanged, this, &TTransferDialog::PortsChanged);
    // Polling stops while Find uses the ports and resumes afterwards.
    connect(m_find, &TPortFind::searching, this, [this](bool busy) { FollowPorts(!busy); });
    connect(m_find, &TPortFind::found, this, &TTransferDialog::PortFound);
    // Queued: the label's new text is laid out before the dialog takes its size again.
    connect(m_find, &TPortFind::resultShown, this, &TTransferDialog::FixSize, Qt::QueuedConnection);
}

QHBoxLayout* TTransferDialog::ButtonRow() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    return buttons;
}

// For row 0, column 0 and span 2, the list covers columns 1 and 2, the two labels cover columns 0
// to 2 in rows 2 and 3, and 4 is returned.
int TTransferDialog::AddPortRows(QGridLayout* grid, int row, int column, int span) {
    auto* field = new QHBoxLayout;
    field->setSpacing(6);
    field->addWidget(cmbComPort, 1);
    field->addWidget(btnFind);
    grid->addWidget(lblComPort, row, column);
    grid->addLayout(field, row, column + 1, 1, span);
    grid->addWidget(chkAskOtherPorts, row + 1, column + 1, 1, span);
    grid->addWidget(lblFindResult, row + 2, column, 1, span + 1);
    grid->addWidget(lblNoPort, row + 3, column, 1, span + 1);
    return row + 4;
}

void TTransferDialog::FillPorts(QPushButton* startButton) {
    // The start button is kept first, so ShowPorts below and every later refresh enable or disable
    // it.
    m_startButton = startButton;
    const QList<TPortEntry> ports = m_watcher->List();
    ShowPorts(ports, SelectedPortIndex(PortEntryNames(ports),
                                       ReadConfigString(GetConfigFileName(), ConfigKey::Port)));
    // The watcher starts with the list just shown, so its first poll reports only a real change.
    FollowPorts(true);
}

void TTransferDialog::ShowPorts(const QList<TPortEntry>& ports, int index) {
    cmbComPort->SetPorts(ports, index);
    // An empty list disables the port list, Find and the start button, and shows lblNoPort
    // instead.
    const bool none = ports.isEmpty();
    lblNoPort->setVisible(none);
    cmbComPort->setEnabled(!none);
    btnFind->setEnabled(!none);
    if (m_startButton)
        m_startButton->setEnabled(!none);
}

void TTransferDialog::PortsChanged(const QList<TPortEntry>& ports) {
    // Not under the user's mouse: with the list open, the change is taken at a later look.
    if (cmbComPort->view()->isVisible()) {
        FollowPorts(true);
        return;
    }
    const QStringList before = PortEntryNames(cmbComPort->Ports());
    const QStringList now = PortEntryNames(ports);
    const QString stored = ReadConfigString(GetConfigFileName(), ConfigKey::Port);
    // The new index is chosen from the old and new port names, the current selection, the user's
    // own choice and the stored port.
    ShowPorts(ports, RefreshedPortIndex(before, now, cmbComPort->Port(), m_userPort, stored));
}

void TTransferDialog::PortFound(const QString& port) {
    const int index = cmbComPort->IndexOfPort(port);
    // A port missing from the list leaves the selection and the user's choice unchanged.
    if (index < 0)
        return;
    cmbComPort->setCurrentIndex(index);
    // Counts as the user's choice, so a later refresh keeps it selected.
    m_userPort = port;
}

void TTransferDialog::FollowPorts(bool follow) {
    if (follow)
        m_watcher->Start(cmbComPort->Ports());
    else
        m_watcher->Stop();
}

bool TTransferDialog::IsFollowingPorts() const {
    return m_watcher->IsActive();
}

QString TTransferDialog::ChosenPort() const {
    return cmbComPort->Port();
}

void TTransferDialog::StorePort() const {
    // With nothing chosen, an empty name is written.
    WriteConfigString(GetConfigFileName(), ConfigKey::Port, ChosenPort());
}

void TTransferDialog::RunTransfer(const std::function<void()>& work) {
    // Disable what the user could press or change, remembering what was enabled.
    QList<QPointer<QWidget>> disabled;
    // findChildren searches the whole tree. Only inputs that are enabled now are disabled and
    // remembered, so one disabled beforehand stays disabled afterwards.
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(child) ||
                           qobject_cast<QComboBox*>(child) ||
                           qobject_cast<QAbstractSpinBox*>(child);
        if (input && child->isEnabled()) {
            child->setEnabled(false);
            // QPointer lets restore skip a widget deleted during the transfer.
            disabled.append(child);
        }
    }
    // While this is set, reject and closeEvent refuse to close the dialog.
    m_transferring = true;
    FollowPorts(false);

    const auto restore = [&] {
        m_transferring = false;
        for (const QPointer<QWidget>& child : disabled) {
            if (child)
                child->setEnabled(true);
        }
        FollowPorts(true);
    };
    try {
        const TBusyCursor busy;
        // RunOnWorker runs this loop until the worker's queued finished signal quits it, so events
        // keep being handled meanwhile.
        QEventLoop loop;
        // Input to other windows stays blocked by the modal dialog; ours is disabled above.
        RunOnWorker(
            work, this, [&loop] { loop.exec(); }, [&loop] { loop.quit(); });
    } catch (...) {
        // Inputs and polling come back before the worker's exception is thrown on.
        restore();
        throw;
    }
    restore();
}

ProgressFn TTransferDialog::ProgressTo(QProgressBar* bar) {
    QPointer<QProgressBar> target(bar);
    // The returned function may run on the worker: it only queues the change to the bar's thread,
    // and a bar deleted meanwhile is skipped.
    return [target](int position) {
        QMetaObject::invokeMethod(
            target.data(),
            [target, position] {
                if (target)
                    target->setValue(position);
            },
            Qt::QueuedConnection);
    };
}

void TTransferDialog::ShowTransferError(const QStringList& summary, const QStringList& log) {
    TdlgTransferError error(this);
    error.SetSummary(summary);
    error.SetLog(log);
    error.exec();
}

void TTransferDialog::ShowTransferError(const QString& port, LinkFailure failure,
                                        const QStringList& log) {
    const QString help = LinkFailureText(port, failure);
    // With no advice for this failure, the error dialog gets an empty summary and shows only the
    // log.
    ShowTransferError(help.isEmpty() ? QStringList() : QStringList{help}, log);
}

void TTransferDialog::FixSize() {
    // The laid-out size, or the size the dialog was given; later (the result of Find shown)
    // it grows for what it shows now, never shrinks.
    const QSize given = testAttribute(Qt::WA_Resized) ? size() : QSize();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize wanted = given.expandedTo(sizeHint());
    if (layout() && layout()->hasHeightForWidth())
        wanted.setHeight(qMax(wanted.height(), layout()->totalHeightForWidth(wanted.width())));
    setFixedSize(wanted);
}

void TTransferDialog::done(int result) {
    // Polling stops however the dialog ends, including through accept and reject.
    FollowPorts(false);
    QDialog::done(result);
}

void TTransferDialog::reject() {
    // Escape does nothing while a transfer runs.
    if (!m_transferring)
        QDialog::reject();
}

void TTransferDialog::closeEvent(QCloseEvent* event) {
    // The window's close button is ignored while a transfer runs.
    if (m_transferring)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
