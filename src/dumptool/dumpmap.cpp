#include "dumptool/dumpmap.h"

#include "devicelink/serialsession.h"
#include "devicemodel/kelp2nmap.h"

namespace {

// The device needs no more than this to take a command; a port that cannot send for this long
// is broken.
constexpr int kSendTimeoutMs = 2500;
// The first answer byte comes at once from a connected device; this only covers a slow
// USB-serial adapter.
constexpr int kAnswerTimeoutMs = 4000;

// The session runs in its own scope so that the port is closed before the map changes, also
// when something throws.
QByteArray Transfer(quint8 command, const QString& port, int size, bool& opened) {
    TSerialSession session(port);
    const bool ready = session.OpenAndConfigure();
    opened = session.IsOpen();
    if (!ready || !session.CanSend(kSendTimeoutMs) || session.HasError())
        return {};
    if (!session.SendByte(command) || !session.CanRead(kAnswerTimeoutMs) || session.HasError())
        return {};
    return session.Receive(size);
}

} // namespace

TBlockRead ReadBlock(TKELP2NMap& map, quint8 command, const QString& port, int size) {
    TBlockRead result;
    const QByteArray received = Transfer(command, port, size, result.opened);
    map.SetData(received);
    result.count = static_cast<int>(received.size());
    result.complete = result.count == size;
    return result;
}

QString GetVersionText(const TKELP2NMap& map) {
    const QString minor = QStringLiteral("000") + QString::number(map.GetByte(2));
    return QString::number(map.GetByte(1)) + QLatin1Char('.') + minor.right(2);
}
