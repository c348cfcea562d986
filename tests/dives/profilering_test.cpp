#include "dives/profilering.h"

#include "devicemodel/kelpconstants.h"
#include "ringbuilder.h"

#include <gtest/gtest.h>

namespace {

void PutPair(TKELP2NMap& profile, int pos, int marker) {
    PutInRing(profile, pos, QByteArray(2, static_cast<char>(marker)));
}

TEST(ProfileRingTest, DiveStartNeedsItsHeaderEndWhereTheFormatPutsIt) {
    struct Case {
        int format;
        int headerEnd;
        bool isStart;
    };
    const Case cases[] = {
        {0x20, 312, true},  {0x20, 313, false}, {0x21, 322, true},
        {0x21, 312, false}, {0x22, 312, false}, {0x00, 267, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", FB FB at " << c.headerEnd);
        TKELP2NMap profile(RingSize);
        PutPair(profile, 267, 0xFA);
        profile.SetByte(269, c.format);
        PutPair(profile, c.headerEnd, 0xFB);
        const TProfileRing ring(profile);
        EXPECT_EQ(ring.IsDiveStart(267), c.isStart);
        EXPECT_EQ(ring.FindDiveStart(1), c.isStart ? 267 : 0);
    }
}

TEST(ProfileRingTest, HeaderOfARecordNearTheEndContinuesAtTheRingStart) {
    TKELP2NMap profile(RingSize);
    PutInRing(profile, RingSize - 10, MakeRecord({}));
    const TProfileRing ring(profile);
    EXPECT_EQ(ring.RingAdd(RingSize - 10, 45), 301);
    EXPECT_TRUE(ring.IsHeaderEndMarker(301));
    EXPECT_TRUE(ring.IsDiveStart(RingSize - 10));
    EXPECT_EQ(ring.FindDiveStart(267), RingSize - 10);
    EXPECT_EQ(ring.FindDiveStart(RingSize - 9), 0) << "the start search does not wrap";

    EXPECT_EQ(ring.RingAdd(RingSize, 1), 267);
    EXPECT_EQ(ring.RingPrevious(267), RingSize);
    EXPECT_EQ(ring.RingPrevious(268), 267);
}

TEST(ProfileRingTest, DiveEndIsAPositionOrTellsWhatCameFirst) {
    const QByteArray first = MakeRecord({});
    const QByteArray second = MakeRecord({.seed = 2});
    const int firstEnd = 1000 + static_cast<int>(first.size()) - 2;

    TKELP2NMap profile(RingSize);
    PutInRing(profile, 1000, first);
    PutInRing(profile, firstEnd + 2, second);
    EXPECT_EQ(TProfileRing(profile).FindDiveEnd(1001), firstEnd);

    // The first record lost its end: the next start marker comes first.
    profile.SetByte(firstEnd, 0);
    EXPECT_EQ(TProfileRing(profile).FindDiveEnd(1001), -1);

    // One record without end marker and nothing else: one turn of the ring, then 0.
    TKELP2NMap single(RingSize);
    PutInRing(single, 1000, first.left(first.size() - 2));
    EXPECT_EQ(TProfileRing(single).FindDiveEnd(1001), 0);

    // The end search follows the ring over its end; positions below the ring start at 267.
    TKELP2NMap wrapped(RingSize);
    PutPair(wrapped, 400, 0xFD);
    EXPECT_EQ(TProfileRing(wrapped).FindDiveEnd(RingSize - 5), 400);
    EXPECT_EQ(TProfileRing(wrapped).FindDiveEnd(1), 400);
}

// A marker pair whose first byte is the last byte of the map continues at 267, as the device
// writes the ring; nothing is read past the map (the sanitizer build checks that).
TEST(ProfileRingTest, MarkerPairsAtTheLastPositionStraddleTheWrap) {
    TKELP2NMap profile(RingSize);
    PutInRing(profile, RingSize, MakeRecord({}));
    const TProfileRing ring(profile);
    EXPECT_TRUE(ring.IsStartMarker(RingSize));
    EXPECT_TRUE(ring.IsDiveStart(RingSize));
    EXPECT_EQ(ring.FindDiveStart(300), RingSize);

    TKELP2NMap ends(RingSize);
    PutPair(ends, RingSize, 0xFD);
    EXPECT_TRUE(TProfileRing(ends).IsEndMarker(RingSize));
    EXPECT_FALSE(TProfileRing(ends).IsEndMarker(RingSize - 1));
    EXPECT_EQ(TProfileRing(ends).FindDiveEnd(RingSize - 20), RingSize);

    // A map without ring bytes holds no dive and is never read out of range.
    TKELP2NMap statusOnly(266);
    statusOnly.SetByte(265, 0xFA);
    statusOnly.SetByte(266, 0xFA);
    const TProfileRing none(statusOnly);
    EXPECT_FALSE(none.IsStartMarker(266));
    EXPECT_EQ(none.FindDiveStart(1), 0);
    EXPECT_EQ(none.FindDiveEnd(1), 0);
}

} // namespace
