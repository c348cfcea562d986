/*
 * Tests the two reports built from a TKELP_2N image. The List gives one labelled row per setting.
 * The Technical List shows each setting as a value plus the bytes it came from, in decimal, hex
 * and binary, each byte tagged with its offset. Each test prepares an image with the ReportTest
 * helpers and gets custom function titles for that image. It then runs a builder into an empty
 * QStringList and compares a slice of the output with SameLines. Row and Between format and cut
 * the expected slice, so each test pins only its own rows. The firmware bytes decide which view,
 * diluent and custom function rows appear, and the default QLocale decides number and date
 * formatting.
 */
#include "sets/parameterlist.h"

#include "reporttesting.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A List line: the label padded to the 35 characters of the List's label column.
QString Row(const QString& label, const QString& value) {
    // leftJustified pads but never truncates, so a label of exactly 35 characters, such as "Lowest
    // Batterie Voltage Temperature", is followed directly by ": ". A longer label would stay whole
    // and push the value right.
    return label.leftJustified(35) + QStringLiteral(": ") + value;
}

// The lines from the first one starting with from up to (not including) the first one after
// it starting with to.
QStringList Between(const QStringList& lines, const QString& from, const QString& to) {
    // QStringList::indexOf with a regular expression needs the whole line to match, so ".*" turns
    // it into a starts-with test. escape keeps characters such as "[" or "/" in a label literal.
    const qsizetype first =
        lines.indexOf(QRegularExpression(QRegularExpression::escape(from) + QStringLiteral(".*")));
    // A missing start label yields one explanatory line instead of an empty list, so the SameLines
    // failure message names the label that was not found.
    if (first < 0)
        return {QStringLiteral("<no line starts with %1>").arg(from)};
    QStringList part;
    // The i == first test keeps the start line even when it also starts with to. If no later line
    // starts with to, the slice runs to the end of lines.
    for (qsizetype i = first; i < lines.size() && (i == first || !lines[i].startsWith(to)); ++i)
        part << lines[i];
    return part;
}

// Sets the default QLocale for the lifetime of the guard and puts the previous default back when
// the guard is destroyed, so a test that fails midway still leaves later tests on the old locale.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_old); }
    // Copying is deleted so that exactly one object restores the locale, once.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    // Default-constructed before the constructor body runs, so it captures the locale that was the
    // default before setDefault replaces it.
    QLocale m_old;
};

class ParameterListTest : public ReportTest {
protected:
    // Titles is computed first, because the definitions depend on the image's firmware and custom
    // function count. The builder then appends the List to an empty list.
    QStringList List(const TKELP_2N& image) const {
        const TCFList titles = Titles(image);
        // The lambda captures titles and image by reference. This is safe because Report calls it
        // before returning, while both are still alive.
        return Report([&](QStringList& lines) { BuildParameterList(titles, image, lines); });
    }
    // Same path as List, but through the technical builder, so both reports see the same titles
    // for the same image.
    QStringList Technical(const TKELP_2N& image) const {
        const TCFList titles = Titles(image);
        return Report(
            [&](QStringList& lines) { BuildTechnicalParameterList(titles, image, lines); });
    }

    // Diluents 1-5: Air, TX10/70, EAN32, Oxygen, TX18/45; from 2.60 diluent 1 defaults to
    // TX21/35 and the others to Air; diluent 2 is the first diluent. Views 3 and 7.
    static std::unique_ptr<TKELP_2N> DiluentImage(int fw) {
        // Starts from cleared settings so that every row not set below keeps its cleared value.
        auto image = ClearedImage();
        SetFirmware(*image, fw);
        // O2 and He percentages of the actual mixes of diluents 1 to 5, in that order. For
        // example, {10, 70} is reported as TX10/70 and {32, 0} as EAN32.
        const int mixes[5][2] = {{21, 0}, {10, 70}, {32, 0}, {100, 0}, {18, 45}};
        for (int d = 1; d <= 5; ++d) {
            // The bool argument picks the default (true) or actual (false) value, as the gas test
            // shows: SetGasO2(1, true, 32) becomes "default EAN32".
            image->SetDiluentO2(d, false, mixes[d - 1][0]);
            image->SetDiluentHe(d, false, mixes[d - 1][1]);
            // Default mixes are written at every firmware, but they show up only in the 2.60 rows.
            image->SetDiluentO2(d, true, 21);
            image->SetDiluentHe(d, true, d == 1 ? 35 : 0);
        }
        image->SetFirstDiluent(2);
        image->SetLSVSurface(3);
        image->SetLSVDive(7);
        return image;
    }
};

// Pins the whole List of a cleared image, from the title to "Done", so any added, removed or
// reordered row fails here. The cleared image reports firmware 250, which has no view or diluent
// rows, a count of 64 and CF00 to CF63. Only CF00 to CF02 carry titles from the definition file.
TEST_F(ParameterListTest, ListOfAClearedImage) {
    const QStringList expected = {
        "Parameter list",
        "",
        "Serial                             : 0",
        "Total Dives                        : 0",
        "",
        "Gas 1                              : actual Air default Air change depth 0 inactive First "
        "gas",
        "Gas 2                              : actual Air default Air change depth 0 inactive",
        "Gas 3                              : actual Air default Air change depth 0 inactive",
        "Gas 4                              : actual Air default Air change depth 0 inactive",
        "Gas 5                              : actual Air default Air change depth 0 inactive",
        "Gas 6                              : actual Air",
        "",
        "First gas                          : 1",
        "",
        "Salinity                           : 1.00",
        "",
        "Deco Type                          : 0",
        "",
        "Use O2 Sensor Module in CC Mode    : 0",
        "Setpoint 1                         : 1.00",
        "Setpoint 2                         : 1.00",
        "Setpoint 3                         : 1.00",
        "",
        "DebugMode                          :  off",
        "",
        "Current Batterie Voltage [mV]      : 0",
        "Lowest Batterie Voltage [mV]       : 0",
        "Lowest Batterie Voltage [V]        : 0.000",
        "Lowest Batterie Voltage Date       : 1/1/00",
        "Lowest Batterie Voltage Temperature: 0",
        "",
        "Last complete charge               : 1/1/00",
        "Total charge cycles                : 0",
        "Total complete charge cycles       : 0",
        "",
        "Temperature extrema Minimum        : 0",
        "Temperature extrema Minimum Date   : 1/1/00",
        "Temperature extrema Maximum        : 0",
        "Temperature extrema Maximum Date   : 1/1/00",
        "",
        "CustomText active                  :  no",
        "CustomText                         : ",
        "",
        "Dim OLED in divemode               :  yes",
        "",
        "Standard dateformat                : DDMMYY",
        "",
        "Number of CF in firmware           : 64",
        "",
        "Firmwareversion Bank 1             : 250",
        "",
        "Custom Functions                   ",
        "CF00 Actual   100 Dive start depth",
        "CF01 Actual    30 Dive end depth",
        "CF02 Actual   240 Safety stop",
        "CF03 Actual   120 Custom function 3",
        "CF04 Actual     5 Custom function 4",
        "CF05 Actual     7 Custom function 5",
        "CF06 Actual  1160 Custom function 6",
        "CF07 Actual  1080 Custom function 7",
        "CF08 Actual    20 Custom function 8",
        "CF09 Actual    20 Custom function 9",
        "CF10 Actual    45 Custom function 10",
        "CF11 Actual   110 Custom function 11",
        "CF12 Actual    90 Custom function 12",
        "CF13 Actual    60 Custom function 13",
        "CF14 Actual   100 Custom function 14",
        "CF15 Actual    10 Custom function 15",
        "CF16 Actual    10 Custom function 16",
        "CF17 Actual    19 Custom function 17",
        "CF18 Actual   160 Custom function 18",
        "CF19 Actual   150 Custom function 19",
        "CF20 Actual    10 Custom function 20",
        "CF21 Actual     6 Custom function 21",
        "CF22 Actual     6 Custom function 22",
        "CF23 Actual     0 Custom function 23",
        "CF24 Actual     0 Custom function 24",
        "CF25 Actual     0 Custom function 25",
        "CF26 Actual     0 Custom function 26",
        "CF27 Actual    20 Custom function 27",
        "CF28 Actual     0 Custom function 28",
        "CF29 Actual     3 Custom function 29",
        "CF30 Actual    10 Custom function 30",
        "CF31 Actual     0 Custom function 31",
        "CF32 Actual    30 Custom function 32",
        "CF33 Actual    90 Custom function 33",
        "CF34 Actual   199 Custom function 34",
        "CF35 Actual   255 Custom function 35",
        "CF36 Actual    62 Custom function 36",
        "CF37 Actual   224 Custom function 37",
        "CF38 Actual     0 Custom function 38",
        "CF39 Actual     0 Custom function 39",
        "CF40 Actual     1 Custom function 40",
        "CF41 Actual     1 Custom function 41",
        "CF42 Actual     1 Custom function 42",
        "CF43 Actual 13000 Custom function 43",
        "CF44 Actual   101 Custom function 44",
        "CF45 Actual   101 Custom function 45",
        "CF46 Actual   161 Custom function 46",
        "CF47 Actual    15 Custom function 47",
        "CF48 Actual    42 Custom function 48",
        "CF49 Actual     0 Custom function 49",
        "CF50 Actual     0 Custom function 50",
        "CF51 Actual     1 Custom function 51",
        "CF52 Actual     0 Custom function 52",
        "CF53 Actual     0 Custom function 53",
        "CF54 Actual     0 Custom function 54",
        "CF55 Actual     0 Custom function 55",
        "CF56 Actual   200 Custom function 56",
        "CF57 Actual   200 Custom function 57",
        "CF58 Actual     0 Custom function 58",
        "CF59 Actual     0 Custom function 59",
        "CF60 Actual     0 Custom function 60",
        "CF61 Actual     0 Custom function 61",
        "CF62 Actual     0 Custom function 62",
        "CF63 Actual     0 Custom function 63",
        "Done",
    };
    // SameLines reports the first differing line with both texts, which a plain list comparison
    // would not.
    EXPECT_TRUE(SameLines(List(*ClearedImage()), expected));
}

// Mixes get names from their O2/He pair: 21/0 is Air, 32/0 EAN32, 100/0 Oxygen, and any helium
// gives TXo2/he. Gas 3's actual is built from the cleared 21 O2 plus 35 He, which gives TX21/35.
TEST_F(ParameterListTest, GasRowsNameEachMixAndMarkActiveAndFirstGas) {
    auto image = ClearedImage();
    image->SetGasO2(1, true, 32);
    image->SetGasO2(2, true, 100);
    image->SetGasO2(2, false, 100);
    image->SetChangeDepth(2, 6);
    image->SetGasO2(3, true, 18);
    image->SetGasHe(3, true, 45);
    image->SetGasHe(3, false, 35);
    image->SetChangeDepth(3, 57);
    // Only gases 2 and 3 become active. The other rows keep "inactive".
    image->SetGasActive(2, true);
    image->SetGasActive(3, true);
    // First gas 3 both appends "First gas" to the Gas 3 row and sets the separate "First gas" row.
    image->SetFirstGas(3);
    // Gas 6 has only an actual row, so its default and change depth are not reported.
    image->SetGasO2(6, false, 50);

    const QStringList expected = {
        Row("Gas 1", "actual Air default EAN32 change depth 0 inactive"),
        Row("Gas 2", "actual Oxygen default Oxygen change depth 6 active"),
        Row("Gas 3", "actual TX21/35 default TX18/45 change depth 57 active First gas"),
        Row("Gas 4", "actual Air default Air change depth 0 inactive"),
        Row("Gas 5", "actual Air default Air change depth 0 inactive"),
        Row("Gas 6", "actual EAN50"),
        "",
        Row("First gas", "3"),
        "",
    };
    // The slice runs up to Salinity, so it includes the blank lines after the gas block and after
    // the First gas row.
    EXPECT_TRUE(SameLines(Between(List(*image), "Gas 1", "Salinity"), expected));
}

// Each firmware step adds rows: 2.51 the two view rows, 2.53 the actual diluents, 2.55 the first
// diluent mark and its row, and 2.60 the diluent defaults. At 2.53 no blank line follows Diluent
// 5, which is why actualOnly ends without "".
TEST_F(ParameterListTest, FirmwareDecidesTheViewAndDiluentRows) {
    const QStringList views = {Row("Last selected view in surfacemode", "3"), "",
                               Row("Last selected view in divemode", "7"), ""};
    const QStringList actualOnly = {
        Row("Diluent 1", "actual Air"),     Row("Diluent 2", "actual TX10/70"),
        Row("Diluent 3", "actual EAN32"),   Row("Diluent 4", "actual Oxygen"),
        Row("Diluent 5", "actual TX18/45"),
    };
    const QStringList withFirst = {
        Row("Diluent 1", "actual Air"),
        Row("Diluent 2", "actual TX10/70 First diluent"),
        Row("Diluent 3", "actual EAN32"),
        Row("Diluent 4", "actual Oxygen"),
        Row("Diluent 5", "actual TX18/45"),
        Row("First diluent", "2"),
        "",
    };
    const QStringList withDefaults = {
        Row("Diluent 1", "actual Air default TX21/35"),
        Row("Diluent 2", "actual TX10/70 default Air First diluent"),
        Row("Diluent 3", "actual EAN32 default Air"),
        Row("Diluent 4", "actual Oxygen default Air"),
        Row("Diluent 5", "actual TX18/45 default Air"),
        Row("First diluent", "2"),
        "",
    };
    const struct {
        int fw;
        QStringList rows; // between the firmware row's empty line and "Custom Functions"
    } cases[] = {
        {250, {}},
        {251, views},
        {253, views + actualOnly},
        {255, views + withFirst},
        {260, views + withDefaults},
    };
    for (const auto& c : cases) {
        // Tags any failure with the firmware of the case, since all cases run in one test.
        SCOPED_TRACE(c.fw);
        const QStringList lines = List(*DiluentImage(c.fw));
        // Between keeps its start line, so the expected slice begins with the firmware row and its
        // blank line. At 250 nothing else follows before the custom functions.
        const QStringList expected =
            QStringList{Row("Firmwareversion Bank 1", QString::number(c.fw)), ""} + c.rows;
        EXPECT_TRUE(
            SameLines(Between(lines, "Firmwareversion Bank 1", "Custom Functions"), expected));
    }
}

// Values are right-aligned in five columns, and 32767 fills all five. Titles come from the three
// definitions, then "Custom function n".
TEST_F(ParameterListTest, CustomFunctionLinesFollowTheCountWithValuesFiveWide) {
    auto image = ClearedImage();
    image->SetCFActual(0, 32767, true);
    image->SetCFActual(5, 7, true);
    // The byte holds one less than the count: 9 gives ten functions, CF00 to CF09, and 255 gives
    // 256.
    image->Bank0().SetByte(93, 9); // ten custom functions
    QStringList lines = List(*image);
    QStringList expected = {
        "Custom Functions                   ", "CF00 Actual 32767 Dive start depth",
        "CF01 Actual    30 Dive end depth",    "CF02 Actual   240 Safety stop",
        "CF03 Actual   120 Custom function 3", "CF04 Actual     5 Custom function 4",
        "CF05 Actual     7 Custom function 5", "CF06 Actual  1160 Custom function 6",
        "CF07 Actual  1080 Custom function 7", "CF08 Actual    20 Custom function 8",
        "CF09 Actual    20 Custom function 9", "Done",
    };
    // The slice runs to the end of the report, so "Done" must follow CF09 directly.
    EXPECT_TRUE(SameLines(lines.mid(lines.indexOf(expected.first())), expected));

    // Firmware 2.60 uses 74 custom functions whatever the count byte says.
    SetFirmware(*image, 260);
    lines = List(*image);
    // One heading, 74 function lines and "Done", counted from the heading.
    EXPECT_EQ(lines.size() - lines.indexOf(expected.first()), 1 + 74 + 1);
    // "Done" is the last line, so the last function is at size - 2.
    EXPECT_EQ(lines.at(lines.size() - 2).toStdString(), "CF73 Actual     0 Custom function 73");

    // An erased count byte claims 256; the banks hold 96.
    SetFirmware(*image, 250);
    image->Bank0().SetByte(93, 255);
    // With 256 claimed and 96 stored, the list stops at CF95. One line states the missing range,
    // then "Done" follows.
    lines = List(*image);
    EXPECT_EQ(lines.at(lines.size() - 3).toStdString(), "CF95 Actual     0 Custom function 95");
    EXPECT_EQ(lines.at(lines.size() - 2).toStdString(),
              "CF96 to CF255: missing (the banks hold CF00 to CF95)");
}

// Each setting is printed as a heading, a Value line and Numeric, Hex and Binarie lines. Every
// byte is prefixed with its offset, right-aligned in three columns.
TEST_F(ParameterListTest, TechnicalListShowsEachSettingInThreeNotationsAndAll96Functions) {
    auto image = ClearedImage();
    image->Bank0().SetByte(93, 9); // the count does not limit the Technical List
    const QStringList lines = Technical(*image);

    const QStringList gas1 = {
        "Gas 1 default: ",
        "     Value: 21/0",
        "   Numeric: (  5) 21/(  6) 0",
        "       Hex: (  5) 15/(  6) 00",
        "   Binarie: (  5) 00010101/(  6) 00000000",
        "Gas 1 actual: ",
        "     Value: 21/0",
        "   Numeric: (  7) 21/(  8) 0",
        "       Hex: (  7) 15/(  8) 00",
        "   Binarie: (  7) 00010101/(  8) 00000000",
        "",
    };
    // Gas mixes print the O2 byte and the He byte separated by "/", the default pair at offsets 5
    // and 6 before the actual pair at 7 and 8.
    EXPECT_TRUE(SameLines(Between(lines, "Gas 1 default", "Gas 2 default"), gas1));
    // Labels are padded to ten by PadRight, so "Serial" gains spaces while "Total Dives" is longer
    // and stays whole. A two-byte value lists both bytes after a single offset.
    EXPECT_TRUE(SameLines(lines.mid(0, 9),
                          QStringList{"Technical parameter list", "", "Serial    ", "     Value: 0",
                                      "   Numeric: (  1) 0 0", "       Hex: (  1) 00 00",
                                      "   Binarie: (  1) 00000000 00000000", "", "Total Dives: "}));

    QStringList headings;
    for (const QString& line : lines) {
        // Headings are the only lines starting with "CF" and two digits. Value lines start with
        // spaces.
        if (QRegularExpression(QStringLiteral("^CF\\d\\d")).match(line).hasMatch())
            headings << line;
    }
    // All 96 stored functions appear even though the count byte names ten.
    ASSERT_EQ(headings.size(), 96);
    EXPECT_EQ(headings.at(1).toStdString(), "CF01 Dive end depth");
    EXPECT_EQ(headings.at(9).toStdString(), "CF09 Custom function 9");
    // Titles are fetched for the ten counted functions only, so from CF10 on the heading is the
    // bare name.
    EXPECT_EQ(headings.at(10).toStdString(), "CF10"); // beyond the definitions: no title
    EXPECT_EQ(headings.at(95).toStdString(), "CF95");

    // The two bytes are low byte first: 200 + 50 × 256 = 13000. Actual (175, 176) is printed
    // before Default (173, 174).
    const QStringList cf43 = {
        "CF43", // the list holds the ten functions the count names
        "Actual",
        "     Value: 13000",
        "   Numeric: (175) 200 (176) 50",
        "       Hex: (175) C8 (176) 32",
        "   Binarie: (175) 11001000 (176) 00110010",
        "Default",
        "     Value: 13000",
        "   Numeric: (173) 200 (174) 50",
        "       Hex: (173) C8 (174) 32",
        "   Binarie: (173) 11001000 (174) 00110010",
        "",
    };
    EXPECT_TRUE(SameLines(Between(lines, "CF43", "CF44"), cf43));
    // The report ends with a blank line and "Done".
    EXPECT_EQ(lines.last().toStdString(), "Done");
    EXPECT_EQ(lines.at(lines.size() - 2).toStdString(), "");
}

TEST_F(ParameterListTest, TechnicalViewAndDiluentRowsFollowTheFirmwareLayout) {
    // At 2.50 the battery row is followed by its empty line and the one before the custom
    // functions.
    QStringList lines = Technical(*DiluentImage(250));
    // Unlike the padded List heading, the Technical heading is exactly "Custom Functions", so an
    // exact indexOf finds it.
    qsizetype functions = lines.indexOf("Custom Functions");
    EXPECT_TRUE(
        SameLines(lines.mid(functions - 3, 4),
                  QStringList{"   Binarie: (263) 00000000 00000000", "", "", "Custom Functions"}));

    // At 2.53 the view block is followed by two blank lines, and there are no diluent default or
    // first diluent blocks.
    lines = Technical(*DiluentImage(253));
    EXPECT_TRUE(SameLines(Between(lines, "Last selected view in divemode", "Diluent 1 actual"),
                          QStringList{"Last selected view in divemode: ", "     Value: 7",
                                      "   Numeric: ( 95) 7", "       Hex: ( 95) 07",
                                      "   Binarie: ( 95) 00000111", "", ""}));
    EXPECT_EQ(lines.indexOf("Diluent 1 default: "), -1);
    EXPECT_EQ(lines.indexOf("First diluent: "), -1);
    EXPECT_TRUE(
        SameLines(Between(lines, "Diluent 1 actual", "Diluent 2 actual"),
                  QStringList{"Diluent 1 actual: ", "     Value: 21/0",
                              "   Numeric: ( 97) 21/( 98) 0", "       Hex: ( 97) 15/( 98) 00",
                              "   Binarie: ( 97) 00010101/( 98) 00000000", ""}));
    functions = lines.indexOf("Custom Functions");
    // At 2.53 three blank lines separate Diluent 5 (18 and 45 at offsets 105 and 106) from the
    // custom functions.
    EXPECT_TRUE(SameLines(lines.mid(functions - 4, 4),
                          QStringList{"   Binarie: (105) 00010010/(106) 00101101", "", "", ""}));

    lines = Technical(*DiluentImage(255));
    EXPECT_TRUE(
        SameLines(Between(lines, "First diluent", "Custom Functions"),
                  QStringList{"First diluent: ", "     Value: 2", "   Numeric: (107) 2",
                              "       Hex: (107) 02", "   Binarie: (107) 00000010", "", ""}));

    // At 2.60 the defaults move the diluent bytes: Diluent 1 default sits at 96 and 97, actual at
    // 98 and 99, and the first diluent moves from 107 to 117.
    lines = Technical(*DiluentImage(260));
    EXPECT_TRUE(SameLines(
        Between(lines, "Diluent 1 default", "Diluent 2 default"),
        QStringList{"Diluent 1 default: ", "     Value: 21/35", "   Numeric: ( 96) 21/( 97) 35",
                    "       Hex: ( 96) 15/( 97) 23", "   Binarie: ( 96) 00010101/( 97) 00100011",
                    "Diluent 1 actual: ", "     Value: 21/0", "   Numeric: ( 98) 21/( 99) 0",
                    "       Hex: ( 98) 15/( 99) 00", "   Binarie: ( 98) 00010101/( 99) 00000000",
                    ""}));
    EXPECT_EQ(Between(lines, "First diluent", "Custom Functions").at(2).toStdString(),
              "   Numeric: (117) 2");
}

// A damaged value is replaced by a marker in place, so both reports keep their line counts. Only
// rows whose own bytes are bad change.
TEST_F(ParameterListTest, DamagedBytesShowAMarkerAndEveryOtherLineStays) {
    auto image = ClearedImage();
    // Line counts of the intact image, the reference for the damaged one.
    const int intactList = static_cast<int>(List(*image).size());
    const int intactTechnical = static_cast<int>(Technical(*image).size());

    image->Bank0().SetByte(43, 13); // lowest battery voltage seen in month 13 of 2024
    image->Bank0().SetByte(45, 24);
    // Any format the report does not know prints as "unknown (n)".
    image->SetDateFormat(7);
    // Cutting Bank0 to 200 bytes marks CF18 as missing, while CF17 and CF32 keep their values.
    image->Bank0().SetSize(200);
    QStringList lines = List(*image);
    EXPECT_EQ(lines.size(), intactList);
    for (const QString& line :
         {Row("Lowest Batterie Voltage Date", "invalid date (m:13 d:1 y:24)"),
          Row("Last complete charge", "1/1/00"), Row("Standard dateformat", "unknown (7)"),
          QString("CF17 Actual    19 Custom function 17"),
          QString("CF18 Actual missing (Bank0 holds 200 bytes) Custom function 18"),
          QString("CF32 Actual    30 Custom function 32")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();

    lines = Technical(*image);
    EXPECT_EQ(lines.size(), intactTechnical);
    // An invalid date shows its raw month, day and year fields in every notation instead of a
    // formatted date.
    EXPECT_TRUE(SameLines(
        Between(lines, "Lowest Batterie Voltage Date", "Lowest Batterie Voltage Temp"),
        QStringList{"Lowest Batterie Voltage Date: ", "     Value: invalid date (m:13 d:1 y:24)",
                    "   Numeric: ( 43) m:13 d:1 y:24", "       Hex: ( 43) m:0D d:01 y:18",
                    "   Binarie: ( 43) m:00001101 d:00000001 y:00011000", ""}));
    EXPECT_TRUE(SameLines(Between(lines, "CF18", "Default"),
                          QStringList{"CF18 Custom function 18", "Actual",
                                      "     Value: missing (Bank0 holds 200 bytes)",
                                      "   Numeric: missing (Bank0 holds 200 bytes)",
                                      "       Hex: missing (Bank0 holds 200 bytes)",
                                      "   Binarie: missing (Bank0 holds 200 bytes)"}));

    // Without the firmware bytes there are no firmware-dependent rows and no custom function
    // count; the report still ends in "Done".
    image = ClearedImage();
    // SetFirmware writes the firmware to Bank1 bytes 2 and 3, so two bytes leave it unreadable.
    // The count is reported missing too, and no function lines follow.
    image->Bank1().SetSize(2);
    lines = List(*image);
    EXPECT_TRUE(lines.contains(Row("Firmwareversion Bank 1", "missing (Bank1 holds 2 bytes)")));
    EXPECT_TRUE(lines.contains(Row("Number of CF in firmware", "missing (Bank1 holds 2 bytes)")));
    EXPECT_TRUE(SameLines(lines.mid(lines.size() - 2),
                          QStringList{"Custom Functions                   ", "Done"}));
}

// German formatting gives decimal commas and dd.MM.yy dates. The mV row still shows 3456 with no
// group separator, and negative temperatures keep their sign.
TEST_F(ParameterListTest, NumbersAndDatesFollowTheUserLocale) {
    auto image = ClearedImage();
    image->SetLowestBatteryVoltageMV(3456);
    image->SetLBVSeenOn(QDate(2024, 3, 9));
    image->SetLBVSeenAtRaw(-25);
    image->SetTempExtrMin(-12);
    // Declared after the image is prepared and before the report is built. It resets the default
    // locale when the test ends.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    const QStringList lines = List(*image);
    for (const QString& line :
         {Row("Salinity", "1,00"), Row("Setpoint 1", "1,00"),
          Row("Lowest Batterie Voltage [mV]", "3456"), Row("Lowest Batterie Voltage [V]", "3,456"),
          Row("Lowest Batterie Voltage Date", "09.03.24"),
          Row("Lowest Batterie Voltage Temperature", "-25"),
          Row("Temperature extrema Minimum", "-12"),
          Row("Temperature extrema Minimum Date", "01.01.00")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

} // namespace
