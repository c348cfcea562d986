#pragma once

#include "devicelink/portentry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The port list rule shared by every device dialog, KELPDump and kelptool.
//
// The offered ports are the platform's serial ports plus the names in the environment
// variable KELP_EXTRA_PORTS (separated by ':' on Unix, ';' on Windows; this is how a virtual
// device appears), each once, sorted by name without regard to letter case (COM10 before
// COM3). On Unix the full device path is offered (/dev/ttyUSB0), as users know it, and an
// extra port is offered only while it exists, so that a virtual device started later shows
// up like a cable plugged in. Where the system keeps a stable alias for a USB adapter
// (/dev/serial/by-id/... on Linux) the alias is offered instead of the kernel's name, which
// changes with the order of plugging in.
QList<TPortEntry> AvailablePorts();
// The names of AvailablePorts().
QStringList AvailablePortNames();

// What the system tells about a port's adapter.
struct TPortFacts {
    QString description;  // "FT232R USB UART"
    QString manufacturer; // "FTDI"
    QString serialNumber; // "A5XK3RJ"
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};
// "FT232R USB UART (FTDI), serial A5XK3RJ, USB 0403:6001"; empty when nothing is known.
QString DescribePort(const TPortFacts& facts);

// The stable aliases of a folder like /dev/serial/by-id: the device each link points to
// (its canonical path) -> the link's path. A device with several links gets the first by name.
QHash<QString, QString> PortAliases(const QString& aliasFolder);
// /dev/serial/by-id on Linux; empty where the system keeps no such folder.
QString DefaultPortAliasFolder();

// Sorts and de-duplicates names as the rule says.
QStringList SortedPortNames(QStringList names);
// The same for entries, by name; of entries with the same name the first stays.
QList<TPortEntry> SortedPorts(QList<TPortEntry> entries);

// The entry to select: the one equal to the stored port with surrounding blanks removed;
// otherwise one that is the same device as the stored port (a stored /dev/ttyUSB0 selects
// the alias that now points to it); otherwise the first; -1 for an empty list.
int SelectedPortIndex(const QStringList& ports, const QString& storedPort);

// The entry to select after the list changed under an open dialog (a cable plugged in or
// pulled out): the port the user chose while it is there; else the stored port by the rule
// above; else the first port that was not there before; else the port selected before while
// it is still there; else the first; -1 for an empty list. userPort is empty while the user has
// not chosen one.
int RefreshedPortIndex(const QStringList& before, const QStringList& now, const QString& selected,
                       const QString& userPort, const QString& storedPort);

// Empty when the port can be opened; otherwise one sentence that says why not and what to
// do (a missing port, missing permission — on Linux the user must be in the dialout group —
// or a port in use). Opens and closes the port once.
QString PortOpenProblem(const QString& port);
