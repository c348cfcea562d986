#include "updater/versionnumbers.h"

#include <QFile>

#include <algorithm>

namespace {

// Built from two parts so that the program that searches for the marker does not carry the
// complete marker text itself, which a search of its own file would otherwise find first.
QByteArray MarkerPrefix() {
    QByteArray prefix("KELPTOOLS");
    prefix += "-VERSION:";
    return prefix;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Parses "major.minor.revision[.build]" at the start of text; build and anything after it are
// ignored. Minor and revision must stay below 1000 and the number within 32 bits.
bool ParseMarkerVersion(const QByteArray& text, quint32& version) {
    quint64 parts[3] = {0, 0, 0};
    int part = 0;
    int digits = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            if (++digits > 9)
                return false;
            parts[part] = parts[part] * 10 + static_cast<quint64>(c - '0');
        } else if (c == '.' && digits > 0 && part < 2) {
            ++part;
            digits = 0;
        } else {
            break;
        }
    }
    if (part < 2 || digits == 0 || parts[1] > 999 || parts[2] > 999)
        return false;
    const quint64 number = parts[0] * 1000000 + parts[1] * 1000 + parts[2];
    if (number > 0xFFFFFFFFu)
        return false;
    version = static_cast<quint32>(number);
    return true;
}

// Looks for a valid marker that starts before limit.
bool FindMarker(const QByteArray& data, const QByteArray& prefix, qsizetype limit,
                quint32& version) {
    for (qsizetype at = data.indexOf(prefix); at >= 0 && at < limit;
         at = data.indexOf(prefix, at + 1)) {
        if (ParseMarkerVersion(data.mid(at + prefix.size(), 24), version))
            return true;
    }
    return false;
}

} // namespace

int HighestCFVersion(const QStringList& files, const QString& language) {
    int highest = 0;
    for (const QString& name : files) {
        if (name.size() <= 8 || name.mid(3, 2) != language)
            continue;
        QString digits;
        for (const QChar c : name.mid(6, 3)) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        }
        highest = std::max(highest, digits.toInt());
    }
    return highest;
}

bool FileVersionNumber(const QString& fileName, quint32& version) {
    version = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray prefix = MarkerPrefix();
    // Read in blocks; the tail of a block, where a marker may be cut off, is searched together
    // with the next block.
    constexpr qint64 BlockSize = 1 << 20;
    const qsizetype overlap = prefix.size() + 24;
    QByteArray data;
    for (;;) {
        const QByteArray block = file.read(BlockSize);
        data += block;
        const bool end = block.isEmpty() || file.atEnd();
        const qsizetype limit = end ? data.size() : data.size() - overlap;
        if (FindMarker(data, prefix, limit, version))
            return true;
        if (end)
            break;
        data = data.right(overlap);
    }
    version = 0;
    return false;
}

QByteArray VersionMarker(const QString& versionText) {
    return MarkerPrefix() + versionText.toLatin1();
}

QString VersionNumberText(quint32 version) {
    return QStringLiteral("%1.%2.%3")
        .arg(version / 1000000)
        .arg((version % 1000000) / 1000)
        .arg(version % 1000);
}
