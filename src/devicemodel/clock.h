#pragma once

#include <QDateTime>

// Source of "now" for everything that stamps or names files, so tests can fix the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The computer's local time.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

// Always the same moment; for tests and reproducible runs.
class FixedClock : public Clock {
public:
    explicit FixedClock(const QDateTime& moment)
        : m_moment(moment) {}
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime& moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

// The process-wide system clock; stateless, so sharing it is safe.
const Clock& systemClock();
