/*
 * Holds a block of bytes addressed from position 1 and reads and writes typed values in it:
 * little-endian words and long words, dates and times as one byte per field, text in the device's
 * code page, and text dumps in decimal, hex or binary. Every accessor first calls CheckRange, so
 * an access outside the map throws RangeError before any byte changes; invalid dates and times
 * throw ConversionError. The optional name prefixes each message, so an error points at the map it
 * came from.
 */
#include "devicemodel/binmap.h"

#include "devicemodel/savefile.h"

#include "devicemodel/codepage.h"
#include "devicemodel/kelperror.h"
#include "devicemodel/loadfile.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

QString wrongType() {
    return QStringLiteral("WRONG TYPE");
}

QString bytesList(const QByteArray& bytes) {
    QStringList parts;
    for (char b : bytes)
        parts << QString::number(static_cast<quint8>(b));
    return parts.join(QStringLiteral(", "));
}

} // namespace

TBinMap::TBinMap(int size, const QString& name)
    : m_name(name) {
    // Goes through SetSize, so a negative size throws here too.
    SetSize(size);
}

void TBinMap::SetSize(int newSize) {
    if (newSize < 0) {
        throw RangeError(
            QStringLiteral("%1size %2 is not a valid map size").arg(NamePrefix()).arg(newSize));
    }
    // Growing pads with zero bytes and shrinking drops the tail; an equal size leaves the data
    // alone.
    if (newSize != Size())
        m_data.resize(newSize, '\0');
}

int TBinMap::Clear() {
    m_data.fill('\0');
    return Size();
}

bool TBinMap::SameAs(const TBinMap& other, int firstOffset) const {
    if (Size() != other.Size())
        return false;
    // firstOffset counts from 0 in the data, unlike the 1-based positions; a negative one is taken
    // as 0, and one at or past the end compares nothing, so equal-sized maps count as the same.
    const int from = std::max(firstOffset, 0);
    if (from >= Size())
        return true;
    return std::equal(m_data.cbegin() + from, m_data.cend(), other.m_data.cbegin() + from);
}

void TBinMap::CheckRange(int pos, int count) const {
    if (count < 0) {
        throw RangeError(QStringLiteral("%1length %2 at position %3 is not valid")
                             .arg(NamePrefix())
                             .arg(count)
                             .arg(pos));
    }
    if (count == 0)
        return;
    // Computed in 64 bits, so a large position plus a count cannot overflow.
    const qint64 last = qint64(pos) + count - 1;
    if (pos >= 1 && last <= Size())
        return;
    // Name the first position that lies outside the map.
    const qint64 outside = pos < 1 ? pos : std::max<qint64>(pos, qint64(Size()) + 1);
    throw RangeError(
        QCoreApplication::translate("KelpTexts", "%1position %2 is outside the %3 bytes of the map")
            .arg(NamePrefix())
            .arg(outside)
            .arg(Size()));
}

int TBinMap::GetByte(int pos) const {
    CheckRange(pos, 1);
    return At(pos);
}

void TBinMap::SetByte(int pos, int value) {
    CheckRange(pos, 1);
    Put(pos, value);
}

int TBinMap::GetWord(int pos) const {
    CheckRange(pos, 2);
    // Low byte first: bytes 0x34 then 0x12 read as 0x1234.
    return At(pos) | (At(pos + 1) << 8);
}

void TBinMap::SetWord(int pos, int value) {
    CheckRange(pos, 2);
    Put(pos, value);
    Put(pos + 1, value >> 8);
}

int TBinMap::GetSmallInt(int pos) const {
    // Reinterprets the word as signed 16 bits, so 0xFFFF reads as -1.
    return static_cast<qint16>(static_cast<quint16>(GetWord(pos)));
}

void TBinMap::SetSmallInt(int pos, int value) {
    SetWord(pos, value);
}

quint32 TBinMap::GetLongWord(int pos) const {
    CheckRange(pos, 4);
    return quint32(At(pos)) | (quint32(At(pos + 1)) << 8) | (quint32(At(pos + 2)) << 16) |
           (quint32(At(pos + 3)) << 24);
}

void TBinMap::SetLongWord(int pos, quint32 value) {
    CheckRange(pos, 4);
    for (int i = 0; i < 4; ++i)
        Put(pos + i, static_cast<int>((value >> (8 * i)) & 0xFF));
}

QDate TBinMap::GetDate(int pos) const {
    CheckRange(pos, 3);
    const int month = At(pos);
    const int day = At(pos + 1);
    // A zero day or month stands for no date and reads as 1 January 1900 instead of throwing.
    if (day == 0 || month == 0)
        return QDate(1900, 1, 1);
    // The third byte is the year after 2000, so 23 reads as 2023.
    const QDate date(At(pos + 2) + 2000, month, day);
    if (!date.isValid()) {
        throw ConversionError(QCoreApplication::translate(
                                  "KelpTexts", "%1bytes %2 at position %3 are not a valid date "
                                               "(month, day, year)")
                                  .arg(NamePrefix())
                                  .arg(bytesList(m_data.mid(pos - 1, 3)))
                                  .arg(pos));
    }
    return date;
}

void TBinMap::SetDate(int pos, const QDate& date) {
    CheckRange(pos, 3);
    if (!date.isValid()) {
        throw ConversionError(QStringLiteral("%1an invalid date cannot be stored at position %2")
                                  .arg(NamePrefix())
                                  .arg(pos));
    }
    int year = date.year();
    // Reduced to two digits: 2023 stores 23 and 1999 stores 99.
    if (year >= 2000)
        year -= 2000;
    if (year >= 1900)
        year -= 1900;
    Put(pos, date.month());
    Put(pos + 1, date.day());
    Put(pos + 2, year);
}

QTime TBinMap::GetTimeHM(int pos) const {
    CheckRange(pos, 2);
    const QTime time(At(pos), At(pos + 1), 0);
    if (!time.isValid()) {
        throw ConversionError(QCoreApplication::translate(
                                  "KelpTexts", "%1bytes %2 at position %3 are not a valid time "
                                               "(hour, minute)")
                                  .arg(NamePrefix())
                                  .arg(bytesList(m_data.mid(pos - 1, 2)))
                                  .arg(pos));
    }
    return time;
}

QTime TBinMap::GetTime(int pos) const {
    CheckRange(pos, 3);
    const QTime time(At(pos), At(pos + 1), At(pos + 2));
    if (!time.isValid()) {
        throw ConversionError(QCoreApplication::translate(
                                  "KelpTexts", "%1bytes %2 at position %3 are not a valid time "
                                               "(hour, minute, second)")
                                  .arg(NamePrefix())
                                  .arg(bytesList(m_data.mid(pos - 1, 3)))
                                  .arg(pos));
    }
    return time;
}

void TBinMap::SetTime(int pos, const QTime& time) {
    CheckRange(pos, 3);
    if (!time.isValid()) {
        throw ConversionError(QStringLiteral("%1an invalid time cannot be stored at position %2")
                                  .arg(NamePrefix())
                                  .arg(pos));
    }
    Put(pos, time.hour());
    Put(pos + 1, time.minute());
    Put(pos + 2, time.second());
}

void TBinMap::SetDateTime(int pos, const QDateTime& dateTime) {
    // Check the whole six bytes first so that a failure leaves the date part untouched too.
    CheckRange(pos, 6);
    if (!dateTime.isValid()) {
        throw ConversionError(
            QStringLiteral("%1an invalid date and time cannot be stored at position %2")
                .arg(NamePrefix())
                .arg(pos));
    }
    SetDate(pos, dateTime.date());
    SetTime(pos + 3, dateTime.time());
}

QString TBinMap::GetText(int pos, int len) const {
    CheckRange(pos, len);
    // pos is 1-based, so the byte array is sliced from pos - 1.
    return decodeDetected(m_data.mid(pos - 1, len));
}

void TBinMap::SetText(int pos, const QString& text, int len) {
    CheckRange(pos, len);
    QString plain = text;
    // A byte-order mark carried over from a file is not part of the text.
    if (plain.startsWith(QChar(0xFEFF)))
        plain.remove(0, 1);
    const QByteArray bytes = toDeviceCodePage(plain);
    for (int i = 0; i < len; ++i)
        Put(pos + i, i < bytes.size() ? static_cast<quint8>(bytes.at(i)) : ' ');
}

QString TBinMap::PositionPrefix(int pos) {
    // Right-aligned in three characters: position 7 gives "(  7) ", and a four-digit position
    // keeps only its last three digits.
    return QStringLiteral("(") + (QStringLiteral("   ") + QString::number(pos)).right(3) +
           QStringLiteral(") ");
}

bool TBinMap::IsValidKind(int kind) {
    return kind == Numeric || kind == Hex || kind == Binary;
}

QString TBinMap::KindText(int value, int kind) {
    switch (kind) {
    case Hex:
        // Two upper-case hex digits, so 10 gives 0A; binary pads to eight digits, so 5 gives
        // 00000101.
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    case Binary:
        return QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'));
    default:
        return QString::number(value);
    }
}

QString TBinMap::ByteText(int pos, int kind) const {
    CheckRange(pos, 1);
    if (!IsValidKind(kind))
        return PositionPrefix(pos) + wrongType();
    return PositionPrefix(pos) + KindText(At(pos), kind);
}

QString TBinMap::WordText(int pos, int kind) const {
    CheckRange(pos, 2);
    if (!IsValidKind(kind))
        return PositionPrefix(pos) + wrongType();
    return PositionPrefix(pos) + KindText(At(pos), kind) + QLatin1Char(' ') +
           KindText(At(pos + 1), kind);
}

QString TBinMap::SmallIntText(int pos, int kind) const {
    CheckRange(pos, 2);
    if (!IsValidKind(kind))
        return PositionPrefix(pos) + QLatin1Char(' ') + wrongType();
    // Shows the two bytes as WordText does, not the signed value.
    return WordText(pos, kind);
}

QString TBinMap::DateText(int pos, int kind) const {
    CheckRange(pos, 3);
    if (!IsValidKind(kind))
        return wrongType();
    return PositionPrefix(pos) + QStringLiteral("m:") + KindText(At(pos), kind) +
           QStringLiteral(" d:") + KindText(At(pos + 1), kind) + QStringLiteral(" y:") +
           KindText(At(pos + 2), kind);
}

QString TBinMap::BytesText(int pos, int len, int kind) const {
    CheckRange(pos, len);
    QString line = PositionPrefix(pos);
    if (!IsValidKind(kind))
        return line + QLatin1Char(' ') + wrongType();
    for (int i = 0; i < len; ++i)
        line += QLatin1Char(' ') + KindText(At(pos + i), kind);
    return line;
}

void TBinMap::SaveToFile(const QString& fileName) const {
    SaveFileOrThrow(fileName, m_data);
}

int TBinMap::LoadFromFile(const QString& fileName, qint64 maxSize, const QString& kind) {
    // The file's contents replace the data and set the size; kind names the file in error
    // messages, "bank file" when empty.
    m_data = LoadFileChecked(fileName, maxSize,
                             kind.isEmpty() ? QCoreApplication::translate("KelpTexts", "bank file")
                                            : kind);
    return Size();
}

void TBinMap::WriteToStream(QIODevice& stream) const {
    // Fewer bytes written than the map holds count as a failure too.
    if (stream.write(m_data) != m_data.size()) {
        throw FileCreateError(
            QCoreApplication::translate("KelpTexts", "%1cannot write %2 bytes: %3")
                .arg(NamePrefix())
                .arg(Size())
                .arg(stream.errorString()));
    }
}

int TBinMap::ReadFromStream(QIODevice& stream, int count) {
    // Sized to count first, then the bytes the stream delivered are copied over the front of the
    // map.
    SetSize(count);
    const QByteArray bytes = stream.read(count);
    std::copy(bytes.cbegin(), bytes.cend(), m_data.begin());
    return count;
}

QString TBinMap::NamePrefix() const {
    // An empty name gives no prefix, so messages start with their own text.
    return m_name.isEmpty() ? QString() : m_name + QStringLiteral(": ");
}
