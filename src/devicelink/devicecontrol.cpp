#include "devicelink/devicecontrol.h"

#include "devicelink/devicecommands.h"
#include "devicelink/serialsession.h"

namespace {

constexpr int kSendTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 2500;
constexpr int kReplyTimeoutMs = 4500;

} // namespace

namespace {

struct ClockBytes {
    int hour, minute, second, month, day, yearByte;
};

int SendClock(const QString& port, const ClockBytes& clock, QStringList& log) {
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
    int sent = 0;
    if (opened && session.CanSend(kSendTimeoutMs)) {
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
    return SendClock(port, {hour, minute, second, month, day, yearByte}, log);
}

int SetClock(const QString& port, const QDateTime& moment) {
    QStringList log;
    return SendClock(port, BytesOf(moment), log);
}

int SetClock(const QString& port, const QDateTime& moment, QStringList& log) {
    return SendClock(port, BytesOf(moment), log);
}

bool ResetDecoData(const QString& port, QStringList& log) {
    log.append(QStringLiteral("Reset deco data start"));
    log.append(QStringLiteral("Port: ") + port);
    TSerialSession session(port);
    session.OpenAndConfigure();
    log.append(session.StatusLine());
    bool answered = false;
    if (session.CanSend(kSendTimeoutMs)) {
        log.append(session.StatusLine(1));
        session.SendByte(DeviceCommand::ResetDeco);
        log.append(session.StatusLine(2));
        if (session.CanRead(kAnswerTimeoutMs)) {
            log.append(session.StatusLine(3));
            const int reply = session.ReceiveByte(kReplyTimeoutMs);
            log.append(QStringLiteral("Recieved: %1 LastErr: %2 %3")
                           .arg(HexByte(qMax(reply, 0)))
                           .arg(session.LastError())
                           .arg(session.LastErrorText()));
            answered = reply >= 0 && !session.HasError();
        }
    }
    log.append(session.StatusLine());
    session.Close();
    return answered;
}
