/*
 * Shows the device's custom text and display options for editing and writes every user change
 * straight into the working image the page holds by reference. BuildControls creates the widgets
 * and lays them out in a grid, and ConnectHandlers ties each control's user signal to a slot that
 * stores one value into that image. PreparePage fills the two fixed combos and decides whether the
 * last-view rows appear. ShowViewPage then loads an image into the controls, and
 * FillLastViewCombos refills the view combos for its deco mode. Every refill of a combo runs under
 * a QSignalBlocker, so loading a page does not write into the working image.
 */
#include "kelpconfig/ui/viewpage.h"

#include "devicemodel/codetables.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/settingstext.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace pagecontrols;

namespace {

// What the user may type; the device holds one character more (then without end marker).
constexpr int CustomTextTypedLength = 24;

// The refill is blocked because clearing and adding items changes the current index, and
// cmbLSVSurfaceChange or cmbLSVDiveChange would otherwise store the first entry's code in the
// working image. Each item keeps its view code as item data, which those slots read back with
// currentData. The stored code is turned into a position by ViewIndexOf.
void FillViews(QComboBox* combo, const QList<ViewEntry>& views, int storedCode) {
    const QSignalBlocker block(combo);
    combo->clear();
    for (const ViewEntry& view : views)
        combo->addItem(view.text, view.code);
    combo->setCurrentIndex(ViewIndexOf(views, storedCode));
}

} // namespace

// BuildControls must run before ConnectHandlers, because the connections need the widget pointers
// that BuildControls sets.
TViewPage::TViewPage(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    setObjectName(QStringLiteral("tsSetView"));
    BuildControls();
    ConnectHandlers();
}

void TViewPage::BuildControls() {
    // The edit takes at most CustomTextTypedLength (24) characters.
    edtCustomText = MakeEdit(this, QStringLiteral("edtCustomText"), CustomTextTypedLength);
    // The minimum width is that of 26 'W' characters (24 + 2), a wide glyph, so a full text fits
    // with a little margin in most fonts.
    edtCustomText->setMinimumWidth(edtCustomText->fontMetrics().horizontalAdvance(
        QString(CustomTextTypedLength + 2, QLatin1Char('W'))));
    chkShowCustomText =
        MakeCaptionCheck(this, QStringLiteral("chkShowCustomText"), rssetviewshowcustomtext());
    cmbDateFormat = MakeCombo(this, QStringLiteral("cmbDateFormat"));
    chkDimOLED = MakeCaptionCheck(this, QStringLiteral("chkDimOLED"), rssetviewdimoled());
    cmbSalinity = MakeCombo(this, QStringLiteral("cmbSalinity"));
    chkDebugMode = MakeCaptionCheck(this, QStringLiteral("chkDebugMode"), rssetviewdebugmode());
    lblLSVSurface = MakeLabel(this, QStringLiteral("lblLSVSurface"), rssetviewlsvsurface());
    cmbLSVSurface = MakeCombo(this, QStringLiteral("cmbLSVSurface"));
    lblLSVDive = MakeLabel(this, QStringLiteral("lblLSVDive"), rssetviewlsvdive());
    cmbLSVDive = MakeCombo(this, QStringLiteral("cmbLSVDive"));

    // The grid has three columns: labels or checks in column 0, fields in column 1, and an empty
    // column 2 that takes the spare width.
    auto* grid = new QGridLayout;
    int row = 0;
    // Puts a new label in column 0 with the field as its buddy, so the label's shortcut focuses
    // the field. The field goes in column 1 and the row counter moves on.
    auto addField = [&](const QString& name, const QString& caption, QWidget* field) {
        QLabel* label = MakeLabel(this, name, caption);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
    };
    // A check box carries its own caption, so it fills column 0 of its row alone.
    auto addCheck = [&](QCheckBox* box) { grid->addWidget(box, row++, 0, Qt::AlignLeft); };
    addField(QStringLiteral("lblCustomText"), rssetviewcustomtext(), edtCustomText);
    addCheck(chkShowCustomText);
    addField(QStringLiteral("lblDateFormat"), rssetviewdateformat(), cmbDateFormat);
    addCheck(chkDimOLED);
    addField(QStringLiteral("lblSalinity"), rssetviewsalinity(), cmbSalinity);
    addCheck(chkDebugMode);
    // These two labels are members rather than made by addField, because PreparePage must be able
    // to hide them together with their combos.
    grid->addWidget(lblLSVSurface, row, 0);
    grid->addWidget(cmbLSVSurface, row++, 1, Qt::AlignLeft);
    grid->addWidget(lblLSVDive, row, 0);
    grid->addWidget(cmbLSVDive, row++, 1, Qt::AlignLeft);
    // The stretch on column 2 absorbs extra width, so the fields stay at their natural size on the
    // left.
    grid->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    // The stretch below the grid keeps the rows at the top when the page is taller than they need.
    page->addStretch(1);
}

void TViewPage::ConnectHandlers() {
    // textEdited is emitted only for user edits, not for setText, so loading a text or rewriting
    // it in edtCustomTextChange does not call the slot again.
    connect(edtCustomText, &QLineEdit::textEdited, this, &TViewPage::edtCustomTextChange);
    connect(chkShowCustomText, &QCheckBox::toggled, this, &TViewPage::chkShowCustomTextChange);
    // currentIndexChanged also fires on programmatic changes. That is why PreparePage and
    // FillViews refill the combos under QSignalBlocker.
    connect(cmbDateFormat, &QComboBox::currentIndexChanged, this, &TViewPage::cmbDateFormatChange);
    connect(chkDimOLED, &QCheckBox::toggled, this, &TViewPage::chkDimOLEDChange);
    connect(cmbSalinity, &QComboBox::currentIndexChanged, this, &TViewPage::cmbSalinityChange);
    connect(chkDebugMode, &QCheckBox::toggled, this, &TViewPage::chkDebugModeChange);
    connect(cmbLSVSurface, &QComboBox::currentIndexChanged, this, &TViewPage::cmbLSVSurfaceChange);
    connect(cmbLSVDive, &QComboBox::currentIndexChanged, this, &TViewPage::cmbLSVDiveChange);
}

// Must run before ShowViewPage. ShowViewPage selects indices in the date-format and salinity
// combos that this method fills, and reads m_withViews to decide whether to fill the view combos.
void TViewPage::PreparePage(bool withViews) {
    m_withViews = withViews;
    {
        // Clearing and refilling under the blocker keeps cmbDateFormatChange from storing index 0
        // into the working image.
        const QSignalBlocker block(cmbDateFormat);
        cmbDateFormat->clear();
        cmbDateFormat->addItems(DateFormatNames());
        cmbDateFormat->setCurrentIndex(0);
    }
    {
        const QSignalBlocker block(cmbSalinity);
        cmbSalinity->clear();
        cmbSalinity->addItems(SalinityNames());
        cmbSalinity->setCurrentIndex(0);
    }
    // Hiding the four widgets removes both last-view rows. With m_withViews false, ShowViewPage
    // also leaves the view combos untouched.
    for (QWidget* w : {static_cast<QWidget*>(lblLSVSurface), static_cast<QWidget*>(cmbLSVSurface),
                       static_cast<QWidget*>(lblLSVDive), static_cast<QWidget*>(cmbLSVDive)})
        w->setVisible(withViews);
}

void TViewPage::ShowViewPage(const TKELP_2N& image) {
    FillText(edtCustomText, image.GetCustomText(), CustomTextTypedLength);
    FillCheck(chkShowCustomText, image.GetShowCustomText());
    // Date format and salinity are stored as plain combo indices, so the stored value selects the
    // item directly.
    FillComboIndex(cmbDateFormat, image.GetDateFormat());
    FillCheck(chkDimOLED, image.GetDimOLED());
    FillComboIndex(cmbSalinity, image.GetSalinityIndex());
    FillCheck(chkDebugMode, image.GetDebugMode());
    if (m_withViews)
        FillLastViewCombos(image);
}

// The surface list depends only on the deco mode, while the dive list is also chosen from the
// image itself. For example, a change of deco mode needs a call here to offer the matching views.
void TViewPage::FillLastViewCombos(const TKELP_2N& image) {
    const int decoMode = image.GetDecoMode();
    FillViews(cmbLSVSurface, SurfaceViews(decoMode), image.GetLSVSurface());
    FillViews(cmbLSVDive, OfferedDiveViews(decoMode, image), image.GetLSVDive());
}

void TViewPage::edtCustomTextChange() {
    // The caret is read before the text is rewritten, because setText moves the cursor to the end.
    // WithoutCustomTextEnd adjusts the caret by pointer for the characters it removes.
    int caret = edtCustomText->cursorPosition();
    const QString text = edtCustomText->text();
    const QString kept = WithoutCustomTextEnd(text, &caret);
    if (kept != text) {
        // Blocked, so the corrected text does not trigger further signals while it is put back.
        const QSignalBlocker block(edtCustomText);
        edtCustomText->setText(kept);
    }
    // The working image receives the filtered text, never the raw typed one.
    m_working.SetCustomText(kept);
    // This comes after setText, so the caret returns to the position the user typed at, as
    // adjusted for the removed characters.
    edtCustomText->setCursorPosition(caret);
}

void TViewPage::chkShowCustomTextChange() {
    m_working.SetShowCustomText(chkShowCustomText->isChecked());
}

void TViewPage::cmbDateFormatChange() {
    // An empty combo (for example while it is being cleared) reports index -1, which the guard
    // keeps out of the image. Otherwise the index itself is the stored value.
    if (cmbDateFormat->currentIndex() >= 0)
        m_working.SetDateFormat(cmbDateFormat->currentIndex());
}

void TViewPage::chkDimOLEDChange() {
    m_working.SetDimOLED(chkDimOLED->isChecked());
}

void TViewPage::cmbSalinityChange() {
    if (cmbSalinity->currentIndex() >= 0)
        m_working.SetSalinityIndex(cmbSalinity->currentIndex());
}

void TViewPage::chkDebugModeChange() {
    m_working.SetDebugMode(chkDebugMode->isChecked());
}

void TViewPage::cmbLSVSurfaceChange() {
    // Unlike date format and salinity, the stored value is the item's view code, not its position.
    // The same position can stand for different codes depending on the deco mode.
    if (cmbLSVSurface->currentIndex() >= 0)
        m_working.SetLSVSurface(cmbLSVSurface->currentData().toInt());
}

void TViewPage::cmbLSVDiveChange() {
    // Stores the dive view's code from the item data, for the same reason as the surface combo.
    if (cmbLSVDive->currentIndex() >= 0)
        m_working.SetLSVDive(cmbLSVDive->currentData().toInt());
}
