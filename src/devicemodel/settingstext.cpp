/*
 * Turns the text of settings fields into the numbers the device stores and filters the keys those
 * fields accept. ParseDecimal2 reads a locale number and rounds it to hundredths. Decimal2ToWord
 * scales that result, and WholeNumberToWord reads a whole number; both keep the low 16 bits
 * through Low16. RoundHalfEven sets the rounding mode around each single rounding.
 */
#include "devicemodel/settingstext.h"

#include <QLocale>

#include <cfenv>
#include <cmath>

namespace {

constexpr QChar CustomTextEnd = QLatin1Char('}');

int Low16(qint64 value) {
    // Masking wraps rather than clamps: -1 gives 65535 and 70000 gives 4464.
    return static_cast<int>(value & 0xFFFF);
}

QString TrimControls(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Codes up to 32 cover the space and the control characters.
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

// Half-way cases go to the even neighbour, whatever rounding mode the process runs in.
double RoundHalfEven(double value) {
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this call and restored
    // right after.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

} // namespace

double ParseDecimal2(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(TrimControls(text), &ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // 0.125 gives 12.5 hundredths, which rounds to the even 12, so 0.12.
    return RoundHalfEven(value * 100) / 100;
}

int Decimal2ToWord(const QString& text, int scale) {
    const double scaled = RoundHalfEven(ParseDecimal2(text) * scale);
    // Far outside any 16-bit value the low bits mean nothing; such texts store 0 as well.
    if (std::fabs(scaled) > 1e15)
        return 0;
    // In a locale with a decimal comma, "3,7" with scale 1000 gives 3700.
    return Low16(static_cast<qint64>(scaled));
}

bool WholeNumberToWord(const QString& text, int* word) {
    bool ok = false;
    // toLongLong fails on an empty text and on values beyond its range, which then return false.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    *word = Low16(value);
    return true;
}

bool IsIntegerKey(QChar key) {
    return key >= QLatin1Char('0') && key <= QLatin1Char('9');
}

bool IsFloatKey(QChar key) {
    // "+" to "9" without "/": the signs, both separators and the digits.
    if (key >= QLatin1Char('+') && key <= QLatin1Char('9') && key != QLatin1Char('/'))
        return true;
    return QLocale().decimalPoint() == QString(key);
}

QString WithoutCustomTextEnd(const QString& text, int* caret) {
    QString result;
    result.reserve(text.size());
    int moved = *caret;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == CustomTextEnd) {
            // Only markers before the caret shift it: "a}b}" with caret 2 gives "ab" and caret 1.
            if (i < *caret)
                --moved;
            continue;
        }
        result.append(text.at(i));
    }
    *caret = moved;
    return result;
}

QString FirmwareNumberText(int number) {
    return QStringLiteral("%1.%2").arg(number / 100).arg(number % 100, 2, 10, QLatin1Char('0'));
}
