#pragma once

#include <QWidget>

class QCheckBox;
class QTabWidget;
class TBatteryPage;
class TCCRPage;
class TDecoPage;
class TDiluentPage;
class TGasSetupPage;
class TInfoPage;
class TKELP_2N;
class TKELPConfigDocument;
class TTemperaturePage;
class TViewPage;

// The "Settings" tab of the main window: the page control pcSettings with its eight pages
// (Info, View, Gas Setup, Diluent, Deco Model, CCR, Battery, Temperature). Every control shows
// one named setting of the document's working image and writes a user's change straight back
// into it. The main window owns the pages and calls PreparePages and ShowImage on every refresh.
//
// Each page is its own class and keeps its controls as public members; every control also
// carries its name as objectName, so pcSettings->findChild<...>("edt3AO2") finds it.
class TSettingsPages : public QWidget {
    Q_OBJECT

public:
    // The pages show and edit the document's working image; its reference image decides
    // whether the deco model list offers pSCR-GF and the last-view rows. The document outlives
    // the pages.
    explicit TSettingsPages(TKELPConfigDocument& document, QWidget* parent = nullptr);
    ~TSettingsPages() override;

    QTabWidget* pcSettings;
    TInfoPage* tsSetInfo;
    TViewPage* tsSetView;
    TGasSetupPage* tsSetGasSetup;
    TDiluentPage* tsSetDiluentSetup;
    TDecoPage* tsSetDecompression;
    TCCRPage* tsSetCCR;
    TBatteryPage* tsSetBattery;
    TTemperaturePage* tsSetTemperature;
    // The edit lock of the statistics (on the Battery and Temperature pages, whose
    // chk...AllowEditChange enable their fields); the main window enables both after a read
    // and its timer disables them again.
    QCheckBox* chkBatteryAllowEdit;
    QCheckBox* chkTemperatureAllowEdit;

    // Resets and fills the page controls before an image is shown; also unchecks and disables
    // both Allow Edit boxes.
    void PreparePages();
    // Shows image on every page. A page whose settings cannot be read (a bank shorter than
    // the settings need) does not stop the others; the first such error is thrown afterwards.
    void ShowImage(const TKELP_2N& image);

    void ShowInfoPage(const TKELP_2N& image);
    void ShowViewPage(const TKELP_2N& image);
    void ShowGasPage(const TKELP_2N& image);
    // Hides the Diluent tab below firmware 2.53 (selecting Info if it was the current page).
    void ShowDiluentPage(const TKELP_2N& image);
    void ShowDecoPage(const TKELP_2N& image);
    void ShowCCRPage(const TKELP_2N& image);
    void ShowBatteryPage(const TKELP_2N& image);
    void ShowTemperaturePage(const TKELP_2N& image);

    void FillLastViewCombos(const TKELP_2N& image);
    void UpdateGasDepths();
    void UpdateDiluentDepths();
    void EnableBatteryEdits(bool enabled);
    void EnableTemperatureEdits(bool enabled);

    // The text rule of the statistic fields (devicemodel/settingstext.h).
    static double ParseDecimal2(const QString& text);

public slots:
    // Another page was selected: the depth figures of both gas pages are figured afresh.
    void pcSettingsChange();
    // The View page was selected: it shows the working image again, as the deco mode or the
    // custom functions that decide the offered views may have changed meanwhile.
    void tsSetViewShow();

private:
    void AddPage(QWidget* page, const QString& caption);

    TKELP_2N& m_working;
    const TKELP_2N& m_reference;
};
