#pragma once

#include "kelpsim/devicememory.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// The host's end of the line in the device tests: a QSerialPort opened and configured as the
// programs do it (115200 baud, 8N1, no flow control unless a test asks otherwise).
class HostPort {
public:
    struct Settings {
        qint32 baud = 115200;
        QSerialPort::DataBits dataBits = QSerialPort::Data8;
        QSerialPort::Parity parity = QSerialPort::NoParity;
        QSerialPort::StopBits stopBits = QSerialPort::OneStop;
        QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
    };

    explicit HostPort(const QString& name);
    HostPort(const QString& name, const Settings& settings);

    bool isOpen() const { return m_port.isOpen(); }
    QString errorString() const { return m_port.errorString(); }
    QSerialPort& port() { return m_port; }

    void send(const QByteArray& bytes);
    void send(char command) { send(QByteArray(1, command)); }
    // Up to `count` bytes: stops early when nothing arrives for `silenceMs`.
    QByteArray read(qsizetype count, int silenceMs = 2000);
    // Sends the command and reads an answer of up to the given length.
    QByteArray ask(char command, qsizetype answerLength, int silenceMs = 2000);
    // True when nothing arrives within `ms`.
    bool silentFor(int ms);
    void close() { m_port.close(); }

private:
    QSerialPort m_port;
};

inline QByteArray toByteArray(const kelpsim::Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}
