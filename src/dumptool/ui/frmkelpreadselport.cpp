/*
 * Builds the dialog in which the user picks the dive computer's serial port and keeps the shown
 * list in step with a port watcher and a Find helper. The constructor wires the parts together.
 * While Find is busy the watcher is stopped, and it restarts afterwards. A watcher change refills
 * the list through PortsChanged, and a port found by Find selects its row. ShowPorts is the one
 * place that fills the list and sets what is visible and enabled. m_filling lets the row handler
 * tell refills apart from the user's own choices. OK and double-click both end through
 * TakeSelection, and every way of closing passes through done, which stops the watcher.
 */
#include "dumptool/ui/frmkelpreadselport.h"

#include "devicelink/portlist.h"
#include "devicelink/ui/portfind.h"
#include "devicelink/ui/portwatcher.h"
#include "dumptool/texts.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFrmKELPReadSelPort::TFrmKELPReadSelPort(QWidget* parent, PortLister portLister)
    : QDialog(parent)
    , m_watcher(new TPortWatcher(this, std::move(portLister))) {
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
    // Long entries are shortened in the middle; the whole text is each entry's tooltip.
    lbPort->setTextElideMode(Qt::ElideMiddle);
    lbPort->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lbPort, &QListWidget::itemDoubleClicked, this, &TFrmKELPReadSelPort::lbPortDblClick);
    // clear() and setCurrentRow inside ShowPorts also emit currentRowChanged, with -1 for the
    // clear. The m_filling check keeps those changes out of m_userPort, so it only holds rows
    // chosen by the user or by PortFound.
    connect(lbPort, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling)
            m_userPort = SelectedPort();
    });

    // The lambda reads m_ports at each call, so Find searches the list as it is shown now, not as
    // it was at construction.
    m_find = new TPortFind(this, [this] { return m_ports; });
    btnFind = m_find->btnFind;
    chkAskOtherPorts = m_find->chkAskOtherPorts;
    lblFindResult = m_find->lblFindResult;
    // The watcher is stopped during a search so the list cannot change under Find. It is restarted
    // with the list shown when the search ends.
    connect(m_find, &TPortFind::searching, this, [this](bool busy) {
        if (busy)
            m_watcher->Stop();
        else
            m_watcher->Start(m_ports);
    });
    connect(m_find, &TPortFind::found, this, &TFrmKELPReadSelPort::PortFound);
    connect(m_watcher, &TPortWatcher::portsChanged, this, &TFrmKELPReadSelPort::PortsChanged);

    btnOk = new QPushButton(rsselportok(), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TFrmKELPReadSelPort::btnOkClick);
    btnCancel = new QPushButton(rsselportcancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &TFrmKELPReadSelPort::btnCancelClick);

    auto* find = new QHBoxLayout;
    find->addWidget(btnFind);
    find->addWidget(chkAskOtherPorts);
    find->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(lblNoPort, 1);
    layout->addWidget(lbPort, 1);
    layout->addLayout(find);
    layout->addWidget(lblFindResult);
    layout->addLayout(buttons);
    resize(480, 280);
    // FormCreate runs last because FillPorts touches lbPort, lblNoPort, btnOk and btnFind, which
    // must all exist by then.
    FormCreate();
}

void TFrmKELPReadSelPort::FormCreate() {
    FillPorts();
    ScaleForDpi(this, 96);
}

void TFrmKELPReadSelPort::FillPorts() {
    const QList<TPortEntry> ports = SortedPorts(m_watcher->List());
    // A full refill forgets any earlier choice in the list, so the row to select comes only from
    // m_Port.
    m_userPort.clear();
    ShowPorts(ports, SelectedPortIndex(PortEntryNames(ports), m_Port));
    m_watcher->Start(m_ports);
}

void TFrmKELPReadSelPort::ShowPorts(const QList<TPortEntry>& ports, int row) {
    // Set before clear() so the selection signals raised while refilling do not overwrite
    // m_userPort.
    m_filling = true;
    m_ports = ports;
    lbPort->clear();
    for (const TPortEntry& entry : ports) {
        auto* item = new QListWidgetItem(entry.DisplayText(), lbPort);
        // Only the port's name is stored under UserRole, and SelectedPort returns it. The display
        // text may carry more than the name.
        item->setData(Qt::UserRole, entry.name);
        item->setToolTip(entry.DisplayText());
    }
    // A negative row leaves nothing selected. OK stays enabled in that case, but TakeSelection
    // then does nothing.
    if (row >= 0)
        lbPort->setCurrentRow(row);
    m_filling = false;
    // With no ports, the label replaces the list and both OK and Find are disabled, so no missing
    // port can be accepted or searched.
    const bool none = ports.isEmpty();
    lblNoPort->setVisible(none);
    lbPort->setVisible(!none);
    btnOk->setEnabled(!none);
    btnFind->setEnabled(!none);
}

void TFrmKELPReadSelPort::PortsChanged(const QList<TPortEntry>& ports) {
    const QList<TPortEntry> sorted = SortedPorts(ports);
    // Entries are compared by name, not display text. The row comes from the old names, the new
    // names, the current row, the user's choice and m_Port.
    ShowPorts(sorted, RefreshedPortIndex(PortEntryNames(m_ports), PortEntryNames(sorted),
                                         SelectedPort(), m_userPort, m_Port));
}

void TFrmKELPReadSelPort::PortFound(const QString& port) {
    // indexOf gives -1 for a port that is not in the shown list, and then the selection stays as
    // it is.
    const int row = static_cast<int>(PortEntryNames(m_ports).indexOf(port));
    if (row >= 0)
        lbPort->setCurrentRow(row); // counts as the user's choice
}

QString TFrmKELPReadSelPort::SelectedPort() const {
    const QListWidgetItem* item = lbPort->currentItem();
    // With no current item (an empty list or nothing selected) the result is an empty string,
    // which TakeSelection treats as no choice.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

bool TFrmKELPReadSelPort::IsFollowingPorts() const {
    return m_watcher->IsActive();
}

void TFrmKELPReadSelPort::done(int result) {
    // Stopping first means no portsChanged can refill the list after the dialog has ended. Cancel
    // goes through here too, and so does QDialog's reject.
    m_watcher->Stop();
    QDialog::done(result);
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
    const QString port = SelectedPort();
    if (port.isEmpty())
        return;
    // m_Port changes only on this path, so Cancel leaves the caller's port as it was.
    m_Port = port;
    done(mrOk);
}
