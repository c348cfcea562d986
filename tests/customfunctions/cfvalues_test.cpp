/*
 * Tests the value layer of custom functions without widgets. It covers where each function's
 * default and actual words sit in the three TKELP_2N banks, how raw values turn into text for each
 * data type and locale, and the signed duration encoding. It also covers how TCFComponentsEntry
 * assembles captions and description lines, and how 8-bit colour codes map to RGB and to the
 * ordered colour list. Each case builds its own image or entry, so no state passes between tests.
 */
#include "customfunctions/cfcomponentsentry.h"
#include "customfunctions/cfvalues.h"

#include "devicemodel/kelp_2n.h"

#include "support/localescope.h"

#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Only the number (3) and the data type are set; limits, default and unit are left as constructed.
TCFComponentsEntry entryOfType(int dataType) {
    TCFComponentsEntry entry(3);
    entry.SetDataType(dataType);
    return entry;
}

TEST(CFStorageTest, WordsLieInTheUpperHalfOfTheirBank) {
    struct Case {
        int number;
        int bank;
        int offset; // 0-based offset of the default word's low byte
    };
    // A bank holds 32 functions, each with 4 bytes from offset 128: offset = 128 + 4 × (number mod
    // 32), so function 33 lies in bank 1 at 132.
    const Case cases[] = {{0, 0, 128},  {31, 0, 252}, {32, 1, 128}, {33, 1, 132},
                          {63, 1, 252}, {64, 2, 128}, {95, 2, 252}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TKELP_2N image;
        image.SetCFDefault(c.number, 0x1234, true);
        image.SetCFActual(c.number, 300, false);
        const QByteArray bank = image.Bank(c.bank).Data();
        // The default word 0x1234 is stored low byte first; the 8-bit actual value 300 keeps only
        // its low byte 0x2C and a high byte of 0.
        EXPECT_EQ(bank.mid(c.offset, 4), QByteArray("\x34\x12\x2c\x00", 4));
        // The only non-zero bytes are 0x34, 0x12 and 0x2C.
        EXPECT_EQ(bank.count('\0'), 256 - 3) << "no other byte of the bank changes";
        image.SetCFActual(c.number, 300, true);
        // GetByte and SetByte count from 1, so offset + 4 is the actual word's high byte, and 300
        // = 0x12C puts 1 there.
        EXPECT_EQ(image.Bank(c.bank).GetByte(c.offset + 4), 1) << "high byte with 15 bits";
    }
    // Bit 7 of the high byte is the device's flag, never part of the value.
    TKELP_2N image;
    // Bytes 133 and 134, counted from 1, are function 33's default word, and 0x92 has bit 7 set.
    image.Bank1().SetByte(133, 0x34);
    image.Bank1().SetByte(134, 0x92);
    EXPECT_EQ(image.GetCFDefault(33), 0x1234);
}

TEST(CFValuesTest, FormatDecimalUsesTheLocaleSeparator) {
    const struct {
        int v;
        int d;
        const char* english;
        const char* german;
    } cases[] = {{123, 1, "12.3", "12,3"}, {5, 2, "0.05", "0,05"},      {5, 3, "0.005", "0,005"},
                 {10, 2, "0.10", "0,10"},  {1234, 1, "123.4", "123,4"}, {0, 1, "0.0", "0,0"},
                 {100, 2, "1.00", "1,00"}, {-5, 2, "-0.05", "-0,05"},   {42, 0, "42", "42"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatDecimal(c.v, c.d), QLatin1String(c.english)) << c.v << "/" << c.d;
    // The scope replaces the default locale until the end of the test.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases)
        EXPECT_EQ(FormatDecimal(c.v, c.d), QString::fromUtf8(c.german)) << c.v << "/" << c.d;
}

// The cases show that type 6 is m:ss. Type 8 shows 0 as " 0:00", shows raws 1 to 128 as negative
// seconds and raws 129 to 255 as raw minus 128. Values outside these ranges and unknown types give
// empty text.
TEST(CFValuesTest, FormatValueByDataType) {
    const struct {
        int dataType;
        int v;
        const char* text;
    } cases[] = {
        {0, 42, "42"},     {1, 32767, "32767"}, {7, 224, "224"},   {2, 123, "12.3"},
        {3, 5, "0.05"},    {4, 1160, "1.160"},  {6, 95, "1:35"},   {6, 0, "0:00"},
        {6, 255, "4:15"},  {8, 0, " 0:00"},     {8, 1, "-0:01"},   {8, 30, "-0:30"},
        {8, 128, "-2:08"}, {8, 129, "+0:01"},   {8, 158, "+0:30"}, {8, 255, "+2:07"},
        {8, 256, ""},      {9, 5, ""},          {-1, 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entryOfType(c.dataType).FormatValue(c.v), QLatin1String(c.text))
            << "type " << c.dataType << " value " << c.v;
    }

    TCFComponentsEntry list = entryOfType(CFDataType::List);
    list.AddValue(3, QStringLiteral("first three"));
    list.AddValue(1, QStringLiteral("one"));
    list.AddValue(3, QStringLiteral("second three"));
    // With a value listed twice, the last item wins for both its text and its index.
    EXPECT_EQ(list.FormatValue(3), QStringLiteral("second three"));
    EXPECT_EQ(list.LastIndexOfValue(3), 2);
    EXPECT_EQ(list.FormatValue(1), QStringLiteral("one"));
    EXPECT_EQ(list.FormatValue(2), QString());
    EXPECT_EQ(list.LastIndexOfValue(2), -1);
    EXPECT_EQ(list.ValueAt(0), 0);
    EXPECT_EQ(list.ValueTextAt(4), QString());
}

TEST(CFValuesTest, SignedDurationCodes) {
    const struct {
        int raw;
        int seconds;
    } cases[] = {{0, 0}, {1, -1}, {30, -30}, {128, -128}, {129, 1}, {158, 30}, {255, 127}};
    for (const auto& c : cases) {
        EXPECT_EQ(SignedSecondsFromRaw(c.raw), c.seconds) << c.raw;
        EXPECT_EQ(RawFromSignedSeconds(c.seconds), c.raw) << c.seconds;
    }
    // Out-of-range seconds clamp to the ends: -500 gives 128 (-128 s) and 500 gives 255 (+127 s).
    EXPECT_EQ(RawFromSignedSeconds(-500), 128);
    EXPECT_EQ(RawFromSignedSeconds(500), 255);
}

TEST(CFValuesTest, DescriptionLines) {
    TCFComponentsEntry depth(4);
    depth.SetMinValue(0);
    depth.SetMaxValue(50);
    depth.SetDefValue(20);
    depth.SetMinWarning(10);
    depth.SetMaxWarning(30);
    // The spaces around the unit are dropped, so the default line reads "20m".
    depth.SetUnit(QStringLiteral(" m "));
    EXPECT_TRUE(depth.HasDefault());
    EXPECT_TRUE(depth.HasSuggestion());
    EXPECT_EQ(depth.DefaultDescription(QStringLiteral("Default value:")),
              QStringLiteral("Default value: 20m"));
    EXPECT_EQ(depth.SuggestDescription(QStringLiteral("Suggested value:")),
              QStringLiteral("Suggested value: 10m...30m"));

    depth.SetDataType(CFDataType::Deci);
    // As Deci, the same raw 20 prints as 2.0.
    EXPECT_EQ(depth.DefaultDescription(QStringLiteral("D:")), QStringLiteral("D: 2.0m"));

    depth.SetDefValue(CFNoDefault);
    EXPECT_FALSE(depth.HasDefault());
    EXPECT_EQ(depth.DefValueOrZero(), 0);
    // DefaultText falls back to zero but still formats it for the data type.
    EXPECT_EQ(depth.DefaultText(), QStringLiteral("0.0"));
    EXPECT_EQ(depth.DefaultDescription(QStringLiteral("D:")), QString());

    // A recommended range equal to the allowed one, or on a list, is not worth a line.
    depth.SetMinWarning(0);
    depth.SetMaxWarning(50);
    // The warning range 0 to 50 equals the allowed range, so no suggestion is shown.
    EXPECT_FALSE(depth.HasSuggestion());
    EXPECT_EQ(depth.SuggestDescription(QStringLiteral("S:")), QString());
    depth.SetMaxWarning(40);
    EXPECT_TRUE(depth.HasSuggestion());
    depth.SetDataType(CFDataType::List);
    EXPECT_FALSE(depth.HasSuggestion());
}

TEST(CFValuesTest, GroupTextOfAPage) {
    TCFComponentsEntry entry(7);
    entry.SetTitle(QStringLiteral("First\rSecond"));
    entry.SetDescription(QStringLiteral("Line one\rLine two"));
    entry.SetMaxValue(50);
    entry.SetMaxWarning(50);
    entry.SetUnit(QStringLiteral("m"));
    // Line breaks in the title become spaces, and the number is padded to two digits; 123 keeps
    // all three.
    EXPECT_EQ(entry.GroupCaption(), QStringLiteral("CF07: First Second"));
    EXPECT_EQ(TCFComponentsEntry(123).GroupCaption(), QStringLiteral("CF123: "));

    const QString D = QStringLiteral("D:"), S = QStringLiteral("S:");
    // Each added line only when it exists, and no line break after the last one.
    const struct {
        int defValue;
        int maxWarning;
        // MinWarning stays 0 and MaxValue is 50, so MaxWarning 50 means no suggestion while 30
        // adds "0m...30m".
        const char* text;
    } cases[] = {{CFNoDefault, 50, "Line one\rLine two"},
                 {20, 50, "Line one\rLine two\r\rD: 20m"},
                 {CFNoDefault, 30, "Line one\rLine two\r\rS: 0m...30m"},
                 {20, 30, "Line one\rLine two\r\rD: 20m\rS: 0m...30m"}};
    for (const auto& c : cases) {
        entry.SetDefValue(c.defValue);
        entry.SetMaxWarning(c.maxWarning);
        EXPECT_EQ(entry.PageDescription(D, S), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(CFValuesTest, ColourCodesAndTheColourList) {
    // The byte splits into 3 red, 3 green and 2 blue bits; red and green are scaled by 36 (7 × 36
    // = 252) and blue by 85. For example, 199 = 110 001 11 gives 216, 36 and 255.
    EXPECT_EQ(CFColourOfCode(28), (TCFColour{0, 252, 0})); // 000 111 00
    EXPECT_EQ(CFColourOfCode(224), (TCFColour{252, 0, 0}));
    EXPECT_EQ(CFColourOfCode(3), (TCFColour{0, 0, 255}));
    EXPECT_EQ(CFColourOfCode(255), (TCFColour{252, 252, 255}));
    EXPECT_EQ(CFColourOfCode(199), (TCFColour{216, 36, 255}));

    const QStringList list = CFColourList();
    ASSERT_EQ(list.size(), 256);
    // The list orders codes by their low two bits and then ascending, so index = (code mod 4) × 64
    // + code / 4; for example, 1 sits at 64 and 255 at 255.
    EXPECT_EQ(list.mid(0, 3),
              QStringList({QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("8")}));
    EXPECT_EQ(list[63], QStringLiteral("252"));
    EXPECT_EQ(list[64], QStringLiteral("1"));
    EXPECT_EQ(list[128], QStringLiteral("2"));
    EXPECT_EQ(list[255], QStringLiteral("255"));
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), 256) << "every code once";
}

} // namespace
