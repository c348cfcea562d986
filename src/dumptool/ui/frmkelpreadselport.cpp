#include "dumptool/ui/frmkelpreadselport.h"

#include "devicelink/portlist.h"
#include "dumptool/texts.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFrmKELPReadSelPort::TFrmKELPReadSelPort(QWidget* parent, PortLister portLister)
    : QDialog(parent)
    , m_portLister(portLister ? std::move(portLister) : PortLister(&AvailablePortNames)) {
    setObjectName(QStringLiteral("FrmKELPReadSelPort"));
    SetDialogBorder(this, true);
    setWindowTitle(rsselportcaption());

    lblNoPort = new QLabel(rsselportnone(), this);
    lblNoPort->setObjectName(QStringLiteral("lblNoPort"));
    lblNoPort->setTextFormat(Qt::PlainText);
    lblNoPort->setWordWrap(true);
    lblNoPort->setAlignment(Qt::AlignCenter);

    lbPort = new QListWidget(this);
    lbPort->setObjectName(QStringLiteral("lbPort"));
    lbPort->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lbPort, &QListWidget::itemDoubleClicked, this, &TFrmKELPReadSelPort::lbPortDblClick);

    btnOk = new QPushButton(rsselportok(), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TFrmKELPReadSelPort::btnOkClick);
    btnCancel = new QPushButton(rsselportcancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &TFrmKELPReadSelPort::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(lblNoPort, 1);
    layout->addWidget(lbPort, 1);
    layout->addLayout(buttons);
    resize(340, 240);
    FormCreate();
}

void TFrmKELPReadSelPort::FormCreate() {
    FillPorts();
    ScaleForDpi(this, 96);
}

void TFrmKELPReadSelPort::FillPorts() {
    lbPort->clear();
    const QStringList ports = SortedPortNames(m_portLister());
    lbPort->addItems(ports);
    const int index = SelectedPortIndex(ports, m_Port);
    if (index >= 0)
        lbPort->setCurrentRow(index);
    const bool none = ports.isEmpty();
    lblNoPort->setVisible(none);
    lbPort->setVisible(!none);
    btnOk->setEnabled(!none);
}

void TFrmKELPReadSelPort::btnOkClick() {
    TakeSelection();
}

void TFrmKELPReadSelPort::lbPortDblClick() {
    TakeSelection();
}

void TFrmKELPReadSelPort::btnCancelClick() {
    done(mrCancel);
}

void TFrmKELPReadSelPort::TakeSelection() {
    const QListWidgetItem* item = lbPort->currentItem();
    if (!item)
        return;
    m_Port = item->text();
    done(mrOk);
}
