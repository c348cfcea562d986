#pragma once

#include "devicemodel/kelp2nmap.h"
#include "devicemodel/kelpconstants.h"

#include <QByteArray>

#include <algorithm>

// The length of the profile ring the tests build.
inline constexpr int RingSize = kelp::ProfileSize;

// Hand-made dive records for the ring tests: a start marker, format, date, time, depth,
// minutes, the seconds field at offset 47, the header end marker, a few samples and the end
// marker. No byte besides the markers is a marker byte.
struct RecordFields {
    int format = 0x20;
    int month = 7, day = 15, year = 12; // year - 2000
    int hour = 10, minute = 30;
    int depthCm = 2349;
    int minutes = 45;
    int seconds = 2700;
    int sampleBytes = 30;
    int seed = 1; // varies the header and sample bytes so that records differ
};

inline int HeaderLengthOf(int format) {
    return format == 0x21 ? 55 : 45;
}

inline QByteArray MakeRecord(const RecordFields& fields) {
    const int headerLength = HeaderLengthOf(fields.format);
    const int samplesAt = std::max(headerLength + 2, 49);
    QByteArray record(samplesAt + fields.sampleBytes + 2, '\0');
    auto put = [&](int offset, int value) { record[offset] = static_cast<char>(value & 0xFF); };
    for (int i = 12; i < record.size(); ++i)
        put(i, (fields.seed * 7 + i) % 0xF0);
    put(0, 0xFA);
    put(1, 0xFA);
    put(2, fields.format);
    put(3, fields.month);
    put(4, fields.day);
    put(5, fields.year);
    put(6, fields.hour);
    put(7, fields.minute);
    put(8, fields.depthCm);
    put(9, fields.depthCm >> 8);
    put(10, fields.minutes);
    put(11, fields.minutes >> 8);
    put(headerLength, 0xFB);
    put(headerLength + 1, 0xFB);
    put(47, fields.seconds);
    put(48, fields.seconds >> 8);
    put(static_cast<int>(record.size()) - 2, 0xFD);
    put(static_cast<int>(record.size()) - 1, 0xFD);
    return record;
}

// Writes bytes into the ring from start on, continuing at 267 after the end of the map.
inline void PutInRing(TKELP2NMap& profile, int start, const QByteArray& bytes) {
    int p = start;
    for (char byte : bytes) {
        profile.SetByte(p, static_cast<quint8>(byte));
        p = p == profile.Size() ? kelp::ProfileRingStart : p + 1;
    }
}

// The ring bytes from start on, following the wrap.
inline QByteArray RingBytes(const TKELP2NMap& profile, int start, int count) {
    QByteArray bytes;
    int p = start;
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>(profile.GetByte(p)));
        p = p == profile.Size() ? kelp::ProfileRingStart : p + 1;
    }
    return bytes;
}
