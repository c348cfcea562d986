/*
 * Edits the gas part of a TKELP_2N working image: actual O2 and He for every gas, and for the
 * switch gases also a default mix, change depth, first-gas choice and active flag, with MOD, END
 * and EAD figures computed from a ppO2 field that is never written to the image. The constructor
 * builds the controls, lays them out and only then connects them. ShowGasPage fills the fields
 * from an image. Afterwards each edit runs a per-gas handler that forwards to a Store method
 * writing into m_working, and edits of actual mixes, change depths or ppO2 recompute the depth
 * figures.
 */
#include "kelpconfig/ui/gassetuppage.h"

#include "devicemodel/gasnaming.h"
#include "devicemodel/kelp_2n.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QButtonGroup>
#include <QCheckBox>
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

using GasHandler = void (TGasSetupPage::*)();

// Handler tables indexed by gas number minus one: the actual-mix tables hold six entries and the
// others five, so GasCount and SwitchGases must not exceed these sizes or the loops in
// ConnectHandlers and ShowGasPage read past the end. ShowSpin takes the same entries, so a limited
// value is stored through the same path as a user edit.
const std::array<GasHandler, 6> AO2Handlers = {
    &TGasSetupPage::edt1AO2Change, &TGasSetupPage::edt2AO2Change, &TGasSetupPage::edt3AO2Change,
    &TGasSetupPage::edt4AO2Change, &TGasSetupPage::edt5AO2Change, &TGasSetupPage::edt6AO2Change};
const std::array<GasHandler, 6> AHeHandlers = {
    &TGasSetupPage::edt1AHeChange, &TGasSetupPage::edt2AHeChange, &TGasSetupPage::edt3AHeChange,
    &TGasSetupPage::edt4AHeChange, &TGasSetupPage::edt5AHeChange, &TGasSetupPage::edt6AHeChange};
const std::array<GasHandler, 5> DO2Handlers = {
    &TGasSetupPage::edt1DO2Change, &TGasSetupPage::edt2DO2Change, &TGasSetupPage::edt3DO2Change,
    &TGasSetupPage::edt4DO2Change, &TGasSetupPage::edt5DO2Change};
const std::array<GasHandler, 5> DHeHandlers = {
    &TGasSetupPage::edt1DHeChange, &TGasSetupPage::edt2DHeChange, &TGasSetupPage::edt3DHeChange,
    &TGasSetupPage::edt4DHeChange, &TGasSetupPage::edt5DHeChange};
const std::array<GasHandler, 5> ChangeDepthHandlers = {
    &TGasSetupPage::edt1ChangeDepthChange, &TGasSetupPage::edt2ChangeDepthChange,
    &TGasSetupPage::edt3ChangeDepthChange, &TGasSetupPage::edt4ChangeDepthChange,
    &TGasSetupPage::edt5ChangeDepthChange};
const std::array<GasHandler, 5> FirstGasHandlers = {
    &TGasSetupPage::rad1FirstGasChange, &TGasSetupPage::rad2FirstGasChange,
    &TGasSetupPage::rad3FirstGasChange, &TGasSetupPage::rad4FirstGasChange,
    &TGasSetupPage::rad5FirstGasChange};
const std::array<GasHandler, 5> ActivHandlers = {
    &TGasSetupPage::chkGas1ActivChange, &TGasSetupPage::chkGas2ActivChange,
    &TGasSetupPage::chkGas3ActivChange, &TGasSetupPage::chkGas4ActivChange,
    &TGasSetupPage::chkGas5ActivChange};

// Grid columns: row caption, first gas, Actual O2 / He, Default O2 / He, change depth with its
// unit, active flag, MOD, END, EAD.
enum Column {
    ColCaption,
    ColFirst,
    ColActualO2,
    ColActualSlash,
    ColActualHe,
    ColDefaultO2,
    ColDefaultSlash,
    ColDefaultHe,
    ColChangeDepth,
    ColActiv,
    ColMOD,
    ColEND,
    ColEAD,
};

// The two heading rows come before the gas rows, so gas g sits on grid row g + 1; gas 1 is on row
// 2.
constexpr int HeadingRows = 2;
constexpr double StartPPO2 = 1.3;

} // namespace

TGasSetupPage::TGasSetupPage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetGasSetup"));
    // Controls must exist before the layout places them, and handlers are connected last, so
    // setting the starting ppO2 in BuildControls runs no edtPPO2Change.
    BuildControls();
    BuildLayout();
    ConnectHandlers();
}

void TGasSetupPage::BuildControls() {
    m_firstGas = new QButtonGroup(this);
    for (int g = 1; g <= GasCount; ++g) {
        edtAO2[g - 1] = MakeSpin(this, Numbered("edt", g, "AO2"), 1, 100);
        edtAHe[g - 1] = MakeSpin(this, Numbered("edt", g, "AHe"), 0, 99);
        lblGasMOD[g - 1] = MakeLabel(this, Numbered("lblGasMOD", g), QString());
        lblGasEND[g - 1] = MakeLabel(this, Numbered("lblGasEND", g), QString());
        lblGasEAD[g - 1] = MakeLabel(this, Numbered("lblGasEAD", g), QString());
        // Gases past SwitchGases get only the actual mix and the figure labels. Their default,
        // change-depth, radio and check slots are not created here, which is why every later loop
        // stops those at SwitchGases.
        if (g > SwitchGases)
            continue;
        edtDO2[g - 1] = MakeSpin(this, Numbered("edt", g, "DO2"), 1, 100);
        edtDHe[g - 1] = MakeSpin(this, Numbered("edt", g, "DHe"), 0, 99);
        edtChangeDepth[g - 1] = MakeSpin(this, Numbered("edt", g, "ChangeDepth"), 0, 130);
        radFirstGas[g - 1] = MakeRadio(this, Numbered("rad", g, "FirstGas"));
        // The radio's id in the group is the 1-based gas number.
        m_firstGas->addButton(radFirstGas[g - 1], g);
        chkGasActiv[g - 1] = MakeCheck(this, Numbered("chkGas", g, "Activ"), QString());
    }
    // Right-aligns the MOD, END and EAD labels of every row so the figures line up in their
    // columns.
    for (auto* labels : {&lblGasMOD, &lblGasEND, &lblGasEAD}) {
        for (QLabel* label : *labels)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    edtPPO2 = MakeFloatSpin(this, QStringLiteral("edtPPO2"), 0.1, 2);
    // The field starts at StartPPO2 before any handler is connected, so the first figures, drawn
    // by ShowGasPage, use this value.
    edtPPO2->setValue(StartPPO2);
}

void TGasSetupPage::BuildLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // Places a centred caption label over span columns of one row. Actual and Default span three
    // columns so they sit over the O2, slash and He columns beneath.
    auto heading = [&](const QString& name, const QString& text, int row, int column,
                       int span = 1) {
        grid->addWidget(MakeLabel(this, name, text), row, column, 1, span, Qt::AlignCenter);
    };
    heading(QStringLiteral("lblGasFirst"), rssetgasfirst(), 0, ColFirst);
    heading(QStringLiteral("lblGasActual"), rssetactual(), 0, ColActualO2, 3);
    heading(QStringLiteral("lblGasDefault"), rssetdefault(), 0, ColDefaultO2, 3);
    heading(QStringLiteral("lblGasChangeDepth"), rssetchangedepth(), 0, ColChangeDepth);
    heading(QStringLiteral("lblGasActiv"), rssetactiv(), 0, ColActiv);
    heading(QStringLiteral("lblGasMODHeading"), rssetmod(), 0, ColMOD);
    heading(QStringLiteral("lblGasENDHeading"), rssetend(), 0, ColEND);
    heading(QStringLiteral("lblGasEADHeading"), rssetead(), 0, ColEAD);
    // Row 1 repeats O2 and He under both mixes, split by a slash column like the one in every gas
    // row.
    heading(QStringLiteral("lblGasActualO2"), rssetO2(), 1, ColActualO2);
    heading(QStringLiteral("lblGasSlashA0"), rssetslash(), 1, ColActualSlash);
    heading(QStringLiteral("lblGasActualHe"), rssetHe(), 1, ColActualHe);
    heading(QStringLiteral("lblGasDefaultO2"), rssetO2(), 1, ColDefaultO2);
    heading(QStringLiteral("lblGasSlashD0"), rssetslash(), 1, ColDefaultSlash);
    heading(QStringLiteral("lblGasDefaultHe"), rssetHe(), 1, ColDefaultHe);

    for (int g = 1; g <= GasCount; ++g) {
        const int row = HeadingRows + g - 1;
        grid->addWidget(MakeLabel(this, Numbered("lblGas", g, "Caption"), rssetgasrow().arg(g)),
                        row, ColCaption);
        grid->addWidget(edtAO2[g - 1], row, ColActualO2);
        grid->addWidget(MakeLabel(this, Numbered("lblGasSlashA", g), rssetslash()), row,
                        ColActualSlash);
        grid->addWidget(edtAHe[g - 1], row, ColActualHe);
        grid->addWidget(lblGasMOD[g - 1], row, ColMOD);
        grid->addWidget(lblGasEND[g - 1], row, ColEND);
        grid->addWidget(lblGasEAD[g - 1], row, ColEAD);
        // Columns used only by switch gases stay empty on the later rows.
        if (g > SwitchGases)
            continue;
        grid->addWidget(radFirstGas[g - 1], row, ColFirst, Qt::AlignCenter);
        grid->addWidget(edtDO2[g - 1], row, ColDefaultO2);
        grid->addWidget(MakeLabel(this, Numbered("lblGasSlashD", g), rssetslash()), row,
                        ColDefaultSlash);
        grid->addWidget(edtDHe[g - 1], row, ColDefaultHe);
        grid->addWidget(
            WithUnit(edtChangeDepth[g - 1], Numbered("lblGasDepthUnit", g), rssetunitmetre()), row,
            ColChangeDepth);
        grid->addWidget(chkGasActiv[g - 1], row, ColActiv, Qt::AlignCenter);
    }
    LayOutMixPage(this, grid, {ColMOD, ColEND, ColEAD}, edtPPO2, QStringLiteral("lblPPO2"));
}

void TGasSetupPage::ConnectHandlers() {
    // Each handler takes no argument and reads its spin again; Qt allows connecting valueChanged
    // to a slot with fewer parameters.
    for (int i = 0; i < GasCount; ++i) {
        connect(edtAO2[i], &QSpinBox::valueChanged, this, AO2Handlers[i]);
        connect(edtAHe[i], &QSpinBox::valueChanged, this, AHeHandlers[i]);
    }
    for (int i = 0; i < SwitchGases; ++i) {
        connect(edtDO2[i], &QSpinBox::valueChanged, this, DO2Handlers[i]);
        connect(edtDHe[i], &QSpinBox::valueChanged, this, DHeHandlers[i]);
        connect(edtChangeDepth[i], &QSpinBox::valueChanged, this, ChangeDepthHandlers[i]);
        // toggled fires both for the radio that loses its check and for the one that gains it;
        // StoreFirstGas tells them apart.
        connect(radFirstGas[i], &QRadioButton::toggled, this, FirstGasHandlers[i]);
        connect(chkGasActiv[i], &QCheckBox::toggled, this, ActivHandlers[i]);
    }
    connect(edtPPO2, &QDoubleSpinBox::valueChanged, this, &TGasSetupPage::edtPPO2Change);
}

void TGasSetupPage::ShowSpin(QSpinBox* spin, int value, Handler handler) {
    // A value the field had to limit is stored back as shown, so the image holds what the
    // page shows; a value inside the range needs no store.
    if (!FillSpin(spin, value))
        (this->*handler)();
}

// Fills every field from the given image. Handlers run only for values a spin had to limit, so
// most fills change nothing in m_working and leave the figures stale. The final UpdateGasDepths
// must therefore come after all mix and change-depth fields are filled, because it reads them from
// the spins.
void TGasSetupPage::ShowGasPage(const TKELP_2N& image) {
    for (int g = 1; g <= GasCount; ++g) {
        ShowSpin(edtAO2[g - 1], image.GetGasO2(g, false), AO2Handlers[g - 1]);
        ShowSpin(edtAHe[g - 1], image.GetGasHe(g, false), AHeHandlers[g - 1]);
        if (g > SwitchGases)
            continue;
        ShowSpin(edtDO2[g - 1], image.GetGasO2(g, true), DO2Handlers[g - 1]);
        ShowSpin(edtDHe[g - 1], image.GetGasHe(g, true), DHeHandlers[g - 1]);
        ShowSpin(edtChangeDepth[g - 1], image.GetChangeDepth(g), ChangeDepthHandlers[g - 1]);
        FillCheck(chkGasActiv[g - 1], image.IsGasActive(g));
    }
    ShowFirstGas(image);
    UpdateGasDepths();
}

// Each radio is signal-blocked while set so its handler does not write the shown choice back into
// m_working. Exclusivity is restored after the loop so a user click still moves the single first
// gas.
void TGasSetupPage::ShowFirstGas(const TKELP_2N& image) {
    // A stored first gas outside 1-5 checks no button, which an exclusive group would refuse.
    m_firstGas->setExclusive(false);
    for (int g = 1; g <= SwitchGases; ++g) {
        const QSignalBlocker block(radFirstGas[g - 1]);
        radFirstGas[g - 1]->setChecked(image.IsFirstGas(g));
    }
    m_firstGas->setExclusive(true);
}

// Reads mixes and depths from the spins rather than from m_working, so the figures match what the
// page shows. For gas 2 it passes the ppO2 field, gas 2's actual O2 and He, and gas 2's
// change-depth spin; a gas past SwitchGases passes depth 0.
void TGasSetupPage::UpdateGasDepths() {
    const double ppO2 = edtPPO2->value();
    for (int g = 1; g <= GasCount; ++g) {
        // Gas 6 has no change depth; its figures are taken at its MOD.
        const int changeDepth = g <= SwitchGases ? edtChangeDepth[g - 1]->value() : 0;
        ShowDepthFigures(lblGasMOD[g - 1], lblGasEND[g - 1], lblGasEAD[g - 1], ppO2,
                         edtAO2[g - 1]->value(), edtAHe[g - 1]->value(), changeDepth);
    }
}

// Default mixes do not feed the figures, so only a change to an actual mix recomputes them.
void TGasSetupPage::StoreGasO2(int gas, bool isDefault) {
    QSpinBox* spin = isDefault ? edtDO2[gas - 1] : edtAO2[gas - 1];
    m_working.SetGasO2(gas, isDefault, spin->value());
    if (!isDefault)
        UpdateGasDepths();
}

void TGasSetupPage::StoreGasHe(int gas, bool isDefault) {
    QSpinBox* spin = isDefault ? edtDHe[gas - 1] : edtAHe[gas - 1];
    m_working.SetGasHe(gas, isDefault, spin->value());
    if (!isDefault)
        UpdateGasDepths();
}

// Setting the spin back to the stored depth comes before the figures are recomputed, so they use
// the depth the image actually holds.
void TGasSetupPage::StoreChangeDepth(int gas) {
    QSpinBox* spin = edtChangeDepth[gas - 1];
    m_working.SetChangeDepth(gas, spin->value());
    // The device's limit is below the field's: show what was stored.
    FillSpin(spin, m_working.GetChangeDepth(gas));
    UpdateGasDepths();
}

// Only the newly checked radio stores; the toggle of the radio losing its check is ignored, so
// SetFirstGas runs once per switch.
void TGasSetupPage::StoreFirstGas(int gas) {
    if (radFirstGas[gas - 1]->isChecked())
        m_working.SetFirstGas(gas);
}

// Stores the check's current state, so both checking and unchecking are written to m_working.
void TGasSetupPage::StoreGasActive(int gas) {
    m_working.SetGasActive(gas, chkGasActiv[gas - 1]->isChecked());
}

// Each handler fixes one gas number and whether the default or the actual field changed, then
// forwards; the tables above bind them to their widgets.
void TGasSetupPage::edt1AO2Change() {
    StoreGasO2(1, false);
}

void TGasSetupPage::edt1AHeChange() {
    StoreGasHe(1, false);
}

void TGasSetupPage::edt2AO2Change() {
    StoreGasO2(2, false);
}

void TGasSetupPage::edt2AHeChange() {
    StoreGasHe(2, false);
}

void TGasSetupPage::edt3AO2Change() {
    StoreGasO2(3, false);
}

void TGasSetupPage::edt3AHeChange() {
    StoreGasHe(3, false);
}

void TGasSetupPage::edt4AO2Change() {
    StoreGasO2(4, false);
}

void TGasSetupPage::edt4AHeChange() {
    StoreGasHe(4, false);
}

void TGasSetupPage::edt5AO2Change() {
    StoreGasO2(5, false);
}

void TGasSetupPage::edt5AHeChange() {
    StoreGasHe(5, false);
}

void TGasSetupPage::edt6AO2Change() {
    StoreGasO2(6, false);
}

void TGasSetupPage::edt6AHeChange() {
    StoreGasHe(6, false);
}

// Default-mix, change-depth, first-gas and active handlers exist only for gases 1 to 5, matching
// the five-entry tables.
void TGasSetupPage::edt1DO2Change() {
    StoreGasO2(1, true);
}

void TGasSetupPage::edt1DHeChange() {
    StoreGasHe(1, true);
}

void TGasSetupPage::edt1ChangeDepthChange() {
    StoreChangeDepth(1);
}

void TGasSetupPage::rad1FirstGasChange() {
    StoreFirstGas(1);
}

void TGasSetupPage::chkGas1ActivChange() {
    StoreGasActive(1);
}

void TGasSetupPage::edt2DO2Change() {
    StoreGasO2(2, true);
}

void TGasSetupPage::edt2DHeChange() {
    StoreGasHe(2, true);
}

void TGasSetupPage::edt2ChangeDepthChange() {
    StoreChangeDepth(2);
}

void TGasSetupPage::rad2FirstGasChange() {
    StoreFirstGas(2);
}

void TGasSetupPage::chkGas2ActivChange() {
    StoreGasActive(2);
}

void TGasSetupPage::edt3DO2Change() {
    StoreGasO2(3, true);
}

void TGasSetupPage::edt3DHeChange() {
    StoreGasHe(3, true);
}

void TGasSetupPage::edt3ChangeDepthChange() {
    StoreChangeDepth(3);
}

void TGasSetupPage::rad3FirstGasChange() {
    StoreFirstGas(3);
}

void TGasSetupPage::chkGas3ActivChange() {
    StoreGasActive(3);
}

void TGasSetupPage::edt4DO2Change() {
    StoreGasO2(4, true);
}

void TGasSetupPage::edt4DHeChange() {
    StoreGasHe(4, true);
}

void TGasSetupPage::edt4ChangeDepthChange() {
    StoreChangeDepth(4);
}

void TGasSetupPage::rad4FirstGasChange() {
    StoreFirstGas(4);
}

void TGasSetupPage::chkGas4ActivChange() {
    StoreGasActive(4);
}

void TGasSetupPage::edt5DO2Change() {
    StoreGasO2(5, true);
}

void TGasSetupPage::edt5DHeChange() {
    StoreGasHe(5, true);
}

void TGasSetupPage::edt5ChangeDepthChange() {
    StoreChangeDepth(5);
}

void TGasSetupPage::rad5FirstGasChange() {
    StoreFirstGas(5);
}

void TGasSetupPage::chkGas5ActivChange() {
    StoreGasActive(5);
}

// ppO2 is not written to m_working; changing it only recomputes the figures of every row.
void TGasSetupPage::edtPPO2Change() {
    UpdateGasDepths();
}
