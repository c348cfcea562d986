#pragma once

#include "devicemodel/kelperror.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

class TCFList;
class TKELP_2N;
class TKELP_2N_Com;

// Building blocks of the text reports (parameter lists, dumps, comparisons): padding, number
// and date texts through the user's locale, and the markers a report shows in place of a value
// whose bytes are missing (a short bank file) or are no valid value (a month of 13). A report
// never fails on such bytes: each row catches its own error and every other row still prints.

// Label width of the Technical List and of the comparisons.
constexpr int TechnicalLabelWidth = 10;
constexpr int CompareLabelWidth = 19;
constexpr int CompareValueWidth = 6;

// Blanks are appended (PadRight) or put in front (PadLeft) until the text is at least width
// characters long; a longer text stays whole.
QString PadRight(const QString& text, int width);
QString PadLeft(const QString& text, int width);

// Label width of the List: the integer value of minimumLength (the translatable text
// rslstminimumlength), or 40 when that is below 1 or no number.
int ListLabelWidth(const QString& minimumLength);
int ListLabelWidth();

// A text such as "Gas %d" with the number in place of %d.
QString FormatNumbered(const QString& text, int number);
// "CF" and the custom function number in at least two digits ("CF07").
QString CFLabel(int number);

// The title of a custom function on one line (a definition file may break titles with "<br/>");
// empty for a number beyond the list's entries.
QString CFTitle(const TCFList& cfList, int number);

// Whole numbers in decimal, no grouping; fixed-point numbers and dates in the user's locale
// (decimal separator, grouping, short date format without a time).
QString IntegerText(int value);
QString FixedText(double value, int decimals);
QString ReportDateText(const QDate& date);

// The marker of a value whose position lies outside its map, e.g. "missing (Bank0 holds 200
// bytes)"; the error's own text when it names none of the image's maps.
QString MissingMarker(const TKELP_2N_Com& image, const RangeError& error);
// "invalid date (m:13 d:1 y:24)" from the numeric date renderer's line of the same bytes.
QString InvalidDateMarker(const QString& numericDateText);
// Stored bytes that are no valid value of another kind.
QString InvalidMarker(const ConversionError& error);
// A code outside its table, e.g. a date format byte of 7: "unknown (7)".
QString UnknownCodeMarker(int code);
// The line that stands for the custom functions a count byte claims beyond the 96 the banks
// hold ("CF96 to CF255: missing (the banks hold CF00 to CF95)").
QString CFBeyondBanksLine(int count);

// Firmware version and custom function count of an image for the rows that depend on them;
// 0 when the bytes are missing (a short bank), so such a report shows no firmware-dependent
// rows and no custom function lines, while the rows of the two values show the marker.
int FirmwareOrZero(const TKELP_2N& image);
int CFCountOrZero(const TKELP_2N& image);
// The custom function lines a report prints for a count: at most the 96 the banks hold.
int CFLinesFor(int count);

// Runs text() and returns its result, or the marker when it reads a missing position or
// bytes that are no valid value.
template <typename F> QString GuardedText(const TKELP_2N_Com& image, F&& text) {
    try {
        return std::forward<F>(text)();
    } catch (const RangeError& error) {
        return MissingMarker(image, error);
    } catch (const ConversionError& error) {
        return InvalidMarker(error);
    }
}

// A value read for a report: the value when its bytes could be read, and its text (the
// value as shown, or the marker).
template <typename T> struct TReportValue {
    std::optional<T> value;
    QString text;
};

// Values compare by value; a marker compares by its text, so a missing value differs from
// any readable one.
template <typename T> bool Differs(const TReportValue<T>& a, const TReportValue<T>& b) {
    if (a.value && b.value)
        return *a.value != *b.value;
    return a.value.has_value() != b.value.has_value() || a.text != b.text;
}

// Reads get() and shows it with show(value); a missing position or invalid bytes give the
// marker and no value.
template <typename T, typename Get, typename Show>
TReportValue<T> ReadReportValue(const TKELP_2N_Com& image, Get&& get, Show&& show) {
    try {
        T value = std::forward<Get>(get)();
        QString text = std::forward<Show>(show)(value);
        return {std::move(value), std::move(text)};
    } catch (const RangeError& error) {
        return {std::nullopt, MissingMarker(image, error)};
    } catch (const ConversionError& error) {
        return {std::nullopt, InvalidMarker(error)};
    }
}

// A stored date: get() reads it, numericText() is the numeric date renderer of its bytes,
// which names them when they are no calendar date.
template <typename Get, typename Raw>
TReportValue<QDate> ReadReportDate(const TKELP_2N_Com& image, Get&& get, Raw&& numericText) {
    try {
        const QDate date = std::forward<Get>(get)();
        return {date, ReportDateText(date)};
    } catch (const RangeError& error) {
        return {std::nullopt, MissingMarker(image, error)};
    } catch (const ConversionError&) {
        return {std::nullopt, GuardedText(image, [&] {
                    return InvalidDateMarker(std::forward<Raw>(numericText)());
                })};
    }
}
