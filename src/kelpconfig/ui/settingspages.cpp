/*
 * Builds the settings tab widget, hands each page the document's working image and forwards every
 * show, fill and enable call to the page that owns the controls. PreparePages must run before
 * ShowImage, because it resets the Allow Edit locks and sets up the View and Deco pages from the
 * reference image's firmware. ShowImage walks a table of per-page show methods in tab order and
 * collects device errors instead of stopping at the first. Switching tabs recomputes the gas and
 * diluent depths and redraws the View page from the working image.
 */
#include "kelpconfig/ui/settingspages.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"
#include "devicemodel/settingstext.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "kelpconfig/ui/batterypage.h"
#include "kelpconfig/ui/ccrpage.h"
#include "kelpconfig/ui/decopage.h"
#include "kelpconfig/ui/diluentpage.h"
#include "kelpconfig/ui/gassetuppage.h"
#include "kelpconfig/ui/infopage.h"
#include "kelpconfig/ui/settingstexts.h"
#include "kelpconfig/ui/temperaturepage.h"
#include "kelpconfig/ui/viewpage.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

// Both references are bound once here, so every page keeps reading and writing the image objects
// the document returned at construction.
TSettingsPages::TSettingsPages(TKELPConfigDocument& document, QWidget* parent)
    : QWidget(parent)
    , m_working(document.WorkingImage())
    , m_reference(document.ReferenceImage()) {
    // The tab widget is created first because every page is parented to it.
    pcSettings = new QTabWidget(this);
    pcSettings->setObjectName(QStringLiteral("pcSettings"));
    // The Info page gets no image here; it only sees one through ShowInfoPage.
    tsSetInfo = new TInfoPage(pcSettings);
    tsSetView = new TViewPage(m_working, pcSettings);
    tsSetGasSetup = new TGasSetupPage(m_working, pcSettings);
    tsSetDiluentSetup = new TDiluentPage(m_working, pcSettings);
    tsSetDecompression = new TDecoPage(m_working, pcSettings);
    tsSetCCR = new TCCRPage(m_working, pcSettings);
    tsSetBattery = new TBatteryPage(m_working, pcSettings);
    tsSetTemperature = new TTemperaturePage(m_working, pcSettings);
    // Tab order follows the AddPage calls: Info lands at index 0, which ShowDiluentPage falls back
    // to, and the diluent tab is found by indexOf rather than a fixed number.
    AddPage(tsSetInfo, rssettabinfo());
    AddPage(tsSetView, rssettabview());
    AddPage(tsSetGasSetup, rssettabgassetup());
    AddPage(tsSetDiluentSetup, rssettabdiluent());
    AddPage(tsSetDecompression, rssettabdeco());
    AddPage(tsSetCCR, rssettabccr());
    AddPage(tsSetBattery, rssettabbattery());
    AddPage(tsSetTemperature, rssettabtemperature());
    // Aliases of the pages' own boxes, so callers can reach both locks without knowing the page
    // classes.
    chkBatteryAllowEdit = tsSetBattery->chkBatteryAllowEdit;
    chkTemperatureAllowEdit = tsSetTemperature->chkTemperatureAllowEdit;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcSettings);

    connect(pcSettings, &QTabWidget::currentChanged, this, &TSettingsPages::pcSettingsChange);
}

TSettingsPages::~TSettingsPages() = default;

void TSettingsPages::AddPage(QWidget* page, const QString& caption) {
    pcSettings->addTab(page, caption);
}

void TSettingsPages::PreparePages() {
    tsSetInfo->PreparePage();
    // Unchecking an already unchecked box emits no toggled signal, so the pages' own handlers may
    // not run; the explicit Enable calls below make sure the fields end up disabled either way.
    for (QCheckBox* box : {chkBatteryAllowEdit, chkTemperatureAllowEdit})
        box->setChecked(false);
    EnableBatteryEdits(false);
    EnableTemperatureEdits(false);
    for (QCheckBox* box : {chkBatteryAllowEdit, chkTemperatureAllowEdit}) {
        box->setEnabled(false);
        box->setVisible(true);
    }
    // The reference image, not the working one, decides the view and deco options. For example,
    // with reference firmware at or above kelp::FirstFirmwareWithViews the View page gets its view
    // rows and the last-view combos are filled from the working image; below it they are not
    // filled.
    const int referenceFirmware = m_reference.GetFirmwareVersion();
    const bool withViews = referenceFirmware >= kelp::FirstFirmwareWithViews;
    tsSetView->PreparePage(withViews);
    tsSetDecompression->PreparePage(referenceFirmware);
    if (withViews)
        FillLastViewCombos(m_working);
}

void TSettingsPages::ShowImage(const TKELP_2N& image) {
    using Show = void (TSettingsPages::*)(const TKELP_2N&);
    // Same order as the tabs; each entry is called on this object through a member pointer.
    static constexpr Show Pages[] = {
        &TSettingsPages::ShowInfoPage,    &TSettingsPages::ShowViewPage,
        &TSettingsPages::ShowGasPage,     &TSettingsPages::ShowDiluentPage,
        &TSettingsPages::ShowDecoPage,    &TSettingsPages::ShowCCRPage,
        &TSettingsPages::ShowBatteryPage, &TSettingsPages::ShowTemperaturePage,
    };
    // Only KelpError is caught; any other exception leaves at once and skips the remaining pages.
    std::exception_ptr first;
    for (Show showPage : Pages) {
        try {
            (this->*showPage)(image);
        } catch (const KelpError&) {
            // Only the first error is kept. If the gas and battery pages both fail, the gas error
            // is rethrown, but only after the temperature page has also been shown.
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void TSettingsPages::ShowInfoPage(const TKELP_2N& image) {
    tsSetInfo->ShowInfoPage(image);
}

void TSettingsPages::ShowViewPage(const TKELP_2N& image) {
    tsSetView->ShowViewPage(image);
}

void TSettingsPages::ShowGasPage(const TKELP_2N& image) {
    tsSetGasSetup->ShowGasPage(image);
}

void TSettingsPages::ShowDiluentPage(const TKELP_2N& image) {
    const int index = pcSettings->indexOf(tsSetDiluentSetup);
    // Decided by the shown image's own firmware, unlike PreparePages.
    if (image.GetFirmwareVersion() < kelp::FirstFirmwareWithDiluents) {
        // Moves off the tab before hiding it, so the current page is never a hidden one.
        if (pcSettings->currentIndex() == index)
            pcSettings->setCurrentIndex(0);
        pcSettings->setTabVisible(index, false);
        // The diluent controls are not filled and keep whatever they last showed.
        return;
    }
    // A later image with new enough firmware shows the tab again.
    pcSettings->setTabVisible(index, true);
    tsSetDiluentSetup->ShowDiluentPage(image);
}

void TSettingsPages::ShowDecoPage(const TKELP_2N& image) {
    tsSetDecompression->ShowDecoPage(image);
}

void TSettingsPages::ShowCCRPage(const TKELP_2N& image) {
    tsSetCCR->ShowCCRPage(image);
}

void TSettingsPages::ShowBatteryPage(const TKELP_2N& image) {
    tsSetBattery->ShowBatteryPage(image);
}

void TSettingsPages::ShowTemperaturePage(const TKELP_2N& image) {
    tsSetTemperature->ShowTemperaturePage(image);
}

void TSettingsPages::FillLastViewCombos(const TKELP_2N& image) {
    tsSetView->FillLastViewCombos(image);
}

void TSettingsPages::UpdateGasDepths() {
    tsSetGasSetup->UpdateGasDepths();
}

void TSettingsPages::UpdateDiluentDepths() {
    tsSetDiluentSetup->UpdateDiluentDepths();
}

void TSettingsPages::EnableBatteryEdits(bool enabled) {
    tsSetBattery->EnableBatteryEdits(enabled);
}

void TSettingsPages::EnableTemperatureEdits(bool enabled) {
    tsSetTemperature->EnableTemperatureEdits(enabled);
}

// A static member only forwards to the free function of the same name.
double TSettingsPages::ParseDecimal2(const QString& text) {
    return ::ParseDecimal2(text);
}

void TSettingsPages::pcSettingsChange() {
    // Runs on every tab change, whichever page was chosen.
    UpdateGasDepths();
    UpdateDiluentDepths();
    if (pcSettings->currentWidget() == tsSetView)
        tsSetViewShow();
}

void TSettingsPages::tsSetViewShow() {
    // Uses the working image, not whichever image was last passed to ShowImage.
    ShowViewPage(m_working);
}
