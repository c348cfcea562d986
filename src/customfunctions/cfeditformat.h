#pragma once

#include <QLatin1StringView>

#include <optional>

// Edit formats of the custom function edit control.
enum TCFEditFormat {
    cffTimePos,    // m:ss, seconds 0-255
    cffTimePosNeg, // signed m:ss, the device's signed duration byte
    cffInt8,
    cffInt15,
    cffDeci8,
    cffCenti8,
    cffMili8, // defined, but no data type uses it
    cffDeci15,
    cffCenti15,
    cffMili15,
};

inline constexpr int CFEditFormatCount = cffMili15 + 1;

// The data of one format. The mask is kept in a classic masked-edit syntax: "!" shows the
// leading optional positions as blanks (right-justified), "9" is an optional digit, "#" an
// optional digit or sign, ":" the time separator, "." the decimal separator (replaced by the
// locale's before use), ";1" keeps the literals in the text, ";0" makes 0 the blank character.
// The upper limit is the range maximum the format sets; the page then narrows the range to the
// function's own.
//
// Mapping to Qt for the widget (TCFEdit). A Qt input mask does not fit: Qt masks fill from
// the left (no "!" right-justification; Qt's "!" means "no case conversion"), and
// QLineEdit::text() drops every character equal to the blank character, so "0" as blank would
// turn 1:50 into 1:5. The control is therefore a right-aligned QLineEdit without input mask,
// with a QRegularExpressionValidator of TCFEditModel::ValidatorPattern() (partial input is
// Intermediate, the full shape Acceptable), texts set through TCFEditModel::FormatText, and
// Up/Down handled by TCFEditModel::Step. ParseText reads the digits only, so an unfinished
// decimal text ("12" in cffDeci8) reads as 1.2: on exit the control shows ValueText(value) to
// make that visible. The patterns (SEP = the locale's decimal separator):
//
//   format          mask            validator pattern         nearest Qt input mask
//   cffTimePos      !9:99;1;0       \d{1,1}:\d{2}             9:99;_
//   cffTimePosNeg   !#9:99;1;0      [ +-]?\d{1,1}:\d{2}       #9:99;_
//   cffInt8         !999            \d{1,3}                   000;_ (left-aligned)
//   cffInt15        !99999          \d{1,5}                   00000;_
//   cffDeci8        !99.9           \d{1,2}SEP\d{1}           00.9;_ (SEP literal)
//   cffCenti8       !9.99           \d{1,1}SEP\d{2}           0.99;_
//   cffMili8        !.999           \d?SEP\d{3}               .999;_ (the formatter writes 0.)
//   cffDeci15       !9999.9         \d{1,4}SEP\d{1}           0000.9;_
//   cffCenti15      !999.99         \d{1,3}SEP\d{2}           000.99;_
//   cffMili15       !99.999         \d{1,2}SEP\d{3}           00.999;_
struct TCFEditFormatInfo {
    TCFEditFormat format;
    QLatin1StringView name;
    QLatin1StringView mask;
    int decimals;
    int upperLimit;
};

const TCFEditFormatInfo& CFEditFormatInfo(TCFEditFormat format);

// The format of a custom function's edit control: integers 0 and 1 (Int8 or Int15), decimals
// 2 and 3 (8 or 15 bits), 4 (always Mili15), durations 6 and 8. Nothing for the list and
// colour types and for unknown types, which have no edit control.
std::optional<TCFEditFormat> CFEditFormatFor(int dataType, bool is15Bit);
