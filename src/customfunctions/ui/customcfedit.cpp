/*
 * Binds a QLineEdit to a TCFEditModel, which turns values into text and text back into values.
 * Each text change runs TextChanged, which corrects a value above the range, recolours the
 * background and raises Change. Exit runs on Return or on a real loss of focus and rewrites the
 * text in the format. The range and warning setters forward to the model and recolour, since the
 * text itself may not change.
 */
#include "customfunctions/ui/customcfedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

QColor toColor(const TCFColour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

TCustomCFEdit::TCustomCFEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_validator(new QRegularExpressionValidator(this))
    , m_warningColor(toColor(TCFEditModel::WarningColor))
    , m_normalColor(palette().color(QPalette::Base)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(m_validator);
    ApplyValidator();
    connect(this, &QLineEdit::textChanged, this, &TCustomCFEdit::TextChanged);
    SetValue(0);
}

int TCustomCFEdit::Value() const {
    return m_model.ParseText(text());
}

void TCustomCFEdit::SetValue(int v) {
    setText(m_model.ValueText(v));
    // The same text raises no change, but the range or warnings may have moved meanwhile.
    UpdateColor();
}

void TCustomCFEdit::SetMinValue(int v) {
    m_model.SetMinValue(v);
    UpdateColor();
}

void TCustomCFEdit::SetMaxValue(int v) {
    m_model.SetMaxValue(v);
    UpdateColor();
}

void TCustomCFEdit::SetMinWarning(int v) {
    m_model.SetMinWarning(v);
    UpdateColor();
}

void TCustomCFEdit::SetMaxWarning(int v) {
    m_model.SetMaxWarning(v);
    UpdateColor();
}

bool TCustomCFEdit::InRange(int& v) const {
    v = Value();
    return m_model.InRange(v);
}

void TCustomCFEdit::Step(bool up) {
    // The model decides from the text, the caret and the selection; no result means no step
    // applies and the text stays.
    const std::optional<TCFStepResult> step =
        m_model.Step(text(), cursorPosition(), hasSelectedText(), up);
    if (!step)
        return;
    setText(step->text);
    setCursorPosition(step->caret);
}

void TCustomCFEdit::SetWarningColor(const QColor& color) {
    m_warningColor = color;
    UpdateColor(true);
}

void TCustomCFEdit::SetNormalColor(const QColor& color) {
    m_normalColor = color;
    UpdateColor(true);
}

void TCustomCFEdit::SetCFEditFormat(TCFEditFormat format) {
    const std::optional<QString> shown = m_model.SetCFEditFormat(format, text());
    if (!shown)
        return;
    ApplyValidator();
    setText(*shown);
    UpdateColor();
}

void TCustomCFEdit::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // The keypad flag is masked out so that the keypad's arrow keys step as well.
    const Qt::KeyboardModifiers plain = event->modifiers() & ~Qt::KeypadModifier;
    if (arrow && plain == Qt::NoModifier && !isReadOnly()) {
        Step(event->key() == Qt::Key_Up);
        event->accept();
        return;
    }
    // Return finishes the input like leaving the field, and the key still goes on to QLineEdit
    // afterwards.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Exit();
    QLineEdit::keyPressEvent(event);
}

void TCustomCFEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu or a popup takes the focus only for a moment; the user is still editing.
    if (event->reason() != Qt::PopupFocusReason)
        Exit();
    QLineEdit::focusOutEvent(event);
}

void TCustomCFEdit::TextChanged() {
    const int v = Value();
    // More digits can only make a number larger, so a value above the range is corrected at
    // once; one below it waits for the end of the input (Exit).
    if (m_forceValidValueOnChange && v > m_model.MaxValue()) {
        setText(m_model.ValueText(v)); // raises TextChanged again with the corrected text
        return;
    }
    UpdateColor();
    emit Change();
}

void TCustomCFEdit::Exit() {
    const int v = Value();
    // When both corrections are off, the text is still rewritten in the format (FormatText), but
    // it is not limited to the range.
    const bool correct = m_forceValidValueOnChange || m_forceValidValueOnExit;
    const QString shown = correct ? m_model.ValueText(v) : m_model.FormatText(v);
    // Only a text that differs is written back.
    if (shown != text())
        setText(shown);
}

void TCustomCFEdit::ApplyValidator() {
    m_validator->setRegularExpression(QRegularExpression(m_model.ValidatorPattern()));
}

void TCustomCFEdit::UpdateColor(bool force) {
    const bool warning = m_model.IsWarning(Value());
    // The palette is touched only when the warning state flips, unless forced, as after a colour
    // setter changed the colours themselves.
    if (warning == m_warningShown && !force)
        return;
    m_warningShown = warning;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, warning ? m_warningColor : m_normalColor);
    setPalette(colours);
}
