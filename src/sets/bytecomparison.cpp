/*
 * Lists, byte by byte, banks 0 to 2 of two images, with each position's pair of bytes shown in
 * decimal, hex and binary. ByteAt turns a missing position into an empty optional, and the three
 * formatters print dashes for it.
 */
#include "sets/bytecomparison.h"

#include "devicemodel/kelp_2n_com.h"
#include "devicemodel/kelpconstants.h"
#include "sets/reportformat.h"
#include "sets/reporttexts.h"

#include <array>
#include <optional>

namespace {

using TByte = std::optional<int>;

// Positions are 1-based: the last valid position equals Size(). Beyond it the result is empty.
TByte ByteAt(const TBinMap& bank, int pos) {
    return pos <= bank.Size() ? TByte(bank.GetByte(pos)) : std::nullopt;
}

QString Numeric(const TByte& byte) {
    return byte ? PadLeft(QString::number(*byte), 3) : QStringLiteral("---");
}

// Two upper-case hex digits, so 10 prints as "0A".
QString Hex(const TByte& byte) {
    return rslsthexpraefix() +
           (byte ? QStringLiteral("%1").arg(*byte, 2, 16, QLatin1Char('0')).toUpper()
                 : QStringLiteral("--"));
}

// Eight binary digits with leading zeros, so 5 prints as 00000101.
QString Binary(const TByte& byte) {
    return byte ? QStringLiteral("%1").arg(*byte, 8, 2, QLatin1Char('0'))
                : QStringLiteral("--------");
}

QString ByteLine(int pos, const TByte& working, const TByte& file) {
    const QString versus = QStringLiteral(" <> ");
    return rslstbyte() + QLatin1Char(' ') + PadLeft(QString::number(pos), 3) + QLatin1Char(' ') +
           rslstnumeric() + QLatin1Char(' ') + Numeric(working) + versus + Numeric(file) +
           QLatin1Char(' ') + rslsthex() + QLatin1Char(' ') + Hex(working) + versus + Hex(file) +
           QLatin1Char(' ') + rslstbinarie() + QLatin1Char(' ') + Binary(working) + versus +
           Binary(file);
}

} // namespace

void BuildByteComparison(const TKELP_2N_Com& working, const TKELP_2N_Com& file, CompareMode mode,
                         QStringList& lines) {
    const std::array<QString, 3> headings = {rslsteeprombank0(), rslsteeprombank1(),
                                             rslsteeprombank2()};
    for (int bank = 0; bank < kelp::BankCount; ++bank) {
        lines.append(headings[bank]);
        for (int pos = 1; pos <= kelp::BankSize; ++pos) {
            const TByte w = ByteAt(working.Bank(bank), pos);
            const TByte f = ByteAt(file.Bank(bank), pos);
            // An empty optional never equals a byte, so a position missing on one side is listed
            // in difference mode. If both sides lack it, they compare equal and the position is
            // skipped.
            if (mode == CompareMode::Compare || w != f)
                lines.append(ByteLine(pos, w, f));
        }
    }
    lines.append(rslstdone());
}
