#pragma once

#include "customfunctions/cflistvalue.h"

#include <QList>
#include <QString>

// One custom function as a definition file describes it: number, data type (CFDataType in
// customfunctions/cfvalues.h), texts, raw range, default, recommended range and, for the
// list type, its value list. The value controls the pages build for an entry are not part of
// it: the pages keep their own map from custom function number to control.
class TCFComponentsEntry {
public:
    // Number; data type 0, empty texts, range, default and warnings 0, not 15-bit, no values.
    explicit TCFComponentsEntry(int number = 0);

    // True when the number stands on at least one tab of the layout.
    bool InTab() const { return m_inTab; }
    void SetInTab(bool inTab) { m_inTab = inTab; }
    int Number() const { return m_number; }
    int DataType() const { return m_dataType; }
    void SetDataType(int dataType) { m_dataType = dataType; }
    // True when the value uses all 15 bits of its word, false for a single byte.
    bool Is15Bit() const { return m_is15Bit; }
    void SetIs15Bit(bool is15Bit) { m_is15Bit = is15Bit; }
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    QString Description() const { return m_description; }
    void SetDescription(const QString& description) { m_description = description; }
    QString Unit() const { return m_unit; }
    void SetUnit(const QString& unit) { m_unit = unit; }
    // Raw values.
    int MinValue() const { return m_minValue; }
    void SetMinValue(int value) { m_minValue = value; }
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value) { m_maxValue = value; }
    // Raw default; CFNoDefault (99999) when the function has none.
    int DefValue() const { return m_defValue; }
    void SetDefValue(int value) { m_defValue = value; }
    int MinWarning() const { return m_minWarning; }
    void SetMinWarning(int value) { m_minWarning = value; }
    int MaxWarning() const { return m_maxWarning; }
    void SetMaxWarning(int value) { m_maxWarning = value; }

    // The value list, used for the list type only.
    void AddValue(int value, const QString& text);
    int ValueCount() const { return static_cast<int>(m_values.size()); }
    // k counts from 1; 0 and an empty text for k outside 1..ValueCount.
    int ValueAt(int k) const;
    QString ValueTextAt(int k) const;
    const QList<TCFListValue>& Values() const { return m_values; }
    // 0-based position of the last list entry whose value is v (a radio group selects it);
    // -1 when none has it.
    int LastIndexOfValue(int v) const;

    // Text of raw value v by the data type: decimal for 0, 1 and 7; decimal places for 2-4;
    // the text of the last list entry with value v for 5 (empty when none); m:ss for 6; the
    // signed duration for 8; empty for any other type.
    QString FormatValue(int v) const;
    int DefValueOrZero() const;
    bool HasDefault() const;
    // A recommended range worth showing: not for lists, nor when it equals the allowed range.
    bool HasSuggestion() const;
    QString DefaultText() const;
    QString MinWarningText() const;
    QString MaxWarningText() const;
    // "<prefix> <default><unit>" when there is a default, else empty.
    QString DefaultDescription(const QString& prefix) const;
    // "<prefix> <min><unit>...<max><unit>" when HasSuggestion, else empty.
    QString SuggestDescription(const QString& prefix) const;
    // The text of the function's group on a page: the description, then, after an empty line,
    // the default line and the recommended-range line (each only when it exists). Line breaks
    // are carriage returns, as in the description itself.
    QString PageDescription(const QString& defaultPrefix, const QString& suggestPrefix) const;
    // The caption of the function's group: "CF07: " and the title on one line (a line break
    // in the title becomes a blank). Numbers above 99 keep all their digits.
    QString GroupCaption() const;

private:
    bool m_inTab = false;
    int m_number = 0;
    int m_dataType = 0;
    bool m_is15Bit = false;
    QString m_title;
    QString m_description;
    QString m_unit;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_defValue = 0;
    int m_minWarning = 0;
    int m_maxWarning = 0;
    QList<TCFListValue> m_values;
};
