/*
 * Builds the Deco Model page: one combo box of decompression modes whose index is stored into the
 * working image. PreparePage fills the list for a firmware, and ShowDecoPage selects the stored
 * mode.
 */
#include "kelpconfig/ui/decopage.h"

#include "devicemodel/codetables.h"
#include "devicemodel/kelp_2n.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace pagecontrols;

TDecoPage::TDecoPage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetDecompression"));
    cmbDecoMode = MakeCombo(this, QStringLiteral("cmbDecoMode"));
    QLabel* label = MakeLabel(this, QStringLiteral("lblDecoMode"), rssetdecomode());
    label->setBuddy(cmbDecoMode);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(cmbDecoMode);
    row->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(row);
    page->addStretch(1);
    connect(cmbDecoMode, &QComboBox::currentIndexChanged, this, &TDecoPage::cmbDecoModeChange);
}

void TDecoPage::PreparePage(int referenceFirmware) {
    // Signals are blocked while refilling, so clearing and selecting the first entry never stores
    // a mode into the working image.
    const QSignalBlocker block(cmbDecoMode);
    cmbDecoMode->clear();
    cmbDecoMode->addItems(OfferedDecoModeNames(referenceFirmware));
    cmbDecoMode->setCurrentIndex(0);
}

void TDecoPage::ShowDecoPage(const TKELP_2N& image) {
    FillComboIndex(cmbDecoMode, image.GetDecoMode());
}

void TDecoPage::cmbDecoModeChange() {
    // The index is -1 when nothing is selected, for example after a stored mode the list lacks,
    // and then nothing is stored.
    if (cmbDecoMode->currentIndex() >= 0)
        m_working.SetDecoMode(cmbDecoMode->currentIndex());
}
