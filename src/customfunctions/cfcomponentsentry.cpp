/*
 * Holds one custom function as read from a definition file and turns its raw values into the texts
 * of its page group. FormatValue is the one place that picks a text form by data type. The default
 * and warning texts go through it, DefaultDescription and SuggestDescription add prefix and unit,
 * and PageDescription and GroupCaption build the group from those. List values stay in the order
 * they were added.
 */
#include "customfunctions/cfcomponentsentry.h"

#include "customfunctions/cfvalues.h"

TCFComponentsEntry::TCFComponentsEntry(int number)
    : m_number(number) {}

void TCFComponentsEntry::AddValue(int value, const QString& text) {
    m_values.append({value, text});
}

int TCFComponentsEntry::ValueAt(int k) const {
    return k >= 1 && k <= ValueCount() ? m_values[k - 1].value : 0;
}

QString TCFComponentsEntry::ValueTextAt(int k) const {
    return k >= 1 && k <= ValueCount() ? m_values[k - 1].text : QString();
}

int TCFComponentsEntry::LastIndexOfValue(int v) const {
    // Searching from the end makes the first hit the last match: values 1, 2, 1 with v = 1 give 2.
    for (int i = ValueCount() - 1; i >= 0; --i) {
        if (m_values[i].value == v)
            return i;
    }
    return -1;
}

QString TCFComponentsEntry::FormatValue(int v) const {
    switch (m_dataType) {
    case CFDataType::Integer:
    case CFDataType::Integer2:
    case CFDataType::Colour:
        return QString::number(v);
    case CFDataType::Deci:
        return FormatDecimal(v, 1);
    case CFDataType::Centi:
        return FormatDecimal(v, 2);
    case CFDataType::Mili:
        return FormatDecimal(v, 3);
    case CFDataType::List: {
        // Definition files may list a value twice; the later text is the one shown.
        const int index = LastIndexOfValue(v);
        return index >= 0 ? m_values[index].text : QString();
    }
    case CFDataType::Duration:
        return FormatDuration(v);
    case CFDataType::SignedDuration:
        return FormatSignedDuration(v);
    default:
        return {};
    }
}

int TCFComponentsEntry::DefValueOrZero() const {
    // Without a default this gives 0, so DefaultText never formats the CFNoDefault mark itself.
    return HasDefault() ? m_defValue : 0;
}

bool TCFComponentsEntry::HasDefault() const {
    return m_defValue != CFNoDefault;
}

bool TCFComponentsEntry::HasSuggestion() const {
    if (m_dataType == CFDataType::List)
        return false;
    // One limit differing is enough: range 0-255 with warnings 0-200 has a suggestion, while
    // warnings 0-255 have none.
    return m_minWarning != m_minValue || m_maxWarning != m_maxValue;
}

QString TCFComponentsEntry::DefaultText() const {
    return FormatValue(DefValueOrZero());
}

QString TCFComponentsEntry::MinWarningText() const {
    return FormatValue(m_minWarning);
}

QString TCFComponentsEntry::MaxWarningText() const {
    return FormatValue(m_maxWarning);
}

QString TCFComponentsEntry::DefaultDescription(const QString& prefix) const {
    if (!HasDefault())
        return {};
    // The trimmed unit follows the value without a space, and a unit of only blanks adds nothing:
    // prefix "Default:", value text "5" and unit " s " give "Default: 5s".
    return prefix + QLatin1Char(' ') + DefaultText() + m_unit.trimmed();
}

QString TCFComponentsEntry::SuggestDescription(const QString& prefix) const {
    if (!HasSuggestion())
        return {};
    const QString unit = m_unit.trimmed();
    return prefix + QLatin1Char(' ') + MinWarningText() + unit + QStringLiteral("...") +
           MaxWarningText() + unit;
}

QString TCFComponentsEntry::PageDescription(const QString& defaultPrefix,
                                            const QString& suggestPrefix) const {
    const QChar lineBreak(u'\r');
    QString text = m_description;
    if (!HasDefault() && !HasSuggestion())
        return text;
    text += QString(2, lineBreak);
    // Only a break between the two lines: a trailing one would add an empty line to the group.
    text += DefaultDescription(defaultPrefix);
    if (HasDefault() && HasSuggestion())
        text += lineBreak;
    text += SuggestDescription(suggestPrefix);
    return text;
}

QString TCFComponentsEntry::GroupCaption() const {
    QString title = m_title;
    // The pair is replaced first so a CRLF becomes one blank, not two; single CR and LF are
    // replaced after it.
    title.replace(QLatin1String("\r\n"), QLatin1String(" "));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("CF%1: ").arg(m_number, 2, 10, QLatin1Char('0')) + title;
}
