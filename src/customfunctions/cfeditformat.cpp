/*
 * Keeps one constant table of edit format data and maps a custom function's data type and width to
 * a format. The table is indexed by the enum value, so row i must describe format i;
 * CFEditFormatInfo reads a row and CFEditFormatFor picks the enum value.
 */
#include "customfunctions/cfeditformat.h"

#include "customfunctions/cfvalues.h"

#include <array>

namespace {

constexpr int ByteLimit = 255;
// The byte formats stop at 255 and the word formats at 32767, the largest 15-bit value.
constexpr int WordLimit = 32767;

constexpr std::array<TCFEditFormatInfo, CFEditFormatCount> Formats = {{
    {cffTimePos, QLatin1StringView("cffTimePos"), QLatin1StringView("!9:99;1;0"), 0, ByteLimit},
    {cffTimePosNeg, QLatin1StringView("cffTimePosNeg"), QLatin1StringView("!#9:99;1;0"), 0,
     ByteLimit},
    {cffInt8, QLatin1StringView("cffInt8"), QLatin1StringView("!999"), 0, ByteLimit},
    {cffInt15, QLatin1StringView("cffInt15"), QLatin1StringView("!99999"), 0, WordLimit},
    {cffDeci8, QLatin1StringView("cffDeci8"), QLatin1StringView("!99.9"), 1, ByteLimit},
    {cffCenti8, QLatin1StringView("cffCenti8"), QLatin1StringView("!9.99"), 2, ByteLimit},
    {cffMili8, QLatin1StringView("cffMili8"), QLatin1StringView("!.999"), 3, ByteLimit},
    {cffDeci15, QLatin1StringView("cffDeci15"), QLatin1StringView("!9999.9"), 1, WordLimit},
    {cffCenti15, QLatin1StringView("cffCenti15"), QLatin1StringView("!999.99"), 2, WordLimit},
    {cffMili15, QLatin1StringView("cffMili15"), QLatin1StringView("!99.999"), 3, WordLimit},
}};

} // namespace

const TCFEditFormatInfo& CFEditFormatInfo(TCFEditFormat format) {
    const int index = static_cast<int>(format);
    // An enum value outside the table falls back to row 0, cffTimePos, instead of reading past the
    // end.
    return Formats[static_cast<size_t>(index >= 0 && index < CFEditFormatCount ? index : 0)];
}

std::optional<TCFEditFormat> CFEditFormatFor(int dataType, bool is15Bit) {
    switch (dataType) {
    case CFDataType::Integer:
    // Integer2 edits exactly like Integer.
    case CFDataType::Integer2:
        return is15Bit ? cffInt15 : cffInt8;
    case CFDataType::Deci:
        return is15Bit ? cffDeci15 : cffDeci8;
    case CFDataType::Centi:
        return is15Bit ? cffCenti15 : cffCenti8;
    case CFDataType::Mili:
        // Three decimals always edit with the wide format; a byte value fits it as well.
        return cffMili15;
    // The durations ignore is15Bit: both time formats keep the byte limit.
    case CFDataType::Duration:
        return cffTimePos;
    case CFDataType::SignedDuration:
        return cffTimePosNeg;
    default:
        return std::nullopt;
    }
}
