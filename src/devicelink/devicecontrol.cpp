#include "devicelink/devicecontrol.h"

#include "devicelink/devicecommands.h"
#include "devicelink/serialsession.h"

namespace {

constexpr int kSendTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 2500;
constexpr int kReplyTimeoutMs = 4500;

} // namespace

int SetClock(const QString& port, int hour, int minute, int second, int month, int day,
             int yearByte) {
    TSerialSession session(port);
    if (!session.OpenAndConfigure())
        return 0;
    if (!session.CanSend(kSendTimeoutMs))
        return 0;
    session.SendByte(DeviceCommand::SetClock);
    if (!session.CanSend(kSendTimeoutMs))
        return 0;
    QByteArray block;
    for (int value : {hour, minute, second, month, day, yearByte})
        block.append(static_cast<char>(value & 0xFF));
    return session.SendBuffer(block);
}

int SetClock(const QString& port, const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return SetClock(port, time.hour(), time.minute(), time.second(), date.month(), date.day(),
                    date.year() - 2000);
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
