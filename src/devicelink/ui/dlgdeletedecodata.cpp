/*
 * Shows the deco reset warning next to a warning sign, above the port row. On Reset it runs
 * ResetDecoData through RunTransfer, then reports the outcome in an information box or in the
 * transfer error view. FormCreate fills the ports, puts the focus on Cancel and fixes the size
 * after scaling.
 */
#include "devicelink/ui/dlgdeletedecodata.h"

#include "devicelink/devicecontrol.h"
#include "devicelink/texts.h"
#include "shell/ui/dlginformation.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/pictures.h"
#include "shell/ui/windowhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgDeleteDecoData::TDlgDeleteDecoData(QWidget* parent)
    : TTransferDialog(QStringLiteral("DlgDeleteDecoData"), rsdlgdecocaption(), rsdlgdecoreset(),
                      rsdevcancel(), true, parent) {
    Image1 = new TPictureBox(
        [](QPainter& painter, const QRectF& area) { PaintWarningSign(painter, area); }, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(64, 58);

    // Both warnings go into one plain-text label, so markup-like characters in a translation are
    // shown exactly as typed.
    Label1 = new QLabel(rsdlgdecowarning1() + QLatin1Char('\n') + rsdlgdecowarning2(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(320);

    connect(btnOk, &QPushButton::clicked, this, &TDlgDeleteDecoData::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TDlgDeleteDecoData::btnCancelClick);

    auto* warning = new QHBoxLayout;
    warning->setSpacing(14);
    warning->addWidget(Image1, 0, Qt::AlignTop);
    warning->addWidget(Label1, 1);

    auto* port = new QGridLayout;
    port->setHorizontalSpacing(8);
    AddPortRows(port, 0, 0, 1);
    port->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(warning);
    layout->addLayout(port);
    layout->addStretch(1);
    layout->addLayout(ButtonRow());
    resize(460, 200);
    FormCreate();
}

void TDlgDeleteDecoData::FormCreate() {
    FillPorts(btnOk);
    btnCancel->setFocus();
    ScaleForDpi(this, 96);
    FixSize();
}

void TDlgDeleteDecoData::btnOkClick() {
    // The port is stored before the transfer, so it is remembered even when the reset fails.
    StorePort();
    const QString port = ChosenPort();
    QStringList log;
    bool ok = false;
    LinkFailure failure = LinkFailure::None;
    // ok and failure are read right after this line, so the lambda, which captures them by
    // reference, must have run by the time RunTransfer returns.
    RunTransfer([&] { ok = ResetDecoData(port, log, &failure); });
    m_succeeded = ok;
    if (ok) {
        TdlgInformation info(this);
        info.SetInfo(rsdlgdecodone());
        info.exec();
    } else {
        ShowTransferError(port, failure, log);
    }
    // OK closes the dialog whether or not the reset succeeded; Succeeded() tells the two apart.
    done(mrOk);
}

void TDlgDeleteDecoData::btnCancelClick() {
    done(mrCancel);
}
