/*
 * Sets the device clock and resets its decompression data, each over a TSerialSession opened for
 * the call. All SetClock overloads funnel into SendClock, which asks for the fingerprint first and
 * sends 'b' with six bytes only when something answered; ResetDecoData sends 'h' and waits for one
 * reply byte. Both log each step with the port status between steps.
 */
#include "devicelink/devicecontrol.h"

#include "devicelink/devicecommands.h"
#include "devicelink/serialsession.h"

namespace {

// Milliseconds to wait for the port to take a byte, for an answer to start and for the reset's
// reply byte.
constexpr int kSendTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 2500;
constexpr int kReplyTimeoutMs = 4500;

// Fields in send order; only yearByte is masked when logged, while every field is masked when
// sent.
struct ClockBytes {
    int hour, minute, second, month, day, yearByte;
};

// Asks for the fingerprint as the read-out does and logs how much of it came; true when the
// device sent anything at all.
bool DeviceAnswers(TSerialSession& session, QStringList& log) {
    // Stays empty unless the request goes out and an answer starts; then a whole fingerprint is
    // asked for, and even a partial one counts as an answer.
    QByteArray print;
    if (session.CanSend(kSendTimeoutMs) && session.SendByte(DeviceCommand::Fingerprint) &&
        session.CanRead(kAnswerTimeoutMs))
        print = session.Receive(DeviceSizes::Fingerprint);
    log.append(QStringLiteral("Fingerprint: %1 of %2 bytes")
                   .arg(print.size())
                   .arg(DeviceSizes::Fingerprint));
    return !print.isEmpty();
}

int SendClock(const QString& port, const ClockBytes& clock, QStringList& log,
              LinkFailure& failure) {
    log.append(QStringLiteral("Set clock start"));
    log.append(QStringLiteral("Port: ") + port);
    log.append(QStringLiteral("Time: %1:%2:%3 Date: %4/%5/%6")
                   .arg(clock.hour, 2, 10, QLatin1Char('0'))
                   .arg(clock.minute, 2, 10, QLatin1Char('0'))
                   .arg(clock.second, 2, 10, QLatin1Char('0'))
                   .arg(clock.month, 2, 10, QLatin1Char('0'))
                   .arg(clock.day, 2, 10, QLatin1Char('0'))
                   .arg(clock.yearByte & 0xFF, 2, 10, QLatin1Char('0')));
    TSerialSession session(port);
    const bool opened = session.OpenAndConfigure();
    log.append(session.StatusLine());
    // PortProblem only when the port did not end up open; NoAnswer below replaces it when the open
    // succeeded but the probe got nothing.
    failure = session.IsOpen() ? LinkFailure::None : LinkFailure::PortProblem;
    // The clock command has no answer: a clock set where nothing listens would pass unseen.
    const bool answers = opened && DeviceAnswers(session, log);
    if (opened && !answers) {
        failure = LinkFailure::NoAnswer;
        log.append(QStringLiteral("No answer from the device; the clock was not set"));
    }
    // Stays 0 unless the probe answered and both send checks pass; then it is whatever SendBuffer
    // reports.
    int sent = 0;
    if (answers && session.CanSend(kSendTimeoutMs)) {
        log.append(session.StatusLine(1));
        session.SendByte(DeviceCommand::SetClock);
        log.append(session.StatusLine(2));
        if (session.CanSend(kSendTimeoutMs)) {
            QByteArray block;
            for (int value :
                 {clock.hour, clock.minute, clock.second, clock.month, clock.day, clock.yearByte})
                block.append(static_cast<char>(value & 0xFF));
            sent = session.SendBuffer(block);
            log.append(session.StatusLine(3));
        }
    }
    log.append(QStringLiteral("Bytes sent: %1 of 6").arg(sent));
    return sent;
}

ClockBytes BytesOf(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {time.hour(),  time.minute(), time.second(),
            date.month(), date.day(),    date.year() - 2000};
}

} // namespace

int SetClock(const QString& port, int hour, int minute, int second, int month, int day,
             int yearByte) {
    QStringList log;
    LinkFailure failure;
    return SendClock(port, {hour, minute, second, month, day, yearByte}, log, failure);
}

int SetClock(const QString& port, const QDateTime& moment) {
    QStringList log;
    LinkFailure failure;
    return SendClock(port, BytesOf(moment), log, failure);
}

// SendClock always needs a target, so the result goes to a local and is copied out only when the
// caller gave a pointer.
int SetClock(const QString& port, const QDateTime& moment, QStringList& log, LinkFailure* failure) {
    LinkFailure found;
    const int sent = SendClock(port, BytesOf(moment), log, found);
    if (failure)
        *failure = found;
    return sent;
}

bool ResetDecoData(const QString& port, QStringList& log, LinkFailure* failure) {
    log.append(QStringLiteral("Reset deco data start"));
    log.append(QStringLiteral("Port: ") + port);
    TSerialSession session(port);
    session.OpenAndConfigure();
    log.append(session.StatusLine());
    const bool opened = session.IsOpen();
    bool answered = false;
    int reply = -1;
    // The command goes out whenever the port can send, even if OpenAndConfigure reported a
    // problem.
    if (session.CanSend(kSendTimeoutMs)) {
        log.append(session.StatusLine(1));
        session.SendByte(DeviceCommand::ResetDeco);
        log.append(session.StatusLine(2));
        if (session.CanRead(kAnswerTimeoutMs)) {
            log.append(session.StatusLine(3));
            reply = session.ReceiveByte(kReplyTimeoutMs);
            // A missing reply (-1) is logged as 00, so only answered tells the two apart.
            log.append(QStringLiteral("Recieved: %1 LastErr: %2 %3")
                           .arg(HexByte(qMax(reply, 0)))
                           .arg(session.LastError())
                           .arg(session.LastErrorText()));
            // A byte that came with a port error is not success, although failure below still
            // reports None for it.
            answered = reply >= 0 && !session.HasError();
        }
    }
    log.append(session.StatusLine());
    session.Close();
    if (failure) {
        *failure = !opened     ? LinkFailure::PortProblem
                   : reply < 0 ? LinkFailure::NoAnswer
                               : LinkFailure::None;
    }
    return answered;
}
