/*
 * Implements the report helpers: padding, locale-based number and date texts, CF labels and
 * one-line titles, and the markers that stand in for unreadable values. MissingMarker matches a
 * RangeError message against the image's six maps to name the short one. The OrZero readers catch
 * only RangeError and return 0, and CFLinesFor clamps a count to what the banks hold.
 */
#include "sets/reportformat.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "sets/reporttexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>

namespace {

// Used when the translated width text is not a positive integer; the untranslated text gives 35.
constexpr int FallbackListLabelWidth = 40;
// The renderers start with "(", the position in three characters and ") ".
constexpr int PositionPrefixLength = 6;

} // namespace

QString PadRight(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

QString PadLeft(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

int ListLabelWidth(const QString& minimumLength) {
    bool ok = false;
    const int width = minimumLength.trimmed().toInt(&ok);
    // A width of 0 or below, or a text such as "abc", falls back to 40; "  35 " trims to 35.
    return ok && width >= 1 ? width : FallbackListLabelWidth;
}

int ListLabelWidth() {
    return ListLabelWidth(rslstminimumlength());
}

QString FormatNumbered(const QString& text, int number) {
    QString result = text;
    // Every %d is replaced, so "Gas %d" with 3 gives "Gas 3"; a text without %d comes back
    // unchanged.
    return result.replace(QStringLiteral("%d"), QString::number(number));
}

QString CFLabel(int number) {
    // The field width is a minimum: 7 gives "CF07", and 100 stays whole as "CF100".
    return rslstcustomfunctionprefix() + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString CFTitle(const TCFList& cfList, int number) {
    if (number < 0 || number >= cfList.EntryCount())
        return {};
    QString title = cfList.Entry(number).Title();
    // CRLF is replaced before the lone characters so that one Windows line break becomes one
    // blank, not two.
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return title;
}

QString IntegerText(int value) {
    return QString::number(value);
}

QString FixedText(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

QString ReportDateText(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString MissingMarker(const TKELP_2N_Com& image, const RangeError& error) {
    // TBinMap starts the message of a position outside a named map with "<name>: ".
    const std::array<const TBinMap*, 6> maps = {&image.Bank0(),  &image.Bank1(),
                                                &image.Bank2(),  &image.Profile(),
                                                &image.Header(), &image.Fingerprint()};
    for (const TBinMap* map : maps) {
        // A map with an empty name is skipped, since a bare ": " prefix could match an unrelated
        // message.
        if (!map->Name().isEmpty() &&
            error.message().startsWith(map->Name() + QStringLiteral(": "))) {
            return QCoreApplication::translate("KelpTexts", "missing (%1 holds %2 bytes)")
                .arg(map->Name())
                .arg(map->Size());
        }
    }
    return QCoreApplication::translate("KelpTexts", "missing (%1)").arg(error.message());
}

QString InvalidDateMarker(const QString& numericDateText) {
    // Drops the "(nnn) " position prefix of the renderer's line, keeping only the decoded fields.
    return QCoreApplication::translate("KelpTexts", "invalid date (%1)")
        .arg(numericDateText.mid(PositionPrefixLength));
}

QString InvalidMarker(const ConversionError& error) {
    return QCoreApplication::translate("KelpTexts", "invalid (%1)").arg(error.message());
}

QString UnknownCodeMarker(int code) {
    return QCoreApplication::translate("KelpTexts", "unknown (%1)").arg(code);
}

QString CFBeyondBanksLine(int count) {
    // The range runs from kelp::CustomFunctionCount to count - 1; with 96 banked functions and a
    // count of 100 it reads CF96 to CF99.
    return QCoreApplication::translate("KelpTexts", "%1 to %2: missing (the banks hold %3 to %4)")
        .arg(CFLabel(kelp::CustomFunctionCount), CFLabel(count - 1), CFLabel(0),
             CFLabel(kelp::CustomFunctionCount - 1));
}

int FirmwareOrZero(const TKELP_2N& image) {
    try {
        // Only RangeError is caught here; a ConversionError from the reader still propagates to
        // the caller.
        return image.GetFirmwareVersion();
    } catch (const RangeError&) {
        return 0;
    }
}

int CFCountOrZero(const TKELP_2N& image) {
    try {
        return image.GetCFCount();
    } catch (const RangeError&) {
        return 0;
    }
}

int CFLinesFor(int count) {
    // A negative count gives 0 lines, and 200 gives 96.
    return std::clamp(count, 0, kelp::CustomFunctionCount);
}
