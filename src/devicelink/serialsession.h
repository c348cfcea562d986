#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

#include <functional>
#include <memory>

// One serial session with the dive computer: the only code that touches a port. The port is
// opened for one transfer and closed when the session ends, also when an exception passes.
//
// Every operation first clears the port's error and then records what the port reports, so
// LastError() always describes the most recent operation, as the transfer logs expect: a
// time-out in one block does not mark every later block as failed.
class TSerialSession {
public:
    static constexpr int BaudRate = 115200;
    static constexpr int SilenceMs = 4500; // a receive ends after this long without data
    static constexpr int SettleMs = 500;   // the device needs this long after the port opens

    explicit TSerialSession(const QString& portName);
    ~TSerialSession();
    TSerialSession(const TSerialSession&) = delete;
    TSerialSession& operator=(const TSerialSession&) = delete;

    // Opens the port by name; false when the platform refuses (the error is recorded).
    bool Open();
    // 115200 baud, 8 data bits, no parity, one stop bit, no flow control; drops stale input.
    bool Configure();
    // Open, wait SettleMs, configure: the start of every transfer.
    bool OpenAndConfigure();
    void Close();
    bool IsOpen() const;

    // Waits until all queued output has left, at most timeoutMs.
    bool CanSend(int timeoutMs);
    // Waits until at least one byte can be read, at most timeoutMs.
    bool CanRead(int timeoutMs);

    bool SendByte(quint8 value);
    // Returns the number of bytes handed to the line.
    int SendBuffer(const QByteArray& data);

    // Collects up to count bytes; stops early when no byte arrives for silenceMs (time-out
    // error recorded). received, when given, is told the number of bytes so far after each
    // arrival (a long block can show its progress).
    QByteArray Receive(int count, int silenceMs = SilenceMs,
                       const std::function<void(int)>& received = {});
    // One byte, or -1 when none arrived within timeoutMs.
    int ReceiveByte(int timeoutMs);

    // The error of the last operation: 0 = none. Codes are QSerialPort::SerialPortError values.
    int LastError() const { return m_lastError; }
    QString LastErrorText() const;
    bool HasError() const { return m_lastError != 0; }

    // "LastErr: <code> <description>", with an optional number in front ("3 LastErr: ...").
    QString StatusLine(int number = 0) const;

    QString PortName() const { return m_portName; }

private:
    void BeginOperation();
    void Record();
    void RecordError(QSerialPort::SerialPortError error, const QString& text);
    bool FlushOutput(int timeoutMs);

    QString m_portName;
    std::unique_ptr<QSerialPort> m_port;
    int m_lastError = 0;
    QString m_lastErrorText;
};
