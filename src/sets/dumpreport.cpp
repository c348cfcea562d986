/*
 * Formats binary maps as hex dump lines of ten bytes each, which the two builders add under bank
 * or profile headings.
 */
#include "sets/dumpreport.h"

#include "devicemodel/binmap.h"
#include "devicemodel/kelp_2n_com.h"
#include "devicemodel/kelpconstants.h"
#include "sets/reporttexts.h"

#include <algorithm>
#include <array>

namespace {

constexpr int BytesPerLine = 10;

QString PositionText(int pos) {
    return QStringLiteral("%1").arg(pos, 5, 10, QLatin1Char('0'));
}

} // namespace

void DumpMap(const TBinMap& map, int first, int last, QStringList& lines) {
    const QByteArray& data = map.Data();
    // If the clamped range is empty (from greater than to), the loop never runs and no line is
    // appended.
    const int from = std::max(first, 1);
    const int to = std::min(last, map.Size());
    QString line = PositionText(from);
    int inLine = 0;
    for (int pos = from; pos <= to; ++pos) {
        // Data is 0-based while positions are 1-based, hence pos - 1.
        const auto byte = static_cast<quint8>(data.at(pos - 1));
        line +=
            QLatin1Char(' ') + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        if (++inLine == BytesPerLine) {
            lines.append(line);
            // The next line starts at the following position. With from = 1, the lines begin
            // 00001, 00011, 00021 and so on.
            line = PositionText(pos + 1);
            inLine = 0;
        }
    }
    // Appends a last line that holds fewer than ten bytes. A range that ends exactly on a full
    // line adds nothing more.
    if (inLine > 0)
        lines.append(line);
}

void BuildSettingsDump(const TKELP_2N_Com& image, QStringList& lines) {
    const std::array<QString, 3> headings = {rslsteeprombank0(), rslsteeprombank1(),
                                             rslsteeprombank2()};
    for (int bank = 0; bank < kelp::BankCount; ++bank) {
        lines.append(headings[bank]);
        DumpMap(image.Bank(bank), 1, image.Bank(bank).Size(), lines);
    }
}

void BuildProfileDump(const TKELP_2N_Com& image, QStringList& lines) {
    lines.append(rslststatusandprofile());
    DumpMap(image.Profile(), 1, image.Profile().Size(), lines);
}
