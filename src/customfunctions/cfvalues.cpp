#include "customfunctions/cfvalues.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace {

// The signed duration byte: 1-128 are negative, 129-255 positive (offset by 128).
constexpr int SignedDurationOffset = 128;
constexpr int MaxNegativeSeconds = 128;
constexpr int MaxPositiveSeconds = 127;
constexpr int MaxSignedDurationRaw = SignedDurationOffset + MaxPositiveSeconds;

// The magnitude of a negative int, kept within int (INT_MIN has no positive counterpart).
int magnitude(int v) {
    return static_cast<int>(std::min<qint64>(-static_cast<qint64>(v), INT_MAX));
}

} // namespace

QString FormatDecimal(int v, int d) {
    if (d <= 0)
        return QString::number(v);
    if (v < 0) {
        // Raw values are unsigned; a negative number only comes from a definition file.
        return QLatin1Char('-') + FormatDecimal(magnitude(v), d);
    }
    const QString digits = QString::number(v);
    const QString separator = QLocale().decimalPoint();
    if (digits.size() > d)
        return digits.left(digits.size() - d) + separator + digits.right(d);
    return QLatin1Char('0') + separator + digits.rightJustified(d, QLatin1Char('0'));
}

QString FormatDuration(int v) {
    if (v < 0)
        return QLatin1Char('-') + FormatDuration(magnitude(v));
    return QString::number(v / SecondsPerMinute) + QLatin1Char(':') +
           QString::number(v % SecondsPerMinute).rightJustified(2, QLatin1Char('0'));
}

int SignedSecondsFromRaw(int raw) {
    if (raw <= 0)
        return 0;
    if (raw <= MaxNegativeSeconds)
        return -raw;
    return raw - SignedDurationOffset;
}

int RawFromSignedSeconds(int seconds) {
    seconds = std::clamp(seconds, -MaxNegativeSeconds, MaxPositiveSeconds);
    if (seconds <= 0)
        return -seconds;
    return seconds + SignedDurationOffset;
}

QString FormatSignedDuration(int raw) {
    if (raw == 0)
        return QLatin1Char(' ') + FormatDuration(0);
    if (raw >= 1 && raw <= MaxNegativeSeconds)
        return QLatin1Char('-') + FormatDuration(raw);
    if (raw > MaxNegativeSeconds && raw <= MaxSignedDurationRaw)
        return QLatin1Char('+') + FormatDuration(raw - SignedDurationOffset);
    return {};
}

TCFColour CFColourOfCode(int code) {
    // Three bits of red and green (steps of 36 reach 252), two bits of blue (steps of 85).
    return {((code >> 5) & 7) * 36, ((code >> 2) & 7) * 36, (code & 3) * 85};
}

int CFColourListCode(int index) {
    return 4 * (index % 64) + index / 64;
}

QStringList CFColourList() {
    QStringList list;
    list.reserve(CFColourCount);
    for (int i = 0; i < CFColourCount; ++i)
        list.append(QString::number(CFColourListCode(i)));
    return list;
}
