#include "customfunctions/cfeditmodel.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

// Raw code of the longest negative duration (-2:08); longer negative texts are limited to it.
constexpr int LongestNegativeRaw = 128;
// Beyond ten digits a step or a typed number only saturates.
constexpr int MaxExponent = 9;

int saturated(qint64 v) {
    return static_cast<int>(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

// A whole decimal number, blanks around it and a sign allowed.
std::optional<qint64> parseNumber(QStringView text) {
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

// Minutes and seconds as one number of seconds; nothing when either part does not read.
std::optional<qint64> parseTime(QStringView minutes, QStringView seconds) {
    const std::optional<qint64> m = parseNumber(minutes);
    const std::optional<qint64> s = parseNumber(seconds);
    if (!m || !s || *m > INT_MAX || *m < INT_MIN)
        return std::nullopt;
    return *m * SecondsPerMinute + *s;
}

int parseTimePos(const QString& text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    return saturated(
        parseTime(QStringView(text).left(colon), QStringView(text).mid(colon + 1)).value_or(0));
}

int parseTimePosNeg(const QString& fullText) {
    const QString text = fullText.trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    const QStringView seconds = QStringView(text).mid(colon + 1);
    if (!text.contains(QLatin1Char('-'))) {
        // A leading "+" or blank belongs to a positive duration.
        const std::optional<qint64> t = parseTime(QStringView(text).left(colon), seconds);
        if (!t || *t <= 0)
            return 0;
        return saturated(*t + LongestNegativeRaw);
    }
    // "-m:ss": the magnitude is the code. A negative duration longer than the byte can hold
    // is limited to the longest one instead of wrapping into a positive code.
    if (colon < 1)
        return 0;
    const std::optional<qint64> t = parseTime(QStringView(text).mid(1, colon - 1), seconds);
    if (!t)
        return 0;
    return saturated(std::clamp<qint64>(*t, 0, LongestNegativeRaw));
}

// All decimal digits of the text as one number: the masks fix the decimal places, so the
// separator and blanks carry no meaning.
int parseDigits(const QString& text) {
    qint64 number = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            number = std::min<qint64>(number * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return static_cast<int>(number);
}

qint64 powerOfTen(int exponent) {
    if (exponent < 0)
        return 0;
    qint64 result = 1;
    for (int i = 0; i < std::min(exponent, MaxExponent); ++i)
        result *= 10;
    return result;
}

bool isTimeFormat(TCFEditFormat format) {
    return format == cffTimePos || format == cffTimePosNeg;
}

} // namespace

TCFEditModel::TCFEditModel() = default;

std::optional<QString> TCFEditModel::SetCFEditFormat(TCFEditFormat format,
                                                     const QString& currentText) {
    if (format == m_format)
        return std::nullopt;
    const TCFEditFormatInfo& info = CFEditFormatInfo(format);
    m_decimals = info.decimals;
    m_format = format;
    m_minValue = 0;
    m_maxValue = info.upperLimit;
    m_minWarning = 0;
    m_maxWarning = m_maxValue;
    const int v = ParseText(currentText);
    return ValueText(InRange(v) ? v : 0);
}

QString TCFEditModel::EditMask() const {
    QString mask = CFEditFormatInfo(m_format).mask;
    return mask.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QChar TCFEditModel::BlankChar() const {
    return isTimeFormat(m_format) ? QLatin1Char('0') : QLatin1Char(' ');
}

QString TCFEditModel::ValidatorPattern() const {
    // Derived from the mask: the run of digits before the first separator may be shorter
    // (at least one digit, as the formatter always writes one), the runs after a separator
    // have their full length.
    const QString mask = QString(CFEditFormatInfo(m_format).mask).section(QLatin1Char(';'), 0, 0);
    QString pattern;
    int digits = 0;
    bool afterSeparator = false;
    auto flushDigits = [&] {
        if (afterSeparator)
            pattern += QStringLiteral("\\d{%1}").arg(digits);
        else if (digits == 0)
            pattern += QStringLiteral("\\d?");
        else
            pattern += QStringLiteral("\\d{1,%1}").arg(digits);
        digits = 0;
    };
    for (const QChar c : mask) {
        if (c == QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('#')) {
            pattern += QStringLiteral("[ +-]?");
        } else if (c == QLatin1Char(':') || c == QLatin1Char('.')) {
            flushDigits();
            pattern += c == QLatin1Char('.') ? QRegularExpression::escape(QLocale().decimalPoint())
                                             : QString(c);
            afterSeparator = true;
        }
    }
    flushDigits();
    return pattern;
}

void TCFEditModel::SetMinValue(int v) {
    m_minValue = std::min(v, m_maxValue);
}

void TCFEditModel::SetMaxValue(int v) {
    m_maxValue = std::max(v, m_minValue);
}

void TCFEditModel::SetMinWarning(int v) {
    m_minWarning = Clamp(v);
}

void TCFEditModel::SetMaxWarning(int v) {
    m_maxWarning = Clamp(v);
}

int TCFEditModel::Clamp(int v) const {
    return std::clamp(v, m_minValue, m_maxValue);
}

bool TCFEditModel::InRange(int v) const {
    return v >= m_minValue && v <= m_maxValue;
}

QString TCFEditModel::FormatText(int v) const {
    switch (m_format) {
    case cffTimePos:
        return FormatDuration(v);
    case cffTimePosNeg:
        return FormatSignedDuration(v);
    case cffInt8:
    case cffInt15:
        return QString::number(v);
    default:
        return FormatDecimal(v, m_decimals);
    }
}

int TCFEditModel::ParseText(const QString& text) const {
    switch (m_format) {
    case cffTimePos:
        return parseTimePos(text);
    case cffTimePosNeg:
        return parseTimePosNeg(text);
    default:
        return parseDigits(text);
    }
}

QString TCFEditModel::ValueText(int v) const {
    return FormatText(Clamp(v));
}

std::optional<QString> TCFEditModel::CorrectedText(const QString& text) const {
    const int v = ParseText(text);
    if (InRange(v))
        return std::nullopt;
    return ValueText(v);
}

bool TCFEditModel::IsWarning(int v) const {
    if (m_format == cffTimePosNeg)
        return (v > m_minWarning && v <= LongestNegativeRaw) || v > m_maxWarning;
    return v < m_minWarning || v > m_maxWarning;
}

std::optional<TCFStepResult> TCFEditModel::Step(const QString& text, int caret, bool hasSelection,
                                                bool up) const {
    const int length = static_cast<int>(text.size());
    int c = std::min(caret, length);
    if (c == length && !hasSelection)
        --c;
    if (c < 0)
        return std::nullopt;
    const int sign = up ? 1 : -1;
    qint64 v = ParseText(text);
    // Caret positions of m:ss and its signed form: before 2 the minutes (and sign), 2-4 the
    // seconds.
    const qint64 timeStep = c < 2 ? SecondsPerMinute : (c <= 4 ? 1 : 0);
    switch (m_format) {
    case cffTimePos:
        v += sign * timeStep;
        break;
    case cffTimePosNeg:
        if (timeStep != 0)
            v = RawFromSignedSeconds(
                saturated(SignedSecondsFromRaw(saturated(v)) + sign * timeStep));
        break;
    case cffInt8:
    case cffInt15:
        v += sign * powerOfTen(length - c - 1);
        break;
    default: {
        int exponent = length - c - 1;
        // When the separator stands right of the caret, one of those characters is no digit.
        if (m_decimals < exponent)
            --exponent;
        v += sign * powerOfTen(exponent);
        break;
    }
    }
    TCFStepResult result;
    result.value = Clamp(saturated(v));
    result.text = FormatText(result.value);
    result.caret = c;
    return result;
}
