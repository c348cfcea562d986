/*
 * Checks the text helpers that turn settings entries into numbers and back: decimal parsing
 * rounded to two places, packing into 16-bit words, key filters for numeric input, firmware number
 * text, and removal of the custom-text end marker. Each locale-dependent test pins the default
 * locale with a LocaleScope, so the expected results hold whatever locale the test machine uses.
 */
#include "devicemodel/settingstext.h"

#include "support/localescope.h"

#include <gtest/gtest.h>

TEST(SettingsText, ParseDecimal2TrimsRoundsAndFallsBackToZero) {
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* text;
        double value;
    };
    // The expected values show several rules. Values are rounded to two decimals, and an exact
    // half goes to the even digit (0.125 gives 0.12, 0.375 gives 0.38). Surrounding whitespace is
    // trimmed. Anything that is not a plain number gives 0: letters, empty text, group separators,
    // a lone sign, and a value beyond double range.
    const Case cases[] = {
        {"3.456", 3.46}, {"4", 4},        {"-12.34", -12.34}, {" \t 2.5\r\n", 2.5},
        {"0.125", 0.12}, {"0.375", 0.38}, {"abc", 0},         {"", 0},
        {"3,456", 0},    {"1,000.5", 0},  {"+1.5", 1.5},      {"-", 0},
        {"1e400", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseDecimal2(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(SettingsText, ParseDecimal2UsesTheLocaleSeparator) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // In the German locale the comma is the decimal separator, so "3,456" parses and rounds the
    // way "3.456" does in English.
    EXPECT_DOUBLE_EQ(ParseDecimal2(QStringLiteral("3,456")), 3.46);
    // A full stop is a group separator there, not a decimal one: no number.
    EXPECT_DOUBLE_EQ(ParseDecimal2(QStringLiteral("1.234")), 0);
}

TEST(SettingsText, StatisticWordsKeepTheLow16Bits) {
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The rounded value is multiplied by the scale: 3.46 × 1000 = 3460.
    EXPECT_EQ(Decimal2ToWord(QStringLiteral("3.456"), 1000), 3460);
    EXPECT_EQ(Decimal2ToWord(QStringLiteral("4"), 1000), 4000);
    EXPECT_EQ(Decimal2ToWord(QStringLiteral("abc"), 1000), 0);
    // A negative product keeps its two's complement low 16 bits: -12.34 × 10 gives -123, stored as
    // 65536 - 123 = 65413.
    EXPECT_EQ(Decimal2ToWord(QStringLiteral("-12.34"), 10), 0x10000 - 123);
    // 70 × 1000 = 70000 does not fit in 16 bits, so only 70000 & 0xFFFF = 4464 is kept.
    EXPECT_EQ(Decimal2ToWord(QStringLiteral("70"), 1000), 70000 & 0xFFFF);

    int word = -1;
    // Whole numbers wrap the same way and report success: 99999 - 65536 = 34463.
    EXPECT_TRUE(WholeNumberToWord(QStringLiteral("99999"), &word));
    EXPECT_EQ(word, 34463);
    // On text that is not a whole number the call returns false and leaves the output untouched,
    // which the preset 7 shows.
    for (const char* text : {"", "12a", " "}) {
        word = 7;
        EXPECT_FALSE(WholeNumberToWord(QString::fromUtf8(text), &word)) << text;
        EXPECT_EQ(word, 7);
    }
}

TEST(SettingsText, KeyFilters) {
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // Digits pass both filters, signs and separators pass only the float filter, and other
    // characters pass neither.
    for (char c : QByteArray("0123456789"))
        EXPECT_TRUE(IsIntegerKey(QLatin1Char(c)) && IsFloatKey(QLatin1Char(c))) << c;
    for (char c : QByteArray("+-,."))
        EXPECT_TRUE(!IsIntegerKey(QLatin1Char(c)) && IsFloatKey(QLatin1Char(c))) << c;
    for (char c : QByteArray("/ae *:"))
        EXPECT_TRUE(!IsIntegerKey(QLatin1Char(c)) && !IsFloatKey(QLatin1Char(c))) << c;
    // A locale whose decimal separator lies outside "+" to "9" still gets it.
    const LocaleScope arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_TRUE(IsFloatKey(QLocale().decimalPoint().at(0)));
}

TEST(SettingsText, FirmwareNumbersShowTheMinorInTwoDigits) {
    // The minor part is always two digits, so 205 shows as "2.05" and not "2.5".
    EXPECT_EQ(FirmwareNumberText(221), QStringLiteral("2.21"));
    EXPECT_EQ(FirmwareNumberText(205), QStringLiteral("2.05"));
    EXPECT_EQ(FirmwareNumberText(0), QStringLiteral("0.00"));
}

TEST(SettingsText, CustomTextLosesEveryEndMarker) {
    struct Case {
        const char* text;
        int caret;
        const char* kept;
        int keptCaret;
    };
    // The caret moves back by one for each marker removed before it. Markers after the caret leave
    // it where it is, as "ab}" with caret 1 shows.
    const Case cases[] = {
        {"ab}c", 3, "abc", 2}, // typed "}" after "ab": the caret goes back to before it
        {"abc", 2, "abc", 2},  // nothing to remove
        {"}a}b}", 5, "ab", 2}, // pasted several
        {"ab}", 1, "ab", 1},   // marker after the caret
        {"}}", 2, "", 0},
    };
    for (const Case& c : cases) {
        int caret = c.caret;
        EXPECT_EQ(WithoutCustomTextEnd(QString::fromUtf8(c.text), &caret), QLatin1String(c.kept));
        EXPECT_EQ(caret, c.keptCaret) << c.text;
    }
}
