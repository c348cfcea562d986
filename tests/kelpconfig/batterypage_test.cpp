/*
 * Tests how the statistic fields on the battery and temperature pages turn typed text and picked
 * dates into values of the fixture's working image, and how they show those values again. Before
 * each test the fixture enables and ticks both Allow Edit boxes. The tests call Unlock again after
 * any Refresh before they type more. Text goes in either by key clicks, which pass through each
 * field's key filter, or by setText followed by a hand-emitted textEdited. editingFinished is also
 * emitted by hand, so that a field rewrites its text from the stored value.
 */
#include "kelpconfig/ui/batterypage.h"

#include "kelpconfig/ui/temperaturepage.h"
#include "settingstesting.h"
#include "support/localescope.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace {

// The statistic fields are typed into with Allow Edit checked, as after a read.
class StatisticsTest : public SettingsPagesTest {
protected:
    // Unlock runs after the base setup has built the pages, so every test starts with both
    // statistic groups editable.
    void SetUp() override {
        SettingsPagesTest::SetUp();
        Unlock();
    }

    void Unlock() {
        // Each box is enabled and then ticked, which is the state after a read with the box
        // ticked. setChecked alone would leave a locked box disabled.
        for (QCheckBox* box : {pages->chkBatteryAllowEdit, pages->chkTemperatureAllowEdit}) {
            box->setEnabled(true);
            box->setChecked(true);
        }
    }

    // Replaces the field's text by typing, then leaves the field.
    static void Retype(QLineEdit* edit, const QString& text) {
        // Select-all plus Backspace empties the field through the key path. The field's handlers
        // therefore see an empty text before the new keys arrive, and each key still passes the
        // field's filter.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Emits editingFinished directly instead of moving focus away, so the field's end-of-edit
    // handling runs without the widget ever needing focus.
    static void Leave(QLineEdit* edit) { emit edit->editingFinished(); }

    TBatteryPage& battery() { return *pages->tsSetBattery; }
    TTemperaturePage& temperature() { return *pages->tsSetTemperature; }
};

// Each case traces text to stored millivolts. 3.456 V stores 3460, so typed values are rounded to
// 10 mV, and the field then shows three decimals. Text that does not parse, and empty text, both
// store 0.
TEST_F(StatisticsTest, DecimalFieldsStoreRoundedValues) {
    struct Case {
        const char* text;
        int millivolts;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"3.456", 3460, "3.460"}, {"4", 4000, "4.000"}, {"abc", 0, "0.000"}, {"", 0, "0.000"}};
    QLineEdit* voltage = battery().edtLowestBatterieVoltage;
    for (const Case& c : cases) {
        // Typed keys pass the filter, so the text is set the way a paste would put it.
        voltage->setText(QString::fromUtf8(c.text));
        // setText does not emit textEdited, so the signal is raised by hand with the new text,
        // just as a user's edit would raise it.
        emit voltage->textEdited(voltage->text());
        EXPECT_EQ(working.GetLowestBatteryVoltageMV(), c.millivolts) << c.text;
        Leave(voltage);
        // After leaving, the field shows the stored value rather than the typed text, so "3.456"
        // comes back as "3.460".
        EXPECT_EQ(voltage->text(), QLatin1String(c.shownAfter)) << c.text;
    }

    // The minimum temperature is stored in tenths of a degree: -12.34 gives -123, and leaving
    // shows one decimal.
    Retype(temperature().edtTempExtrMin, QStringLiteral("-12.34"));
    EXPECT_EQ(working.GetTempExtrMin(), -123);
    Leave(temperature().edtTempExtrMin);
    EXPECT_EQ(temperature().edtTempExtrMin->text(), QStringLiteral("-12.3"));
    // The refresh rebuilds the text from the image, and the result matches what leaving showed.
    Refresh();
    EXPECT_EQ(temperature().edtTempExtrMin->text(), QStringLiteral("-12.3"));

    // The group is unlocked again after the refresh before any more typing.
    Unlock();
    Retype(battery().edtLBVSeenAt, QStringLiteral("-7.5"));
    // The low-battery-seen value is also stored in tenths: -7.5 gives -75.
    EXPECT_EQ(working.GetLBVSeenAtRaw(), -75);
    Retype(temperature().edtTempExtrMax, QStringLiteral("31.26"));
    // 31.26 is 312.6 tenths and is stored as 313, so the value is rounded, not cut off.
    EXPECT_EQ(working.GetTempExtrMax(), 313);
}

// Decimal fields keep only digits and the decimal separator. Counter fields keep only digits, so
// the minus sign, the period and the letters in "1-2.3x" are dropped and 123 is left.
TEST_F(StatisticsTest, KeyFiltersDropOtherCharacters) {
    Retype(battery().edtLowestBatterieVoltage, QStringLiteral("3a.b4/5"));
    EXPECT_EQ(battery().edtLowestBatterieVoltage->text(), QStringLiteral("3.45"));
    Retype(battery().edtTotalChargeCycles, QStringLiteral("1-2.3x"));
    EXPECT_EQ(battery().edtTotalChargeCycles->text(), QStringLiteral("123"));
    EXPECT_EQ(working.GetTotalChargeCycles(), 123);
    // At most five characters, as the device's counters have.
    Retype(battery().edtTotalCompleteChargeCycles, QStringLiteral("99999999"));
    EXPECT_EQ(working.GetTotalCompleteChargeCycles(), 34463); // 99999, low 16 bits
}

// Emptying a counter stores nothing, so 42 stays in the image, and leaving puts the stored value
// back into the field.
TEST_F(StatisticsTest, EmptyChargeCycleFieldKeepsTheStoredValue) {
    // The value goes into the image first, and the refresh brings it into the field. Unlock
    // follows the refresh, as in the other tests that type after refreshing.
    working.SetTotalChargeCycles(42);
    Refresh();
    Unlock();
    QLineEdit* cycles = battery().edtTotalChargeCycles;
    cycles->selectAll();
    QTest::keyClick(cycles, Qt::Key_Backspace);
    EXPECT_TRUE(cycles->text().isEmpty());
    EXPECT_EQ(working.GetTotalChargeCycles(), 42);
    Leave(cycles);
    EXPECT_EQ(cycles->text(), QStringLiteral("42"));
}

// Each date picker writes its date into the image as soon as the date changes. The low-battery
// date is checked as raw bytes of bank 0 at offset 42; the others are checked through their
// getters.
TEST_F(StatisticsTest, DatesStoreThePickedDay) {
    battery().cmbLBVSeenOn->setDate(QDate(2019, 6, 30));
    EXPECT_EQ(working.Bank0().Data().mid(42, 3), QByteArray("\x06\x1e\x13", 3));
    battery().cmbLastCompletecharge->setDate(QDate(2020, 1, 2));
    EXPECT_EQ(working.GetLastCompleteCharge(), QDate(2020, 1, 2));
    temperature().cmbTempExtrMinOn->setDate(QDate(2021, 3, 4));
    temperature().cmbTempExtrMaxOn->setDate(QDate(2022, 5, 6));
    EXPECT_EQ(working.GetTempExtrMinOn(), QDate(2021, 3, 4));
    EXPECT_EQ(working.GetTempExtrMaxOn(), QDate(2022, 5, 6));

    // Stored bytes that are no date show as "no date" and stay until a day is picked.
    working.Bank0().SetByte(57, 13);
    Refresh();
    // The placeholder for a stored value that is not a date is 1 January 1900.
    EXPECT_EQ(temperature().cmbTempExtrMinOn->date(), QDate(1900, 1, 1));
    // The refresh that shows the placeholder does not write it back, so byte 57 still holds 13.
    EXPECT_EQ(working.Bank0().GetByte(57), 13);
}

// The German locale is held by a scope object for the whole test. The fields then use the decimal
// comma and day.month.year dates.
TEST_F(StatisticsTest, GermanLocaleUsesTheDecimalComma) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    working.SetLowestBatteryVoltageMV(3456);
    working.SetTempExtrMin(-25);
    working.SetLBVSeenOn(QDate(2014, 12, 31));
    Refresh();
    Unlock();
    // Set through the image, 3456 mV is shown unrounded; the rounding in the first test applies
    // only to typed text.
    EXPECT_EQ(battery().edtLowestBatterieVoltage->text(), QStringLiteral("3,456"));
    // -25 tenths is shown with one decimal as "-2,5".
    EXPECT_EQ(temperature().edtTempExtrMin->text(), QStringLiteral("-2,5"));
    EXPECT_EQ(battery().cmbLBVSeenOn->text(), QStringLiteral("31.12.2014"));

    Retype(battery().edtLowestBatterieVoltage, QStringLiteral("3,7"));
    EXPECT_EQ(working.GetLowestBatteryVoltageMV(), 3700);
    Retype(battery().edtLowestBatterieVoltage, QStringLiteral("3.7"));
    // Under this locale, text written with a period stores 0, just as "abc" does in the first
    // test.
    EXPECT_EQ(working.GetLowestBatteryVoltageMV(), 0);
}

} // namespace
