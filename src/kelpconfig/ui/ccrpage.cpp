/*
 * Builds the CCR page: the O2 sensor check and three setpoint spin boxes. Each spin box's
 * valueChanged goes through a table of member pointers, so spin i calls the slot that stores
 * setpoint i into the working image. ShowCCRPage fills the spins from an image and uses the same
 * table to store any value the field had to limit.
 */
#include "kelpconfig/ui/ccrpage.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace pagecontrols;

namespace {

using SetPointHandler = void (TCCRPage::*)();
// The order must match the edtSetPoint indexes, because entry i stores setpoint i both on change
// and in ShowCCRPage.
const std::array<SetPointHandler, TCCRPage::SetPointCount> SetPointHandlers = {
    &TCCRPage::edtSetPoint1Change, &TCCRPage::edtSetPoint2Change, &TCCRPage::edtSetPoint3Change};

} // namespace

TCCRPage::TCCRPage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetCCR"));
    chkUsO2SensorInCC = MakeCheck(this, QStringLiteral("chkUsO2SensorInCC"), rssetuseo2sensor());
    auto* grid = new QGridLayout;
    grid->addWidget(chkUsO2SensorInCC, 0, 0, 1, 2);
    for (int i = 0; i < SetPointCount; ++i) {
        const QString number = QString::number(i + 1);
        // Each spin gets its own numbered object name and label, for example edtSetPoint2 and
        // lblSetPoint2 for i = 1.
        edtSetPoint[i] = MakeFloatSpin(this, QStringLiteral("edtSetPoint") + number, 0.4, 2);
        QLabel* label =
            MakeLabel(this, QStringLiteral("lblSetPoint") + number, rssetsetpoint().arg(i + 1));
        label->setBuddy(edtSetPoint[i]);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(
            WithUnit(edtSetPoint[i], QStringLiteral("lblSetPointUnit") + number, rssetunitbar()),
            i + 1, 1);
        connect(edtSetPoint[i], &QDoubleSpinBox::valueChanged, this, SetPointHandlers[i]);
    }
    grid->setColumnStretch(2, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch(1);
    connect(chkUsO2SensorInCC, &QCheckBox::toggled, this, &TCCRPage::chkUsO2SensorInCCChange);
}

void TCCRPage::ShowCCRPage(const TKELP_2N& image) {
    FillCheck(chkUsO2SensorInCC, false);
    chkUsO2SensorInCC->setEnabled(false);
    for (int i = 0; i < SetPointCount; ++i) {
        // A setpoint outside 0.4-2 bar is stored back as the field limited it.
        if (!FillFloatSpin(edtSetPoint[i], image.GetSetPoint(i)))
            (this->*SetPointHandlers[i])();
    }
}

void TCCRPage::StoreSetPoint(int index) {
    // Stores the spin's value as limited by its range, not the raw value the image held.
    m_working.SetSetPoint(index, edtSetPoint[index]->value());
}

void TCCRPage::chkUsO2SensorInCCChange() {
    m_working.SetUseO2Sensor(chkUsO2SensorInCC->isChecked());
}

void TCCRPage::edtSetPoint1Change() {
    StoreSetPoint(0);
}

void TCCRPage::edtSetPoint2Change() {
    StoreSetPoint(1);
}

void TCCRPage::edtSetPoint3Change() {
    StoreSetPoint(2);
}
