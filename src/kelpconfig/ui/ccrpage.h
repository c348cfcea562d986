#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class TKELP_2N;

// The CCR page (tsSetCCR): the O2 sensor module switch and the three setpoints.
class TCCRPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int SetPointCount = 3;

    // working: the image every change is stored into; it outlives the page.
    TCCRPage(TKELP_2N& working, QWidget* parent = nullptr);

    // Shown unchecked and disabled whatever the device holds: the module is switched on the
    // device itself.
    QCheckBox* chkUsO2SensorInCC;
    // edtSetPoint1 to edtSetPoint3; index i shows setpoint i (0-2).
    std::array<QDoubleSpinBox*, SetPointCount> edtSetPoint{};

    void ShowCCRPage(const TKELP_2N& image);

public slots:
    void chkUsO2SensorInCCChange();
    void edtSetPoint1Change();
    void edtSetPoint2Change();
    void edtSetPoint3Change();

private:
    void StoreSetPoint(int index);

    TKELP_2N& m_working;
};
