#include "kelpconfig/ui/settingspages.h"

#include "devicemodel/kelp_2n.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Placeholder until the settings pages land: the page control and the two lock boxes only.
TSettingsPages::TSettingsPages(TKELP_2N& working, const TKELP_2N& reference, QWidget* parent)
    : QWidget(parent)
    , m_working(working)
    , m_reference(reference) {
    pcSettings = new QTabWidget(this);
    pcSettings->setObjectName(QStringLiteral("pcSettings"));
    chkBatteryAllowEdit = new QCheckBox(QStringLiteral("Allow Edit"), this);
    chkBatteryAllowEdit->setObjectName(QStringLiteral("chkBatteryAllowEdit"));
    chkTemperatureAllowEdit = new QCheckBox(QStringLiteral("Allow Edit"), this);
    chkTemperatureAllowEdit->setObjectName(QStringLiteral("chkTemperatureAllowEdit"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcSettings);
    layout->addWidget(chkBatteryAllowEdit);
    layout->addWidget(chkTemperatureAllowEdit);
}

TSettingsPages::~TSettingsPages() = default;

void TSettingsPages::PreparePages() {
    for (QCheckBox* box : {chkBatteryAllowEdit, chkTemperatureAllowEdit}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void TSettingsPages::ShowImage(const TKELP_2N&) {}
