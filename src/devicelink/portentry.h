#pragma once

#include <QList>
#include <QString>

// One serial port as the port lists offer it. `name` is what is stored and opened; the rest
// only helps the user recognise the port and tells Find whether to ask it.
struct TPortEntry {
    QString name;            // the port's path (a stable alias where the system has one)
    QString description;     // what the system knows about the adapter; empty when nothing
    QString systemName;      // the system's own name behind an alias (/dev/ttyUSB0); else `name`
    bool usbAdapter = false; // a USB serial adapter: Find asks these unless told to ask all

    // "name — description", or the name alone when there is no description.
    QString DisplayText() const;

    bool operator==(const TPortEntry&) const = default;
};

// The names of the entries, in their order.
QStringList PortEntryNames(const QList<TPortEntry>& entries);

// A long port name shortened in the middle for a one-line message, e.g.
// "/dev/serial/by-id/usb-FT…A5XK3RJ-if00-port0"; names up to maxCharacters stay whole.
QString ShortPortName(const QString& name, int maxCharacters = 44);
