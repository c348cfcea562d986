#pragma once

#include "devicemodel/kelp2nmap.h"

#include <QDate>
#include <QTime>

// One logged dive as a byte map: a 200-byte header of this program (dive number, the place
// in which the scan found it, start time, serial number of the dive computer) followed by the
// dive record as the device wrote it into the profile ring. Record offset r is position
// 201 + r.
class TKELPDive : public TKELP2NMap {
public:
    static constexpr int HeaderSize = 200;
    static constexpr int NumberPos = 3;
    static constexpr int IndexPos = 5;
    static constexpr int StartTimePos = 7;
    static constexpr int SerialNumberPos = 10;
    // Record offsets of the fields used here.
    static constexpr int DateOffset = 3;
    static constexpr int TimeOffset = 6;
    static constexpr int DepthOffset = 8;
    static constexpr int MinutesOffset = 10;
    static constexpr int SecondsOffset = 47;

    // A zero map of recordSize + 200 bytes carrying index.
    explicit TKELPDive(int recordSize = 0, int index = 0);

    int Number() const;
    void SetNumber(int number);
    int Index() const;
    void SetIndex(int index);
    int SerialNumber() const;
    void SetSerialNumber(int serialNumber);
    void SetStartTime(const QTime& time);

    // The time of day of the record minus its seconds field, across midnight when needed.
    // Invalid time bytes throw ConversionError, a record too short for the fields RangeError.
    QTime StartTime() const;

    // Copies the record from start up to endExclusive - 1 out of the profile ring and returns
    // its length n; the map becomes 200 + n bytes, its header is kept. A record that runs over
    // the end of the ring (endExclusive <= start) is copied one byte short: its last byte, the
    // second FD, is left out. Dive files of every installation were written that way and
    // duplicates are recognised by the record bytes, so it stays. Throws RangeError for
    // positions outside the ring.
    int CopyFromRing(const TKELP2NMap& profile, int start, int endExclusive);

    // Record fields; ConversionError for invalid date or time bytes (a 0 day or month is the
    // "no date" 1900-01-01), RangeError when the record is too short.
    QDate DiveDate() const;
    QTime DiveTime() const;
    int Depth() const; // hundredths of a metre
    int Minutes() const;
    int Seconds() const;

private:
    static constexpr int RecordPos(int offset) { return HeaderSize + 1 + offset; }
};
