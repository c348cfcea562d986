#include "devicelink/portlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

QStringList extraPorts() {
#ifdef Q_OS_WIN
    const QChar separator = QLatin1Char(';');
#else
    const QChar separator = QLatin1Char(':');
#endif
    return qEnvironmentVariable("KELP_EXTRA_PORTS").split(separator, Qt::SkipEmptyParts);
}

QString offeredName(const QSerialPortInfo& info) {
#ifdef Q_OS_WIN
    return info.portName();
#else
    return info.systemLocation();
#endif
}

} // namespace

QStringList SortedPortNames(QStringList names) {
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.removeDuplicates();
    return names;
}

QStringList AvailablePortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(offeredName(info));
    names.append(extraPorts());
    return SortedPortNames(names);
}

int SelectedPortIndex(const QStringList& ports, const QString& storedPort) {
    if (ports.isEmpty())
        return -1;
    const int index = ports.indexOf(storedPort.trimmed());
    return index >= 0 ? index : 0;
}

QString PortOpenProblem(const QString& port) {
    if (port.trimmed().isEmpty())
        return QCoreApplication::translate("KelpTexts", "no serial port was chosen");
    QSerialPort probe(port);
    if (probe.open(QIODevice::ReadWrite)) {
        probe.close();
        return {};
    }
    switch (probe.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate(
                   "KelpTexts", "the serial port %1 does not exist; check the cable and the "
                                "port name")
            .arg(port);
    case QSerialPort::PermissionError:
#ifdef Q_OS_LINUX
        return QCoreApplication::translate(
                   "KelpTexts", "no permission to open %1 (Permission denied): add your user "
                                "to the 'dialout' group (sudo usermod -aG dialout $USER) and log "
                                "in again")
            .arg(port);
#else
        return QCoreApplication::translate("KelpTexts",
                                           "no permission to open %1, or another program uses it")
            .arg(port);
#endif
    default:
        return QCoreApplication::translate("KelpTexts", "the serial port %1 cannot be opened: %2")
            .arg(port, probe.errorString());
    }
}
