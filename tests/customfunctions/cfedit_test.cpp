/*
 * Drives the custom-function edits on the pages of the CFPagesTest fixture and checks two things
 * after each action: the text the edit shows and the raw value the image then holds. Each edit is
 * found by its object name, cfsedtA plus the function number in three digits, and numbers 0 to 8
 * carry the formats named in the first table. The tests cover typing under two locales, what the
 * validator lets through, arrow-key steps at the caret and the warning colour.
 */
#include "customfunctions/ui/cfedit.h"

#include "cfpagesfixture.h"
#include "support/localescope.h"

#include <QLocale>

namespace {

// Typing into the edit of each format, in English and in German: the value stored in the image
// after leaving the field, and the text then shown. "." in the table stands for the locale's
// decimal separator.
TEST_F(CFPagesTest, TypedTextsAreStoredAndShownInEveryFormat) {
    const struct {
        int number;
        const char* typed;
        int stored;
        const char* shown;
    } cases[] = {
        {0, "123", 123, "123"},         // cffInt8, range 50-250
        {0, "300", 250, "250"},         // above the range: the maximum at once
        {0, "3", 50, "50"},             // below it: the minimum on leaving
        {1, "20000", 20000, "20000"},   // cffInt15
        {2, "12.5", 125, "12.5"},       // cffDeci8
        {2, "12", 12, "1.2"},           // an unfinished decimal shows what it reads as
        {3, "1234.5", 12345, "1234.5"}, // cffDeci15
        {4, "1.05", 105, "1.05"},       // cffCenti8
        {5, "123.45", 12345, "123.45"}, // cffCenti15
        {6, "12.345", 12345, "12.345"}, // cffMili15
        {7, "1:35", 95, "1:35"},        // cffTimePos
        {7, "4:30", 255, "4:15"},       // above the range
        {8, "-0:30", 30, "-0:30"},      // cffTimePosNeg
        {8, "+1:05", 193, "+1:05"},
        {8, "0:00", 0, " 0:00"},
    };
    // The pages are rebuilt and the image settings cleared for each locale, so values typed in the
    // English pass cannot decide what the German pass reads or shows.
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        const LocaleScope scope(locale);
        pages.reset();
        image.ClearSettings();
        Pages();
        // English gives '.', German ','. This separator replaces the table's '.' in the typed and
        // in the expected text alike, so "12.5" is typed as "12,5" under German and still stored
        // as 125.
        const QChar separator = locale.decimalPoint().at(0);
        for (const auto& c : cases) {
            // Width 3 with fill '0' turns number 2 into "cfsedtA002" and number 8 into
            // "cfsedtA008".
            const QString name = QStringLiteral("cfsedtA%1").arg(c.number, 3, 10, QLatin1Char('0'));
            SCOPED_TRACE(locale.name().toStdString() + " " + name.toStdString() + " " + c.typed);
            auto* edit = Find<TCFEdit>(name);
            ASSERT_NE(edit, nullptr);
            TypeInto(edit, QString::fromLatin1(c.typed).replace(QLatin1Char('.'), separator));
            // Time formats store seconds: "1:35" on number 7 is 60 + 35 = 95. On number 8 a
            // positive time is 128 plus its seconds, so "+1:05" gives 128 + 65 = 193, while
            // "-0:30" is stored as 30.
            EXPECT_EQ(image.GetCFActual(c.number), c.stored);
            EXPECT_EQ(edit->text(),
                      QString::fromLatin1(c.shown).replace(QLatin1Char('.'), separator));
        }
    }
}

TEST_F(CFPagesTest, TheValidatorTakesOnlyTheFormatsShape) {
    {
        const LocaleScope german(QLocale(QLocale::German));
        Pages();
        // The English separator is no digit: "12.5" arrives as 12, then 5 no longer fits.
        auto* deci = Find<TCFEdit>(QStringLiteral("cfsedtA002"));
        TypeInto(deci, QStringLiteral("12.5"));
        EXPECT_EQ(deci->text(), QStringLiteral("1,2"));
        EXPECT_EQ(image.GetCFActual(2), 12);
    }
    // The German scope ended with the block above, so the pages are rebuilt and the remaining
    // edits work in the default locale.
    pages.reset();
    Pages();
    auto* count = Find<TCFEdit>(QStringLiteral("cfsedtA000"));
    TypeInto(count, QStringLiteral("1a2-"));
    EXPECT_EQ(count->text(), QStringLiteral("50")); // "12": below the range when left
    auto* time = Find<TCFEdit>(QStringLiteral("cfsedtA007"));
    TypeInto(time, QStringLiteral("2:3x0"));
    EXPECT_EQ(time->text(), QStringLiteral("2:30"));
    // The 'x' is refused, so "2:30" arrives and the image holds 2 * 60 + 30 = 150 seconds.
    EXPECT_EQ(image.GetCFActual(7), 150);
}

TEST_F(CFPagesTest, ArrowKeysStepAtTheCaretAndStopAtTheLimits) {
    Pages();
    const struct {
        int number;
        const char* text;
        int caret;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
        int stored;
    } cases[] = {
        {0, "123", 1, Qt::Key_Up, Qt::NoModifier, "133", 133},
        {0, "123", 3, Qt::Key_Up, Qt::NoModifier, "124", 124},
        {0, "245", 1, Qt::Key_Up, Qt::NoModifier, "250", 250}, // never above the maximum
        {0, "250", 3, Qt::Key_Up, Qt::NoModifier, "250", 250},
        {0, "55", 0, Qt::Key_Down, Qt::NoModifier, "50", 50}, // nor below the minimum
        {0, "123", 3, Qt::Key_Up, Qt::ShiftModifier, "123", 123},
        {8, "+0:30", 1, Qt::Key_Down, Qt::NoModifier, "-0:30", 30},
        {8, "-2:00", 1, Qt::Key_Down, Qt::NoModifier, "-2:08", 128},
        {8, "-2:08", 1, Qt::Key_Down, Qt::NoModifier, "-2:08", 128},
        {8, "+2:07", 4, Qt::Key_Up, Qt::NoModifier, "+2:07", 255},
        {7, "4:10", 3, Qt::Key_Up, Qt::NoModifier, "4:11", 251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.text + " " + std::to_string(c.caret));
        auto* edit =
            Find<TCFEdit>(QStringLiteral("cfsedtA%1").arg(c.number, 3, 10, QLatin1Char('0')));
        ASSERT_NE(edit, nullptr);
        // The start text is set directly and not typed. The caret then chooses the digit to step:
        // caret 1 in "123" is the tens digit, so Up gives 133, and at caret 3 the last digit is
        // stepped, giving 124.
        edit->setText(QString::fromLatin1(c.text));
        edit->setCursorPosition(c.caret);
        // With Shift held the text stays as it is, as the sixth case shows.
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        // Signed times step through zero: Down on the minutes of "+0:30" gives "-0:30" (raw 30),
        // and Down on "-2:00" stops at "-2:08" (raw 128), the most negative value.
        EXPECT_EQ(image.GetCFActual(c.number), c.stored);
    }
    // The last case on number 0 left "123" there, so after Up on the read-only edit the text must
    // still be "123".
    auto* readOnly = Find<TCFEdit>(QStringLiteral("cfsedtA000"));
    readOnly->setReadOnly(true);
    QTest::keyClick(readOnly, Qt::Key_Up);
    EXPECT_EQ(readOnly->text(), QStringLiteral("123"));
}

TEST_F(CFPagesTest, WarningColourOutsideTheRecommendedRange) {
    Pages();
    const QColor warning(255, 128, 128);
    auto* depth = Find<TCFEdit>(QStringLiteral("cfsedtA000")); // recommended 80-150
    // Read before any text is set, so it is the colour the edit has inside the recommended range.
    const QColor normal = depth->NormalColor();
    ASSERT_NE(normal, warning);
    auto* offset = Find<TCFEdit>(QStringLiteral("cfsedtA008")); // recommended -1:00 to +1:00
    const struct {
        TCFEdit* edit;
        const char* text;
        bool warned;
    } cases[] = {{depth, "100", false},    {depth, "79", true},      {depth, "150", false},
                 {depth, "151", true},     {offset, "-1:00", false}, {offset, "-1:01", true},
                 {offset, "+1:00", false}, {offset, "+1:01", true},  {offset, " 0:00", false}};
    // The limits count as recommended: "150" and "+1:00" show the normal colour, "151" and "+1:01"
    // the warning colour. " 0:00" (raw 0) also shows no warning.
    for (const auto& c : cases) {
        c.edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.edit->IsWarningShown(), c.warned) << c.text;
        EXPECT_EQ(c.edit->palette().color(QPalette::Base), c.warned ? warning : normal) << c.text;
    }
}

} // namespace
