/*
 * Polls the lister once per IntervalMs and emits portsChanged only when the list differs from the
 * last known one, which it then replaces.
 */
#include "devicelink/ui/portwatcher.h"

#include "devicelink/portlist.h"

#include <QTimer>

// An empty lister falls back to AvailablePorts.
TPortWatcher::TPortWatcher(QObject* parent, Lister lister)
    : QObject(parent)
    , m_lister(lister ? std::move(lister) : Lister(&AvailablePorts))
    , m_timer(new QTimer(this)) {
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TPortWatcher::Poll);
}

void TPortWatcher::Start(const QList<TPortEntry>& known) {
    // Each Start compares against the dialog's current list, not the list from before a stop.
    m_known = known;
    m_timer->start();
}

void TPortWatcher::Stop() {
    m_timer->stop();
}

bool TPortWatcher::IsActive() const {
    return m_timer->isActive();
}

void TPortWatcher::Poll() {
    QList<TPortEntry> now = m_lister();
    if (now == m_known)
        return;
    m_known = std::move(now);
    emit portsChanged(m_known);
}
