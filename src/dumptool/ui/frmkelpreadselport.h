#pragma once

#include "devicelink/portentry.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TPortFind;
class TPortWatcher;

// Lets the user pick the serial port of the dive computer. Port holds the choice: the caller
// sets the current port, refills the list and reads Port back after OK. Each entry shows the
// port with what the system knows about it; Port is the port's name alone. Without any serial
// port the dialog says so and OK stays disabled, so it never offers a port that is not there.
// While the dialog is open the list follows the system's ports, and Find asks the adapters
// for the dive computer.
class TFrmKELPReadSelPort : public QDialog {
    Q_OBJECT

public:
    // Where the ports come from: the family's port list rule unless a test passes its own.
    using PortLister = std::function<QList<TPortEntry>()>;

    explicit TFrmKELPReadSelPort(QWidget* parent = nullptr, PortLister portLister = PortLister());

    QString Port() const { return m_Port; }
    void SetPort(const QString& port) { m_Port = port; }

    // Lists the ports again and selects Port, else the first entry.
    void FillPorts();

    QLabel* lblNoPort; // shown only when there is no port to offer
    QListWidget* lbPort;
    QPushButton* btnFind;
    QCheckBox* chkAskOtherPorts;
    QLabel* lblFindResult;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    // Whether the list follows the system's ports right now (not while Find asks them).
    bool IsFollowingPorts() const;
    // Ends the dialog; the list stops following the system's ports.
    void done(int result) override;

public slots:
    void btnOkClick();
    void btnCancelClick();
    void lbPortDblClick();

private:
    void FormCreate();
    // Port := the selected entry and close with OK; nothing when no entry is selected.
    void TakeSelection();
    void ShowPorts(const QList<TPortEntry>& ports, int row);
    void PortsChanged(const QList<TPortEntry>& ports);
    void PortFound(const QString& port);
    QString SelectedPort() const;

    TPortWatcher* m_watcher;
    TPortFind* m_find;
    QList<TPortEntry> m_ports;
    QString m_Port;
    QString m_userPort; // chosen in the list or by Find; empty while none
    bool m_filling = false;
};
