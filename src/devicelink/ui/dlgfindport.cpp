/*
 * Runs TPortProbe over the given ports on a worker thread while a modal progress dialog is shown.
 * Progress calls arrive on the worker and are queued to the dialog's thread before they touch any
 * widget. Cancel only sets the atomic flag the probe was handed, and the dialog closes when the
 * worker's finishing callback calls done(). Run returns whatever answers the probe collected, also
 * after a cancel.
 */
#include "devicelink/ui/dlgfindport.h"

#include "devicelink/texts.h"
#include "devicelink/ui/workerrun.h"
#include "shell/ui/windowhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TdlgFindPort::TdlgFindPort(QWidget* parent, const QList<TPortEntry>& ports, bool askAll)
    : QDialog(parent)
    , m_ports(ports)
    , m_askAll(askAll) {
    setObjectName(QStringLiteral("dlgFindPort"));
    SetDialogBorder(this);
    setWindowTitle(rsdevfindcaption());

    lblFindPort = new QLabel(this);
    lblFindPort->setObjectName(QStringLiteral("lblFindPort"));
    lblFindPort->setTextFormat(Qt::PlainText);
    lblFindPort->setMinimumWidth(360);
    pbFind = new QProgressBar(this);
    pbFind->setObjectName(QStringLiteral("pbFind"));
    pbFind->setTextVisible(false);
    btnCancel = new QPushButton(rsdevcancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumWidth(100);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgFindPort::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(lblFindPort);
    layout->addWidget(pbFind);
    layout->addLayout(buttons);
    ScaleForDpi(this, 96);
}

QList<ProbeAnswer> TdlgFindPort::Run() {
    const int count = static_cast<int>(TPortProbe::PortsToAsk(m_ports, m_askAll).size());
    // Zero ports would give a 0 to 0 range, which QProgressBar draws as a busy indicator; qMax
    // keeps a normal empty bar instead.
    pbFind->setRange(0, qMax(count, 1));
    pbFind->setValue(0);
    // The QPointer is checked when the queued call is delivered, so an update that arrives after
    // the dialog was destroyed is dropped.
    QPointer<TdlgFindPort> self(this);
    const TPortProbe::ProgressFn progress = [self](int index, int total, const QString& port) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, index, total, port] {
                if (self)
                    self->ShowProgress(index, total, port);
            },
            Qt::QueuedConnection);
    };
    QList<ProbeAnswer> answers;
    RunOnWorker(
        [&] {
            TPortProbe probe(&m_cancel, progress);
            answers = probe.Run(m_ports, m_askAll);
        },
        this, [this] { exec(); }, [this] { done(QDialog::Accepted); });
    return answers;
}

void TdlgFindPort::ShowProgress(int index, int count, const QString& port) {
    // After Cancel, queued updates are ignored so they do not overwrite the Cancelling... text.
    if (m_cancel)
        return;
    lblFindPort->setText(rsdevfindasking().arg(ShortPortName(port)).arg(index + 1).arg(count));
    lblFindPort->setToolTip(port);
    // The bar counts the ports already finished: while index 2 of 5 is asked, the label shows "(3
    // of 5)" and the bar stands at 2.
    pbFind->setValue(index);
}

void TdlgFindPort::btnCancelClick() {
    m_cancel = true;
    btnCancel->setEnabled(false);
    lblFindPort->setText(rsdevfindcancelling());
}

void TdlgFindPort::reject() {
    // Does not call QDialog::reject, so the dialog stays open until the worker's finishing
    // callback calls done().
    btnCancelClick();
}
