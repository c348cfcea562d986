#pragma once

#include "devicelink/portentry.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// What one port said when Find asked it.
struct ProbeAnswer {
    enum class Kind {
        Kelp,      // a KELP fingerprint (and, normally, bank 0 with the serial number)
        NoAnswer,  // the port opened but nothing came in time
        Other,     // something answered, but not as a KELP does
        NotOpened, // the port could not be opened (problem says why)
    };
    QString port;
    Kind kind = Kind::NoAnswer;
    int firmware = 0;      // Kelp: major * 100 + minor
    int serialNumber = -1; // Kelp: from bank 0; -1 when bank 0 did not arrive in time
    QString problem;       // NotOpened: the sentence of PortOpenProblem

    // "KELP, serial number 4711, firmware 2.60", "no answer", ...
    QString Text() const;
};

// Find: asks ports one after the other whether a KELP is behind them, with the two harmless
// read commands of the read-out only — the fingerprint and then bank 0 for the serial number.
// Nothing is ever written to a device. Each port gets at most the answer time of a read-out,
// counted from opening it (the device's settling time included), so a list of n ports takes at
// most n times that. Runs blocking, meant for a worker thread; a cancel flag set from another
// thread ends it within about 100 ms.
class TPortProbe {
public:
    static constexpr int AnswerTimeMs = 2500;
    // Before asking port `index` (0-based) of `count`.
    using ProgressFn = std::function<void(int index, int count, const QString& port)>;

    explicit TPortProbe(const std::atomic<bool>* cancel = nullptr, ProgressFn progress = {},
                        int answerTimeMs = AnswerTimeMs);

    // The ports Find asks, in list order: the USB serial adapters, or with askAll every port;
    // each device once, also when the list names it twice (a link and its target).
    static QList<TPortEntry> PortsToAsk(const QList<TPortEntry>& ports, bool askAll);

    // Asks PortsToAsk(ports, askAll); stops early when cancelled (the answers so far).
    QList<ProbeAnswer> Run(const QList<TPortEntry>& ports, bool askAll);
    // Asks one port.
    ProbeAnswer Ask(const QString& port);

    bool Cancelled() const { return m_cancel && m_cancel->load(); }

private:
    class Deadline;
    bool Wait(const Deadline& deadline, int ms) const;

    const std::atomic<bool>* m_cancel;
    ProgressFn m_progress;
    int m_answerTimeMs;
};

// The index of the first answer from a KELP; -1 when none.
int FirstKelpAnswer(const QList<ProbeAnswer>& answers);
