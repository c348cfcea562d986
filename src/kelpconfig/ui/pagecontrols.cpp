/*
 * Helpers the settings pages share. The Make functions create a control owned by parent, set its
 * objectName and apply fixed formatting. The Fill functions set a value inside a QSignalBlocker,
 * so showing an image never runs a control's change handler. Where Qt would clamp or cut a value,
 * the Fill functions report or widen. The layout helpers build the unit cells and the mix page
 * grid. ShowDepthFigures fills three labels from the gas depth functions.
 */
#include "kelpconfig/ui/pagecontrols.h"

#include "devicemodel/gasnaming.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "kelpconfig/ui/settingstexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace pagecontrols {

QString Numbered(const char* name, int number, const char* suffix) {
    // For example, Numbered("edt", 3, "AO2") gives "edt3AO2".
    return QLatin1String(name) + QString::number(number) + QLatin1String(suffix);
}

namespace {

// The device stores the year as one byte above 2000; 1900-01-01 stands for "no date".
const QDate FirstDate(1900, 1, 1);
// The highest year byte, 255, gives year 2000 + 255 = 2255.
const QDate LastDate(2255, 12, 31);

// The short date of the locale, but never with a two-digit year, which would fold 1900 and
// 2000 together.
QString ShortDateFormat() {
    // Reads the current default locale on each call, so a changed locale takes effect at the next
    // fill.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Only a two-digit year is widened: "M/d/yy" becomes "M/d/yyyy", and a format already holding
    // "yyyy" is left as it is.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

template <typename T> T* Named(T* widget, const QString& objectName) {
    widget->setObjectName(objectName);
    return widget;
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text) {
    auto* label = Named(new QLabel(text, parent), objectName);
    // Plain text keeps a value holding '<' from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSpinBox* MakeSpin(QWidget* parent, const QString& objectName, int min, int max) {
    auto* spin = Named(new QSpinBox(parent), objectName);
    spin->setRange(min, max);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

QDoubleSpinBox* MakeFloatSpin(QWidget* parent, const QString& objectName, double min, double max) {
    auto* spin = Named(new QDoubleSpinBox(parent), objectName);
    spin->setDecimals(2);
    spin->setSingleStep(0.1);
    spin->setRange(min, max);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& objectName, int maxLength) {
    auto* edit = Named(new QLineEdit(parent), objectName);
    // A maxLength of 0 or less keeps QLineEdit's default limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& objectName, const QString& text) {
    return Named(new QCheckBox(text, parent), objectName);
}

QCheckBox* MakeCaptionCheck(QWidget* parent, const QString& objectName, const QString& text) {
    QCheckBox* box = MakeCheck(parent, objectName, text);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& objectName) {
    return Named(new QRadioButton(parent), objectName);
}

QComboBox* MakeCombo(QWidget* parent, const QString& objectName) {
    auto* combo = Named(new QComboBox(parent), objectName);
    // The combo widens to its longest item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QDateEdit* MakeDateEdit(QWidget* parent, const QString& objectName) {
    auto* edit = Named(new QDateEdit(parent), objectName);
    edit->setDateRange(FirstDate, LastDate);
    edit->setDisplayFormat(ShortDateFormat());
    edit->setCalendarPopup(true);
    return edit;
}

bool FillSpin(QSpinBox* spin, int value) {
    // The blocker lifts when the function returns, so signals are on again for the user's edits.
    const QSignalBlocker block(spin);
    spin->setValue(value);
    // QSpinBox clamps to its range. With range 0 to 100, a value of 120 shows 100 and the function
    // returns false.
    return spin->value() == value;
}

bool FillFloatSpin(QDoubleSpinBox* spin, double value) {
    const QSignalBlocker block(spin);
    spin->setValue(value);
    // The tolerance is half the last shown decimal, so rounding to two decimals still counts as
    // kept. A value clamped to the range gives a larger gap and returns false.
    return qAbs(spin->value() - value) < 0.005;
}

void FillCheck(QCheckBox* box, bool checked) {
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

void FillDate(QDateEdit* edit, const QDate& date) {
    const QSignalBlocker block(edit);
    // The locale may have changed since the field was made.
    edit->setDisplayFormat(ShortDateFormat());
    // An invalid date shows FirstDate, the device's "no date" value.
    edit->setDate(date.isValid() ? date : FirstDate);
}

void FillText(QLineEdit* edit, const QString& text, int typedLimit) {
    const QSignalBlocker block(edit);
    // QLineEdit cuts a longer text to maxLength; the limit is for typing only.
    if (typedLimit > 0)
        edit->setMaxLength(std::max(typedLimit, static_cast<int>(text.size())));
    edit->setText(text);
    // Shows the start of a text longer than the field.
    edit->setCursorPosition(0);
}

void FillComboIndex(QComboBox* combo, int index) {
    const QSignalBlocker block(combo);
    // An index out of range selects nothing: with three items, index 3 becomes -1.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

QString DecimalText(double value, int decimals) {
    QLocale locale;
    // In a German locale, for example, 1234.5 with one decimal gives "1234,5", not "1.234,5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QDate StoredDate(const TKELP_2N& image, QDate (TKELP_2N::*getter)() const) {
    try {
        // Calls the getter through its member pointer. Only ConversionError is turned into an
        // invalid date; any other exception propagates.
        return (image.*getter)();
    } catch (const ConversionError&) {
        return {};
    }
}

QWidget* WithUnit(QWidget* field, const QString& objectName, const QString& unit) {
    // The cell takes the field's parent, and adding the field to the cell's row reparents it into
    // the cell.
    auto* cell = new QWidget(field->parentWidget());
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    row->addWidget(MakeLabel(cell, objectName, unit));
    // The stretch keeps the unit against the field however wide the cell grows.
    row->addStretch(1);
    return cell;
}

void LayOutMixPage(QWidget* page, QGridLayout* grid, std::initializer_list<int> figureColumns,
                   QDoubleSpinBox* ppO2, const QString& ppO2Name) {
    // Each listed grid column is at least as wide as "0000" in the page's font.
    const int figureWidth = page->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    for (int column : figureColumns)
        grid->setColumnMinimumWidth(column, figureWidth);

    auto* ppO2Row = new QHBoxLayout;
    QLabel* caption = MakeLabel(page, ppO2Name, rssetppo2());
    // The caption's mnemonic moves focus to the ppO2 field.
    caption->setBuddy(ppO2);
    ppO2Row->addWidget(caption);
    // The caption gets ppO2Name as its objectName and the unit label gets ppO2Name plus "Unit", so
    // both can be found by name.
    ppO2Row->addWidget(WithUnit(ppO2, ppO2Name + QStringLiteral("Unit"), rssetunitbar()));
    ppO2Row->addStretch(1);

    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch(1);
    // This installs the page's layout, so the page must not have a layout yet.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(gridRow);
    layout->addSpacing(8);
    layout->addLayout(ppO2Row);
    layout->addStretch(1);
}

void ShowDepthFigures(QLabel* mod, QLabel* end, QLabel* ead, double ppO2, int o2, int he,
                      int changeDepth) {
    // The MOD label depends only on ppO2 and O2. He and the change depth affect only END and EAD.
    const int modDepth = GasMOD(ppO2, o2);
    // The depth for END and EAD comes from the change depth and the MOD computed here.
    const int depth = GasReferenceDepth(changeDepth, modDepth);
    mod->setText(QString::number(modDepth));
    end->setText(QString::number(GasEND(depth, o2, he)));
    ead->setText(QString::number(GasEAD(depth, o2, he)));
}

} // namespace pagecontrols
