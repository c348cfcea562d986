/*
 * Builds the Diluent page as a grid of five diluent rows, fills it from a device image and stores
 * every edit into the working image. The constructor creates the controls, lays them out and only
 * then connects them. ShowDiluentPage sets which columns the firmware shows, fills the fields and
 * the first-diluent buttons, and recomputes the depth labels. Each spin or radio signal reaches a
 * numbered slot, which calls StoreDiluentO2, StoreDiluentHe or StoreFirstDiluent; these write into
 * m_working. Changes to the Actual fields and to the ppO2 field also refresh MOD, END and EAD;
 * changes to the Default fields do not.
 */
#include "kelpconfig/ui/diluentpage.h"

#include "devicemodel/gasnaming.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace pagecontrols;

namespace {

using DiluentHandler = void (TDiluentPage::*)();

// Entry d - 1 is the slot of diluent d. ConnectHandlers connects each field to its entry, and
// ShowSpin calls the same entry to store a value the field had to limit.
const std::array<DiluentHandler, 5> AO2Handlers = {
    &TDiluentPage::edt1DiluentAO2Change, &TDiluentPage::edt2DiluentAO2Change,
    &TDiluentPage::edt3DiluentAO2Change, &TDiluentPage::edt4DiluentAO2Change,
    &TDiluentPage::edt5DiluentAO2Change};
const std::array<DiluentHandler, 5> AHeHandlers = {
    &TDiluentPage::edt1DiluentAHeChange, &TDiluentPage::edt2DiluentAHeChange,
    &TDiluentPage::edt3DiluentAHeChange, &TDiluentPage::edt4DiluentAHeChange,
    &TDiluentPage::edt5DiluentAHeChange};
const std::array<DiluentHandler, 5> DO2Handlers = {
    &TDiluentPage::edt1DiluentDO2Change, &TDiluentPage::edt2DiluentDO2Change,
    &TDiluentPage::edt3DiluentDO2Change, &TDiluentPage::edt4DiluentDO2Change,
    &TDiluentPage::edt5DiluentDO2Change};
const std::array<DiluentHandler, 5> DHeHandlers = {
    &TDiluentPage::edt1DiluentDHeChange, &TDiluentPage::edt2DiluentDHeChange,
    &TDiluentPage::edt3DiluentDHeChange, &TDiluentPage::edt4DiluentDHeChange,
    &TDiluentPage::edt5DiluentDHeChange};
const std::array<DiluentHandler, 5> FirstDiluentHandlers = {
    &TDiluentPage::rad1FirstDiluentChange, &TDiluentPage::rad2FirstDiluentChange,
    &TDiluentPage::rad3FirstDiluentChange, &TDiluentPage::rad4FirstDiluentChange,
    &TDiluentPage::rad5FirstDiluentChange};

// Grid columns from left to right, numbered 0 (ColCaption) to 10 (ColEAD). Each slash column sits
// between an O2 field and its He field, and the three depth columns are also handed to
// LayOutMixPage.
enum Column {
    ColCaption,
    ColFirst,
    ColActualO2,
    ColActualSlash,
    ColActualHe,
    ColDefaultO2,
    ColDefaultSlash,
    ColDefaultHe,
    ColMOD,
    ColEND,
    ColEAD,
};

// Diluent d goes on grid row HeadingRows + d - 1, so diluent 1 is on row 2 and diluent 5 is on row
// 6.
constexpr int HeadingRows = 2;
// The ppO2 the depth figures start with; it does not come from the image.
constexpr double StartPPO2 = 1.3;

} // namespace

// BuildLayout places the controls that BuildControls created, and ConnectHandlers runs last.
// Because of this order, the starting ppO2 set in BuildControls fires no handler.
TDiluentPage::TDiluentPage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetDiluentSetup"));
    BuildControls();
    BuildLayout();
    ConnectHandlers();
}

// O2 fields take 1 to 100 and He fields take 0 to 99, for both the Actual and the Default
// composition.
void TDiluentPage::BuildControls() {
    m_firstDiluent = new QButtonGroup(this);
    for (int d = 1; d <= DiluentCount; ++d) {
        edtDiluentAO2[d - 1] = MakeSpin(this, Numbered("edt", d, "DiluentAO2"), 1, 100);
        edtDiluentAHe[d - 1] = MakeSpin(this, Numbered("edt", d, "DiluentAHe"), 0, 99);
        edtDiluentDO2[d - 1] = MakeSpin(this, Numbered("edt", d, "DiluentDO2"), 1, 100);
        edtDiluentDHe[d - 1] = MakeSpin(this, Numbered("edt", d, "DiluentDHe"), 0, 99);
        radFirstDiluent[d - 1] = MakeRadio(this, Numbered("rad", d, "FirstDiluent"));
        // The button id equals the diluent number, 1 to 5.
        m_firstDiluent->addButton(radFirstDiluent[d - 1], d);
        lblDiluentMOD[d - 1] = MakeLabel(this, Numbered("lblDiluentMOD", d), QString());
        lblDiluentEND[d - 1] = MakeLabel(this, Numbered("lblDiluentEND", d), QString());
        lblDiluentEAD[d - 1] = MakeLabel(this, Numbered("lblDiluentEAD", d), QString());
        for (QLabel* label : {lblDiluentMOD[d - 1], lblDiluentEND[d - 1], lblDiluentEAD[d - 1]})
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // This loop runs DiluentCount + 1 times: slash 0 belongs to the heading row and slashes 1 to 5
    // to the diluent rows, so the whole Default column can be hidden as one set.
    for (int i = 0; i <= DiluentCount; ++i)
        lblDiluentSlashD[i] = MakeLabel(this, Numbered("lblDiluentSlashD", i), rssetslash());
    lblDiluentFirst = MakeLabel(this, QStringLiteral("lblDiluentFirst"), rssetdiluentfirst());
    lblDiluentDefault = MakeLabel(this, QStringLiteral("lblDiluentDefault"), rssetdefault());
    lblDiluentDefaultO2 = MakeLabel(this, QStringLiteral("lblDiluentDefaultO2"), rssetO2());
    lblDiluentDefaultHe = MakeLabel(this, QStringLiteral("lblDiluentDefaultHe"), rssetHe());
    edtDiluentPPO2 = MakeFloatSpin(this, QStringLiteral("edtDiluentPPO2"), 0.1, 2);
    // This value is set before ConnectHandlers, so UpdateDiluentDepths does not run for it here.
    edtDiluentPPO2->setValue(StartPPO2);
}

void TDiluentPage::BuildLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // place centres a widget in its cell and can span it across columns. The fields of the diluent
    // rows are added with grid->addWidget directly and keep the grid's default alignment.
    auto place = [&](QWidget* w, int row, int column, int span = 1) {
        grid->addWidget(w, row, column, 1, span, Qt::AlignCenter);
    };
    // Labels made by heading are not kept in fields because they are never hidden. The Default
    // headings are kept in fields because SetDefaultColumnVisible hides them.
    auto heading = [&](const QString& name, const QString& text, int row, int column,
                       int span = 1) { place(MakeLabel(this, name, text), row, column, span); };
    place(lblDiluentFirst, 0, ColFirst);
    // Row 0: the Actual heading spans ColActualO2 to ColActualHe (3 columns), and the Default
    // heading spans the three Default columns.
    heading(QStringLiteral("lblDiluentActual"), rssetactual(), 0, ColActualO2, 3);
    place(lblDiluentDefault, 0, ColDefaultO2, 3);
    heading(QStringLiteral("lblDiluentMODHeading"), rssetmod(), 0, ColMOD);
    heading(QStringLiteral("lblDiluentENDHeading"), rssetend(), 0, ColEND);
    heading(QStringLiteral("lblDiluentEADHeading"), rssetead(), 0, ColEAD);
    heading(QStringLiteral("lblDiluentActualO2"), rssetO2(), 1, ColActualO2);
    heading(QStringLiteral("lblDiluentSlashA0"), rssetslash(), 1, ColActualSlash);
    heading(QStringLiteral("lblDiluentActualHe"), rssetHe(), 1, ColActualHe);
    place(lblDiluentDefaultO2, 1, ColDefaultO2);
    place(lblDiluentSlashD[0], 1, ColDefaultSlash);
    place(lblDiluentDefaultHe, 1, ColDefaultHe);

    for (int d = 1; d <= DiluentCount; ++d) {
        const int row = HeadingRows + d - 1;
        grid->addWidget(
            MakeLabel(this, Numbered("lblDiluent", d, "Caption"), rssetdiluentrow().arg(d)), row,
            ColCaption);
        place(radFirstDiluent[d - 1], row, ColFirst);
        grid->addWidget(edtDiluentAO2[d - 1], row, ColActualO2);
        // The Actual slashes are not kept in fields because that column always shows; the Default
        // slashes are kept in lblDiluentSlashD so they can be hidden.
        grid->addWidget(MakeLabel(this, Numbered("lblDiluentSlashA", d), rssetslash()), row,
                        ColActualSlash);
        grid->addWidget(edtDiluentAHe[d - 1], row, ColActualHe);
        grid->addWidget(edtDiluentDO2[d - 1], row, ColDefaultO2);
        grid->addWidget(lblDiluentSlashD[d], row, ColDefaultSlash);
        grid->addWidget(edtDiluentDHe[d - 1], row, ColDefaultHe);
        grid->addWidget(lblDiluentMOD[d - 1], row, ColMOD);
        grid->addWidget(lblDiluentEND[d - 1], row, ColEND);
        grid->addWidget(lblDiluentEAD[d - 1], row, ColEAD);
    }
    // The depth columns and the ppO2 field, with its label's object name, are handed to the shared
    // mix-page layout.
    LayOutMixPage(this, grid, {ColMOD, ColEND, ColEAD}, edtDiluentPPO2,
                  QStringLiteral("lblDiluentPPO2"));
}

void TDiluentPage::ConnectHandlers() {
    for (int i = 0; i < DiluentCount; ++i) {
        connect(edtDiluentAO2[i], &QSpinBox::valueChanged, this, AO2Handlers[i]);
        connect(edtDiluentAHe[i], &QSpinBox::valueChanged, this, AHeHandlers[i]);
        connect(edtDiluentDO2[i], &QSpinBox::valueChanged, this, DO2Handlers[i]);
        connect(edtDiluentDHe[i], &QSpinBox::valueChanged, this, DHeHandlers[i]);
        // toggled fires both for the button that goes on and for the one that goes off.
        // StoreFirstDiluent stores only the checked one, so moving the choice from diluent 1 to
        // diluent 3 stores 3 once.
        connect(radFirstDiluent[i], &QRadioButton::toggled, this, FirstDiluentHandlers[i]);
    }
    connect(edtDiluentPPO2, &QDoubleSpinBox::valueChanged, this,
            &TDiluentPage::edtDiluentPPO2Change);
}

// Hides or shows the Default headings, all six Default slashes (heading row included) and both
// Default fields of every diluent.
void TDiluentPage::SetDefaultColumnVisible(bool visible) {
    for (QLabel* label : {lblDiluentDefault, lblDiluentDefaultO2, lblDiluentDefaultHe})
        label->setVisible(visible);
    for (QLabel* slash : lblDiluentSlashD)
        slash->setVisible(visible);
    for (int i = 0; i < DiluentCount; ++i) {
        edtDiluentDO2[i]->setVisible(visible);
        edtDiluentDHe[i]->setVisible(visible);
    }
}

// Example: a He value of 120 from the image shows as 99, the field's maximum, and the handler then
// writes 99 into m_working.
void TDiluentPage::ShowSpin(QSpinBox* spin, int value, Handler handler) {
    // A value the field had to limit is stored back as shown; one inside the range needs no
    // store.
    if (!FillSpin(spin, value))
        (this->*handler)();
}

// Visibility is set first and the fields are filled next. The depth labels are computed last, so
// they use the Actual values just filled. Values are read from image, but any limited value is
// stored into m_working.
void TDiluentPage::ShowDiluentPage(const TKELP_2N& image) {
    const int firmware = image.GetFirmwareVersion();
    // Each feature is turned on by comparing the image's firmware version with the first version
    // that supports it.
    const bool withFirst = firmware >= kelp::FirstFirmwareWithFirstDiluent;
    lblDiluentFirst->setVisible(withFirst);
    for (QRadioButton* radio : radFirstDiluent)
        radio->setVisible(withFirst);
    const bool withDefaults = firmware >= kelp::FirstFirmwareWithDefaultDiluents;
    SetDefaultColumnVisible(withDefaults);

    for (int d = 1; d <= DiluentCount; ++d) {
        ShowSpin(edtDiluentAO2[d - 1], image.GetDiluentO2(d, false), AO2Handlers[d - 1]);
        ShowSpin(edtDiluentAHe[d - 1], image.GetDiluentHe(d, false), AHeHandlers[d - 1]);
        // Before 2.60 there is no Default composition: the hidden fields show their minimum
        // and store nothing.
        if (withDefaults) {
            ShowSpin(edtDiluentDO2[d - 1], image.GetDiluentO2(d, true), DO2Handlers[d - 1]);
            ShowSpin(edtDiluentDHe[d - 1], image.GetDiluentHe(d, true), DHeHandlers[d - 1]);
        } else {
            // The return value is ignored here, so a limited value in a hidden field is never
            // stored.
            FillSpin(edtDiluentDO2[d - 1], edtDiluentDO2[d - 1]->minimum());
            FillSpin(edtDiluentDHe[d - 1], edtDiluentDHe[d - 1]->minimum());
        }
    }
    ShowFirstDiluent(image);
    UpdateDiluentDepths();
}

// An exclusive group refuses to uncheck its checked button. Turning exclusivity off lets each
// button take the image's state, even when no diluent is marked first. The blocker keeps the slots
// from writing that state back into m_working.
void TDiluentPage::ShowFirstDiluent(const TKELP_2N& image) {
    m_firstDiluent->setExclusive(false);
    for (int d = 1; d <= DiluentCount; ++d) {
        const QSignalBlocker block(radFirstDiluent[d - 1]);
        radFirstDiluent[d - 1]->setChecked(image.IsFirstDiluent(d));
    }
    m_firstDiluent->setExclusive(true);
}

// The figures use only the Actual O2 and He fields and the current ppO2.
void TDiluentPage::UpdateDiluentDepths() {
    const double ppO2 = edtDiluentPPO2->value();
    // A diluent has no change depth: its figures are taken at its MOD.
    for (int d = 1; d <= DiluentCount; ++d)
        ShowDepthFigures(lblDiluentMOD[d - 1], lblDiluentEND[d - 1], lblDiluentEAD[d - 1], ppO2,
                         edtDiluentAO2[d - 1]->value(), edtDiluentAHe[d - 1]->value(), 0);
}

// diluent is 1 to 5. A Default change leaves the depth labels alone, because they are computed
// only from the Actual fields.
void TDiluentPage::StoreDiluentO2(int diluent, bool isDefault) {
    QSpinBox* spin = isDefault ? edtDiluentDO2[diluent - 1] : edtDiluentAO2[diluent - 1];
    m_working.SetDiluentO2(diluent, isDefault, spin->value());
    if (!isDefault)
        UpdateDiluentDepths();
}

void TDiluentPage::StoreDiluentHe(int diluent, bool isDefault) {
    QSpinBox* spin = isDefault ? edtDiluentDHe[diluent - 1] : edtDiluentAHe[diluent - 1];
    m_working.SetDiluentHe(diluent, isDefault, spin->value());
    if (!isDefault)
        UpdateDiluentDepths();
}

// Only the button that turned on is stored; the toggled(false) of the button turning off is
// ignored.
void TDiluentPage::StoreFirstDiluent(int diluent) {
    if (radFirstDiluent[diluent - 1]->isChecked())
        m_working.SetFirstDiluent(diluent);
}

// The numbered slots for diluents 1 to 5 each pass a fixed diluent number and whether the field is
// Actual (false) or Default (true).
void TDiluentPage::edt1DiluentAO2Change() {
    StoreDiluentO2(1, false);
}

void TDiluentPage::edt1DiluentAHeChange() {
    StoreDiluentHe(1, false);
}

void TDiluentPage::edt1DiluentDO2Change() {
    StoreDiluentO2(1, true);
}

void TDiluentPage::edt1DiluentDHeChange() {
    StoreDiluentHe(1, true);
}

void TDiluentPage::rad1FirstDiluentChange() {
    StoreFirstDiluent(1);
}

void TDiluentPage::edt2DiluentAO2Change() {
    StoreDiluentO2(2, false);
}

void TDiluentPage::edt2DiluentAHeChange() {
    StoreDiluentHe(2, false);
}

void TDiluentPage::edt2DiluentDO2Change() {
    StoreDiluentO2(2, true);
}

void TDiluentPage::edt2DiluentDHeChange() {
    StoreDiluentHe(2, true);
}

void TDiluentPage::rad2FirstDiluentChange() {
    StoreFirstDiluent(2);
}

void TDiluentPage::edt3DiluentAO2Change() {
    StoreDiluentO2(3, false);
}

void TDiluentPage::edt3DiluentAHeChange() {
    StoreDiluentHe(3, false);
}

void TDiluentPage::edt3DiluentDO2Change() {
    StoreDiluentO2(3, true);
}

void TDiluentPage::edt3DiluentDHeChange() {
    StoreDiluentHe(3, true);
}

void TDiluentPage::rad3FirstDiluentChange() {
    StoreFirstDiluent(3);
}

void TDiluentPage::edt4DiluentAO2Change() {
    StoreDiluentO2(4, false);
}

void TDiluentPage::edt4DiluentAHeChange() {
    StoreDiluentHe(4, false);
}

void TDiluentPage::edt4DiluentDO2Change() {
    StoreDiluentO2(4, true);
}

void TDiluentPage::edt4DiluentDHeChange() {
    StoreDiluentHe(4, true);
}

void TDiluentPage::rad4FirstDiluentChange() {
    StoreFirstDiluent(4);
}

void TDiluentPage::edt5DiluentAO2Change() {
    StoreDiluentO2(5, false);
}

void TDiluentPage::edt5DiluentAHeChange() {
    StoreDiluentHe(5, false);
}

void TDiluentPage::edt5DiluentDO2Change() {
    StoreDiluentO2(5, true);
}

void TDiluentPage::edt5DiluentDHeChange() {
    StoreDiluentHe(5, true);
}

void TDiluentPage::rad5FirstDiluentChange() {
    StoreFirstDiluent(5);
}

// A ppO2 change stores nothing into the image; it only recomputes the labels.
void TDiluentPage::edtDiluentPPO2Change() {
    UpdateDiluentDepths();
}
