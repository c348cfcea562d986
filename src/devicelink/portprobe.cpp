/*
 * Asks serial ports whether a KELP answers, using only the fingerprint and bank 0 read commands.
 * Run filters the list through PortsToAsk, which keeps one entry per device, then calls Ask for
 * each port in turn and reports progress before each. Ask opens a TSerialSession, waits the
 * settling time, configures the port and collects each answer in 100 ms slices. All of this is
 * measured against one Deadline that starts when the port is opened. The cancel flag is checked
 * between ports and inside every wait and receive slice.
 */
#include "devicelink/portprobe.h"

#include "devicelink/devicecommands.h"
#include "devicelink/portlist.h"
#include "devicelink/serialsession.h"
#include "devicelink/texts.h"
#include "devicemodel/settingstext.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QThread>

namespace {

// Waits and receives in slices this long, so that Cancel is felt quickly.
constexpr int kSliceMs = 100;
// Firmware versions a KELP can report: major 1 to 9, minor 0 to 99.
constexpr int kHighestMajor = 9;
constexpr int kHighestMinor = 99;

// Only a reply of exactly the fingerprint size counts. Its first two bytes are read as major and
// minor version, so bytes 2 and 60 pass, while a major of 0 or 10, or a minor of 100, marks the
// answer as foreign.
bool LooksLikeFingerprint(const QByteArray& print) {
    if (print.size() != DeviceSizes::Fingerprint)
        return false;
    const int major = static_cast<quint8>(print[0]);
    const int minor = static_cast<quint8>(print[1]);
    return major >= 1 && major <= kHighestMajor && minor <= kHighestMinor;
}

// A time-out is expected while collecting in short slices, so only other errors count as a broken
// line.
bool LineBroken(const TSerialSession& session) {
    return session.HasError() && session.LastError() != static_cast<int>(QSerialPort::TimeoutError);
}

// The device a name stands for, following links, so a port listed twice is asked once.
QString DeviceKey(const TPortEntry& entry) {
    // canonicalFilePath is empty for a name that is not an existing file, such as COM3 on Windows,
    // so the name itself is the key then.
    const QString device = QFileInfo(entry.name).canonicalFilePath();
    return device.isEmpty() ? entry.name : device;
}

} // namespace

// The time left of one port's answer time.
class TPortProbe::Deadline {
public:
    // The clock starts at construction; Left turns negative once the budget is spent.
    explicit Deadline(int budgetMs)
        : m_budgetMs(budgetMs) {
        m_timer.start();
    }
    int Left() const { return m_budgetMs - static_cast<int>(m_timer.elapsed()); }

private:
    QElapsedTimer m_timer;
    int m_budgetMs;
};

QString ProbeAnswer::Text() const {
    switch (kind) {
    case Kind::Kelp:
        return serialNumber >= 0
                   ? rsdevprobekelp().arg(serialNumber).arg(FirmwareNumberText(firmware))
                   : rsdevprobekelpnoserial().arg(FirmwareNumberText(firmware));
    case Kind::NoAnswer:
        return rsdevprobenoanswer();
    case Kind::Other:
        return rsdevprobeother();
    case Kind::NotOpened:
        return rsdevprobenotopened().arg(problem);
    }
    return {};
}

// A null cancel pointer means the probe can never be cancelled.
TPortProbe::TPortProbe(const std::atomic<bool>* cancel, ProgressFn progress, int answerTimeMs)
    : m_cancel(cancel)
    , m_progress(std::move(progress))
    , m_answerTimeMs(answerTimeMs) {}

QList<TPortEntry> TPortProbe::PortsToAsk(const QList<TPortEntry>& ports, bool askAll) {
    QList<TPortEntry> chosen;
    QStringList devices;
    for (const TPortEntry& entry : ports) {
        // The first entry for a device wins, so of a link and its target the one listed earlier is
        // asked.
        const QString device = DeviceKey(entry);
        if ((askAll || entry.usbAdapter) && !devices.contains(device)) {
            devices.append(device);
            chosen.append(entry);
        }
    }
    return chosen;
}

QList<ProbeAnswer> TPortProbe::Run(const QList<TPortEntry>& ports, bool askAll) {
    const QList<TPortEntry> asked = PortsToAsk(ports, askAll);
    QList<ProbeAnswer> answers;
    // Cancel is checked only between ports here; an Ask already running ends through its own
    // checks.
    for (int i = 0; i < asked.size() && !Cancelled(); ++i) {
        if (m_progress)
            m_progress(i, static_cast<int>(asked.size()), asked[i].name);
        answers.append(Ask(asked[i].name));
    }
    return answers;
}

bool TPortProbe::Wait(const Deadline& deadline, int ms) const {
    QElapsedTimer waited;
    waited.start();
    while (!Cancelled() && waited.elapsed() < ms && deadline.Left() > 0)
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(kSliceMs, ms - waited.elapsed())));
    return !Cancelled();
}

ProbeAnswer TPortProbe::Ask(const QString& port) {
    // Starts as NoAnswer with firmware 0 and serial -1, which is what every early return reports.
    ProbeAnswer answer{port, ProbeAnswer::Kind::NoAnswer, 0, -1, QString()};
    const Deadline deadline(m_answerTimeMs);
    TSerialSession session(port);
    if (!session.Open()) {
        answer.kind = ProbeAnswer::Kind::NotOpened;
        // PortOpenProblem tries the port a second time to find a sentence. When that attempt
        // succeeds it returns empty, and the session's own error text is used instead.
        answer.problem = PortOpenProblem(port);
        if (answer.problem.isEmpty())
            answer.problem = session.LastErrorText();
        return answer;
    }
    // The device needs its settling time after the port opens, as in every transfer.
    if (!Wait(deadline, TSerialSession::SettleMs) || !session.Configure())
        return answer;

    // Collects up to count bytes until the port's answer time is over.
    const auto collect = [&](quint8 command, int count) {
        QByteArray data;
        // Timeouts never drop below 1 ms, so an exhausted deadline still gives each call a valid
        // wait. Each Receive slice lasts at most 100 ms, so cancel and the deadline are checked
        // often.
        if (!session.CanSend(qMax(deadline.Left(), 1)) || !session.SendByte(command))
            return data;
        while (data.size() < count && deadline.Left() > 0 && !Cancelled() && !LineBroken(session))
            data.append(session.Receive(count - static_cast<int>(data.size()),
                                        qMin(kSliceMs, qMax(deadline.Left(), 1))));
        return data;
    };

    const QByteArray print = collect(DeviceCommand::Fingerprint, DeviceSizes::Fingerprint);
    // Nothing at all means NoAnswer; a partial fingerprint fails the size check below and counts
    // as Other.
    if (print.isEmpty())
        return answer;
    if (!LooksLikeFingerprint(print)) {
        answer.kind = ProbeAnswer::Kind::Other;
        return answer;
    }
    answer.kind = ProbeAnswer::Kind::Kelp;
    // Version 2.60 arrives as bytes 2 and 60 and becomes 260.
    answer.firmware = static_cast<quint8>(print[0]) * 100 + static_cast<quint8>(print[1]);
    const QByteArray bank0 = collect(DeviceCommand::ReadBank0, DeviceSizes::Bank);
    // The serial number is the little-endian word at bank 0 positions 1 and 2.
    if (bank0.size() == DeviceSizes::Bank)
        answer.serialNumber = static_cast<quint8>(bank0[0]) | static_cast<quint8>(bank0[1]) << 8;
    return answer;
}

int FirstKelpAnswer(const QList<ProbeAnswer>& answers) {
    for (int i = 0; i < answers.size(); ++i) {
        if (answers[i].kind == ProbeAnswer::Kind::Kelp)
            return i;
    }
    return -1;
}
