#include "devicemodel/kelp2nmap.h"

#include <gtest/gtest.h>

TEST(KELP2NMap, Word15IgnoresBit15AndCanDropTheHighByte) {
    TKELP2NMap map(4);
    map.SetByte(1, 0xFF);
    map.SetByte(2, 0xFF);
    EXPECT_EQ(map.GetWord15(1), 32767);
    EXPECT_EQ(map.GetWord(1), 65535);

    map.SetWord15(3, 0x1234, false);
    EXPECT_EQ(map.GetByte(3), 0x34);
    EXPECT_EQ(map.GetByte(4), 0x00);
    map.SetWord15(3, 0x1234, true);
    EXPECT_EQ(map.GetByte(4), 0x12);
    map.SetWord15(3, 0x9234, true); // the flag bit is stored, not read back
    EXPECT_EQ(map.GetByte(4), 0x92);
    EXPECT_EQ(map.GetWord15(3), 0x1234);
}

TEST(KELP2NMap, VersionAndTwoByteText) {
    TKELP2NMap map(130);
    map.SetByte(1, 2);
    map.SetByte(2, 61);
    EXPECT_EQ(map.GetVersion(), 261);
    map.SetWord(129, 0x0488); // 1160
    EXPECT_EQ(map.TwoByteText(129, 0), QStringLiteral("(129) 136 (130) 4"));
    EXPECT_EQ(map.TwoByteText(1, 1), QStringLiteral("(  1) 02 (  2) 3D"));
}

TEST(KELP2NMap, RingPosWrapsToTheRingStart) {
    const TKELP2NMap profile(65802);
    struct Case {
        int pos, delta, expected;
    };
    const Case cases[] = {
        {65802, 1, 267},                     // from the last position to the first of the ring
        {65801, 1, 65802},                   // the last position itself is still reachable
        {300, 100, 400},   {65800, 10, 274}, // runs over the end by 8
        {267, 65536, 267},                   // once round the ring
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile.RingPos(267, c.pos, c.delta), c.expected) << c.pos << " + " << c.delta;
}
