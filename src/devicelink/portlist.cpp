/*
 * Builds the serial port list offered to the user and chooses which row to select. AvailablePorts
 * takes Qt's enumerated ports, renames each to a stable link from the alias folder where one
 * points at it, adds ports named in an environment variable, then trims, sorts case-insensitively
 * and drops repeated names. SelectedPortIndex and RefreshedPortIndex match a stored port first by
 * name, then by the device behind links, before falling back. PortOpenProblem test-opens a port
 * and turns the failure into a message for the user.
 */
#include "devicelink/portlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Names differing only in case sort as equal, so the stable sorts below keep such names in their
// input order.
bool CaseInsensitiveLess(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Tests offer virtual devices through KELP_EXTRA_PORTS; with this switch set to 1 Find asks
// them as it asks USB adapters.
bool ExtraPortsAreUsb() {
    return qEnvironmentVariable("KELP_EXTRA_PORTS_ARE_USB") == QLatin1String("1");
}

// The separator follows each platform's path-list convention; blank parts end up as empty names,
// which SortedPorts removes.
QList<TPortEntry> ExtraPorts() {
#ifdef Q_OS_WIN
    const QChar separator = QLatin1Char(';');
#else
    const QChar separator = QLatin1Char(':');
#endif
    const bool usb = ExtraPortsAreUsb();
    QList<TPortEntry> entries;
    for (const QString& part :
         qEnvironmentVariable("KELP_EXTRA_PORTS").split(separator, Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
#ifndef Q_OS_WIN
        // A port that is not there cannot be opened; it appears once it exists.
        if (!QFileInfo::exists(name))
            continue;
#endif
        entries.append({name, QString(), name, usb});
    }
    return entries;
}

// The identifiers stay empty when Qt reports none, which lets DescribePort print "?" for the
// missing one.
TPortFacts FactsOf(const QSerialPortInfo& info) {
    TPortFacts facts{info.description().trimmed(), info.manufacturer().trimmed(),
                     info.serialNumber().trimmed(), std::nullopt, std::nullopt};
    if (info.hasVendorIdentifier())
        facts.vendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
        facts.productId = info.productIdentifier();
    return facts;
}

// Windows uses the short port name, other systems the device path; a known vendor identifier is
// what marks the port as a USB adapter.
TPortEntry EntryOf(const QSerialPortInfo& info, const QHash<QString, QString>& aliases) {
#ifdef Q_OS_WIN
    const QString systemName = info.portName();
#else
    const QString systemName = info.systemLocation();
#endif
    TPortEntry entry{systemName, DescribePort(FactsOf(info)), systemName,
                     info.hasVendorIdentifier()};
    // Aliases are keyed by canonical path, so the system name is resolved before lookup; e.g. a
    // description "USB Serial" becomes "USB Serial, now /dev/ttyUSB0" under the alias.
    const QString alias = aliases.value(QFileInfo(systemName).canonicalFilePath());
    if (!alias.isEmpty()) {
        entry.name = alias;
        // The kernel's name still helps: it is what other programs and the system log show.
        entry.description += (entry.description.isEmpty() ? QString() : QStringLiteral(", ")) +
                             QStringLiteral("now ") + systemName;
    }
    return entry;
}

// The device a port name stands for, following links; empty when it is not an existing
// absolute path (a Windows COM name, "none", a port that went away).
QString DeviceOf(const QString& port) {
    const QFileInfo info(port);
    return info.isAbsolute() ? info.canonicalFilePath() : QString();
}

// Compares resolved devices, so a stored alias finds the kernel name or another link to the same
// device; -1 when the stored name resolves to nothing.
int SameDeviceIndex(const QStringList& ports, const QString& port) {
    const QString device = DeviceOf(port);
    if (device.isEmpty())
        return -1;
    for (int i = 0; i < ports.size(); ++i) {
        if (DeviceOf(ports[i]) == device)
            return i;
    }
    return -1;
}

} // namespace

// The manufacturer is added only when the description does not already contain it, ignoring case;
// e.g. "USB Serial", "Maker", serial "X1", ids 0x1234 and 0xABCD give "USB Serial (Maker), serial
// X1, USB 1234:abcd".
QString DescribePort(const TPortFacts& facts) {
    QStringList parts;
    QString product = facts.description;
    if (!facts.manufacturer.isEmpty() &&
        !product.contains(facts.manufacturer, Qt::CaseInsensitive)) {
        product = product.isEmpty()
                      ? facts.manufacturer
                      : product + QStringLiteral(" (") + facts.manufacturer + QLatin1Char(')');
    }
    if (!product.isEmpty())
        parts.append(product);
    if (!facts.serialNumber.isEmpty())
        parts.append(QStringLiteral("serial ") + facts.serialNumber);
    // One known identifier is enough; the other shows as "?".
    if (facts.vendorId || facts.productId) {
        const auto hex = [](std::optional<quint16> id) {
            return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0'))
                      : QStringLiteral("?");
        };
        parts.append(QStringLiteral("USB ") + hex(facts.vendorId) + QLatin1Char(':') +
                     hex(facts.productId));
    }
    return parts.join(QStringLiteral(", "));
}

// Maps each target device to one link in the folder; the System flag lets entries that point at
// device files be listed, and non-links are skipped.
QHash<QString, QString> PortAliases(const QString& aliasFolder) {
    QHash<QString, QString> aliases;
    if (aliasFolder.isEmpty())
        return aliases;
    const QDir folder(aliasFolder);
    const QFileInfoList links =
        folder.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (!link.isSymLink())
            continue;
        const QString device = link.canonicalFilePath();
        // Links are visited by name, so the first link to a device wins; a dangling link has no
        // canonical path and is ignored.
        if (!device.isEmpty() && !aliases.contains(device))
            aliases.insert(device, link.absoluteFilePath());
    }
    return aliases;
}

// An empty folder makes PortAliases return no aliases, so ports keep their system names.
QString DefaultPortAliasFolder() {
#ifdef Q_OS_LINUX
    return QStringLiteral("/dev/serial/by-id");
#else
    return {};
#endif
}

QList<TPortEntry> AvailablePorts() {
    const QHash<QString, QString> aliases = PortAliases(DefaultPortAliasFolder());
    QList<TPortEntry> entries;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        entries.append(EntryOf(info, aliases));
    entries.append(ExtraPorts());
    return SortedPorts(entries);
}

QStringList AvailablePortNames() {
    return PortEntryNames(AvailablePorts());
}

// removeDuplicates only drops names that match exactly, so "COM1" and "com1" both stay.
QStringList SortedPortNames(QStringList names) {
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    std::stable_sort(names.begin(), names.end(), CaseInsensitiveLess);
    names.removeDuplicates();
    return names;
}

// Duplicates are exact names after trimming; the stable sort keeps the earliest of them, so a port
// Qt enumerated wins over an extra port of the same name.
QList<TPortEntry> SortedPorts(QList<TPortEntry> entries) {
    for (TPortEntry& entry : entries)
        entry.name = entry.name.trimmed();
    entries.removeIf([](const TPortEntry& entry) { return entry.name.isEmpty(); });
    std::stable_sort(entries.begin(), entries.end(), [](const TPortEntry& a, const TPortEntry& b) {
        return CaseInsensitiveLess(a.name, b.name);
    });
    QList<TPortEntry> unique;
    for (const TPortEntry& entry : entries) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const TPortEntry& kept) {
            return kept.name == entry.name;
        });
        if (!seen)
            unique.append(entry);
    }
    return unique;
}

// -1 only for an empty list; when the stored port matches nothing the first row is chosen. A
// stored /dev/ttyUSB0 selects its alias when only the alias is listed.
int SelectedPortIndex(const QStringList& ports, const QString& storedPort) {
    if (ports.isEmpty())
        return -1;
    const QString stored = storedPort.trimmed();
    int index = static_cast<int>(ports.indexOf(stored));
    if (index < 0)
        index = SameDeviceIndex(ports, stored);
    return index >= 0 ? index : 0;
}

// Tries, in order, the user's pick if still listed, the stored port by name or device, the first
// port not in before, the previous selection, then row 0. E.g. before [A], now [A, B], nothing
// stored or picked: B at 1, the newly plugged port.
int RefreshedPortIndex(const QStringList& before, const QStringList& now, const QString& selected,
                       const QString& userPort, const QString& storedPort) {
    if (now.isEmpty())
        return -1;
    if (!userPort.isEmpty() && now.contains(userPort))
        return static_cast<int>(now.indexOf(userPort));
    const QString stored = storedPort.trimmed();
    int index = static_cast<int>(now.indexOf(stored));
    if (index < 0)
        index = SameDeviceIndex(now, stored);
    if (index >= 0)
        return index;
    for (int i = 0; i < now.size(); ++i) {
        if (!before.contains(now[i]))
            return i;
    }
    index = static_cast<int>(now.indexOf(selected));
    return index >= 0 ? index : 0;
}

// An empty result means the port opened; the probe is closed again at once so the real transfer
// can open it.
QString PortOpenProblem(const QString& port) {
    if (port.trimmed().isEmpty())
        return QCoreApplication::translate("KelpTexts", "no serial port was chosen");
    QSerialPort probe(port);
    if (probe.open(QIODevice::ReadWrite)) {
        probe.close();
        return {};
    }
    const QString inUse =
        QStringLiteral("the serial port %1 is in use by another program; close that program "
                       "and try again")
            .arg(port);
    switch (probe.error()) {
    case QSerialPort::NoError:
        // Qt names no error when another program holds the port open.
        return inUse;
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate(
                   "KelpTexts", "the serial port %1 does not exist; check the cable and the "
                                "port name")
            .arg(port);
    // On Unix an accessible device points to a lock by another program rather than missing rights.
    case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
        // Qt also says so when the port is locked by another program: the group only matters
        // when the device itself may not be opened.
        if (::access(QFile::encodeName(port).constData(), R_OK | W_OK) == 0)
            return inUse;
#endif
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
    // Other errors carry Qt's own error text after the port name.
    default:
        return QCoreApplication::translate("KelpTexts", "the serial port %1 cannot be opened: %2")
            .arg(port, probe.errorString());
    }
}
