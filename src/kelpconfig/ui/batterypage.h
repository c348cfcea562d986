#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class TKELP_2N;

// The Battery page (tsSetBattery): the battery statistics the device keeps. They are edited
// only while "Allow Edit" is checked, which the main window allows for a while after a read.
class TBatteryPage : public QWidget {
    Q_OBJECT

public:
    // working: the image every change is stored into; it outlives the page.
    TBatteryPage(TKELP_2N& working, QWidget* parent = nullptr);

    QGroupBox* grpLowestBatteryVoltage;
    QLineEdit* edtLowestBatterieVoltage; // V, three decimals
    QDateEdit* cmbLBVSeenOn;
    QLineEdit* edtLBVSeenAt; // degrees Celsius, one decimal
    QDateEdit* cmbLastCompletecharge;
    QLineEdit* edtTotalChargeCycles;
    QLineEdit* edtTotalCompleteChargeCycles;
    QCheckBox* chkBatteryAllowEdit;

    void ShowBatteryPage(const TKELP_2N& image);
    // Enables or disables the six statistic fields.
    void EnableBatteryEdits(bool enabled);

public slots:
    void edtLowestBatterieVoltageExit();
    void cmbLBVSeenOnChange();
    void edtLBVSeenAtExit();
    void cmbLastCompletechargeChange();
    // A text that is no whole number (an empty field) keeps the stored value.
    void edtTotalChargeCyclesExit();
    void edtTotalCompleteChargeCyclesExit();
    void chkBatteryAllowEditChange();

private:
    void BuildControls();
    void BuildLayout();
    void ConnectHandlers();
    // Leaving a field shows what was stored (3.456 V becomes 3.460; an empty count its value).
    void ShowStoredValue(QLineEdit* edit);

    TKELP_2N& m_working;
};
