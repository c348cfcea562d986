#pragma once

#include <QString>
#include <QStringList>

// Rendering of raw custom function values. A raw value is the unsigned 15-bit word the device
// stores (bit 15 of the high byte is never part of it; storage: TKELP_2N::GetCFActual and
// friends). Everything here is pure; the decimal separator comes from QLocale().

// Durations are stored in seconds and shown as m:ss.
inline constexpr int SecondsPerMinute = 60;

// Data types of a custom function (key "DataType" of a definition file). Codes outside 0-8
// are accepted: such a function has a title and a description but no value control.
namespace CFDataType {
inline constexpr int Integer = 0;
inline constexpr int Integer2 = 1; // treated like Integer
inline constexpr int Deci = 2;     // raw value is ten times the number
inline constexpr int Centi = 3;
inline constexpr int Mili = 4;
inline constexpr int List = 5;     // choice from the value list
inline constexpr int Duration = 6; // seconds, shown as m:ss
inline constexpr int Colour = 7;   // 8-bit colour code RRRGGGBB
inline constexpr int SignedDuration = 8;
} // namespace CFDataType

// "No default" marker of DefValue.
inline constexpr int CFNoDefault = 99999;

// v with d implied decimal places and the locale's decimal separator: (123, 1) is 12.3,
// (5, 2) is 0.05. A negative v gets a leading "-"; d of 0 or less gives v unchanged.
QString FormatDecimal(int v, int d);

// Seconds as m:ss (95 is 1:35); a negative v gets a leading "-".
QString FormatDuration(int v);

// The device's signed duration byte: raw 0 is 0 s, raw 1-128 is -1 to -128 s, raw 129-255 is
// +1 to +127 s.
int SignedSecondsFromRaw(int raw);
// The raw byte of a signed duration; seconds are limited to -128..+127 first.
int RawFromSignedSeconds(int seconds);
// " 0:00" for raw 0, "-m:ss" for 1-128, "+m:ss" for 129-255, empty otherwise.
QString FormatSignedDuration(int raw);

// The screen colour of an 8-bit colour code RRRGGGBB, each part on a 0-255 scale. QtCore has
// no colour type, so the widgets turn this into a QColor.
struct TCFColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const TCFColour&, const TCFColour&) = default;
};
TCFColour CFColourOfCode(int code);

// Number of entries of the colour list.
inline constexpr int CFColourCount = 256;
// The colour code at position index (0-255) of the colour list: all codes with blue part 0
// first (0, 4, 8, ..., 252), then those with blue 1, 2 and 3.
int CFColourListCode(int index);
// The 256 codes of the colour list as decimal texts, in list order.
QStringList CFColourList();
