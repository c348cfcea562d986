#pragma once

#include "devicelink/portentry.h"

#include <QList>
#include <QObject>

#include <functional>

class QTimer;

// Follows the system's serial ports while a dialog is idle: about once a second it lists them
// again and reports a change (a cable plugged in or pulled out). Qt offers no notification
// for new serial ports, so it polls; a dialog stops it while a transfer or Find uses a port.
class TPortWatcher : public QObject {
    Q_OBJECT

public:
    using Lister = std::function<QList<TPortEntry>()>;
    static constexpr int IntervalMs = 1000;

    // lister: where the ports come from; AvailablePorts() when empty.
    explicit TPortWatcher(QObject* parent, Lister lister = {});

    // The ports now.
    QList<TPortEntry> List() const { return m_lister(); }
    // Starts polling; `known` is the list the dialog shows.
    void Start(const QList<TPortEntry>& known);
    void Stop();
    bool IsActive() const;

signals:
    // The list differs from the one known before; it is the known one from now on.
    void portsChanged(const QList<TPortEntry>& ports);

private:
    void Poll();

    Lister m_lister;
    QTimer* m_timer;
    QList<TPortEntry> m_known;
};
