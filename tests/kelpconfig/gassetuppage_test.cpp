#include "kelpconfig/ui/gassetuppage.h"

#include "settingstesting.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

class GasSetupPageTest : public SettingsPagesTest {
protected:
    TGasSetupPage& page() { return *pages->tsSetGasSetup; }

    // MOD, END and EAD shown for gas g.
    std::array<QString, 3> Depths(int g) {
        return {page().lblGasMOD[g - 1]->text(), page().lblGasEND[g - 1]->text(),
                page().lblGasEAD[g - 1]->text()};
    }
};

TEST_F(GasSetupPageTest, ActivBoxChangesOnlyItsOwnGas) {
    working.SetGasActive(1, true);
    working.SetGasActive(5, true);
    Refresh();
    const QByteArray before = working.Bank0().Data();

    Control<QCheckBox>("chkGas3Activ")->click();
    EXPECT_EQ(working.GetGasActiveFlags(), 0b10101);
    Control<QCheckBox>("chkGas3Activ")->click();
    EXPECT_EQ(working.Bank0().Data(), before);
}

TEST_F(GasSetupPageTest, EditsStoreTheirGasAndRefigureTheDepths) {
    pages->pcSettings->setCurrentWidget(&page());
    // Nitrox 32 at 1.3 bar: MOD 30.6 cut to 30; without helium END is the depth itself and EAD
    // is figured with the device's own formula (D - (He + O2) / 100 * (D + 10)).
    Control<QSpinBox>("edt2AO2")->setValue(32);
    EXPECT_EQ(working.Bank0().GetByte(4 * 2 + 3), 32);
    EXPECT_EQ(Depths(2), (std::array<QString, 3>{"30", "30", "17"}));

    // Trimix 21/35 at 1.4 bar without change depth: D is the MOD 56, END 32.9, EAD 19.04.
    page().edtPPO2->setValue(1.4);
    Control<QSpinBox>("edt3AO2")->setValue(21);
    Control<QSpinBox>("edt3AHe")->setValue(35);
    EXPECT_EQ(working.GetGasHe(3, false), 35);
    EXPECT_EQ(Depths(3), (std::array<QString, 3>{"56", "32", "19"}));

    // A change depth of 40 m takes the MOD's place: END 40 - 0.35 * 50, EAD 40 - 0.56 * 50.
    Control<QSpinBox>("edt3ChangeDepth")->setValue(40);
    EXPECT_EQ(working.GetChangeDepth(3), 40);
    EXPECT_EQ(Depths(3), (std::array<QString, 3>{"56", "22", "12"}));

    // Gas 6 has no change depth: its figures stay at its MOD.
    Control<QSpinBox>("edt6AO2")->setValue(50);
    EXPECT_EQ(working.Bank0().GetByte(25), 50);
    EXPECT_EQ(Depths(6).at(0), QStringLiteral("18"));

    // Default compositions store without touching the figures.
    Control<QSpinBox>("edt4DO2")->setValue(80);
    Control<QSpinBox>("edt4DHe")->setValue(10);
    EXPECT_EQ(working.GetGasO2(4, true), 80);
    EXPECT_EQ(working.GetGasHe(4, true), 10);
    EXPECT_EQ(working.GetGasO2(4, false), 21);
}

TEST_F(GasSetupPageTest, ChangeDepthAboveTheDeviceLimitShowsWhatWasStored) {
    Control<QSpinBox>("edt1ChangeDepth")->setValue(125);
    EXPECT_EQ(working.GetChangeDepth(1), 120);
    EXPECT_EQ(page().edtChangeDepth[0]->value(), 120);
}

TEST_F(GasSetupPageTest, FirstGasButtonsStoreTheCheckedGas) {
    EXPECT_TRUE(page().radFirstGas[0]->isChecked());
    Control<QRadioButton>("rad4FirstGas")->click();
    EXPECT_EQ(working.GetFirstGas(), 4);
    EXPECT_FALSE(page().radFirstGas[0]->isChecked());

    // A stored first gas outside 1-5 checks none and stays as it is.
    working.Bank0().SetByte(34, 9);
    Refresh();
    for (QRadioButton* radio : page().radFirstGas)
        EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();
    EXPECT_EQ(working.GetFirstGas(), 9);
}

TEST_F(GasSetupPageTest, ShownValuesOutsideTheFieldRangesAreStoredAsLimited) {
    working.Bank0().SetByte(4 * 1 + 3, 0);   // gas 1 Actual O2 0 %: the field's least is 1
    working.Bank0().SetByte(4 * 2 + 4, 100); // gas 2 Actual He 100 %: the field's most is 99
    Refresh();
    EXPECT_EQ(working.GetGasO2(1, false), 1);
    EXPECT_EQ(working.GetGasHe(2, false), 99);
    EXPECT_EQ(Depths(1).at(0), QStringLiteral("1290"));
}

} // namespace
