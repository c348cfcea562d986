#include "devicelink/ui/transferdialog.h"

#include "devicelink/portlist.h"
#include "devicelink/texts.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "shell/ui/busycursor.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <exception>
#include <memory>

TTransferDialog::TTransferDialog(const QString& objectName, const QString& caption,
                                 const QString& okCaption, const QString& cancelCaption,
                                 bool cancelIsDefault, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    lblComPort = new QLabel(rsdevcomport(), this);
    lblComPort->setObjectName(QStringLiteral("lblComPort"));
    cmbComPort = new QComboBox(this);
    cmbComPort->setObjectName(QStringLiteral("cmbComPort"));
    cmbComPort->setEditable(false);
    cmbComPort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbComPort->setMinimumContentsLength(12);
    lblComPort->setBuddy(cmbComPort);
    lblNoPort = new QLabel(rsdevnoport(), this);
    lblNoPort->setObjectName(QStringLiteral("lblNoPort"));
    lblNoPort->setTextFormat(Qt::PlainText);
    lblNoPort->setWordWrap(true);
    lblNoPort->setVisible(false);

    btnOk = new QPushButton(okCaption, this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(cancelCaption, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* byDefault = cancelIsDefault ? btnCancel : btnOk;
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setAutoDefault(button == byDefault);
        button->setDefault(button == byDefault);
        button->setMinimumWidth(
            qMax(100, button->fontMetrics().horizontalAdvance(button->text()) + 24));
    }
}

QHBoxLayout* TTransferDialog::ButtonRow() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    return buttons;
}

void TTransferDialog::FillPorts(QPushButton* startButton) {
    cmbComPort->clear();
    const QStringList ports = AvailablePortNames();
    cmbComPort->addItems(ports);
    cmbComPort->setCurrentIndex(
        SelectedPortIndex(ports, ReadConfigString(GetConfigFileName(), ConfigKey::Port)));
    const bool none = ports.isEmpty();
    lblNoPort->setVisible(none);
    cmbComPort->setEnabled(!none);
    startButton->setEnabled(!none);
}

QString TTransferDialog::ChosenPort() const {
    return cmbComPort->currentText();
}

void TTransferDialog::StorePort() const {
    WriteConfigString(GetConfigFileName(), ConfigKey::Port, ChosenPort());
}

void TTransferDialog::RunTransfer(const std::function<void()>& work) {
    // Disable what the user could press or change, remembering what was enabled.
    QList<QPointer<QWidget>> disabled;
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(child) ||
                           qobject_cast<QComboBox*>(child) ||
                           qobject_cast<QAbstractSpinBox*>(child);
        if (input && child->isEnabled()) {
            child->setEnabled(false);
            disabled.append(child);
        }
    }
    m_transferring = true;

    std::exception_ptr failure;
    {
        const TBusyCursor busy;
        QEventLoop loop;
        std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        worker->start();
        // Input to other windows stays blocked by the modal dialog; ours is disabled above.
        loop.exec();
        worker->wait();
    }

    m_transferring = false;
    for (const QPointer<QWidget>& child : disabled) {
        if (child)
            child->setEnabled(true);
    }
    if (failure)
        std::rethrow_exception(failure);
}

ProgressFn TTransferDialog::ProgressTo(QProgressBar* bar) {
    QPointer<QProgressBar> target(bar);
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

void TTransferDialog::FixSize() {
    setFixedSize(size().expandedTo(sizeHint()));
}

void TTransferDialog::reject() {
    if (!m_transferring)
        QDialog::reject();
}

void TTransferDialog::closeEvent(QCloseEvent* event) {
    if (m_transferring)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
