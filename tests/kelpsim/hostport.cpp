/*
 * The host side of the test line. The constructors apply the line settings and open the port, and
 * send, read, ask and silentFor wrap QSerialPort calls with bounded waits.
 */
#include "hostport.h"

HostPort::HostPort(const QString& name)
    : HostPort(name, Settings()) {}

HostPort::HostPort(const QString& name, const Settings& settings) {
    m_port.setPortName(name);
    m_port.setBaudRate(settings.baud);
    m_port.setDataBits(settings.dataBits);
    m_port.setParity(settings.parity);
    m_port.setStopBits(settings.stopBits);
    m_port.setFlowControl(settings.flowControl);
    // clear drops anything the device sent before the port was opened. If opening fails, isOpen
    // and errorString report it.
    if (m_port.open(QIODevice::ReadWrite))
        m_port.clear();
}

void HostPort::send(const QByteArray& bytes) {
    m_port.write(bytes);
    m_port.waitForBytesWritten(1000);
}

QByteArray HostPort::read(qsizetype count, int silenceMs) {
    QByteArray data;
    while (data.size() < count) {
        // Waits only when nothing is buffered, so data already received is taken without delay.
        if (m_port.bytesAvailable() == 0 && !m_port.waitForReadyRead(silenceMs))
            break;
        data += m_port.read(count - data.size());
    }
    return data;
}

QByteArray HostPort::ask(char command, qsizetype answerLength, int silenceMs) {
    send(command);
    return read(answerLength, silenceMs);
}

bool HostPort::silentFor(int ms) {
    if (m_port.bytesAvailable() > 0)
        return false;
    return !m_port.waitForReadyRead(ms);
}
