#pragma once

#include <QChar>
#include <QString>

// Text rules of the settings fields: how the battery and temperature statistics are read from
// what the user typed, which keys their fields take, and how the custom text loses the
// device's end marker. Numbers follow the default QLocale().

// The text without leading and trailing characters up to code 32, read as a real number with
// the locale's decimal separator (no group separators) and rounded to hundredths, half-way
// cases to the even hundredth. A text that does not convert, also an empty one, gives 0.
double ParseDecimal2(const QString& text);

// round(ParseDecimal2(text) * scale), cut to its low 16 bits (0-65535): what a statistic
// field stores (scale 1000 for volts to millivolts, 10 for degrees to tenths).
int Decimal2ToWord(const QString& text, int scale);

// The text read as a whole decimal number, cut to its low 16 bits. False, leaving *word
// alone, when the text is no whole number (e.g. empty).
bool WholeNumberToWord(const QString& text, int* word);

// Keys the whole-number fields take: the digits.
bool IsIntegerKey(QChar key);
// Keys the decimal fields take: the digits, "+", "-", ",", "." and the locale's decimal
// separator.
bool IsFloatKey(QChar key);

// A firmware or definition version number (major * 100 + minor) as the device shows it:
// 221 gives "2.21", 205 "2.05", 0 "0.00".
QString FirmwareNumberText(int number);

// The custom text without the device's end marker "}", which the device would read as the end
// of the text. *caret (a position in text) moves left by the markers removed before it.
QString WithoutCustomTextEnd(const QString& text, int* caret);
