/*
 * Tests TSettingsPages over the SettingsPagesTest fixture, where a refresh is PreparePages
 * followed by ShowImage on the working image. Controls are looked up by objectName, and edits in
 * them land directly in the working image's banks. The tests check four things. Showing an image
 * writes nothing back, except for values outside a control's range. Tabs, rows and list lengths
 * follow the reference image's firmware. Derived labels such as MOD, END and EAD are worked out
 * from the fields. A bank that is too short raises RangeError only in the pages that read past its
 * end.
 */
#include "kelpconfig/ui/settingspages.h"

#include "devicemodel/kelperror.h"
#include "kelpconfig/ui/batterypage.h"
#include "kelpconfig/ui/ccrpage.h"
#include "kelpconfig/ui/decopage.h"
#include "kelpconfig/ui/diluentpage.h"
#include "kelpconfig/ui/gassetuppage.h"
#include "kelpconfig/ui/infopage.h"
#include "kelpconfig/ui/temperaturepage.h"
#include "kelpconfig/ui/viewpage.h"
#include "settingstesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Every setting set to something other than the cleared value, each inside its control's
// range, plus the stored forms a shown value does not spell out: a debug byte of 5, a
// show-custom-text byte of 0, a date of no day, a voltage of whole millivolts, a 25-character
// text, a stored dive view the custom functions do not offer.
void MakeVaried(TKELP_2N& image) {
    TKELP2NMap& bank0 = image.Bank0();
    // Gases 1 to 5 each get their own values, so a field shown in the wrong row would not match.
    for (int g = 1; g <= 5; ++g) {
        image.SetGasO2(g, true, 10 + g);
        image.SetGasHe(g, true, 20 + g);
        image.SetGasO2(g, false, 30 + g);
        image.SetGasHe(g, false, 40 + g);
        image.SetChangeDepth(g, 10 * g + 3);
        image.SetGasActive(g, g % 2 == 0);
    }
    // Only the actual mix of gas 6 is set.
    image.SetGasO2(6, false, 99);
    image.SetGasHe(6, false, 1);
    image.SetFirstGas(4);
    image.SetSalinityIndex(3);
    image.SetDecoMode(5);
    bank0.SetByte(36, 1); // O2 sensor
    image.SetSetPoint(0, 0.7);
    image.SetSetPoint(1, 1.25);
    image.SetSetPoint(2, 1.6);
    bank0.SetByte(40, 5); // debug mode on, as a byte other than 1
    image.SetLowestBatteryVoltageMV(3456);
    image.SetLBVSeenOn(QDate(2014, 12, 31));
    image.SetLBVSeenAtRaw(-123);
    bank0.SetByte(48, 0); // last complete charge: no date
    bank0.SetByte(49, 0);
    image.SetTotalChargeCycles(654);
    image.SetTotalCompleteChargeCycles(65535);
    image.SetTempExtrMin(-25);
    image.SetTempExtrMinOn(QDate(2020, 2, 29));
    image.SetTempExtrMax(384);
    image.SetTempExtrMaxOn(QDate(2021, 7, 1));
    bank0.SetByte(65, 0); // custom text not shown, as a byte other than 3
    image.SetCustomText(QStringLiteral("Twenty-five characters!!"));
    bank0.SetByte(90, 'X');
    image.SetDimOLED(false);
    image.SetDateFormat(2);
    image.SetLSVSurface(3);
    image.SetCFActual(51, 0, true); // the stopwatch view is off ...
    image.SetLSVDive(1);            // ... yet stored as the last dive view
    // Diluents 1 to 5 get distinct values in the same way as the gases.
    for (int d = 1; d <= 5; ++d) {
        image.SetDiluentO2(d, true, 50 + d);
        image.SetDiluentHe(d, true, 60 + d);
        image.SetDiluentO2(d, false, 70 + d);
        image.SetDiluentHe(d, false, d);
    }
    image.SetFirstDiluent(3);
}

TEST_F(SettingsPagesTest, ShowingAnImageLeavesItsBanksAsTheyWere) {
    // The same image is shown at three firmwares, because the visible controls differ between
    // them.
    for (int firmware : {250, 254, 260}) {
        Load(firmware);
        MakeVaried(working);
        // Twenty-five characters, one more than typing into the field allows, to check that
        // showing does not cut the stored text.
        ASSERT_EQ(working.GetCustomText().size(), 25);
        const QByteArray banks[] = {working.Bank0().Data(), working.Bank1().Data(),
                                    working.Bank2().Data()};
        // Showing must leave every bank byte as it was, even the stored forms that a control
        // cannot spell out.
        Refresh();
        for (int bank = 0; bank < 3; ++bank)
            EXPECT_EQ(working.Bank(bank).Data(), banks[bank]) << firmware << " bank " << bank;

        // ... and shows what they hold.
        EXPECT_EQ(pages->tsSetView->edtCustomText->text(), working.GetCustomText());
        EXPECT_TRUE(pages->tsSetView->chkDebugMode->isChecked());
        // Index 4 is gas 5: its actual O2 was set to 30 + 5 = 35.
        EXPECT_EQ(pages->tsSetGasSetup->edtAO2[4]->value(), 35);
        EXPECT_EQ(pages->tsSetCCR->edtSetPoint[1]->value(), 1.25);
        // The 3456 stored millivolts show as volts with three decimals.
        EXPECT_EQ(pages->tsSetBattery->edtLowestBatterieVoltage->text(), QStringLiteral("3.456"));
        // A stored date of no day shows as the first of January 1900.
        EXPECT_EQ(pages->tsSetBattery->cmbLastCompletecharge->date(), QDate(1900, 1, 1));
        // The stored 384 shows as tenths: 38.4.
        EXPECT_EQ(pages->tsSetTemperature->edtTempExtrMax->text(), QStringLiteral("38.4"));
        EXPECT_EQ(pages->tsSetDecompression->cmbDecoMode->currentText(),
                  QStringLiteral("ZH-L16-GF CC"));
        // The last-view rows exist only from 2.51 on, as the reference-firmware test below shows.
        if (firmware >= 251) {
            EXPECT_EQ(pages->tsSetView->cmbLSVSurface->currentData().toInt(), 3);
        }
    }
}

// The diluent tab shows from 2.53 on, the first-diluent buttons from 2.55 and the default-mix
// fields from 2.60; at 2.52 the tab is hidden.
TEST_F(SettingsPagesTest, DiluentPageFollowsTheFirmware) {
    struct Case {
        int firmware;
        bool tab, firstButtons, defaults;
    };
    const Case cases[] = {
        {253, true, false, false}, {254, true, false, false},  {255, true, true, false},
        {260, true, true, true},   {252, false, false, false},
    };
    TDiluentPage& page = *pages->tsSetDiluentSetup;
    pages->show();
    for (const Case& c : cases) {
        // The diluent page is made current before each load, so hiding its tab has to move the
        // selection.
        pages->pcSettings->setCurrentWidget(&page);
        Load(c.firmware);
        const int index = pages->pcSettings->indexOf(&page);
        EXPECT_EQ(pages->pcSettings->isTabVisible(index), c.tab) << c.firmware;
        if (!c.tab) {
            // With the tab hidden, the selection falls back to the first tab.
            EXPECT_EQ(pages->pcSettings->currentIndex(), 0) << c.firmware;
            continue;
        }
        EXPECT_EQ(pages->pcSettings->currentWidget(), &page);
        for (const char* name : {"rad1FirstDiluent", "rad5FirstDiluent", "lblDiluentFirst"})
            EXPECT_EQ(Control<QWidget>(name)->isVisible(), c.firstButtons) << c.firmware << name;
        for (const char* name :
             {"edt1DiluentDO2", "edt5DiluentDHe", "lblDiluentDefault", "lblDiluentDefaultO2",
              "lblDiluentDefaultHe", "lblDiluentSlashD0", "lblDiluentSlashD5"})
            EXPECT_EQ(Control<QWidget>(name)->isVisible(), c.defaults) << c.firmware << name;
        // The actual-mix fields show on every firmware that has the tab.
        EXPECT_TRUE(Control<QWidget>("edt5DiluentAHe")->isVisible());
    }
}

TEST_F(SettingsPagesTest, DiluentFieldsStoreAndFigureTheirDepths) {
    Load(255);
    // Below 2.60 diluent 2 Actual O2 is at bank 0 position 99.
    Control<QSpinBox>("edt2DiluentAO2")->setValue(32);
    EXPECT_EQ(working.Bank0().GetByte(99), 32);
    Control<QSpinBox>("edt2DiluentAHe")->setValue(20);
    EXPECT_EQ(working.Bank0().GetByte(100), 20);
    // At 1.3 bar: MOD 30; END 30 - 0.2 * 40 = 22; EAD 30 - 0.52 * 40 = 9.2.
    EXPECT_EQ(Control<QLabel>("lblDiluentMOD2")->text(), QStringLiteral("30"));
    EXPECT_EQ(Control<QLabel>("lblDiluentEND2")->text(), QStringLiteral("22"));
    EXPECT_EQ(Control<QLabel>("lblDiluentEAD2")->text(), QStringLiteral("9"));
    Control<QRadioButton>("rad4FirstDiluent")->click();
    // The fourth radio button stores 4 at bank 0 position 107.
    EXPECT_EQ(working.Bank0().GetByte(107), 4);
    pages->tsSetDiluentSetup->edtDiluentPPO2->setValue(1.6);
    // At 1.6 bar, 1.6 / 0.32 = 5 bar gives (5 - 1) * 10 = 40; at 1.3 bar the 30.6 came out as 30,
    // so MOD is shown without its fraction.
    EXPECT_EQ(Control<QLabel>("lblDiluentMOD2")->text(), QStringLiteral("40"));
}

// The values are changed while the gas page is current; moving to the diluent page must recompute
// the labels of both pages.
TEST_F(SettingsPagesTest, PageChangeFiguresEachPageFromItsOwnFields) {
    TGasSetupPage& gas = *pages->tsSetGasSetup;
    TDiluentPage& diluent = *pages->tsSetDiluentSetup;
    gas.edtAO2[0]->setValue(50);
    diluent.edtDiluentAO2[0]->setValue(10);
    diluent.edtDiluentPPO2->setValue(1.0);
    // Labels left stale behind the fields' backs must come right on the next page change.
    gas.lblGasMOD[0]->clear();
    diluent.lblDiluentMOD[0]->clear();
    pages->pcSettings->setCurrentWidget(&diluent);
    EXPECT_EQ(gas.lblGasMOD[0]->text(), QStringLiteral("16"));         // (130 / 50 - 1) * 10
    EXPECT_EQ(diluent.lblDiluentMOD[0]->text(), QStringLiteral("90")); // (100 / 10 - 1) * 10
}

TEST_F(SettingsPagesTest, ReferenceFirmwareDecidesDecoModesAndViewRows) {
    struct Case {
        int firmware;
        int decoModes;
        bool viewRows;
    };
    // There are 6 deco modes at 2.22 and 7 from 2.23; the last-view rows appear from 2.51.
    for (const Case& c :
         {Case{222, 6, false}, Case{223, 7, false}, Case{250, 7, false}, Case{251, 7, true}}) {
        Load(c.firmware);
        pages->pcSettings->setCurrentWidget(pages->tsSetView);
        pages->show();
        EXPECT_EQ(pages->tsSetDecompression->cmbDecoMode->count(), c.decoModes) << c.firmware;
        for (const char* name : {"lblLSVSurface", "cmbLSVSurface", "lblLSVDive", "cmbLSVDive"})
            EXPECT_EQ(Control<QWidget>(name)->isVisible(), c.viewRows) << c.firmware << name;
    }
    // The working image's own firmware does not count.
    SetFirmware(working, 222);
    Refresh();
    EXPECT_EQ(pages->tsSetDecompression->cmbDecoMode->count(), 7);
    pages->tsSetDecompression->cmbDecoMode->setCurrentIndex(6);
    // The seventh entry stores deco mode 6, so here index and stored code are the same.
    EXPECT_EQ(working.GetDecoMode(), 6);
}

TEST_F(SettingsPagesTest, O2SensorBoxIsAlwaysOffAndLocked) {
    // Bank 0 position 36 holds the O2-sensor setting.
    working.Bank0().SetByte(36, 1);
    Refresh();
    QCheckBox* box = Control<QCheckBox>("chkUsO2SensorInCC");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    // The locked box does not write its unchecked state back: the stored 1 is kept.
    EXPECT_EQ(working.GetUseO2Sensor(), 1);
}

TEST_F(SettingsPagesTest, SetpointsStoreHundredthsOfABar) {
    // The second setpoint lives at bank 0 position 38, in hundredths: 1.35 bar is stored as 135.
    Control<QDoubleSpinBox>("edtSetPoint2")->setValue(1.35);
    EXPECT_EQ(working.Bank0().GetByte(38), 135);
    // A stored setpoint below the field's 0.4 bar is stored back as shown.
    working.Bank0().SetByte(37, 30);
    Refresh();
    // The stored 30 (0.30 bar) is below the field's minimum, so showing it clamps to 0.40 and
    // writes 40 back; this is the one case where showing changes a bank.
    EXPECT_EQ(working.Bank0().GetByte(37), 40);
}

TEST_F(SettingsPagesTest, AllowEditUnlocksTheStatisticsUntilTheNextRefresh) {
    // Ten controls: the first six belong to the battery page and the last four to the temperature
    // page.
    const char* statistics[] = {
        "edtLowestBatterieVoltage", "cmbLBVSeenOn",         "edtLBVSeenAt",
        "cmbLastCompletecharge",    "edtTotalChargeCycles", "edtTotalCompleteChargeCycles",
        "edtTempExtrMin",           "edtTempExtrMax",       "cmbTempExtrMinOn",
        "cmbTempExtrMaxOn"};
    auto enabledCount = [&] {
        int enabled = 0;
        for (const char* name : statistics)
            enabled += Control<QWidget>(name)->isEnabled() ? 1 : 0;
        return enabled;
    };
    // Both allow-edit boxes start disabled, so nothing can be unlocked before they are enabled.
    EXPECT_FALSE(pages->chkBatteryAllowEdit->isEnabled());
    EXPECT_FALSE(pages->chkTemperatureAllowEdit->isEnabled());
    EXPECT_EQ(enabledCount(), 0);

    // After a read the main window enables both boxes; the user checks them.
    pages->chkBatteryAllowEdit->setEnabled(true);
    pages->chkTemperatureAllowEdit->setEnabled(true);
    pages->chkBatteryAllowEdit->click();
    EXPECT_EQ(enabledCount(), 6);
    pages->chkTemperatureAllowEdit->click();
    EXPECT_EQ(enabledCount(), 10);

    // The main window's timer unchecks them ...
    pages->chkTemperatureAllowEdit->setChecked(false);
    // Unchecking relocks only the four temperature controls.
    EXPECT_EQ(enabledCount(), 6);
    // ... and every refresh locks everything again.
    Refresh();
    EXPECT_FALSE(pages->chkBatteryAllowEdit->isChecked());
    EXPECT_FALSE(pages->chkBatteryAllowEdit->isEnabled());
    EXPECT_EQ(enabledCount(), 0);
}

TEST_F(SettingsPagesTest, InfoPageShowsTheDeviceAndTheSetFile) {
    // Bank 0 holds the serial number as a word at position 1 and the total dives as a word at
    // position 3.
    working.Bank0().SetWord(1, 4711);
    working.Bank0().SetWord(3, 321);
    SetFirmware(working, 205);
    Refresh();
    TInfoPage& info = *pages->tsSetInfo;
    EXPECT_EQ(info.edtInfoSerialNumber->text(), QStringLiteral("4711"));
    // Firmware 205 shows as major.minor: 2.05.
    EXPECT_EQ(info.edtInfoFirmwareVersion->text(), QStringLiteral("2.05"));
    EXPECT_EQ(info.edtInfoTotalDives->text(), QStringLiteral("321"));
    EXPECT_EQ(info.edtInfoNoOfCustomFunctions->text(), QStringLiteral("64"));
    for (QLineEdit* edit : {info.edtInfoSerialNumber, info.edtInfoFirmwareVersion,
                            info.edtInfoTotalDives, info.edtInfoNoOfCustomFunctions}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_FALSE(edit->isEnabled());
    }
    EXPECT_EQ(info.grpFileBox->title(),
              QStringLiteral("File informations only if this settings are already saved"));

    working.SetFileName(QStringLiteral("/sets/My dive.kelp"));
    working.SetComment(QStringLiteral("  reef  "));
    working.SetCreated(QDateTime(QDate(2014, 12, 31), QTime(15, 30, 5)));
    working.SetUpdated(QDateTime(QDate(2015, 1, 2), QTime(8, 0, 0)));
    working.SetHeaderFirmwareVersion(250);
    Refresh();
    EXPECT_EQ(info.lblSetFileName->text(), QStringLiteral("/sets/My dive.kelp"));
    // The comment is shown with its surrounding spaces trimmed.
    EXPECT_EQ(info.lblSetFileComment->text(), QStringLiteral("reef"));
    // Date and time show as dd.MM.yyyy hh:mm:ss.
    EXPECT_EQ(info.lblSetFileDateTime->text(), QStringLiteral("31.12.2014 15:30:05"));
    EXPECT_EQ(info.lblSetFileUpdateDateTime->text(), QStringLiteral("02.01.2015 08:00:00"));
    EXPECT_EQ(info.lblSetFileVersion->text(), QStringLiteral("1.1"));
    EXPECT_EQ(info.lblSetFirmwareVersion->text(), QStringLiteral("250"));

    // An unsaved image shows nothing of the set shown before.
    working.ResetHeader();
    Refresh();
    EXPECT_EQ(info.lblSetFileName->text(), QStringLiteral("not yet saved"));
    for (QLabel* label :
         {info.lblSetFileComment, info.lblSetFileDateTime, info.lblSetFileUpdateDateTime,
          info.lblSetFileVersion, info.lblSetFirmwareVersion})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
}

TEST_F(SettingsPagesTest, ShortBankFailsOnlyThePagesThatNeedIt) {
    working.Bank0().SetSize(80); // ends before the custom text
    // Bank 0 position 51 holds the word that the battery page shows as total charge cycles.
    working.Bank0().SetWord(51, 77);
    EXPECT_THROW(pages->PreparePages(), RangeError); // the last-view combos
    EXPECT_THROW(pages->ShowImage(working), RangeError);
    // The battery page was filled before the failing read, so the value written above still shows.
    EXPECT_EQ(pages->tsSetBattery->edtTotalChargeCycles->text(), QStringLiteral("77"));
}

} // namespace
