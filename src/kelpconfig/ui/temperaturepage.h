#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class TKELP_2N;

// The Temperature page (tsSetTemperature): the coldest and warmest temperature the device has
// seen, with their dates. Edited only while "Allow Edit" is checked.
class TTemperaturePage : public QWidget {
    Q_OBJECT

public:
    // working: the image every change is stored into; it outlives the page.
    TTemperaturePage(TKELP_2N& working, QWidget* parent = nullptr);

    QGroupBox* grpTempExtrMin;
    QLineEdit* edtTempExtrMin; // degrees Celsius, one decimal
    QDateEdit* cmbTempExtrMinOn;
    QGroupBox* grpTempExtrMax;
    QLineEdit* edtTempExtrMax;
    QDateEdit* cmbTempExtrMaxOn;
    QCheckBox* chkTemperatureAllowEdit;

    void ShowTemperaturePage(const TKELP_2N& image);
    // Enables or disables the four statistic fields.
    void EnableTemperatureEdits(bool enabled);

public slots:
    // Store on every change and again when the field is left, which then shows what was
    // stored (-12.34 becomes -12.3).
    void edtTempExtrMinExit();
    void edtTempExtrMaxExit();
    void cmbTempExtrMinOnChange();
    void cmbTempExtrMaxOnChange();
    void chkTemperatureAllowEditChange();

private:
    QGroupBox* AddExtremeGroup(const QString& objectName, const QString& caption, QLineEdit* edit,
                               QDateEdit* date, const QString& suffix);

    TKELP_2N& m_working;
};
