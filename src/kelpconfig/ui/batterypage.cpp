/*
 * Builds the Battery page and moves values between its fields and the working image. Edit fields
 * store their parsed value into the working image on each keystroke the user makes. When the user
 * leaves a field, the field is rewritten from the stored value, so it shows what was actually
 * kept. Date fields store on every change. ShowBatteryPage fills all fields from any image. The
 * Allow Edit check switches the six statistic fields on and off.
 */
#include "kelpconfig/ui/batterypage.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/settingstext.h"
#include "kelpconfig/ui/keyfilter.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace pagecontrols;

namespace {

// What the user may type into each field.
constexpr int VoltageLength = 5;
// At most four characters can be typed for the temperature field, for example "23.5".
constexpr int SeenAtLength = 4;
constexpr int CountLength = 5;

// Scale factor that turns typed volts into the millivolts the image stores.
constexpr int MillivoltsPerVolt = 1000;
// Scale factor that turns typed degrees into the tenths of a degree the image stores.
constexpr int TenthsPerDegree = 10;

} // namespace

TBatteryPage::TBatteryPage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetBattery"));
    BuildControls();
    BuildLayout();
    ConnectHandlers();
}

void TBatteryPage::BuildControls() {
    edtLowestBatterieVoltage =
        MakeEdit(this, QStringLiteral("edtLowestBatterieVoltage"), VoltageLength);
    cmbLBVSeenOn = MakeDateEdit(this, QStringLiteral("cmbLBVSeenOn"));
    edtLBVSeenAt = MakeEdit(this, QStringLiteral("edtLBVSeenAt"), SeenAtLength);
    cmbLastCompletecharge = MakeDateEdit(this, QStringLiteral("cmbLastCompletecharge"));
    edtTotalChargeCycles = MakeEdit(this, QStringLiteral("edtTotalChargeCycles"), CountLength);
    edtTotalCompleteChargeCycles =
        MakeEdit(this, QStringLiteral("edtTotalCompleteChargeCycles"), CountLength);
    chkBatteryAllowEdit = MakeCheck(this, QStringLiteral("chkBatteryAllowEdit"), rssetallowedit());

    // Each numeric field is nine '0' digits wide in the page's font, so the width follows the font
    // and not fixed pixels.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (QLineEdit* edit : {edtLowestBatterieVoltage, edtLBVSeenAt, edtTotalChargeCycles,
                            edtTotalCompleteChargeCycles}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(digit * 9);
    }
    // A single filter object is installed on both decimal fields, and another on both count
    // fields.
    auto* decimals = new TKeyFilter(TKeyFilter::Kind::Float, this);
    edtLowestBatterieVoltage->installEventFilter(decimals);
    edtLBVSeenAt->installEventFilter(decimals);
    auto* digits = new TKeyFilter(TKeyFilter::Kind::Integer, this);
    edtTotalChargeCycles->installEventFilter(digits);
    edtTotalCompleteChargeCycles->installEventFilter(digits);
}

void TBatteryPage::BuildLayout() {
    grpLowestBatteryVoltage = new QGroupBox(rssetlowestbattery(), this);
    grpLowestBatteryVoltage->setObjectName(QStringLiteral("grpLowestBatteryVoltage"));
    auto* lowest = new QHBoxLayout(grpLowestBatteryVoltage);
    lowest->addWidget(
        WithUnit(edtLowestBatterieVoltage, QStringLiteral("lblLBVUnit"), rssetunitvolt()));
    lowest->addWidget(MakeLabel(this, QStringLiteral("lblLBVSeenOn"), rssetlbvon()));
    lowest->addWidget(cmbLBVSeenOn);
    lowest->addWidget(MakeLabel(this, QStringLiteral("lblLBVSeenAt"), rssetlbvat()));
    lowest->addWidget(
        WithUnit(edtLBVSeenAt, QStringLiteral("lblLBVSeenAtUnit"), rssetunitcelsius()));
    lowest->addStretch(1);

    auto* counts = new QGridLayout;
    auto addRow = [&](int row, const QString& name, const QString& caption, QWidget* field) {
        QLabel* label = MakeLabel(this, name, caption);
        label->setBuddy(field);
        counts->addWidget(label, row, 0);
        counts->addWidget(field, row, 1, Qt::AlignLeft);
    };
    addRow(0, QStringLiteral("lblLastCompletecharge"), rssetlastcharge(), cmbLastCompletecharge);
    addRow(1, QStringLiteral("lblTotalChargeCycles"), rssettotalcycles(), edtTotalChargeCycles);
    addRow(2, QStringLiteral("lblTotalCompleteChargeCycles"), rssettotalcompletecycles(),
           edtTotalCompleteChargeCycles);
    counts->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(grpLowestBatteryVoltage);
    page->addLayout(counts);
    page->addWidget(chkBatteryAllowEdit);
    page->addStretch(1);
}

void TBatteryPage::ConnectHandlers() {
    // textEdited fires only when the user types, not when FillText sets text from code. Showing an
    // image therefore does not write back into the working image.
    connect(edtLowestBatterieVoltage, &QLineEdit::textEdited, this,
            &TBatteryPage::edtLowestBatterieVoltageExit);
    // Unlike textEdited, dateChanged also fires when the date is set from code.
    connect(cmbLBVSeenOn, &QDateEdit::dateChanged, this, &TBatteryPage::cmbLBVSeenOnChange);
    connect(edtLBVSeenAt, &QLineEdit::textEdited, this, &TBatteryPage::edtLBVSeenAtExit);
    connect(cmbLastCompletecharge, &QDateEdit::dateChanged, this,
            &TBatteryPage::cmbLastCompletechargeChange);
    connect(edtTotalChargeCycles, &QLineEdit::textEdited, this,
            &TBatteryPage::edtTotalChargeCyclesExit);
    connect(edtTotalCompleteChargeCycles, &QLineEdit::textEdited, this,
            &TBatteryPage::edtTotalCompleteChargeCyclesExit);
    for (QLineEdit* edit : {edtLowestBatterieVoltage, edtLBVSeenAt, edtTotalChargeCycles,
                            edtTotalCompleteChargeCycles})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ShowStoredValue(edit); });
    connect(chkBatteryAllowEdit, &QCheckBox::toggled, this,
            &TBatteryPage::chkBatteryAllowEditChange);
}

void TBatteryPage::ShowBatteryPage(const TKELP_2N& image) {
    // The voltage is shown with three decimals and the temperature with one. Each text is cut to
    // its field's typing length.
    FillText(edtLowestBatterieVoltage, DecimalText(image.GetLowestBatteryVoltage(), 3),
             VoltageLength);
    FillDate(cmbLBVSeenOn, StoredDate(image, &TKELP_2N::GetLBVSeenOn));
    FillText(edtLBVSeenAt, DecimalText(image.GetLBVSeenAt(), 1), SeenAtLength);
    FillDate(cmbLastCompletecharge, StoredDate(image, &TKELP_2N::GetLastCompleteCharge));
    FillText(edtTotalChargeCycles, QString::number(image.GetTotalChargeCycles()), CountLength);
    FillText(edtTotalCompleteChargeCycles, QString::number(image.GetTotalCompleteChargeCycles()),
             CountLength);
}

void TBatteryPage::ShowStoredValue(QLineEdit* edit) {
    // The final else serves edtTotalCompleteChargeCycles, the only other edit connected to this
    // method.
    if (edit == edtLowestBatterieVoltage)
        FillText(edit, DecimalText(m_working.GetLowestBatteryVoltage(), 3), VoltageLength);
    else if (edit == edtLBVSeenAt)
        FillText(edit, DecimalText(m_working.GetLBVSeenAt(), 1), SeenAtLength);
    else if (edit == edtTotalChargeCycles)
        FillText(edit, QString::number(m_working.GetTotalChargeCycles()), CountLength);
    else
        FillText(edit, QString::number(m_working.GetTotalCompleteChargeCycles()), CountLength);
}

void TBatteryPage::EnableBatteryEdits(bool enabled) {
    // The element type is spelled out because a braced list of QLineEdit and QDateEdit pointers
    // cannot deduce one type. The Allow Edit check is left out so it stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{
             edtLowestBatterieVoltage, cmbLBVSeenOn, edtLBVSeenAt, cmbLastCompletecharge,
             edtTotalChargeCycles, edtTotalCompleteChargeCycles})
        w->setEnabled(enabled);
}

void TBatteryPage::edtLowestBatterieVoltageExit() {
    // Each keystroke stores the text as scaled by MillivoltsPerVolt.
    m_working.SetLowestBatteryVoltageMV(
        Decimal2ToWord(edtLowestBatterieVoltage->text(), MillivoltsPerVolt));
}

void TBatteryPage::cmbLBVSeenOnChange() {
    m_working.SetLBVSeenOn(cmbLBVSeenOn->date());
}

void TBatteryPage::edtLBVSeenAtExit() {
    m_working.SetLBVSeenAtRaw(Decimal2ToWord(edtLBVSeenAt->text(), TenthsPerDegree));
}

void TBatteryPage::cmbLastCompletechargeChange() {
    m_working.SetLastCompleteCharge(cmbLastCompletecharge->date());
}

void TBatteryPage::edtTotalChargeCyclesExit() {
    int cycles = 0;
    // The count is stored only when the text parses. An empty field keeps the old value, which
    // ShowStoredValue puts back when the field is left.
    if (WholeNumberToWord(edtTotalChargeCycles->text(), &cycles))
        m_working.SetTotalChargeCycles(cycles);
}

void TBatteryPage::edtTotalCompleteChargeCyclesExit() {
    int cycles = 0;
    if (WholeNumberToWord(edtTotalCompleteChargeCycles->text(), &cycles))
        m_working.SetTotalCompleteChargeCycles(cycles);
}

void TBatteryPage::chkBatteryAllowEditChange() {
    // Reads the check's state rather than the toggled argument, so calling this directly also
    // works.
    EnableBatteryEdits(chkBatteryAllowEdit->isChecked());
}
