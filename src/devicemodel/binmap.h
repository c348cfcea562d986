#pragma once

#include "devicemodel/kelpconstants.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <QtGlobal>

class QIODevice;

// A resizable block of device bytes addressed by 1-based positions (device address + 1).
// Numbers are little-endian, dates are month, day, year - 2000, times hour, minute, second,
// texts are fixed-length and padded with spaces. Every accessor and renderer checks its
// positions and throws RangeError (naming the map and the position) instead of touching
// anything outside 1..Size().
class TBinMap {
public:
    // Display kinds of the technical reports.
    enum Kind { Numeric = 0, Hex = 1, Binary = 2 };

    explicit TBinMap(int size = 0, const QString& name = {});
    virtual ~TBinMap() = default;
    TBinMap(const TBinMap&) = default;
    TBinMap& operator=(const TBinMap&) = default;
    TBinMap(TBinMap&&) = default;
    TBinMap& operator=(TBinMap&&) = default;

    // The name shown in range errors, e.g. "Bank1"; empty for an anonymous map.
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    int Size() const { return static_cast<int>(m_data.size()); }
    // Keeps the first min(old, new) bytes and zero-fills what is added; a negative size throws.
    void SetSize(int newSize);
    // Zeroes every byte and returns Size().
    int Clear();
    // Same size and equal bytes from the 0-based offset firstOffset to the end.
    bool SameAs(const TBinMap& other, int firstOffset = 0) const;

    // The raw bytes, position 1 first; SetData replaces size and content, the name stays.
    const QByteArray& Data() const { return m_data; }
    void SetData(const QByteArray& bytes) { m_data = bytes; }

    int GetByte(int pos) const;
    void SetByte(int pos, int value); // stores the low 8 bits
    int GetWord(int pos) const;       // 0..65535
    void SetWord(int pos, int value); // stores the low 16 bits
    int GetSmallInt(int pos) const;   // -32768..32767
    void SetSmallInt(int pos, int value);
    quint32 GetLongWord(int pos) const;
    void SetLongWord(int pos, quint32 value);

    // A 0 day or month reads as 1900-01-01 ("no date"); other invalid bytes throw
    // ConversionError.
    QDate GetDate(int pos) const;
    // Years from 2000 are stored as year - 2000, 1900..1999 as year - 1900 (low 8 bits), so a
    // year before 2000 reads back a century later. An invalid date throws ConversionError.
    void SetDate(int pos, const QDate& date);
    QTime GetTimeHM(int pos) const; // hour, minute; invalid bytes throw ConversionError
    QTime GetTime(int pos) const;   // hour, minute, second; invalid bytes throw ConversionError
    void SetTime(int pos, const QTime& time);             // milliseconds are dropped
    void SetDateTime(int pos, const QDateTime& dateTime); // date at pos, time at pos + 3

    // The len bytes from pos as they are (padding kept), decoded as UTF-8 (with or without
    // byte-order mark), UCS-2 (either byte order) or else Windows-1252.
    QString GetText(int pos, int len) const;
    // Exactly len bytes from pos: the text in Windows-1252, cut or padded with spaces.
    void SetText(int pos, const QString& text, int len);

    // One report line each: "(" + last three digits of the space-padded position + ") ",
    // then the bytes in the display kind.
    QString ByteText(int pos, int kind) const;
    QString WordText(int pos, int kind) const;     // stored bytes, low byte first
    QString SmallIntText(int pos, int kind) const; // as WordText
    QString DateText(int pos, int kind) const;     // "m:.. d:.. y:.."
    QString BytesText(int pos, int len, int kind) const;

    // Writes all bytes through QSaveFile, so a failed save leaves an existing file as it was.
    // Throws FileCreateError.
    void SaveToFile(const QString& fileName) const;
    // Takes the file's length and content; returns the number of bytes. Only a regular file of
    // at most maxSize bytes is read (LoadFileChecked, whose messages call it a `kind`, empty
    // for "bank file"); otherwise, and when it cannot be read, FileOpenError is thrown before
    // anything changes.
    int LoadFromFile(const QString& fileName, qint64 maxSize = kelp::MaxBankFileSize,
                     const QString& kind = {});
    // Writes all bytes at the device's current position; throws FileCreateError when the
    // device does not take them all.
    void WriteToStream(QIODevice& stream) const;
    // Resizes to count and reads up to count bytes; bytes the stream does not deliver keep
    // their value. Returns count.
    int ReadFromStream(QIODevice& stream, int count);

    // Throws RangeError unless positions pos..pos + count - 1 all lie within 1..Size(); lets a
    // caller that writes several fields refuse before the first write.
    void CheckRange(int pos, int count) const;

protected:
    // "Bank1: " for a named map, empty otherwise; starts every error message.
    QString NamePrefix() const;
    static QString PositionPrefix(int pos);
    static bool IsValidKind(int kind);
    static QString KindText(int value, int kind);

private:
    quint8 At(int pos) const { return static_cast<quint8>(m_data.at(pos - 1)); }
    void Put(int pos, int value) { m_data[pos - 1] = static_cast<char>(value & 0xFF); }

    QByteArray m_data;
    QString m_name;
};
