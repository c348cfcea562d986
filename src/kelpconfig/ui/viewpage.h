#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TKELP_2N;

// The View page (tsSetView): the custom text and the display options of the device, and the
// views it shows first in surface and dive mode (firmware 2.51 and later).
class TViewPage : public QWidget {
    Q_OBJECT

public:
    // working: the image every change is stored into; it outlives the page.
    TViewPage(TKELP_2N& working, QWidget* parent = nullptr);

    QLineEdit* edtCustomText;
    QCheckBox* chkShowCustomText;
    QComboBox* cmbDateFormat;
    QCheckBox* chkDimOLED;
    QComboBox* cmbSalinity;
    QCheckBox* chkDebugMode;
    QLabel* lblLSVSurface;
    QComboBox* cmbLSVSurface;
    QLabel* lblLSVDive;
    QComboBox* cmbLSVDive;

    // Refills the two combos and selects item 0 of each; shows or hides the last-view rows.
    void PreparePage(bool withViews);
    void ShowViewPage(const TKELP_2N& image);
    // The views of the image's deco mode, each item carrying its view code; selects the
    // stored views, else the first entry (the stored bytes stay as they are).
    void FillLastViewCombos(const TKELP_2N& image);
    bool ViewsShown() const { return m_withViews; }

public slots:
    void edtCustomTextChange();
    void chkShowCustomTextChange();
    void cmbDateFormatChange();
    void chkDimOLEDChange();
    void cmbSalinityChange();
    void chkDebugModeChange();
    void cmbLSVSurfaceChange();
    void cmbLSVDiveChange();

private:
    void BuildControls();
    void ConnectHandlers();

    TKELP_2N& m_working;
    bool m_withViews = true;
};
