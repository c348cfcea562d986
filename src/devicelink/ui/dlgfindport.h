#pragma once

#include "devicelink/portentry.h"
#include "devicelink/portprobe.h"

#include <QDialog>
#include <QList>

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of Find: asks the ports one after the other on a worker thread (see
// TPortProbe) while this small dialog shows which port is being asked and offers Cancel.
class TdlgFindPort : public QDialog {
    Q_OBJECT

public:
    TdlgFindPort(QWidget* parent, const QList<TPortEntry>& ports, bool askAll);

    QLabel* lblFindPort;
    QProgressBar* pbFind;
    QPushButton* btnCancel;

    // Shows the dialog until every port was asked or Cancel was pressed; the answers so far.
    QList<ProbeAnswer> Run();
    bool WasCancelled() const { return m_cancel.load(); }

    // Escape and the close button cancel; the dialog closes once the port being asked is done.
    void reject() override;

public slots:
    void btnCancelClick();

private:
    void ShowProgress(int index, int count, const QString& port);

    QList<TPortEntry> m_ports;
    bool m_askAll;
    std::atomic<bool> m_cancel{false};
};
