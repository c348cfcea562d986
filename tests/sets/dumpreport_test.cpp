/*
 * Tests the hex dump reports. Each bank, or the profile, appears under a heading as lines of up to
 * ten bytes. Each line is led by the five-digit, 1-based position of its first byte, followed by
 * two-digit upper-case hex values.
 */
#include "sets/dumpreport.h"

#include "devicemodel/kelp_2n.h"
#include "reporttesting.h"

#include <gtest/gtest.h>

namespace {

QByteArray Ascending(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i & 0xFF);
    return bytes;
}

TEST(DumpReport, BanksAreDumpedTenBytesALineUnderTheirHeadings) {
    TKELP_2N image;
    image.Bank0().SetData(Ascending(256));
    image.Bank2().SetSize(200); // a short bank file simply gives fewer lines
    QStringList lines;
    BuildSettingsDump(image, lines);

    // Each 256-byte bank gives 25 full lines and one line of 6. Bank 2, cut to 200 bytes, gives 20
    // lines. The three headings make up the rest.
    ASSERT_EQ(lines.size(), 1 + 26 + 1 + 26 + 1 + 20);
    EXPECT_EQ(lines.at(0), QStringLiteral("EEPROM Bank0"));
    EXPECT_EQ(lines.at(1), QStringLiteral("00001 00 01 02 03 04 05 06 07 08 09"));
    EXPECT_EQ(lines.at(26), QStringLiteral("00251 FA FB FC FD FE FF"));
    EXPECT_EQ(lines.at(27), QStringLiteral("EEPROM Bank1"));
    EXPECT_EQ(lines.at(54), QStringLiteral("EEPROM Bank2"));
    // The resized bank 2 of a default image dumps as zeros.
    EXPECT_EQ(lines.last(), QStringLiteral("00191 00 00 00 00 00 00 00 00 00 00"));
}

TEST(DumpReport, ProfileDumpHasOneHeadingAnd6580FullLinesAndOneOfTwo) {
    TKELP_2N image;
    image.Profile().SetData(Ascending(65802));
    QStringList lines;
    BuildProfileDump(image, lines);

    ASSERT_EQ(lines.size(), 1 + 6580 + 1);
    EXPECT_EQ(lines.first(), QStringLiteral("Status and Profile"));
    EXPECT_EQ(lines.at(6580), QStringLiteral("65791 FE FF 00 01 02 03 04 05 06 07"));
    EXPECT_EQ(lines.last(), QStringLiteral("65801 08 09"));
}

TEST(DumpReport, DumpRangeIsCutToTheMapAndEndsWithoutAnEmptyLine) {
    // DumpMap takes 1-based, inclusive first and last positions, clipped to the map's 25 bytes: 0
    // starts at byte 1, 100 stops at 25, and a first position past the end gives no lines. The
    // first line starts at the requested position, as 00021 shows.
    TBinMap map(25);
    map.SetData(Ascending(25));
    const struct {
        int first, last;
        QStringList lines;
    } cases[] = {
        {1, 10, {"00001 00 01 02 03 04 05 06 07 08 09"}},
        {21, 100, {"00021 14 15 16 17 18"}},
        {0, 12, {"00001 00 01 02 03 04 05 06 07 08 09", "00011 0A 0B"}},
        {26, 30, {}},
    };
    for (const auto& c : cases) {
        QStringList lines;
        DumpMap(map, c.first, c.last, lines);
        EXPECT_TRUE(SameLines(lines, c.lines)) << c.first << ".." << c.last;
    }
}

} // namespace
