/*
 * Builds the Temperature page: two groups, each with a temperature field and a date field, plus
 * the Allow Edit box. The device stores temperatures as whole tenths of a degree; TenthsText turns
 * them into one-decimal text for display, and Decimal2ToWord with the same factor turns typed text
 * back into tenths. Every user edit is written straight into m_working, while ShowTemperaturePage
 * only fills the controls from whatever image it is given. The Allow Edit box just switches the
 * four statistic fields on and off.
 */
#include "kelpconfig/ui/temperaturepage.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/settingstext.h"
#include "kelpconfig/ui/keyfilter.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace pagecontrols;

namespace {

constexpr int TenthsPerDegree = 10;

// Dividing by a double keeps the fraction: 235 tenths becomes 23.5 and shows as "23.5".
QString TenthsText(int tenths) {
    return DecimalText(tenths / double(TenthsPerDegree), 1);
}

} // namespace

TTemperaturePage::TTemperaturePage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetTemperature"));
    edtTempExtrMin = MakeEdit(this, QStringLiteral("edtTempExtrMin"));
    cmbTempExtrMinOn = MakeDateEdit(this, QStringLiteral("cmbTempExtrMinOn"));
    edtTempExtrMax = MakeEdit(this, QStringLiteral("edtTempExtrMax"));
    cmbTempExtrMaxOn = MakeDateEdit(this, QStringLiteral("cmbTempExtrMaxOn"));
    chkTemperatureAllowEdit =
        MakeCheck(this, QStringLiteral("chkTemperatureAllowEdit"), rssetallowedit());

    // One key filter object is shared by both fields.
    auto* decimals = new TKeyFilter(TKeyFilter::Kind::Float, this);
    // The width is measured in digit advances so nine characters fit at any font size.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (QLineEdit* edit : {edtTempExtrMin, edtTempExtrMax}) {
        edit->installEventFilter(decimals);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(digit * 9);
    }

    // The suffix builds the label names: "Min" gives lblTempExtrMinUnit and lblTempExtrMinOn.
    grpTempExtrMin = AddExtremeGroup(QStringLiteral("grpTempExtrMin"), rssettempmin(),
                                     edtTempExtrMin, cmbTempExtrMinOn, QStringLiteral("Min"));
    grpTempExtrMax = AddExtremeGroup(QStringLiteral("grpTempExtrMax"), rssettempmax(),
                                     edtTempExtrMax, cmbTempExtrMaxOn, QStringLiteral("Max"));
    auto* page = new QVBoxLayout(this);
    page->addWidget(grpTempExtrMin);
    page->addWidget(grpTempExtrMax);
    page->addWidget(chkTemperatureAllowEdit);
    page->addStretch(1);

    // textEdited is emitted only for user typing, not for setText, so filling the field from an
    // image does not store anything.
    connect(edtTempExtrMin, &QLineEdit::textEdited, this, &TTemperaturePage::edtTempExtrMinExit);
    // Leaving the field stores once more and then shows the value read back from m_working, so the
    // text matches what was kept in tenths.
    connect(edtTempExtrMin, &QLineEdit::editingFinished, this, [this] {
        edtTempExtrMinExit();
        FillText(edtTempExtrMin, TenthsText(m_working.GetTempExtrMin()), 0);
    });
    connect(edtTempExtrMax, &QLineEdit::textEdited, this, &TTemperaturePage::edtTempExtrMaxExit);
    connect(edtTempExtrMax, &QLineEdit::editingFinished, this, [this] {
        edtTempExtrMaxExit();
        FillText(edtTempExtrMax, TenthsText(m_working.GetTempExtrMax()), 0);
    });
    // Unlike textEdited, dateChanged is also emitted when the date is set from code.
    connect(cmbTempExtrMinOn, &QDateEdit::dateChanged, this,
            &TTemperaturePage::cmbTempExtrMinOnChange);
    connect(cmbTempExtrMaxOn, &QDateEdit::dateChanged, this,
            &TTemperaturePage::cmbTempExtrMaxOnChange);
    connect(chkTemperatureAllowEdit, &QCheckBox::toggled, this,
            &TTemperaturePage::chkTemperatureAllowEditChange);
}

QGroupBox* TTemperaturePage::AddExtremeGroup(const QString& objectName, const QString& caption,
                                             QLineEdit* edit, QDateEdit* date,
                                             const QString& suffix) {
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(objectName);
    auto* row = new QHBoxLayout(group);
    row->addWidget(WithUnit(edit, QStringLiteral("lblTempExtr") + suffix + QStringLiteral("Unit"),
                            rssetunitcelsius()));
    QLabel* seenAt = MakeLabel(this, QStringLiteral("lblTempExtr") + suffix + QStringLiteral("On"),
                               rssettempseenat());
    // Ties the "seen at" label to the date field as its buddy.
    seenAt->setBuddy(date);
    row->addWidget(seenAt);
    row->addWidget(date);
    row->addStretch(1);
    return group;
}

void TTemperaturePage::ShowTemperaturePage(const TKELP_2N& image) {
    // Shows the image it is given, which need not be m_working; later edits still go to m_working.
    FillText(edtTempExtrMin, TenthsText(image.GetTempExtrMin()), 0);
    FillDate(cmbTempExtrMinOn, StoredDate(image, &TKELP_2N::GetTempExtrMinOn));
    FillText(edtTempExtrMax, TenthsText(image.GetTempExtrMax()), 0);
    FillDate(cmbTempExtrMaxOn, StoredDate(image, &TKELP_2N::GetTempExtrMaxOn));
}

void TTemperaturePage::EnableTemperatureEdits(bool enabled) {
    // The list type is spelled out because line edits and date edits mixed in one brace list
    // cannot be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{edtTempExtrMin, edtTempExtrMax,
                                                      cmbTempExtrMinOn, cmbTempExtrMaxOn})
        w->setEnabled(enabled);
}

void TTemperaturePage::edtTempExtrMinExit() {
    // Converts with the factor ten, the inverse of TenthsText.
    m_working.SetTempExtrMin(Decimal2ToWord(edtTempExtrMin->text(), TenthsPerDegree));
}

void TTemperaturePage::edtTempExtrMaxExit() {
    m_working.SetTempExtrMax(Decimal2ToWord(edtTempExtrMax->text(), TenthsPerDegree));
}

void TTemperaturePage::cmbTempExtrMinOnChange() {
    m_working.SetTempExtrMinOn(cmbTempExtrMinOn->date());
}

void TTemperaturePage::cmbTempExtrMaxOnChange() {
    m_working.SetTempExtrMaxOn(cmbTempExtrMaxOn->date());
}

void TTemperaturePage::chkTemperatureAllowEditChange() {
    // Reads the box's current state rather than the toggled argument, so the call also works when
    // made directly.
    EnableTemperatureEdits(chkTemperatureAllowEdit->isChecked());
}
