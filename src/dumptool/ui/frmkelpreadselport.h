#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// Lets the user pick the serial port of the dive computer. Port holds the choice: the caller
// sets the current port, refills the list and reads Port back after OK. Without any serial
// port the dialog says so and OK stays disabled, so it never offers a port that is not there.
class TFrmKELPReadSelPort : public QDialog {
    Q_OBJECT

public:
    // Where the port names come from: the family's port list rule unless a test passes its own.
    using PortLister = std::function<QStringList()>;

    explicit TFrmKELPReadSelPort(QWidget* parent = nullptr, PortLister portLister = PortLister());

    QString Port() const { return m_Port; }
    void SetPort(const QString& port) { m_Port = port; }

    // Lists the ports again and selects Port, else the first entry.
    void FillPorts();

    QLabel* lblNoPort; // shown only when there is no port to offer
    QListWidget* lbPort;
    QPushButton* btnOk;
    QPushButton* btnCancel;

public slots:
    void btnOkClick();
    void btnCancelClick();
    void lbPortDblClick();

private:
    void FormCreate();
    // Port := the selected entry and close with OK; nothing when no entry is selected.
    void TakeSelection();

    PortLister m_portLister;
    QString m_Port;
};
