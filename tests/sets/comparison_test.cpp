/*
 * Tests the two comparison reports between a working image and a set file. The settings report has
 * one labeled row per setting, gas, diluent and custom function; the byte report lists each bank
 * position. In Compare mode every row is listed; in Difference mode only rows that differ appear,
 * plus the rows and headings that are always shown. Set files are written with SaveSetFileAs or
 * byte by byte with WriteSet, then read back with LoadComparisonImage, which lets the tests cover
 * old versions, short banks and an unknown version.
 */
#include "sets/bytecomparison.h"
#include "sets/settingscomparison.h"

#include "reporttesting.h"
#include "sets/setfile.h"
#include "sets/unknownsetversionerror.h"
#include "settestsupport.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

namespace {

// Builds a plain settings row: the label padded to 19, then ": ", the working value padded to 6, a
// space, and the file value padded to 6. leftJustified does not cut longer text, so long labels
// push the values right. Row("Total Dives", "0", "0") gives "Total Dives" plus 8 spaces, ": 0", 6
// spaces, "0" and 5 spaces.
QString Row(const QString& label, const QString& working, const QString& file) {
    return label.leftJustified(19) + QStringLiteral(": ") + working.leftJustified(6) +
           QLatin1Char(' ') + file.leftJustified(6);
}

class ComparisonTest : public ReportTest {
protected:
    QStringList Settings(const TKELP_2N& working, const TKELP_2N& file, CompareMode mode) const {
        // The row titles are taken from the working image and passed to the report builder.
        const TCFList titles = Titles(working);
        return Report([&](QStringList& lines) {
            BuildSettingsComparison(titles, working, file, mode, lines);
        });
    }

    static QStringList Bytes(const TKELP_2N& working, const TKELP_2N& file, CompareMode mode) {
        return Report([&](QStringList& lines) { BuildByteComparison(working, file, mode, lines); });
    }

    // The copy starts as a default-constructed image with the source copied in, so it can be
    // changed without touching the original.
    static std::unique_ptr<TKELP_2N> Copy(const TKELP_2N& image) {
        auto copy = std::make_unique<TKELP_2N>();
        copy->CopyFrom(image);
        return copy;
    }

    // A set file written byte by byte: the image's header with another version, then the
    // banks given, each after its length.
    QString WriteSet(const QString& name, int version, const TKELP_2N& image,
                     const QList<QByteArray>& banks) const {
        // Word(version) overwrites the first two header bytes, which hold the file version; the
        // rest of the header is kept. Passing only two banks writes a layout without bank 2, and
        // passing a cut bank makes a short file.
        QByteArray bytes = Word(version) + image.Header().Data().mid(2);
        for (const QByteArray& bank : banks)
            bytes += Word(static_cast<int>(bank.size())) + bank;
        const QString path = env.filePath(name);
        WriteFile(path, bytes);
        return path;
    }

    // Every diluent Air (default Air from 2.60), diluent 1 the first.
    static void SetDiluents(TKELP_2N& image, int fw) {
        SetFirmware(image, fw);
        for (int d = 1; d <= 5; ++d) {
            // Both the actual and the default values are set, so which of them the report shows
            // depends only on the firmware.
            for (bool isDefault : {true, false}) {
                image.SetDiluentO2(d, isDefault, 21);
                image.SetDiluentHe(d, isDefault, 0);
            }
        }
        image.SetFirstDiluent(1);
    }
};

TEST_F(ComparisonTest, SetSavedFromTheImageDiffersOnlyInTheAlwaysShownRows) {
    auto image = ClearedImage();
    image->Bank0().SetWord(1, 1234);
    image->Bank0().SetWord(3, 56);
    image->SetGasO2(2, false, 32);
    image->SetCFActual(5, 7, true);
    image->Bank2().SetByte(200, 9);
    const QString path = env.filePath(QStringLiteral("reef.kelp"));
    // The image is saved at firmware 250 and loaded back, so the file matches the image in every
    // setting.
    SaveSetFileAs(*image, path, 250, QStringLiteral("Reef"), QDateTime::currentDateTime());
    const auto file = LoadComparisonImage(path);

    // Even with nothing different, Difference mode keeps the Serial and Total Dives rows (bank 0
    // words 1 and 3, here 1234 and 56), the Custom Functions heading and Done. The byte report
    // likewise keeps its three bank headings.
    EXPECT_TRUE(SameLines(Settings(*image, *file, CompareMode::Difference),
                          {"Serial             : 1234   1234  ",
                           "Total Dives        : 56     56    ", "Custom Functions", "Done"}));
    EXPECT_TRUE(SameLines(Bytes(*image, *file, CompareMode::Difference),
                          {"EEPROM Bank0", "EEPROM Bank1", "EEPROM Bank2", "Done"}));
}

TEST_F(ComparisonTest, CompareModeListsEveryRowWorkingValueFirst) {
    auto working = ClearedImage();
    working->SetGasO2(2, false, 32);
    working->SetFirstGas(2);
    const auto file = ClearedImage();
    // Each gas row gives the actual mix, default mix, change depth and state for each side, with
    // the two sides joined by "<>". Gas 6 shows only its actual mix.
    const QString airGas = "actual Air     default Air     change depth 0m    inactive";
    const QString eanGas = "actual EAN32   default Air     change depth 0m    inactive";
    const QStringList expected = {
        "Serial             : 0      0     ",
        "Total Dives        : 0      0     ",
        "Gas 1              : " + airGas + "<>" + airGas,
        "Gas 2              : " + eanGas + "<>" + airGas,
        "Gas 3              : " + airGas + "<>" + airGas,
        "Gas 4              : " + airGas + "<>" + airGas,
        "Gas 5              : " + airGas + "<>" + airGas,
        "Gas 6              : actual Air    <>actual Air    ",
        "Salinity           : 1.00   1.00  ",
        "First gas          : (#2) EAN32 (#1) Air",
        "Deco Type          : 0      0     ",
        "Use O2 Sensor Module in CC Mode: 0      0     ",
        "Setpoint 1         : 1.00   1.00  ",
        "Setpoint 2         : 1.00   1.00  ",
        "Setpoint 3         : 1.00   1.00  ",
        "DebugMode          : off    off   ",
        "Lowest Batterie Voltage [mV]: 0      0     ",
        "Lowest Batterie Voltage [V]: 0.000  0.000 ",
        "Lowest Batterie Voltage Date: 1/1/00 1/1/00",
        "Lowest Batterie Voltage Temperature: 0      0     ",
        "Last complete charge: 1/1/00 1/1/00",
        "Total charge cycles: 0      0     ",
        "Total complete charge cycles: 0      0     ",
        "Temperature extrema Minimum: 0      0     ",
        "Temperature extrema Minimum Date: 1/1/00 1/1/00",
        "Temperature extrema Maximum: 0      0     ",
        "Temperature extrema Maximum Date: 1/1/00 1/1/00",
        "CustomText active  : no     no    ",
        "CustomText         :              ",
        "Dim OLED in divemode: yes    yes   ",
        "Standard dateformat: 1      1     ",
        "Number of CF in firmware: 64     64    ",
        "Firmwareversion Bank 1: 250    250   ",
        "Custom Functions",
        "CF00 Dive start depth",
        "actual    100 <>     100",
        "",
        "CF01 Dive end depth",
    };
    const QStringList lines = Settings(*working, *file, CompareMode::Compare);
    EXPECT_TRUE(SameLines(lines.mid(0, expected.size()), expected));
    // The expected list ends with four lines from the custom-function section. The full report is
    // the part before them, plus 64 custom functions of three lines each (name, values, blank
    // line), plus Done.
    EXPECT_EQ(lines.size(), expected.size() - 4 + 64 * 3 + 1);
    EXPECT_EQ(lines.last().toStdString(), "Done");

    // The byte comparison lists all 256 positions of each bank.
    const QStringList bytes = Bytes(*working, *file, CompareMode::Compare);
    // Each bank has a heading and 256 byte lines, plus one final Done. Index n within bank 0's
    // part is therefore byte n, counted from 1.
    ASSERT_EQ(bytes.size(), 3 * 257 + 1);
    // A byte line shows both sides as decimal, hex and 8-bit binary: 32 is 0x20 and 00100000, 21
    // is 0x15 and 00010101.
    EXPECT_EQ(bytes.at(11).toStdString(),
              "Byte  11 Numeric  32 <>  21 Hex 0x20 <> 0x15 Binarie 00100000 <> 00010101");
}

TEST_F(ComparisonTest, DifferenceModeListsOnlyWhatDiffers) {
    auto working = ClearedImage();
    working->Bank0().SetWord(1, 1234);
    working->SetGasActive(3, true);
    working->SetCFActual(5, 7, true);
    auto file = Copy(*working);
    file->SetGasActive(3, false);
    // 32767 is 0x7FFF, so custom function 5 holding 7 against it shows below as bytes 151 and 152:
    // 7 against 255 and 0 against 127.
    file->SetCFActual(5, 32767, true);
    // 3456 is 13 * 256 + 128, a little-endian word at bank 0 bytes 41 and 42, which is why those
    // two bytes differ below as 128 and 13.
    file->SetLowestBatteryVoltageMV(3456);

    const QString gas3 = "actual Air     default Air     change depth 0m    ";
    // Serial and Total Dives appear although they are equal. The battery voltage shows both in
    // millivolts and in volts, with 3456 becoming 3.456.
    EXPECT_TRUE(SameLines(Settings(*working, *file, CompareMode::Difference),
                          {Row("Serial", "1234", "1234"), Row("Total Dives", "0", "0"),
                           "Gas 3              : " + gas3 + "active<>" + gas3 + "inactive",
                           Row("Lowest Batterie Voltage [mV]", "0", "3456"),
                           Row("Lowest Batterie Voltage [V]", "0.000", "3.456"), "Custom Functions",
                           "CF05 Custom function 5", "actual      7 <>   32767", "", "Done"}));

    EXPECT_TRUE(
        SameLines(Bytes(*working, *file, CompareMode::Difference),
                  {"EEPROM Bank0",
                   "Byte  28 Numeric   4 <>   0 Hex 0x04 <> 0x00 Binarie 00000100 <> 00000000",
                   "Byte  41 Numeric   0 <> 128 Hex 0x00 <> 0x80 Binarie 00000000 <> 10000000",
                   "Byte  42 Numeric   0 <>  13 Hex 0x00 <> 0x0D Binarie 00000000 <> 00001101",
                   "Byte 151 Numeric   7 <> 255 Hex 0x07 <> 0xFF Binarie 00000111 <> 11111111",
                   "Byte 152 Numeric   0 <> 127 Hex 0x00 <> 0x7F Binarie 00000000 <> 01111111",
                   "EEPROM Bank1", "EEPROM Bank2", "Done"}));
}

TEST_F(ComparisonTest, FirstGasRowComparesTheNumberAndTheMixOfEachSidesFirstGas) {
    auto working = ClearedImage();
    working->SetFirstGas(2);
    auto file = Copy(*working);
    auto firstGasRows = [&] {
        return Settings(*working, *file, CompareMode::Difference)
            .filter(QStringLiteral("First gas"));
    };
    // Gas 1 differs, but both sides start on gas 2.
    file->SetGasO2(1, false, 50);
    EXPECT_TRUE(firstGasRows().isEmpty());

    file->SetGasO2(2, false, 32);
    // The row shows each side's first-gas number and that gas's mix, so changing only gas 2's mix
    // is enough to make the row appear.
    EXPECT_TRUE(SameLines(firstGasRows(), {"First gas          : (#2) Air (#2) EAN32"}));

    file = Copy(*working);
    file->SetFirstGas(1);
    EXPECT_TRUE(SameLines(firstGasRows(), {"First gas          : (#2) Air (#1) Air"}));

    file->SetFirstGas(9);
    // A first-gas number with no matching gas is shown as unknown with its number, and the report
    // still completes.
    EXPECT_TRUE(SameLines(firstGasRows(), {"First gas          : (#2) Air (#9) unknown (9)"}));
}

TEST_F(ComparisonTest, DiluentLinesFollowTheFirmwareOfEitherImage) {
    auto diluentLines = [&](const TKELP_2N& working, const TKELP_2N& file, CompareMode mode) {
        return Settings(working, file, mode).filter(QStringLiteral("Diluent"));
    };
    const QString air = "actual Air    ";

    // Below 2.53 neither image has diluents.
    auto working = ClearedImage();
    auto file = Copy(*working);
    file->Bank0().SetByte(97, 32);
    EXPECT_TRUE(diluentLines(*working, *file, CompareMode::Compare).isEmpty());
    EXPECT_TRUE(diluentLines(*working, *file, CompareMode::Difference).isEmpty());

    // 2.60 against 2.50: the working half has defaults and the first-diluent marker.
    SetDiluents(*working, 260);
    file = ClearedImage();
    SetDiluents(*file, 250);
    const QString newer = "actual Air     default Air    ";
    // Each side is formatted by its own firmware. The 2.60 side shows the actual and default mix
    // plus " F" on diluent 1; the 2.50 side shows the actual mix only.
    EXPECT_TRUE(SameLines(diluentLines(*working, *file, CompareMode::Compare),
                          {"Diluent 1          : " + newer + " F <>" + air,
                           "Diluent 2          : " + newer + "   <>" + air,
                           "Diluent 3          : " + newer + "   <>" + air,
                           "Diluent 4          : " + newer + "   <>" + air,
                           "Diluent 5          : " + newer + "   <>" + air}));

    // 2.53 compares the actual mixes only, 2.55 the first diluent too, 2.60 the defaults too.
    SetDiluents(*working, 253);
    file = Copy(*working);
    file->SetFirstDiluent(2);
    // At 2.53 a different first diluent is not counted as a difference, but a changed actual
    // helium in diluent 3 is, and it shows as TX21/35.
    EXPECT_TRUE(diluentLines(*working, *file, CompareMode::Difference).isEmpty());
    file->SetDiluentHe(3, false, 35);
    EXPECT_TRUE(SameLines(diluentLines(*working, *file, CompareMode::Difference),
                          {"Diluent 3          : " + air + "<>actual TX21/35"}));

    SetDiluents(*working, 255);
    file = Copy(*working);
    file->SetFirstDiluent(2);
    // At 2.55, moving the first diluent from 1 to 2 makes both diluent rows differ. Each row shows
    // on which side the F marker sits.
    EXPECT_TRUE(SameLines(diluentLines(*working, *file, CompareMode::Difference),
                          {"Diluent 1          : " + air + " F <>" + air + "  ",
                           "Diluent 2          : " + air + "   <>" + air + " F"}));

    SetDiluents(*working, 260);
    file = Copy(*working);
    // At 2.60 a changed default O2 in diluent 4 is a difference on its own, shown as default
    // EAN32.
    file->SetDiluentO2(4, true, 32);
    EXPECT_TRUE(
        SameLines(diluentLines(*working, *file, CompareMode::Difference),
                  {"Diluent 4          : " + newer + "   <>actual Air     default EAN32    "}));
}

TEST_F(ComparisonTest, Version100FileComparesWithAnAllZeroBank2) {
    auto working = ClearedImage();
    working->Bank2().SetByte(1, 255);
    working->Bank2().SetByte(129, 0x12);
    working->Bank2().SetByte(256, 1);
    // Version 100 is written with banks 0 and 1 only.
    const QString path = WriteSet(QStringLiteral("old.kelp"), 100, *working,
                                  {working->Bank0().Data(), working->Bank1().Data()});
    const auto file = LoadComparisonImage(path);

    // The loaded file's bank 2 is all zeros, so only the three bytes set in the working bank 2
    // differ. Positions are 1-based, as given to SetByte; byte 129 holds 0x12, which is 18.
    EXPECT_TRUE(SameLines(
        Bytes(*working, *file, CompareMode::Difference),
        {"EEPROM Bank0", "EEPROM Bank1", "EEPROM Bank2",
         "Byte   1 Numeric 255 <>   0 Hex 0xFF <> 0x00 Binarie 11111111 <> 00000000",
         "Byte 129 Numeric  18 <>   0 Hex 0x12 <> 0x00 Binarie 00010010 <> 00000000",
         "Byte 256 Numeric   1 <>   0 Hex 0x01 <> 0x00 Binarie 00000001 <> 00000000", "Done"}));
}

TEST_F(ComparisonTest, ShortFileBankAndInvalidDatesShowMarkersWithoutStoppingTheReport) {
    auto working = ClearedImage();
    working->Bank0().SetByte(43, 13); // month 13 of 2024
    working->Bank0().SetByte(45, 24);
    const QString path = WriteSet(
        QStringLiteral("short.kelp"), 110, *working,
        {working->Bank0().Data().left(200), working->Bank1().Data(), working->Bank2().Data()});
    const auto file = LoadComparisonImage(path);

    const QStringList bytes = Bytes(*working, *file, CompareMode::Difference);
    // The count is bank 0's heading, one line for each of the 56 missing positions 201 to 256, the
    // two other headings, and Done.
    ASSERT_EQ(bytes.size(), 1 + 56 + 2 + 1);
    EXPECT_EQ(bytes.at(1).toStdString(),
              "Byte 201 Numeric 160 <> --- Hex 0xA0 <> 0x-- Binarie 10100000 <> --------");

    QStringList lines = Settings(*working, *file, CompareMode::Difference);
    // CF17 gets no row, while CF18 is reported with its file value missing and the bank's 200-byte
    // length named. The report still ends with Done.
    EXPECT_EQ(lines.indexOf(QStringLiteral("CF17 Custom function 17")), -1);
    const qsizetype cf18 = lines.indexOf(QStringLiteral("CF18 Custom function 18"));
    ASSERT_GE(cf18, 0);
    EXPECT_EQ(lines.at(cf18 + 1).toStdString(), "actual    160 <> missing (Bank0 holds 200 bytes)");
    EXPECT_EQ(lines.last().toStdString(), "Done");

    lines = Settings(*working, *file, CompareMode::Compare);
    // Month 13 is not a valid date, so the row shows the date's parts instead. It does so on both
    // sides, since the file kept those bank 0 bytes.
    EXPECT_TRUE(lines.contains(Row("Lowest Batterie Voltage Date", "invalid date (m:13 d:1 y:24)",
                                   "invalid date (m:13 d:1 y:24)")));
}

TEST_F(ComparisonTest, FileOfAnUnknownVersionIsRefusedRatherThanComparedAsZeros) {
    const auto image = ClearedImage();
    const QString path = WriteSet(QStringLiteral("odd.kelp"), 120, *image,
                                  {image->Bank0().Data(), image->Bank1().Data()});
    // For a version the loader does not know, it throws UnknownSetVersionError instead of
    // returning an image.
    EXPECT_THROW(LoadComparisonImage(path), UnknownSetVersionError);
}

} // namespace
