/*
 * Text helpers for port entries: display text, name lists in entry order, and names shortened in
 * the middle.
 */
#include "devicelink/portentry.h"

#include <QStringList>

QString TPortEntry::DisplayText() const {
    if (description.isEmpty())
        return name;
    return name + QStringLiteral(" \u2014 ") + description;
}

QStringList PortEntryNames(const QList<TPortEntry>& entries) {
    QStringList names;
    names.reserve(entries.size());
    for (const TPortEntry& entry : entries)
        names.append(entry.name);
    return names;
}

QString ShortPortName(const QString& name, int maxCharacters) {
    if (name.size() <= maxCharacters)
        return name;
    // The ellipsis takes one character and the head gets the smaller half: 44 gives 21 leading and
    // 22 trailing characters.
    const int head = (maxCharacters - 1) / 2;
    const int tail = maxCharacters - 1 - head;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}
