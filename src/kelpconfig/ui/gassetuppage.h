#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TKELP_2N;

// The Gas Setup page (tsSetGasSetup): for gases 1 to 5 the Actual and Default composition,
// change depth, first gas and active flag, for gas 6 the Actual composition; next to each gas
// its maximum operating, equivalent narcotic and equivalent air depth at the ppO2 of edtPPO2.
//
// The controls of gas g are element g - 1 of each array; their objectNames are those of the
// device's own naming, e.g. "edt3AO2", "chkGas3Activ", "lblGasMOD3".
class TGasSetupPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int GasCount = 6;    // gas 6 has only an Actual composition
    static constexpr int SwitchGases = 5; // gases with default, change depth and flags

    // working: the image every change is stored into; it outlives the page.
    TGasSetupPage(TKELP_2N& working, QWidget* parent = nullptr);

    std::array<QSpinBox*, GasCount> edtAO2{};
    std::array<QSpinBox*, GasCount> edtAHe{};
    std::array<QSpinBox*, SwitchGases> edtDO2{};
    std::array<QSpinBox*, SwitchGases> edtDHe{};
    std::array<QSpinBox*, SwitchGases> edtChangeDepth{};
    std::array<QRadioButton*, SwitchGases> radFirstGas{};
    std::array<QCheckBox*, SwitchGases> chkGasActiv{};
    std::array<QLabel*, GasCount> lblGasMOD{};
    std::array<QLabel*, GasCount> lblGasEND{};
    std::array<QLabel*, GasCount> lblGasEAD{};
    QDoubleSpinBox* edtPPO2;

    // Shows the image's gases. A value outside a field's range is stored back as the field
    // limited it; values inside the ranges leave the image as it is.
    void ShowGasPage(const TKELP_2N& image);
    // MOD, END and EAD of gases 1 to 6 from the Actual O2, He and change depth fields.
    void UpdateGasDepths();

public slots:
    void edt1AO2Change();
    void edt1AHeChange();
    void edt2AO2Change();
    void edt2AHeChange();
    void edt3AO2Change();
    void edt3AHeChange();
    void edt4AO2Change();
    void edt4AHeChange();
    void edt5AO2Change();
    void edt5AHeChange();
    void edt6AO2Change();
    void edt6AHeChange();
    void edt1DO2Change();
    void edt1DHeChange();
    void edt1ChangeDepthChange();
    void rad1FirstGasChange();
    void chkGas1ActivChange();
    void edt2DO2Change();
    void edt2DHeChange();
    void edt2ChangeDepthChange();
    void rad2FirstGasChange();
    void chkGas2ActivChange();
    void edt3DO2Change();
    void edt3DHeChange();
    void edt3ChangeDepthChange();
    void rad3FirstGasChange();
    void chkGas3ActivChange();
    void edt4DO2Change();
    void edt4DHeChange();
    void edt4ChangeDepthChange();
    void rad4FirstGasChange();
    void chkGas4ActivChange();
    void edt5DO2Change();
    void edt5DHeChange();
    void edt5ChangeDepthChange();
    void rad5FirstGasChange();
    void chkGas5ActivChange();
    void edtPPO2Change();

private:
    using Handler = void (TGasSetupPage::*)();

    void BuildControls();
    void BuildLayout();
    void ConnectHandlers();
    void ShowSpin(QSpinBox* spin, int value, Handler handler);
    void ShowFirstGas(const TKELP_2N& image);

    void StoreGasO2(int gas, bool isDefault);
    void StoreGasHe(int gas, bool isDefault);
    void StoreChangeDepth(int gas);
    void StoreFirstGas(int gas);
    void StoreGasActive(int gas);

    TKELP_2N& m_working;
    QButtonGroup* m_firstGas;
};
