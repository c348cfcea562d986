#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TKELP_2N;

// The Diluent page (tsSetDiluentSetup), for firmware 2.53 and later: the Actual composition
// of diluents 1 to 5, from 2.55 the first diluent, from 2.60 the Default composition; next to
// each diluent its MOD, END and EAD at the ppO2 of edtDiluentPPO2.
//
// The controls of diluent d are element d - 1 of each array; their objectNames follow the
// device's naming, e.g. "edt2DiluentAO2", "rad2FirstDiluent", "lblDiluentEAD2".
class TDiluentPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int DiluentCount = 5;

    // working: the image every change is stored into; it outlives the page.
    TDiluentPage(TKELP_2N& working, QWidget* parent = nullptr);

    std::array<QSpinBox*, DiluentCount> edtDiluentAO2{};
    std::array<QSpinBox*, DiluentCount> edtDiluentAHe{};
    std::array<QSpinBox*, DiluentCount> edtDiluentDO2{};
    std::array<QSpinBox*, DiluentCount> edtDiluentDHe{};
    std::array<QRadioButton*, DiluentCount> radFirstDiluent{};
    std::array<QLabel*, DiluentCount> lblDiluentMOD{};
    std::array<QLabel*, DiluentCount> lblDiluentEND{};
    std::array<QLabel*, DiluentCount> lblDiluentEAD{};
    QLabel* lblDiluentFirst;
    QLabel* lblDiluentDefault;
    QLabel* lblDiluentDefaultO2;
    QLabel* lblDiluentDefaultHe;
    std::array<QLabel*, DiluentCount + 1> lblDiluentSlashD{}; // 0: heading row
    QDoubleSpinBox* edtDiluentPPO2;

    // Shows the first-diluent buttons and the Default column as the firmware has them and
    // fills the fields (values outside a field's range are stored back as limited). The tab
    // itself is shown or hidden by the caller.
    void ShowDiluentPage(const TKELP_2N& image);
    // MOD, END and EAD of diluents 1 to 5 from the Actual fields.
    void UpdateDiluentDepths();

public slots:
    void edt1DiluentAO2Change();
    void edt1DiluentAHeChange();
    void edt1DiluentDO2Change();
    void edt1DiluentDHeChange();
    void rad1FirstDiluentChange();
    void edt2DiluentAO2Change();
    void edt2DiluentAHeChange();
    void edt2DiluentDO2Change();
    void edt2DiluentDHeChange();
    void rad2FirstDiluentChange();
    void edt3DiluentAO2Change();
    void edt3DiluentAHeChange();
    void edt3DiluentDO2Change();
    void edt3DiluentDHeChange();
    void rad3FirstDiluentChange();
    void edt4DiluentAO2Change();
    void edt4DiluentAHeChange();
    void edt4DiluentDO2Change();
    void edt4DiluentDHeChange();
    void rad4FirstDiluentChange();
    void edt5DiluentAO2Change();
    void edt5DiluentAHeChange();
    void edt5DiluentDO2Change();
    void edt5DiluentDHeChange();
    void rad5FirstDiluentChange();
    void edtDiluentPPO2Change();

private:
    using Handler = void (TDiluentPage::*)();

    void BuildControls();
    void BuildLayout();
    void ConnectHandlers();
    void ShowSpin(QSpinBox* spin, int value, Handler handler);
    void ShowFirstDiluent(const TKELP_2N& image);
    void SetDefaultColumnVisible(bool visible);

    void StoreDiluentO2(int diluent, bool isDefault);
    void StoreDiluentHe(int diluent, bool isDefault);
    void StoreFirstDiluent(int diluent);

    TKELP_2N& m_working;
    QButtonGroup* m_firstDiluent;
};
