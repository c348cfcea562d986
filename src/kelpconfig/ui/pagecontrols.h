#pragma once

#include <QDate>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class TKELP_2N;

// Building blocks of the settings pages. Every control gets its objectName, so tests and the
// main window find it under pcSettings. Controls are owned by parent.
namespace pagecontrols {

// The name of the control of a numbered gas, diluent or column: "edt" + 3 + "AO2".
QString Numbered(const char* name, int number, const char* suffix = "");

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text);
QSpinBox* MakeSpin(QWidget* parent, const QString& objectName, int min, int max);
// Two decimals, so a setpoint of 1.25 bar is shown and stored back as it is; step 0.1.
QDoubleSpinBox* MakeFloatSpin(QWidget* parent, const QString& objectName, double min, double max);
QLineEdit* MakeEdit(QWidget* parent, const QString& objectName, int maxLength = 0);
QCheckBox* MakeCheck(QWidget* parent, const QString& objectName, const QString& text);
// A check box whose caption stands left of its box, as a field caption does.
QCheckBox* MakeCaptionCheck(QWidget* parent, const QString& objectName, const QString& text);
QRadioButton* MakeRadio(QWidget* parent, const QString& objectName);
QComboBox* MakeCombo(QWidget* parent, const QString& objectName);
// The locale's short date with a four-digit year, a calendar pop-up, and the range the
// device's three date bytes can hold (1900-01-01 is the "no date" value).
QDateEdit* MakeDateEdit(QWidget* parent, const QString& objectName);

// Show a value without running the control's change handlers. FillSpin returns false when
// the control had to limit the value to its range.
bool FillSpin(QSpinBox* spin, int value);
bool FillFloatSpin(QDoubleSpinBox* spin, double value);
void FillCheck(QCheckBox* box, bool checked);
void FillDate(QDateEdit* edit, const QDate& date);
// The text in full: a stored value may be longer than typedLimit, what the user may type
// (0: no limit).
void FillText(QLineEdit* edit, const QString& text, int typedLimit);
// Selects index without the change handler; an index outside the items leaves none selected.
void FillComboIndex(QComboBox* combo, int index);

// A number with that many decimals, the locale's separator and no group separators.
QString DecimalText(double value, int decimals);
// A date of the image; stored bytes that are no calendar date give an invalid QDate, which
// FillDate shows as "no date" (the bytes stay in the image until the user picks a date).
QDate StoredDate(const TKELP_2N& image, QDate (TKELP_2N::*getter)() const);

// A field and its unit right next to each other, as one cell of a layout.
QWidget* WithUnit(QWidget* field, const QString& objectName, const QString& unit);

// The gas and diluent pages: the grid at the top left, room for four digits in each depth
// figure column, and below it the ppO2 field (with its caption and unit) the figures use.
void LayOutMixPage(QWidget* page, QGridLayout* grid, std::initializer_list<int> figureColumns,
                   QDoubleSpinBox* ppO2, const QString& ppO2Name);

// MOD at ppO2, END and EAD at the change depth (or at the MOD when there is none) of a mix.
void ShowDepthFigures(QLabel* mod, QLabel* end, QLabel* ead, double ppO2, int o2, int he,
                      int changeDepth);

} // namespace pagecontrols
