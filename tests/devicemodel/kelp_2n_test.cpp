/*
 * Checks the byte layout of the device settings held in TKELP_2N: the exact result of
 * ClearSettings, where setters write and how they clamp, signed and scaled getters, the custom
 * text encoding, firmware-dependent diluent and custom function layouts, the "(position) value"
 * renderers, and the errors raised for short maps or bad dates. Positions are 1-based, so position
 * p is Data() index p - 1. The helpers build whole expected banks from position ranges and custom
 * function word lists, so a mismatch shows up as a hex diff. setFirmware chooses the layout by
 * writing the version bytes into bank 1.
 */
#include "devicemodel/kelp_2n.h"

#include "devicemodel/kelperror.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Bank 1 positions 2 and 3 hold the firmware major and minor numbers. For example, 2 and 50 read
// back as version 250 and as the text "2.50".
void setFirmware(TKELP_2N& image, int major, int minor) {
    image.Bank1().SetByte(2, major);
    image.Bank1().SetByte(3, minor);
}

// Bank 0 of a cleared device, position ranges and the byte pattern repeated over each.
struct Fill {
    // First position of an inclusive, 1-based range.
    int first;
    int last;
    // Bytes repeated from `first` onward, cycling by the offset from `first`.
    std::vector<int> pattern;
};

// Covers positions 1-128, the lower half of bank 0; the upper half holds custom function words
// 0-31.
const std::vector<Fill> kClearedBank0 = {
    {1, 4, {0}},                  // serial number, total dives
    {5, 24, {21, 0, 21, 0}},      // gases 1-5, Default and Actual O2/He
    {25, 26, {21, 0}},            // gas 6
    {27, 27, {100}},              // salinity
    {28, 33, {0}},                // active gases, change depths
    {34, 34, {1}},                // first gas
    {35, 36, {0}},                // deco mode, O2 sensor
    {37, 39, {100}},              // setpoints 1.00 bar
    {40, 42, {0}},                // debug mode, lowest battery voltage
    {43, 45, {1, 1, 0}},          // lowest voltage seen on
    {46, 47, {0}},                // its temperature
    {48, 50, {1, 1, 0}},          // last complete charge
    {51, 56, {0}},                // charge cycles, minimum temperature
    {57, 59, {1, 1, 0}},          // minimum seen on
    {60, 61, {0}},                // maximum temperature
    {62, 64, {1, 1, 0}},          // maximum seen on
    {65, 65, {0}},                // show custom text
    {66, 66, {'}'}},              // custom text: empty
    {67, 90, {' '}},              //
    {91, 92, {1}},                // dim OLED, date format
    {93, 93, {63}},               // custom function count - 1
    {94, 96, {255}},              // last selected views
    {97, 116, {21, 0, 255, 255}}, // diluents
    {117, 118, {255}},            //
    {119, 123, {0}},              //
    {124, 128, {255}},            //
};

// Only positions 1-4 differ from 255 in the lower half of a cleared bank 1.
const std::vector<Fill> kClearedBank1 = {
    {1, 4, {0, 2, 50, 0}}, // firmware 2.50
    {5, 128, {255}},
};

// Custom function words 0-31 (bank 0) and 32-63 (bank 1), Default = Actual.
const std::vector<int> kClearedCF0 = {100, 30, 240, 120, 5,  7,  1160, 1080, 20,  20, 45,
                                      110, 90, 60,  100, 10, 10, 19,   160,  150, 10, 6,
                                      6,   0,  0,   0,   0,  20, 0,    3,    10,  0};
// Index 11 of this list is custom function 43, whose value 13000 is spot-checked below.
const std::vector<int> kClearedCF1 = {30,    90,  199, 255, 62, 224, 0, 0, 1, 1, 1,
                                      13000, 101, 101, 161, 15, 42,  0, 0, 1, 0, 0,
                                      0,     0,   200, 200, 0,  0,   0, 0, 0, 0};

// Starts from 0x77, so any byte that neither a fill nor a custom function word covers shows up as
// 77 in the diff. For gases 5-24 with pattern {21, 0, 21, 0}, position 7 takes pattern[(7 - 5) %
// 4] = 21.
QByteArray expectedBank(const std::vector<Fill>& fills, const std::vector<int>& cf) {
    QByteArray bank(256, '\x77');
    for (const Fill& f : fills) {
        for (int pos = f.first; pos <= f.last; ++pos)
            bank[pos - 1] = static_cast<char>(f.pattern[(pos - f.first) % f.pattern.size()]);
    }
    // Word i takes four bytes from index 128 + 4i: Default low and high bytes, then Actual low and
    // high. Word 6, 1160 = 0x0488, fills indexes 152-155 with 88 04 88 04.
    for (int i = 0; i < 32; ++i) {
        for (int half = 0; half < 2; ++half) {
            bank[128 + 4 * i + 2 * half] = static_cast<char>(cf[i] & 0xFF);
            bank[129 + 4 * i + 2 * half] = static_cast<char>(cf[i] >> 8);
        }
    }
    return bank;
}

} // namespace

// ClearSettings rewrites banks 0 and 1 whole, including their size. Here bank 0 had been shrunk to
// 100 bytes and bank 1 grown to 300, yet both come back at 256. Bank 2, the profile, the
// fingerprint and the comment keep their bytes.
TEST(KELP2N, ClearSettingsWritesTheClearedDeviceByteForByte) {
    TKELP_2N image;
    image.Bank0().SetSize(100);
    image.Bank1().SetSize(300);
    image.Bank1().SetByte(300, 9);
    image.Bank2().SetByte(1, 0x22);
    image.Profile().SetByte(1, 0x33);
    image.Fingerprint().SetByte(1, 0x44);
    image.SetComment(QStringLiteral("kept"));

    image.ClearSettings();

    // Comparing hex strings makes a failure print the differing bytes.
    EXPECT_EQ(image.Bank0().Data().toHex(' '), expectedBank(kClearedBank0, kClearedCF0).toHex(' '));
    EXPECT_EQ(image.Bank1().Data().toHex(' '), expectedBank(kClearedBank1, kClearedCF1).toHex(' '));
    EXPECT_EQ(image.Bank2().GetByte(1), 0x22);
    EXPECT_EQ(image.Profile().GetByte(1), 0x33);
    EXPECT_EQ(image.Fingerprint().GetByte(1), 0x44);
    EXPECT_EQ(image.GetComment(), QStringLiteral("kept"));

    // Spot checks of words with a high byte.
    EXPECT_EQ(image.Bank0().Data().mid(152, 4), QByteArray("\x88\x04\x88\x04", 4)); // CF 6
    // Custom function 43 is word 11 of bank 1, at index 128 + 44 = 172. Its value 13000 = 0x32C8
    // is stored low byte first.
    EXPECT_EQ(image.Bank1().Data().mid(172, 4), QByteArray("\xC8\x32\xC8\x32", 4)); // CF 43
    EXPECT_EQ(image.GetCFActual(43), 13000);
    EXPECT_EQ(image.GetCustomText(), QString());
    // Read from bank 1 positions 2 and 3, which hold 2 and 50.
    EXPECT_EQ(image.GetFirmwareVersion(), 250);
}

// Each case runs on a fresh image and expects exactly one byte of bank 0 to change, or none when
// pos is 0. Gas n keeps Default O2/He at 5 + 4(n-1) and 6 + 4(n-1), and Actual at the next two
// positions. Gas 6 only has Actual bytes, at 25 and 26. Change depth n is at 28 + n, and set point
// n is at 37 + n. Out-of-range values are clamped: O2 150 gives 100, depth 200 gives 120, and
// 0.996 bar rounds to 100.
TEST(KELP2N, GasPositionsAndSetterLimits) {
    struct Case {
        std::function<void(TKELP_2N&)> set;
        int pos;      // 0: nothing may change
        int expected; // stored byte
    };
    const Case cases[] = {
        {[](TKELP_2N& k) { k.SetGasO2(1, true, 32); }, 5, 32},
        {[](TKELP_2N& k) { k.SetGasHe(1, true, 45); }, 6, 45},
        {[](TKELP_2N& k) { k.SetGasO2(1, false, 150); }, 7, 100},
        {[](TKELP_2N& k) { k.SetGasHe(5, false, 35); }, 24, 35},
        {[](TKELP_2N& k) { k.SetGasO2(6, false, 50); }, 25, 50},
        {[](TKELP_2N& k) { k.SetGasHe(6, false, 20); }, 26, 20},
        {[](TKELP_2N& k) { k.SetGasO2(6, true, 50); }, 0, 0}, // gas 6 has no Default
        {[](TKELP_2N& k) { k.SetGasO2(0, false, 50); }, 0, 0},
        {[](TKELP_2N& k) { k.SetGasO2(7, false, 50); }, 0, 0},
        {[](TKELP_2N& k) { k.SetGasO2(2, false, -5); }, 11, 0}, // not 251
        {[](TKELP_2N& k) { k.SetChangeDepth(2, 200); }, 30, 120},
        {[](TKELP_2N& k) { k.SetChangeDepth(5, 21); }, 33, 21},
        {[](TKELP_2N& k) { k.SetChangeDepth(6, 21); }, 0, 0},
        {[](TKELP_2N& k) { k.SetSalinityIndex(3); }, 27, 103},
        {[](TKELP_2N& k) { k.SetSetPoint(2, 1.25); }, 39, 125},
        {[](TKELP_2N& k) { k.SetSetPoint(0, 0.996); }, 37, 100},
        {[](TKELP_2N& k) { k.SetShowCustomText(false); }, 65, 3},
        {[](TKELP_2N& k) { k.SetShowCustomText(true); }, 65, 1},
        {[](TKELP_2N& k) { k.SetUseO2Sensor(true); }, 36, 1},
        {[](TKELP_2N& k) { k.SetDebugMode(true); }, 40, 1},
        {[](TKELP_2N& k) { k.SetDimOLED(true); }, 91, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TKELP_2N image;
        // Position 11 is gas 2's Actual O2. Setting it to 0x77 first makes the clamp of -5 to 0
        // visible, rather than a wrap to 251.
        image.Bank0().SetByte(11, 0x77);
        const QByteArray before = image.Bank0().Data();
        cases[i].set(image);
        QByteArray expected = before;
        // With pos 0 the expected bank equals the starting bank, which checks that an ignored call
        // writes nothing.
        if (cases[i].pos)
            expected[cases[i].pos - 1] = static_cast<char>(cases[i].expected);
        EXPECT_EQ(image.Bank0().Data().toHex(' '), expected.toHex(' ')) << "case " << i;
    }
}

// Several settings store a raw number that the getters turn into a flag, a signed value or a
// scaled value.
TEST(KELP2N, GettersOfFlagsAndSignedValues) {
    TKELP_2N image;
    image.Bank0().SetByte(65, 2);
    // Position 65 holds 2 here, and only the value 1 counts as showing the custom text.
    EXPECT_FALSE(image.GetShowCustomText()); // only 1 shows the text
    image.SetGasActive(3, true);
    image.SetGasActive(5, true);
    image.SetGasActive(3, false);
    image.SetGasActive(6, true);
    // Gas n is bit n - 1 of position 28. Gas 3 is set and then cleared, and gas 6 has no bit,
    // which leaves only gas 5's 0x10.
    EXPECT_EQ(image.GetGasActiveFlags(), 0x10);
    EXPECT_TRUE(image.IsGasActive(5));
    EXPECT_FALSE(image.IsGasActive(6));

    image.SetFirstGas(2);
    EXPECT_TRUE(image.IsFirstGas(2));
    EXPECT_FALSE(image.IsFirstGas(3));
    EXPECT_EQ(image.GetGasO2(9, false), 0);
    EXPECT_EQ(image.GetChangeDepth(0), 0);

    image.SetTempExtrMin(-55);
    // -55 is stored as the 16-bit two's complement 0xFFC9, low byte first, at positions 55 and 56.
    EXPECT_EQ(image.Bank0().Data().mid(54, 2), QByteArray("\xC9\xFF", 2));
    EXPECT_EQ(image.GetTempExtrMin(), -55);
    image.SetLBVSeenAtRaw(-15);
    // The raw value counts tenths, so -15 reads as -1.5.
    EXPECT_DOUBLE_EQ(image.GetLBVSeenAt(), -1.5);
    image.SetLowestBatteryVoltageMV(3456);
    EXPECT_DOUBLE_EQ(image.GetLowestBatteryVoltage(), 3.456);
    image.SetSalinityIndex(2);
    // Salinity index 2 is stored as 102 and read as a density of 1.02.
    EXPECT_DOUBLE_EQ(image.GetSalinity(), 1.02);
    EXPECT_EQ(image.GetSalinityIndex(), 2);
    image.SetLBVSeenOn(QDate(2023, 11, 5));
    EXPECT_EQ(image.GetLBVSeenOn(), QDate(2023, 11, 5));
    EXPECT_THROW(image.SetSetPoint(3, 1.0), RangeError); // would hit the debug mode byte
}

// The custom text occupies positions 66-90. A shorter text ends with a '}' byte, and the bytes
// after it are not written. Position 91, which follows the field, is never touched.
TEST(KELP2N, CustomTextTerminatorAndDeviceFont) {
    TKELP_2N image;
    for (int pos = 66; pos <= 91; ++pos)
        image.Bank0().SetByte(pos, 0xAA);

    image.SetCustomText(QStringLiteral("0123456789"));
    // Ten characters fill positions 66-75, and the terminator goes at 76.
    EXPECT_EQ(image.Bank0().Data().mid(65, 11), QByteArray("0123456789}"));
    EXPECT_EQ(image.Bank0().Data().mid(76, 15), QByteArray(15, '\xAA')); // 77-91 untouched
    EXPECT_EQ(image.GetCustomText(), QStringLiteral("0123456789"));

    // 25 characters exactly: no terminator; longer texts are cut.
    image.SetCustomText(QString(30, QLatin1Char('x')));
    EXPECT_EQ(image.Bank0().Data().mid(65, 26), QByteArray(25, 'x') + '\xAA');
    EXPECT_EQ(image.GetCustomText(), QString(25, QLatin1Char('x')));

    // Accented letters use the font codes 127-142; control codes become spaces; a Windows-1252
    // code that the font shows as a letter becomes '?', so it cannot come back as that letter.
    image.SetCustomText(QStringLiteral("Zü°ñ\t€"));
    // ü is stored as 0x82, ° as 0x7F and ñ as 0x8C. The tab is stored as 0x20, and € as '?' before
    // the terminator. Reading maps the font codes back to the accented letters.
    EXPECT_EQ(image.Bank0().Data().mid(65, 7), QByteArray("Z\x82\x7F\x8C ?}"));
    EXPECT_EQ(image.GetCustomText(), QStringLiteral("Zü°ñ ?"));

    // A '}' at the first position makes the stored text empty.
    image.Bank0().SetByte(66, '}');
    EXPECT_EQ(image.GetCustomText(), QString());
}

// Before firmware 2.60, diluent n takes two bytes, O2 at 97 + 2(n-1) and He one after, and the
// first diluent sits at 107. Default writes are ignored, Default reads give 0 and Default
// renderers give an empty string.
TEST(KELP2N, DiluentLayoutFollowsTheFirmware) {
    TKELP_2N image;
    setFirmware(image, 2, 50);
    image.SetDiluentO2(1, false, 21);
    image.SetDiluentHe(5, false, 35);
    image.SetDiluentO2(1, true, 99); // no Default composition before 2.60
    image.SetFirstDiluent(4);
    EXPECT_EQ(image.Bank0().GetByte(97), 21);
    EXPECT_EQ(image.Bank0().GetByte(106), 35);
    EXPECT_EQ(image.Bank0().GetByte(107), 4);
    EXPECT_EQ(image.Bank0().GetByte(96), 0);
    EXPECT_EQ(image.GetDiluentO2(1, true), 0);
    EXPECT_EQ(image.DiluentO2Text(1, true, 0), QString());
    EXPECT_EQ(image.FirstDiluentText(0), QStringLiteral("(107) 4"));

    image.Bank0().Clear();
    // From 2.60 each diluent takes four bytes from 96 + 4(n-1): Default O2, Default He, Actual O2,
    // Actual He. Diluent 5's He bytes are at 113 and 115, and the first diluent moves to 117. O2
    // is still clamped to 100, and diluent 6 reads as 0.
    setFirmware(image, 2, 60);
    image.SetDiluentO2(1, true, 18);
    image.SetDiluentO2(1, false, 150);
    image.SetDiluentHe(5, true, 45);
    image.SetDiluentHe(5, false, 50);
    image.SetFirstDiluent(2);
    EXPECT_EQ(image.Bank0().GetByte(96), 18);
    EXPECT_EQ(image.Bank0().GetByte(98), 100);
    EXPECT_EQ(image.Bank0().GetByte(113), 45);
    EXPECT_EQ(image.Bank0().GetByte(115), 50);
    EXPECT_EQ(image.Bank0().GetByte(117), 2);
    EXPECT_TRUE(image.IsFirstDiluent(2));
    EXPECT_EQ(image.DiluentHeText(5, false, 0), QStringLiteral("(115) 50"));
    EXPECT_EQ(image.GetDiluentHe(6, false), 0);
}

// In these cases, firmware 2.20 gives 61 custom functions and 2.60 and 2.61 give 74, whatever
// position 93 holds. For 2.21 and 2.50 the count is that byte plus one: 70 gives 71, and 63 gives
// 64.
TEST(KELP2N, CustomFunctionCountBySpecialFirmware) {
    struct Case {
        int major, minor, countByte, count;
    };
    const Case cases[] = {
        {2, 20, 70, 61}, {2, 60, 70, 74}, {2, 61, 10, 74}, {2, 21, 70, 71}, {2, 50, 63, 64},
    };
    for (const Case& c : cases) {
        TKELP_2N image;
        setFirmware(image, c.major, c.minor);
        image.Bank0().SetByte(93, c.countByte);
        EXPECT_EQ(image.GetCFCount(), c.count) << c.major << "." << c.minor;
    }
    TKELP_2N cleared;
    cleared.ClearSettings();
    EXPECT_EQ(cleared.GetCFCount(), 64);
}

// Word i lives in bank i / 32 at position 129 + 4(i mod 32), with the Default word there and the
// Actual word two bytes on. For example, index 63 is in bank 1 at 129 + 124 = 253. Passing false
// stores only the low byte, so 0x1234 becomes 0x0034. Reads drop bit 15, so 0x8321 reads as
// 0x0321, while the raw word keeps it.
TEST(KELP2N, CustomFunctionWordsLiveInTheUpperHalfOfEachBank) {
    struct Case {
        int index, bank, pos;
    };
    const Case cases[] = {{0, 0, 129},  {31, 0, 253}, {32, 1, 129},
                          {63, 1, 253}, {64, 2, 129}, {95, 2, 253}};
    for (const Case& c : cases) {
        TKELP_2N image;
        image.SetCFDefault(c.index, 0x1234, false);
        image.SetCFActual(c.index, 0x8321, true);
        EXPECT_EQ(image.Bank(c.bank).GetWord(c.pos), 0x0034) << c.index;
        EXPECT_EQ(image.Bank(c.bank).GetWord(c.pos + 2), 0x8321) << c.index;
        EXPECT_EQ(image.GetCFDefault(c.index), 0x34);
        EXPECT_EQ(image.GetCFActual(c.index), 0x0321);
        // Mode 1 shows the two bytes in hex, each after its own position, low byte first.
        EXPECT_EQ(image.CFActualText(c.index, 1),
                  QStringLiteral("(%1) 21 (%2) 83").arg(c.pos + 2).arg(c.pos + 3));
    }
    TKELP_2N image;
    // Indexes outside 0-95 throw instead of reaching a fourth bank.
    EXPECT_THROW(image.GetCFDefault(96), RangeError);
    EXPECT_THROW(image.SetCFActual(-1, 0, true), RangeError);
}

TEST(KELP2N, VersionsAndStatusValues) {
    TKELP_2N image;
    setFirmware(image, 2, 5);
    // The minor number is padded to two digits, so 2 and 5 read as "2.05".
    EXPECT_EQ(image.GetFirmwareVersionText(), QStringLiteral("2.05"));
    setFirmware(image, 2, 50);
    EXPECT_EQ(image.GetFirmwareVersionText(), QStringLiteral("2.50"));
    EXPECT_EQ(image.FirmwareVersionText(0), QStringLiteral("(  2) 2 (  3) 50"));

    // In the profile, the battery voltage word sits at 263-264. 4012 = 0x0FAC renders as "AC 0F".
    // Bytes 265 and 266 give the profile firmware as major * 100 + minor, here 261.
    image.Profile().SetWord(263, 4012);
    image.Profile().SetByte(265, 2);
    image.Profile().SetByte(266, 61);
    EXPECT_EQ(image.GetCurrentBatteryVoltageMV(), 4012);
    EXPECT_EQ(image.GetProfileFirmwareVersion(), 261);
    EXPECT_EQ(image.CurrentBatteryVoltageText(1), QStringLiteral("(263) AC 0F"));
}

// Renderers give "(position) value", with the position padded to three columns, decimal values in
// mode 0 and hex in mode 1. Dates show as m, d and y. A gas that has no such setting renders as
// empty or as "gas 6 not found". Diluent 2 uses the 2.50 layout because ClearSettings writes
// firmware 2.50.
TEST(KELP2N, RenderersPointAtTheirSettings) {
    TKELP_2N image;
    image.ClearSettings();
    struct Case {
        QString line;
        QString expected;
    };
    const Case cases[] = {
        {image.SerialNumberText(0), QStringLiteral("(  1) 0 0")},
        {image.TotalDivesText(0), QStringLiteral("(  3) 0 0")},
        {image.GasO2Text(2, true, 0), QStringLiteral("(  9) 21")},
        {image.GasHeText(2, false, 0), QStringLiteral("( 12) 0")},
        {image.GasO2Text(6, false, 0), QStringLiteral("( 25) 21")},
        {image.GasO2Text(6, true, 0), QString()},
        {image.SalinityText(0), QStringLiteral("( 27) 100")},
        {image.GasActiveText(0), QStringLiteral("( 28) 0")},
        {image.ChangeDepthText(5, 0), QStringLiteral("( 33) 0")},
        {image.ChangeDepthText(6, 0), QStringLiteral("gas 6 not found")},
        {image.FirstGasText(0), QStringLiteral("( 34) 1")},
        {image.DecoModeText(0), QStringLiteral("( 35) 0")},
        {image.UseO2SensorText(0), QStringLiteral("( 36) 0")},
        {image.SetPointText(2, 1), QStringLiteral("( 39) 64")},
        {image.DebugModeText(0), QStringLiteral("( 40) 0")},
        {image.LowestBatteryVoltageText(0), QStringLiteral("( 41) 0 0")},
        {image.LBVSeenOnText(0), QStringLiteral("( 43) m:1 d:1 y:0")},
        {image.LBVSeenAtText(0), QStringLiteral("( 46) 0 0")},
        {image.LastCompleteChargeText(0), QStringLiteral("( 48) m:1 d:1 y:0")},
        {image.TotalChargeCyclesText(0), QStringLiteral("( 51) 0 0")},
        {image.TotalCompleteChargeCyclesText(0), QStringLiteral("( 53) 0 0")},
        {image.TempExtrMinText(0), QStringLiteral("( 55) 0 0")},
        {image.TempExtrMinOnText(0), QStringLiteral("( 57) m:1 d:1 y:0")},
        {image.TempExtrMaxText(0), QStringLiteral("( 60) 0 0")},
        {image.TempExtrMaxOnText(0), QStringLiteral("( 62) m:1 d:1 y:0")},
        {image.ShowCustomTextText(0), QStringLiteral("( 65) 0")},
        {image.CustomTextText(1).left(15), QStringLiteral("( 66)  7D 20 20")},
        {image.DimOLEDText(0), QStringLiteral("( 91) 1")},
        {image.DateFormatText(0), QStringLiteral("( 92) 1")},
        {image.CFCountText(0), QStringLiteral("( 93) 63")},
        {image.LSVSurfaceText(0), QStringLiteral("( 94) 255")},
        {image.LSVDiveText(0), QStringLiteral("( 95) 255")},
        {image.DiluentO2Text(2, false, 0), QStringLiteral("( 99) 255")}, // 2.50 layout
        {image.CFDefaultText(6, 0), QStringLiteral("(153) 136 (154) 4")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, c.expected);
    EXPECT_EQ(image.CustomTextText(0).count(QLatin1Char(' ')), 2 + 25);
}

// Reads inside a shortened map still work. A read or write past its end throws RangeError, and the
// message names the map, the position and the map's size. Renderers throw too.
TEST(KELP2N, ShortMapsRaiseRangeErrorsNamingMapAndPosition) {
    TKELP_2N image;
    image.Bank0().SetSize(80);
    image.Bank0().SetByte(66, 'a');
    image.Profile().SetSize(200);

    EXPECT_EQ(image.GetSerialNumber(), 0); // positions that exist still work
    try {
        image.GetLSVDive();
        ADD_FAILURE() << "no error";
    } catch (const RangeError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Bank0: position 95 is outside the 80 bytes of the map"));
    }
    // Twenty-three characters plus the terminator would need positions 66-89, past the 80 bytes.
    // The call throws before writing any byte, even those that would fit.
    EXPECT_THROW(image.SetCustomText(QStringLiteral("a longer text of twenty")), RangeError);
    EXPECT_EQ(image.Bank0().GetByte(66), 'a'); // nothing written
    EXPECT_THROW(image.GetCFActual(20), RangeError);
    EXPECT_THROW(image.GetCurrentBatteryVoltageMV(), RangeError);
    EXPECT_THROW(image.CurrentBatteryVoltageText(0), RangeError);
}

// Positions 48-50 hold month, day and year. Month 13 throws a ConversionError quoting the three
// bytes and the first position, while day 0 means no date and reads as 1900-01-01.
TEST(KELP2N, InvalidStoredDateRaisesConversionError) {
    TKELP_2N image;
    image.Bank0().SetByte(48, 13);
    image.Bank0().SetByte(49, 1);
    image.Bank0().SetByte(50, 24);
    try {
        image.GetLastCompleteCharge();
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("13, 1, 24 at position 48"))) << e.what();
    }
    image.Bank0().SetByte(49, 0); // a 0 day is "no date", not an error
    EXPECT_EQ(image.GetLastCompleteCharge(), QDate(1900, 1, 1));
}
