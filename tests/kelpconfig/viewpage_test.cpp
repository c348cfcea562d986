/*
 * Tests the View page through its controls. Custom text is typed one key at a time with QTest, and
 * each check compares the line edit against the bytes of bank 0 from CustomTextPos on. The end
 * marker '}' never reaches the edit but is stored after the text. Typing stops at 24 characters,
 * and accented letters are stored as device codes and read back after a refresh. The option boxes
 * and the last-view lists are also checked; those lists depend on the deco mode and on which
 * custom functions are on.
 */
#include "kelpconfig/ui/viewpage.h"

#include "kelpconfig/ui/decopage.h"
#include "settingstesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// A 1-based bank 0 position: GetByte takes it as it is, and StoredText subtracts one to index the
// raw data.
constexpr int CustomTextPos = 66;

class ViewPageTest : public SettingsPagesTest {
protected:
    TViewPage& page() { return *pages->tsSetView; }
    QLineEdit* edit() { return page().edtCustomText; }

    // Types text at the caret as the user would.
    void Type(const QString& text) {
        // Each character is sent as a key click that carries the text but no key code, so it goes
        // through the edit's own input handling, including its length limit and filtering.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    QByteArray StoredText(int length) {
        return working.Bank0().Data().mid(CustomTextPos - 1, length);
    }
};

// A typed '}' is dropped from the edit and the caret stays put, yet the stored bytes still end in
// '}' after the text.
TEST_F(ViewPageTest, EndMarkerIsDroppedAndTheCaretStays) {
    Type(QStringLiteral("abcd"));
    edit()->setCursorPosition(2);
    Type(QStringLiteral("}"));
    EXPECT_EQ(edit()->text(), QStringLiteral("abcd"));
    EXPECT_EQ(edit()->cursorPosition(), 2);
    EXPECT_EQ(StoredText(5), QByteArray("abcd}"));
    // Typing goes on at the unmoved caret, so X lands between b and c.
    Type(QStringLiteral("X"));
    EXPECT_EQ(edit()->text(), QStringLiteral("abXcd"));
    EXPECT_EQ(working.GetCustomText(), QStringLiteral("abXcd"));
}

TEST_F(ViewPageTest, TypingStopsAt24Characters) {
    Type(QString(30, QLatin1Char('k')));
    EXPECT_EQ(edit()->text().size(), 24);
    // The 24 characters that fit are followed by the end marker in the 25th byte.
    EXPECT_EQ(StoredText(25), QByteArray(24, 'k') + '}');
}

TEST_F(ViewPageTest, AccentedLettersTravelInTheDeviceFont) {
    Type(QStringLiteral("Tauchen \u00e9\u00df"));
    // The 0-based character index 8 is at CustomTextPos + 8.
    EXPECT_EQ(working.Bank0().GetByte(CustomTextPos + 8), 132); // é
    EXPECT_EQ(working.Bank0().GetByte(CustomTextPos + 9), 131); // ß
    edit()->clear();
    // After clearing the edit, the refresh turns the stored codes back into the same letters.
    Refresh();
    EXPECT_EQ(edit()->text(), QStringLiteral("Tauchen \u00e9\u00df"));
}

TEST_F(ViewPageTest, OptionsStoreTheirSettings) {
    // Byte 65 switches between 1 and 3; the first click stores 1.
    page().chkShowCustomText->click();
    EXPECT_EQ(working.Bank0().GetByte(65), 1);
    page().chkShowCustomText->click();
    EXPECT_EQ(working.Bank0().GetByte(65), 3);
    page().cmbDateFormat->setCurrentIndex(2);
    EXPECT_EQ(working.GetDateFormat(), 2);
    page().cmbSalinity->setCurrentIndex(4);
    // Index 4 of the salinity list is stored at bank 0 position 27 as 104.
    EXPECT_EQ(working.Bank0().GetByte(27), 104);
    // Dimming starts on in the cleared image, so one click turns it off; debug mode starts off.
    page().chkDimOLED->click();
    EXPECT_FALSE(working.GetDimOLED());
    page().chkDebugMode->click();
    EXPECT_TRUE(working.GetDebugMode());
}

TEST_F(ViewPageTest, ViewListsCarryTheCodesOfTheDecoMode) {
    // Gauge: surface views none 0 and Surface Intervall 3; the stopwatch and marker dive views
    // only when their custom functions are on.
    working.SetDecoMode(1);
    working.SetCFActual(51, 0, true);
    working.SetCFActual(50, 1, true);
    working.SetLSVDive(1); // the stopwatch, which is not offered
    Refresh();
    QComboBox* surface = page().cmbLSVSurface;
    QComboBox* dive = page().cmbLSVDive;
    ASSERT_EQ(surface->count(), 2);
    EXPECT_EQ(surface->itemData(1).toInt(), 3);
    // The stored stopwatch view is not offered, so the list shows its first entry while the stored
    // 1 stays untouched.
    EXPECT_EQ(dive->currentIndex(), 0);
    EXPECT_EQ(working.GetLSVDive(), 1);

    surface->setCurrentIndex(1);
    EXPECT_EQ(working.GetLSVSurface(), 3);
    ASSERT_EQ(dive->itemText(1), QStringLiteral("Marker"));
    dive->setCurrentIndex(2); // Clock, code 3
    EXPECT_EQ(working.GetLSVDive(), 3);

    // Another deco mode chosen on its page: the lists follow when the View page is shown.
    pages->pcSettings->setCurrentWidget(pages->tsSetDecompression);
    working.SetDecoMode(3); // Apnoe: "none" only
    pages->pcSettings->setCurrentWidget(&page());
    EXPECT_EQ(surface->count(), 1);
    EXPECT_EQ(dive->count(), 1);
}

} // namespace
