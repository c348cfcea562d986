/*
 * Wraps one QSerialPort and keeps its own record of the last operation's error. Each public
 * operation calls BeginOperation to clear both the port's error and the session's, then does its
 * work with the blocking wait functions, since no event loop runs. It then calls Record or
 * RecordError, so that LastError and StatusLine describe only that operation. Sends are pushed out
 * by FlushOutput, and receives stop after a gap of silence rather than after a total time.
 */
#include "devicelink/serialsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Errors other than these three keep the text the port gave.
QString describe(QSerialPort::SerialPortError error, const QString& portText) {
    switch (error) {
    case QSerialPort::NoError:
        // Qt says "Unknown error" for a port without error; the log should say what it means.
        return QStringLiteral("no error");
    case QSerialPort::TimeoutError:
        return QStringLiteral("time-out: the device did not answer in time");
    case QSerialPort::NotOpenError:
        return QStringLiteral("port not open");
    default:
        return portText;
    }
}

} // namespace

TSerialSession::TSerialSession(const QString& portName)
    : m_portName(portName)
    , m_port(std::make_unique<QSerialPort>()) {
    m_port->setPortName(portName);
}

TSerialSession::~TSerialSession() {
    Close();
}

bool TSerialSession::Open() {
    BeginOperation();
    const bool ok = m_port->open(QIODevice::ReadWrite);
    Record();
    // When opening fails without the port reporting an error, OpenError is recorded so the failure
    // still shows.
    if (!ok && m_lastError == 0)
        RecordError(QSerialPort::OpenError, m_port->errorString());
    return ok;
}

bool TSerialSession::Configure() {
    BeginOperation();
    if (!m_port->isOpen()) {
        RecordError(QSerialPort::NotOpenError, QString());
        return false;
    }
    // The setters are joined with &&, so the first one that fails skips the rest.
    const bool ok = m_port->setBaudRate(BaudRate) && m_port->setDataBits(QSerialPort::Data8) &&
                    m_port->setParity(QSerialPort::NoParity) &&
                    m_port->setStopBits(QSerialPort::OneStop) &&
                    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Bytes left over from an earlier, interrupted transfer would be taken for the answer.
    m_port->clear();
    // Record picks up the port's error from any of the calls above.
    Record();
    return ok;
}

bool TSerialSession::OpenAndConfigure() {
    const bool opened = Open();
    // The settling wait happens even when opening failed, so every attempt takes at least
    // SettleMs.
    QThread::msleep(SettleMs);
    if (!opened)
        return false;
    return Configure();
}

void TSerialSession::Close() {
    if (m_port && m_port->isOpen())
        m_port->close();
}

bool TSerialSession::IsOpen() const {
    return m_port->isOpen();
}

bool TSerialSession::CanSend(int timeoutMs) {
    BeginOperation();
    if (!m_port->isOpen()) {
        RecordError(QSerialPort::NotOpenError, QString());
        return false;
    }
    const bool ok = FlushOutput(timeoutMs);
    Record();
    // Fails when output is still pending after timeoutMs, or when the port reported an error while
    // flushing.
    return ok && m_lastError == 0;
}

bool TSerialSession::CanRead(int timeoutMs) {
    BeginOperation();
    if (!m_port->isOpen()) {
        RecordError(QSerialPort::NotOpenError, QString());
        return false;
    }
    // Bytes already buffered count at once; otherwise waitForReadyRead blocks up to timeoutMs.
    const bool ok = m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(timeoutMs);
    Record();
    if (!ok && m_lastError == 0)
        RecordError(QSerialPort::TimeoutError, QString());
    return ok;
}

bool TSerialSession::SendByte(quint8 value) {
    const char byte = static_cast<char>(value);
    return SendBuffer(QByteArray(&byte, 1)) == 1;
}

int TSerialSession::SendBuffer(const QByteArray& data) {
    BeginOperation();
    if (!m_port->isOpen()) {
        RecordError(QSerialPort::NotOpenError, QString());
        return 0;
    }
    const qint64 queued = m_port->write(data);
    if (queued < 0) {
        Record();
        return 0;
    }
    // Without an event loop the bytes only leave when we push them out.
    const bool sent = FlushOutput(SilenceMs);
    Record();
    // When the flush times out, the bytes still waiting are subtracted: one queued byte that never
    // left gives 0, so SendByte fails.
    return sent ? static_cast<int>(queued) : static_cast<int>(queued - m_port->bytesToWrite());
}

QByteArray TSerialSession::Receive(int count, int silenceMs,
                                   const std::function<void(int)>& received) {
    BeginOperation();
    QByteArray data;
    if (!m_port->isOpen()) {
        RecordError(QSerialPort::NotOpenError, QString());
        return data;
    }
    data.reserve(count);
    // silenceMs limits each gap between arrivals, not the whole receive, so a long block keeps
    // going while bytes arrive. A count of 0 returns empty without error.
    while (data.size() < count) {
        if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(silenceMs))
            break;
        // Asking only for the missing bytes keeps the result at most count long.
        data.append(m_port->read(count - data.size()));
        if (received)
            received(static_cast<int>(data.size()));
    }
    Record();
    if (data.size() < count && m_lastError == 0)
        RecordError(QSerialPort::TimeoutError, QString());
    return data;
}

int TSerialSession::ReceiveByte(int timeoutMs) {
    const QByteArray byte = Receive(1, timeoutMs);
    return byte.isEmpty() ? -1 : static_cast<quint8>(byte[0]);
}

QString TSerialSession::LastErrorText() const {
    return m_lastErrorText;
}

QString TSerialSession::StatusLine(int number) const {
    const QString line = QStringLiteral("LastErr: %1 %2").arg(m_lastError).arg(m_lastErrorText);
    return number > 0 ? QStringLiteral("%1 %2").arg(number).arg(line) : line;
}

void TSerialSession::BeginOperation() {
    // QSerialPort keeps an error until it is cleared, so without this Record would report an old
    // one.
    m_port->clearError();
    m_lastError = 0;
    m_lastErrorText = describe(QSerialPort::NoError, QString());
}

void TSerialSession::Record() {
    const auto error = m_port->error();
    // Only a real error overwrites; otherwise the state set before stays.
    if (error != QSerialPort::NoError)
        RecordError(error, m_port->errorString());
}

void TSerialSession::RecordError(QSerialPort::SerialPortError error, const QString& text) {
    m_lastError = static_cast<int>(error);
    m_lastErrorText = describe(error, text);
}

bool TSerialSession::FlushOutput(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // flush writes what the driver takes at once. The loop then waits with the remaining time for
    // the rest and reports whether anything is left.
    m_port->flush();
    while (m_port->bytesToWrite() > 0) {
        const int left = timeoutMs - static_cast<int>(timer.elapsed());
        if (left <= 0 || !m_port->waitForBytesWritten(left))
            return m_port->bytesToWrite() == 0;
    }
    return true;
}
