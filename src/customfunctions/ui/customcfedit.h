#pragma once

#include "customfunctions/cfeditmodel.h"

#include <QColor>
#include <QLineEdit>

class QRegularExpressionValidator;

// The edit control of the numeric custom functions: a right-aligned line edit that shows a raw
// value in one of the edit formats (m:ss, signed m:ss, whole numbers, fixed decimal places)
// and lets the user type or step it within a raw range. Every rule (texts, parsing, clamping,
// steps, the warning test) is TCFEditModel's; the control keeps the text, the caret and the
// colours.
//
// Typing is checked by a validator of the format's shape in the locale of the moment the
// format was set. A text whose value lies above MaxValue is corrected at once; one below
// MinValue only when the user leaves the field (or presses Return), as further digits may still
// bring it into range. Leaving the field also rewrites an unfinished text ("12" in a one-decimal
// format reads as 1.2) in the format, so what stands in the field is always what Value reads.
//
// The format and the two range-correction switches are protected here and published by
// TCFEdit.
class TCustomCFEdit : public QLineEdit {
    Q_OBJECT

public:
    // Format cffTimePos with range and warnings 0-255, value 0, both corrections on, the
    // warning colour RGB (255, 128, 128) and the style's base colour as normal colour.
    explicit TCustomCFEdit(QWidget* parent = nullptr);

    int Decimals() const { return m_model.Decimals(); }
    // The value of the text (ParseText), whether or not it lies in the range.
    int Value() const;
    // Shows v limited to the range.
    void SetValue(int v);

    int MinValue() const { return m_model.MinValue(); }
    int MaxValue() const { return m_model.MaxValue(); }
    int MinWarning() const { return m_model.MinWarning(); }
    int MaxWarning() const { return m_model.MaxWarning(); }
    // The range never inverts; the warning limits stay within the range.
    void SetMinValue(int v);
    void SetMaxValue(int v);
    void SetMinWarning(int v);
    void SetMaxWarning(int v);
    int Clamp(int v) const { return m_model.Clamp(v); }
    // v := Value; true when it lies in the range.
    bool InRange(int& v) const;
    QString FormatText(int v) const { return m_model.FormatText(v); }
    int ParseText(const QString& text) const { return m_model.ParseText(text); }
    // The arrow-key step at the caret: up adds, down subtracts; the caret stays where it was.
    void Step(bool up);

    QColor WarningColor() const { return m_warningColor; }
    void SetWarningColor(const QColor& color);
    QColor NormalColor() const { return m_normalColor; }
    void SetNormalColor(const QColor& color);
    // True while the background shows WarningColor.
    bool IsWarningShown() const { return m_warningShown; }

signals:
    // The text changed and has been range-corrected and coloured; Value reads the new value.
    // Raised for the user's typing and steps as well as for SetValue.
    void Change();

protected:
    TCFEditFormat CFEditFormat() const { return m_model.CFEditFormat(); }
    // Applies a format when it differs from the current one: range 0 to its upper limit,
    // warnings equal to the range, and the value kept when it fits the new range, else 0.
    void SetCFEditFormat(TCFEditFormat format);
    bool ForceValidValueOnChange() const { return m_forceValidValueOnChange; }
    void SetForceValidValueOnChange(bool on) { m_forceValidValueOnChange = on; }
    bool ForceValidValueOnExit() const { return m_forceValidValueOnExit; }
    void SetForceValidValueOnExit(bool on) { m_forceValidValueOnExit = on; }

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TextChanged();
    // Leaving the field: the text in the format, limited to the range when a correction is on.
    void Exit();
    void ApplyValidator();
    // The background for the value of the text; force repaints it even when the state stays.
    void UpdateColor(bool force = false);

    TCFEditModel m_model;
    QRegularExpressionValidator* m_validator;
    QColor m_warningColor;
    QColor m_normalColor;
    bool m_forceValidValueOnChange = true;
    bool m_forceValidValueOnExit = true;
    bool m_warningShown = false;
};
