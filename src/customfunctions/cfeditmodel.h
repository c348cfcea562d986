#pragma once

#include "customfunctions/cfeditformat.h"
#include "customfunctions/cfvalues.h"

#include <QChar>
#include <QString>

#include <optional>

// Result of an arrow-key step: the new raw value (within the range), its text and where the
// caret goes.
struct TCFStepResult {
    int value = 0;
    QString text;
    int caret = 0;
};

// Everything the custom function edit control decides, without the widget: the format with
// its mask and decimals, the allowed and recommended raw ranges, text to value and back, range
// correction, arrow-key steps and the warning test. The control (TCFEdit, widgets) holds the
// text and caret and asks this model. Values are raw custom function values.
class TCFEditModel {
public:
    // Background of a value outside the recommended range.
    static constexpr TCFColour WarningColor{255, 128, 128};

    // As the control starts: cffTimePos with range and warnings 0-255.
    TCFEditModel();

    TCFEditFormat CFEditFormat() const { return m_format; }
    // Applies a format when it differs from the current one: its decimals, range 0 to its
    // upper limit, warnings equal to the range. Returns the text the control shows then (the
    // value of currentText read in the new format when it lies in the new range, else 0), or
    // nothing when the format is unchanged.
    std::optional<QString> SetCFEditFormat(TCFEditFormat format, const QString& currentText);
    int Decimals() const { return m_decimals; }
    // The format's mask in the toolkit syntax with the locale's decimal separator, and its
    // blank character (the time formats show blanks as 0).
    QString EditMask() const;
    QChar BlankChar() const;
    // Regular expression of the texts of the format (see cfeditformat.h), for a
    // QRegularExpressionValidator.
    QString ValidatorPattern() const;

    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int MinWarning() const { return m_minWarning; }
    int MaxWarning() const { return m_maxWarning; }
    // The range never inverts: a minimum above the maximum becomes the maximum and vice versa.
    void SetMinValue(int v);
    void SetMaxValue(int v);
    // Warning limits are kept within the range.
    void SetMinWarning(int v);
    void SetMaxWarning(int v);

    int Clamp(int v) const;
    bool InRange(int v) const;

    // Text of v in the format (not clamped).
    QString FormatText(int v) const;
    // Value of a text in the format; 0 for a text that does not read.
    int ParseText(const QString& text) const;
    // The text the control shows for v: FormatText of Clamp(v).
    QString ValueText(int v) const;
    // The corrected text when text's value lies outside the range, else nothing.
    std::optional<QString> CorrectedText(const QString& text) const;
    // True when v lies outside the recommended range. For the signed duration the raw codes
    // are compared: 1-128 are negative durations (beyond the limit when above MinWarning),
    // 129-255 positive ones (beyond it when above MaxWarning).
    bool IsWarning(int v) const;

    // The Up (up true) or Down arrow key on text with the caret before character caret
    // (0-based). The step depends on where the caret stands: minutes or seconds of a time, the
    // digit under the caret of a number. At the end of the text without a selection the last
    // character counts. Nothing for an empty text.
    std::optional<TCFStepResult> Step(const QString& text, int caret, bool hasSelection,
                                      bool up) const;

private:
    TCFEditFormat m_format = cffTimePos;
    int m_decimals = 0;
    int m_minValue = 0;
    int m_maxValue = 255;
    int m_minWarning = 0;
    int m_maxWarning = 255;
};
