#pragma once

#include <QWidget>

class QCheckBox;
class QTabWidget;
class TKELP_2N;

// The "Settings" tab of the main window: the page control pcSettings with its eight pages
// (Info, View, Gas Setup, Diluent, Deco Model, CCR, Battery, Temperature). Every control shows
// one named setting of the working image and writes a user's change straight back into it.
// The main window owns the pages and calls PreparePages and ShowImage on every refresh.
class TSettingsPages : public QWidget {
    Q_OBJECT

public:
    // working: the image the pages show and edit. reference: the main window's reference
    // image, which decides whether the deco model list offers pSCR-GF. Both outlive the pages.
    TSettingsPages(TKELP_2N& working, const TKELP_2N& reference, QWidget* parent = nullptr);
    ~TSettingsPages() override;

    QTabWidget* pcSettings;
    // The edit lock of the statistics; the main window enables both after a read and its
    // timer disables them again.
    QCheckBox* chkBatteryAllowEdit;
    QCheckBox* chkTemperatureAllowEdit;

    // Resets and fills the page controls before an image is shown; also unchecks and disables
    // both Allow Edit boxes.
    void PreparePages();
    // Shows image on every page.
    void ShowImage(const TKELP_2N& image);

private:
    TKELP_2N& m_working;
    const TKELP_2N& m_reference;
};
