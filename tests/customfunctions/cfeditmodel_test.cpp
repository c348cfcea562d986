/*
 * Checks TCFEditModel apart from any widget: which format each data type gets, the range and
 * warning limits, reading and writing texts, and arrow steps at a caret. Models are built through
 * modelOf, and every case compares a raw stored value with its text. Signed durations are stored
 * as the seconds of a negative time (1 to 128) or as 128 plus the seconds of a positive one, with
 * 0 for zero. Decimal formats follow the locale scoped around the test, and the time masks do not.
 */
#include "customfunctions/cfeditmodel.h"

#include "support/localescope.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The empty text passed along keeps SetCFEditFormat from taking over any earlier value.
TCFEditModel modelOf(TCFEditFormat format) {
    TCFEditModel model;
    model.SetCFEditFormat(format, QString());
    return model;
}

TEST(CFEditFormatTest, FormatsOfTheDataTypes) {
    const struct {
        int dataType;
        bool is15Bit;
        std::optional<TCFEditFormat> format;
    } cases[] = {{0, false, cffInt8},       {1, true, cffInt15},      {2, false, cffDeci8},
                 {2, true, cffDeci15},      {3, false, cffCenti8},    {3, true, cffCenti15},
                 {4, false, cffMili15},     {4, true, cffMili15},     {6, true, cffTimePos},
                 {8, false, cffTimePosNeg}, {5, false, std::nullopt}, {7, false, std::nullopt},
                 {9, false, std::nullopt}};
    // Data types 5, 7 and 9 have no edit format. Type 4 gives cffMili15 whatever the width, and
    // type 0 is checked with 8 bits, type 1 with 15 bits.
    for (const auto& c : cases)
        EXPECT_EQ(CFEditFormatFor(c.dataType, c.is15Bit), c.format) << c.dataType << c.is15Bit;
    EXPECT_EQ(CFEditFormatInfo(cffMili8).mask, QLatin1String("!.999"));
    EXPECT_EQ(CFEditFormatInfo(cffDeci15).upperLimit, 32767);
    EXPECT_EQ(CFEditFormatInfo(cffCenti8).decimals, 2);
}

TEST(CFEditModelTest, ApplyingAFormatResetsRangeAndKeepsAValueThatFits) {
    TCFEditModel model;
    // A new model starts in cffTimePos with 0 to 255 and shows 0 as "0:00", padded with '0'. The
    // 15-bit integer format pads with blanks instead.
    EXPECT_EQ(model.CFEditFormat(), cffTimePos);
    EXPECT_EQ(model.MaxValue(), 255);
    EXPECT_EQ(model.ValueText(0), QStringLiteral("0:00"));
    EXPECT_EQ(model.BlankChar(), QLatin1Char('0'));

    // Setting the format the model already has gives no new text.
    EXPECT_EQ(model.SetCFEditFormat(cffTimePos, QStringLiteral("1:00")), std::nullopt);
    EXPECT_EQ(model.SetCFEditFormat(cffInt15, QStringLiteral("300")), QStringLiteral("300"));
    EXPECT_EQ(model.MaxValue(), 32767);
    EXPECT_EQ(model.MaxWarning(), 32767);
    EXPECT_EQ(model.BlankChar(), QLatin1Char(' '));
    model.SetMinValue(10);
    model.SetMinWarning(20);
    // Back to a byte format: 300 does not fit, so the control shows 0; the range is reset.
    EXPECT_EQ(model.SetCFEditFormat(cffInt8, QStringLiteral("300")), QStringLiteral("0"));
    // The byte format resets min and max to 0 and 255, and both warning limits with them.
    EXPECT_EQ(model.MinValue(), 0);
    EXPECT_EQ(model.MaxValue(), 255);
    EXPECT_EQ(model.MinWarning(), 0);
    EXPECT_EQ(model.MaxWarning(), 255);
    // The passed text is read as the raw value 125 and returned in the new format with one
    // decimal, "12.5".
    EXPECT_EQ(model.SetCFEditFormat(cffDeci8, QStringLiteral("125")), QStringLiteral("12.5"));
    EXPECT_EQ(model.Decimals(), 1);
}

TEST(CFEditModelTest, RangeAndWarningSetters) {
    TCFEditModel model = modelOf(cffInt15);
    model.SetMaxValue(100);
    // Each setter clamps against the other limit, so min can never pass max. Here 150 becomes 100,
    // and later a max of 5 becomes 10.
    model.SetMinValue(150); // never above the maximum
    EXPECT_EQ(model.MinValue(), 100);
    model.SetMinValue(10);
    model.SetMaxValue(5); // never below the minimum
    EXPECT_EQ(model.MaxValue(), 10);
    model.SetMaxValue(100);
    model.SetMinWarning(-5);
    model.SetMaxWarning(500);
    // The warning limits are clipped to the range 10 to 100: -5 becomes 10 and 500 becomes 100.
    EXPECT_EQ(model.MinWarning(), 10);
    EXPECT_EQ(model.MaxWarning(), 100);
    EXPECT_EQ(model.Clamp(101), 100);
    EXPECT_FALSE(model.InRange(9));

    // Typing a value above the range shows the maximum at once.
    EXPECT_EQ(model.CorrectedText(QStringLiteral("300")), QStringLiteral("100"));
    // Text below the range comes back as the minimum, and text inside it gives nullopt, which
    // means nothing to correct.
    EXPECT_EQ(model.CorrectedText(QStringLiteral("3")), QStringLiteral("10"));
    EXPECT_EQ(model.CorrectedText(QStringLiteral("50")), std::nullopt);
}

TEST(CFEditModelTest, WarningTest) {
    TCFEditModel model = modelOf(cffInt8);
    model.SetMinWarning(10);
    model.SetMaxWarning(30);
    EXPECT_TRUE(model.IsWarning(9));
    EXPECT_FALSE(model.IsWarning(10));
    EXPECT_FALSE(model.IsWarning(30));
    EXPECT_TRUE(model.IsWarning(31));
    // The same colour the edit tests expect as the warning background.
    EXPECT_EQ(TCFEditModel::WarningColor, (TCFColour{255, 128, 128}));

    // Signed durations: limits -0:30 (raw 30) and +0:30 (raw 158).
    model = modelOf(cffTimePosNeg);
    model.SetMinWarning(30);
    model.SetMaxWarning(158);
    const struct {
        int raw;
        bool warning;
    } cases[] = {{0, false},   {30, false},  {31, true},  {128, true},
                 {129, false}, {158, false}, {159, true}, {255, true}};
    for (const auto& c : cases)
        EXPECT_EQ(model.IsWarning(c.raw), c.warning) << c.raw;
}

TEST(CFEditModelTest, ParseTextOfEachFormat) {
    const struct {
        TCFEditFormat format;
        const char* text;
        int value;
    } cases[] = {
        {cffTimePos, "1:35", 95},
        {cffTimePos, "0:00", 0},
        {cffTimePos, " 4:15 ", 255},
        {cffTimePos, "135", 0},
        {cffTimePos, "a:35", 0},
        {cffTimePos, "1:", 0},
        {cffTimePosNeg, " 0:00", 0},
        {cffTimePosNeg, "-0:30", 30},
        {cffTimePosNeg, "+0:30", 158},
        {cffTimePosNeg, "0:30", 158},
        {cffTimePosNeg, "-2:08", 128},
        {cffTimePosNeg, "+2:07", 255},
        {cffTimePosNeg, "+0:00", 0},
        {cffTimePosNeg, "-x:10", 0},
        {cffTimePosNeg, "2:08", 256},
        // Longer negative durations are limited to -2:08 rather than read as positive ones.
        {cffTimePosNeg, "-3:00", 128},
        {cffTimePosNeg, "030", 0},
        {cffInt8, "123", 123},
        {cffInt8, "  7", 7},
        {cffInt8, "", 0},
        {cffInt15, "12a34", 1234},
        {cffInt15, "99999999999", 2147483647},
        {cffDeci8, "12.5", 125},
        {cffDeci8, " 0.5", 5},
        {cffCenti15, "327.67", 32767},
        {cffMili15, "1.160", 1160},
    };
    // The format's name and the quoted text are printed with each failure.
    for (const auto& c : cases) {
        EXPECT_EQ(modelOf(c.format).ParseText(QString::fromLatin1(c.text)), c.value)
            << CFEditFormatInfo(c.format).name.data() << " \"" << c.text << "\"";
    }
}

TEST(CFEditModelTest, DecimalFormatsFollowTheLocale) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    TCFEditModel model = modelOf(cffDeci8);
    // Under German the decimal separator in the mask and in both directions of conversion is ','.
    // The time mask keeps ':' and keeps its blank character '0'.
    EXPECT_EQ(model.EditMask(), QStringLiteral("!99,9"));
    EXPECT_EQ(model.ParseText(QStringLiteral("12,5")), 125);
    EXPECT_EQ(model.ValueText(125), QStringLiteral("12,5"));
    EXPECT_EQ(modelOf(cffTimePos).EditMask(), QStringLiteral("!9:99;1;0"));
    // Up on the units digit of 12,5.
    const auto step = model.Step(QStringLiteral("12,5"), 1, false, true);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->value, 135);
    EXPECT_EQ(step->text, QStringLiteral("13,5"));
}

TEST(CFEditModelTest, ArrowStepsDependOnTheCaret) {
    struct Case {
        TCFEditFormat format;
        const char* text;
        int caret;
        bool selection;
        bool up;
        int value;
        const char* shown;
        int newCaret;
    };
    // newCaret is where the caret lands afterwards. A step at the end of the text moves it back
    // onto the last digit, as 3 becomes 2 for "123", and a step elsewhere leaves it where it was.
    // At the limits the value is clamped: 250 + 10 stops at 255, and -2:00 minus a minute stops at
    // -2:08.
    const Case cases[] = {
        // Integers: the digit under the caret; at the end without selection the last digit.
        {cffInt8, "123", 1, false, true, 133, "133", 1},
        {cffInt8, "123", 3, false, true, 124, "124", 2},
        {cffInt8, "123", 0, false, false, 23, "23", 0},
        {cffInt8, "250", 1, false, true, 255, "255", 1}, // never beyond the maximum
        {cffInt8, "5", 0, false, false, 4, "4", 0},
        {cffInt8, "123", 3, true, true, 123, "123", 3}, // a selection at the end: no digit
        {cffInt15, "32000", 0, false, true, 32767, "32767", 0},
        // Times: minutes before position 2, seconds from 2 to 4.
        {cffTimePos, "1:35", 0, false, true, 155, "2:35", 0},
        {cffTimePos, "1:35", 1, false, false, 35, "0:35", 1},
        {cffTimePos, "1:35", 3, false, false, 94, "1:34", 3},
        {cffTimePos, "1:35", 4, false, true, 96, "1:36", 3},
        {cffTimePos, "0:10", 0, false, false, 0, "0:00", 0},
        // Signed times step through zero and stop at -2:08 and +2:07.
        {cffTimePosNeg, "+0:30", 0, false, false, 30, "-0:30", 0},
        {cffTimePosNeg, "-0:30", 1, false, true, 158, "+0:30", 1},
        {cffTimePosNeg, "-2:00", 1, false, false, 128, "-2:08", 1},
        {cffTimePosNeg, "+2:00", 0, false, true, 255, "+2:07", 0},
        {cffTimePosNeg, " 0:00", 4, false, false, 1, "-0:01", 4},
        {cffTimePosNeg, "-0:01", 3, false, true, 0, " 0:00", 3},
        // Decimals: the separator right of the caret is skipped.
        {cffDeci8, "12.5", 0, false, true, 225, "22.5", 0},
        {cffDeci8, "12.5", 1, false, true, 135, "13.5", 1},
        {cffDeci8, "12.5", 3, false, true, 126, "12.6", 3},
        {cffDeci8, "12.5", 4, false, false, 124, "12.4", 3},
        {cffCenti15, "1.50", 0, false, true, 250, "2.50", 0},
        {cffCenti15, "1.50", 2, false, true, 160, "1.60", 2},
        {cffMili15, "1.160", 4, false, true, 1161, "1.161", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CFEditFormatInfo(c.format).name.data()) + " \"" + c.text +
                     "\" caret " + std::to_string(c.caret) + (c.up ? " up" : " down"));
        const std::optional<TCFStepResult> result =
            modelOf(c.format).Step(QString::fromLatin1(c.text), c.caret, c.selection, c.up);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->value, c.value);
        EXPECT_EQ(result->text, QLatin1String(c.shown));
        EXPECT_EQ(result->caret, c.newCaret);
    }
    // Empty text has no digit to step, so Step gives nullopt.
    EXPECT_EQ(modelOf(cffInt8).Step(QString(), 0, false, true), std::nullopt);
}

// For every format in both locales, each raw value from 0 to the maximum is formatted, must match
// the anchored validator pattern, and must read back to the same value.
TEST(CFEditModelTest, ValidatorPatternAcceptsEveryFormattedValue) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        const LocaleScope scope(locale);
        for (int f = 0; f < CFEditFormatCount; ++f) {
            const TCFEditModel model = modelOf(static_cast<TCFEditFormat>(f));
            const QRegularExpression pattern(
                QRegularExpression::anchoredPattern(model.ValidatorPattern()));
            ASSERT_TRUE(pattern.isValid()) << model.ValidatorPattern().toStdString();
            // For the 15-bit formats this loop runs 32768 times per locale.
            for (int v = 0; v <= model.MaxValue(); ++v) {
                const QString text = model.FormatText(v);
                ASSERT_TRUE(pattern.match(text).hasMatch())
                    << model.ValidatorPattern().toStdString() << " " << text.toStdString();
                ASSERT_EQ(model.ParseText(text), v) << text.toStdString();
            }
        }
    }
    // The signed time pattern takes an optional sign or blank, one minute digit, ':' and two
    // seconds digits.
    EXPECT_EQ(modelOf(cffTimePosNeg).ValidatorPattern(), QStringLiteral("[ +-]?\\d{1,1}:\\d{2}"));
}

} // namespace
