/*
 * Reads and writes the fields of a dive map: header fields at fixed positions through the word
 * accessors, record fields at RecordPos offsets after the 200-byte header. CopyFromRing fills the
 * record part from a profile ring, wrapping at its end, and StartTime derives the start from the
 * record's time and seconds fields.
 */
#include "dives/kelpdive.h"

#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"

#include <algorithm>
#include <cstring>

TKELPDive::TKELPDive(int recordSize, int index)
    : TKELP2NMap(HeaderSize + std::max(recordSize, 0)) {
    SetIndex(index);
}

int TKELPDive::Number() const {
    return GetWord(NumberPos);
}

void TKELPDive::SetNumber(int number) {
    SetWord(NumberPos, number);
}

int TKELPDive::Index() const {
    return GetWord(IndexPos);
}

void TKELPDive::SetIndex(int index) {
    SetWord(IndexPos, index);
}

int TKELPDive::SerialNumber() const {
    return GetWord(SerialNumberPos);
}

void TKELPDive::SetSerialNumber(int serialNumber) {
    SetWord(SerialNumberPos, serialNumber);
}

void TKELPDive::SetStartTime(const QTime& time) {
    SetTime(StartTimePos, time);
}

QTime TKELPDive::StartTime() const {
    constexpr int secondsPerDay = 24 * 3600;
    const QTime time = DiveTime();
    // A start before midnight gives a negative count: it belongs to the previous day.
    int t = time.hour() * 3600 + time.minute() * 60 - Seconds();
    if (t < 0)
        t += secondsPerDay;
    return QTime(t / 3600, (t % 3600) / 60, t % 60);
}

int TKELPDive::CopyFromRing(const TKELP2NMap& profile, int start, int endExclusive) {
    constexpr int ringStart = kelp::ProfileRingStart;
    const int size = profile.Size();
    if (size < ringStart || start < ringStart || start > size || endExclusive < ringStart ||
        endExclusive > size + 2) {
        throw RangeError(QStringLiteral("%1record from %2 to %3 does not lie in the profile ring "
                                        "of %4 bytes")
                             .arg(NamePrefix())
                             .arg(start)
                             .arg(endExclusive)
                             .arg(size));
    }
    // Without a wrap n is endExclusive - start; with one it is (size - start) + (endExclusive -
    // ring start), one byte short of the bytes from start to the end position.
    const int n =
        start < endExclusive ? endExclusive - start : (size - start) + (endExclusive - ringStart);
    SetSize(HeaderSize + n);
    // Works on a copy of the map's bytes and stores it back with SetData.
    QByteArray bytes = Data();
    const char* ring = profile.Data().constData();
    char* target = bytes.data() + HeaderSize;
    int p = start;
    for (int remaining = n; remaining > 0;) {
        // Positions are 1-based, so bytes p to size are size - p + 1; the first chunk runs to the
        // ring's end and any rest starts again at the ring start.
        const int chunk = std::min(remaining, size - p + 1);
        std::memcpy(target, ring + (p - 1), static_cast<size_t>(chunk));
        target += chunk;
        remaining -= chunk;
        p = ringStart;
    }
    SetData(bytes);
    return n;
}

QDate TKELPDive::DiveDate() const {
    return GetDate(RecordPos(DateOffset));
}

QTime TKELPDive::DiveTime() const {
    return GetTimeHM(RecordPos(TimeOffset));
}

int TKELPDive::Depth() const {
    return GetWord(RecordPos(DepthOffset));
}

int TKELPDive::Minutes() const {
    return GetWord(RecordPos(MinutesOffset));
}

int TKELPDive::Seconds() const {
    return GetWord(RecordPos(SecondsOffset));
}
