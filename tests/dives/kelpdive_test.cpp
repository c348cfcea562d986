#include "dives/kelpdive.h"

#include "devicemodel/kelperror.h"
#include "ringbuilder.h"

#include <gtest/gtest.h>

namespace {

QByteArray RecordBytes(const TKELPDive& dive) {
    return dive.Data().mid(TKELPDive::HeaderSize);
}

TEST(KELPDiveTest, CopyFromRingTakesTheRecordAndKeepsTheHeader) {
    TKELP2NMap profile(RingSize);
    const QByteArray record = MakeRecord({});
    PutInRing(profile, 300, record);
    const int endExclusive = 300 + static_cast<int>(record.size());

    TKELPDive dive(0, 3);
    dive.SetNumber(42);
    EXPECT_EQ(dive.CopyFromRing(profile, 300, endExclusive), record.size());
    EXPECT_EQ(dive.Size(), 200 + record.size());
    EXPECT_EQ(RecordBytes(dive), record);
    EXPECT_EQ(dive.Number(), 42);
    EXPECT_EQ(dive.Index(), 3);

    // A shorter record shrinks the map again.
    EXPECT_EQ(dive.CopyFromRing(profile, 300, 310), 10);
    EXPECT_EQ(RecordBytes(dive), record.left(10));
}

// A record that runs over the end of the ring loses its last byte: stored dive files of every
// installation have it that way, and duplicates are recognised by these bytes.
TEST(KELPDiveTest, AWrappedRecordIsCopiedWithoutItsLastByte) {
    TKELP2NMap profile(RingSize);
    // RingSize - 2 .. RingSize hold 01 02 03, 267 .. 273 the rest, the end marker sits at 270-271.
    PutInRing(profile, RingSize - 2, QByteArray::fromHex("010203040506FDFD"));
    TKELPDive dive;
    EXPECT_EQ(dive.CopyFromRing(profile, RingSize - 2, 272), 7);
    EXPECT_EQ(RecordBytes(dive), QByteArray::fromHex("010203040506FD"));

    // An end marker that straddles the wrap ends the record before the end arithmetic wraps,
    // so both of its bytes are copied.
    TKELP2NMap straddle(RingSize);
    PutInRing(straddle, RingSize - 3, QByteArray::fromHex("010203FDFD"));
    EXPECT_EQ(dive.CopyFromRing(straddle, RingSize - 3, RingSize + 2), 5);
    EXPECT_EQ(RecordBytes(dive), QByteArray::fromHex("010203FDFD"));

    EXPECT_THROW(dive.CopyFromRing(profile, 266, 300), RangeError);
    EXPECT_THROW(dive.CopyFromRing(profile, 300, RingSize + 3), RangeError);
    EXPECT_THROW(dive.CopyFromRing(TKELP2NMap(266), 267, 269), RangeError);
}

TEST(KELPDiveTest, FieldsAndStartTimeComeFromTheRecord) {
    struct Case {
        int hour, minute, seconds;
        QTime start;
    };
    const Case cases[] = {
        {0, 10, 1200, QTime(23, 50, 0)},
        {10, 30, 2700, QTime(9, 45, 0)},
        {10, 30, 61, QTime(10, 28, 59)},
        {0, 0, 0, QTime(0, 0, 0)},
    };
    for (const Case& c : cases) {
        TKELP2NMap profile(RingSize);
        const QByteArray record =
            MakeRecord({.hour = c.hour, .minute = c.minute, .seconds = c.seconds});
        PutInRing(profile, 267, record);
        TKELPDive dive;
        dive.CopyFromRing(profile, 267, 267 + static_cast<int>(record.size()));
        EXPECT_EQ(dive.StartTime(), c.start) << c.hour << ":" << c.minute << " - " << c.seconds;
        EXPECT_EQ(dive.Seconds(), c.seconds);
    }

    TKELP2NMap profile(RingSize);
    const QByteArray record = MakeRecord({});
    PutInRing(profile, 267, record);
    TKELPDive dive;
    dive.CopyFromRing(profile, 267, 267 + static_cast<int>(record.size()));
    EXPECT_EQ(dive.DiveDate(), QDate(2012, 7, 15));
    EXPECT_EQ(dive.DiveTime(), QTime(10, 30));
    EXPECT_EQ(dive.Depth(), 2349);
    EXPECT_EQ(dive.Minutes(), 45);

    // The header: number at 3, index at 5, start time at 7-9, serial number at 10.
    dive.SetNumber(0x1234);
    dive.SetIndex(7);
    dive.SetSerialNumber(4711);
    dive.SetStartTime(dive.StartTime());
    EXPECT_EQ(dive.Data().left(11), QByteArray::fromHex("0000"
                                                        "3412"
                                                        "0700"
                                                        "092D00"
                                                        "6712"));
}

TEST(KELPDiveTest, InvalidDateOrTimeBytesThrowConversionError) {
    TKELP2NMap profile(RingSize);
    TKELPDive dive;
    QByteArray record = MakeRecord({.month = 13});
    PutInRing(profile, 267, record);
    dive.CopyFromRing(profile, 267, 267 + static_cast<int>(record.size()));
    EXPECT_THROW(dive.DiveDate(), ConversionError);

    record = MakeRecord({.hour = 24});
    PutInRing(profile, 267, record);
    dive.CopyFromRing(profile, 267, 267 + static_cast<int>(record.size()));
    EXPECT_THROW(dive.StartTime(), ConversionError);
    EXPECT_THROW(dive.DiveTime(), ConversionError);

    // A record that ends inside its header has no seconds field.
    PutInRing(profile, 267, MakeRecord({}));
    dive.CopyFromRing(profile, 267, 280);
    EXPECT_THROW(dive.StartTime(), RangeError);
}

} // namespace
