/*
 * Builds the text lines that set a working image against one loaded from a set file.
 * TCompareWriter holds both images, the mode and the caller's output list. Each section reads one
 * TReportValue per image, which carries a value that may be absent plus its text, and appends a
 * line only when the mode is Compare or the two sides differ. BuildSettingsComparison runs the
 * sections in a fixed order, shows serial number and total dives in either mode, and ends with the
 * done text. LoadComparisonImage supplies the second image from a file.
 */
#include "sets/settingscomparison.h"

#include "devicemodel/binmap.h"
#include "devicemodel/gasnaming.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "sets/reportformat.h"
#include "sets/reporttexts.h"
#include "sets/setfile.h"

#include <algorithm>
#include <array>

namespace {

// Widths in characters: a gas name field, a change depth with its "m" unit, and each side of a
// custom function value.
constexpr int GasNameWidth = 7;
constexpr int DepthWidth = 5;
constexpr int CFValueWidth = 7;

// A gas as compared: default O2, default He, actual O2, actual He, active flag, change depth.
using TGas = std::array<int, 6>;
// GasPart indexes TGas, so its order must match the initialiser in ReadGas.
enum GasPart { GasDefaultO2, GasDefaultHe, GasActualO2, GasActualHe, GasActive, GasDepth };
// The first gas: its number and the actual O2 and He of that gas (-1 for a number outside 1-5).
using TFirstGas = std::array<int, 3>;
// A diluent: default O2, default He, actual O2, actual He, first-diluent flag.
using TDiluent = std::array<int, 5>;
// DiluentPart indexes TDiluent in the order ReadDiluent fills it. DiluentsDiffer loops over these
// same numbers and hands each one to DiluentPartCompared.
enum DiluentPart {
    DiluentDefaultO2,
    DiluentDefaultHe,
    DiluentActualO2,
    DiluentActualHe,
    DiluentFirst
};

QString Blank() {
    return QStringLiteral(" ");
}

QString NameField(int o2, int he) {
    return PadRight(GasName(o2, he), GasNameWidth);
}

// One side of a gas line holds the actual mix, the default mix, the change depth and the active
// state. A depth of 21 becomes "21m" padded to five characters.
QString GasHalf(const TGas& gas) {
    return rslstactual() + Blank() + NameField(gas[GasActualO2], gas[GasActualHe]) + Blank() +
           rslstdefault() + Blank() + NameField(gas[GasDefaultO2], gas[GasDefaultHe]) + Blank() +
           rslstchangedepth() + Blank() +
           PadRight(IntegerText(gas[GasDepth]) + QLatin1Char('m'), DepthWidth) + Blank() +
           (gas[GasActive] ? rslstactive() : rslstinactive());
}

// The true argument reads the default mix and false reads the actual one, matching the first four
// TGas parts. The active flag is stored as 1 or 0 so the whole gas compares as one int array.
TReportValue<TGas> ReadGas(const TKELP_2N& image, int gas) {
    return ReadReportValue<TGas>(
        image,
        [&] {
            return TGas{image.GetGasO2(gas, true),      image.GetGasHe(gas, true),
                        image.GetGasO2(gas, false),     image.GetGasHe(gas, false),
                        image.IsGasActive(gas) ? 1 : 0, image.GetChangeDepth(gas)};
        },
        GasHalf);
}

TReportValue<TFirstGas> ReadFirstGas(const TKELP_2N& image) {
    return ReadReportValue<TFirstGas>(
        image,
        [&] {
            // A number outside 1 to 5 is kept with -1 for O2 and He, so 7 gives {7, -1, -1}. The
            // number is still compared, and no gas that doesn't exist is read.
            const int gas = image.GetFirstGas();
            if (gas < 1 || gas > 5)
                return TFirstGas{gas, -1, -1};
            return TFirstGas{gas, image.GetGasO2(gas, false), image.GetGasHe(gas, false)};
        },
        [](const TFirstGas& first) {
            const QString name =
                first[1] < 0 ? UnknownCodeMarker(first[0]) : GasName(first[1], first[2]);
            // Gas 3 shows as "(#3) " followed by its actual mix name.
            return QStringLiteral("(#") + IntegerText(first[0]) + QStringLiteral(") ") + name;
        });
}

// The half of a diluent line for one image: what exists at that image's firmware, and the
// first-diluent marker in the width of its side.
TReportValue<TDiluent> ReadDiluent(const TKELP_2N& image, int diluent, int fw, bool workingSide) {
    // All five parts are always read, but the text shows only what this image's own firmware has.
    // The decision to show the line uses the newer firmware of the two images.
    return ReadReportValue<TDiluent>(
        image,
        [&] {
            return TDiluent{image.GetDiluentO2(diluent, true), image.GetDiluentHe(diluent, true),
                            image.GetDiluentO2(diluent, false), image.GetDiluentHe(diluent, false),
                            image.IsFirstDiluent(diluent) ? 1 : 0};
        },
        [&](const TDiluent& mix) {
            QString half =
                rslstactual() + Blank() + NameField(mix[DiluentActualO2], mix[DiluentActualHe]);
            if (fw >= kelp::FirstFirmwareWithDefaultDiluents) {
                half += Blank() + rslstdefault() + Blank() +
                        NameField(mix[DiluentDefaultO2], mix[DiluentDefaultHe]);
            }
            if (fw >= kelp::FirstFirmwareWithFirstDiluent) {
                // The working half ends right before "<>", so its marker has a trailing blank to
                // keep the separator apart. The file half ends the line and needs none.
                if (workingSide)
                    half += mix[DiluentFirst] ? QStringLiteral(" F ") : QStringLiteral("   ");
                else
                    half += mix[DiluentFirst] ? QStringLiteral(" F") : QStringLiteral("  ");
            }
            return half;
        });
}

// What a diluent line compares depends on the newer firmware of the two images.
bool DiluentPartCompared(int part, int fw) {
    // From the default-diluent firmware on, all five parts count. From the first-diluent firmware
    // on, the actual mix and the first flag count. Below both, only the actual O2 and He count.
    if (fw >= kelp::FirstFirmwareWithDefaultDiluents)
        return true;
    if (fw >= kelp::FirstFirmwareWithFirstDiluent)
        return part != DiluentDefaultO2 && part != DiluentDefaultHe;
    return part == DiluentActualO2 || part == DiluentActualHe;
}

bool DiluentsDiffer(const TReportValue<TDiluent>& w, const TReportValue<TDiluent>& f, int fw) {
    // When either side has no value, Differs judges the pair as a whole. Otherwise only the parts
    // that exist at fw are compared, so a part the newer firmware lacks never causes a line.
    if (!w.value || !f.value)
        return Differs(w, f);
    for (int part = 0; part < static_cast<int>(w.value->size()); ++part) {
        if (DiluentPartCompared(part, fw) && (*w.value)[part] != (*f.value)[part])
            return true;
    }
    return false;
}

// Holds references to both images and the output list, so it must not outlive them. Lines are
// appended in the order the sections call it.
class TCompareWriter {
public:
    TCompareWriter(const TKELP_2N& working, const TKELP_2N& file, CompareMode mode,
                   QStringList& lines)
        : m_working(working)
        , m_file(file)
        , m_mode(mode)
        , m_lines(lines) {}

    // In Compare mode every row is shown; in the other mode a row is shown only when its two sides
    // differ.
    bool Wanted(bool differs) const { return m_mode == CompareMode::Compare || differs; }
    void Line(const QString& text) { m_lines.append(text); }

    // The label is padded to CompareLabelWidth and each value to CompareValueWidth, so the columns
    // of successive lines line up.
    void CommonLine(const QString& label, const QString& working, const QString& file) {
        m_lines.append(PadRight(label, CompareLabelWidth) + QStringLiteral(": ") +
                       PadRight(working, CompareValueWidth) + Blank() +
                       PadRight(file, CompareValueWidth));
    }

    // The halves are not padded here. They already carry their own fixed-width fields from GasHalf
    // or ReadDiluent and are joined by "<>".
    void HalvesLine(const QString& label, const QString& working, const QString& file) {
        m_lines.append(PadRight(label, CompareLabelWidth) + QStringLiteral(": ") + working +
                       QStringLiteral("<>") + file);
    }

    // get(image) reads the value of one image, show(value) is its text.
    template <typename T, typename Get, typename Show>
    void Row(const QString& label, Get get, Show show, bool always = false) {
        // Both images go through the same getter and renderer. Setting always forces the line in
        // either mode.
        const TReportValue<T> w = Read<T>(m_working, get, show);
        const TReportValue<T> f = Read<T>(m_file, get, show);
        if (always || Wanted(Differs(w, f)))
            CommonLine(label, w.text, f.text);
    }

    template <typename Get> void IntRow(const QString& label, Get get, bool always = false) {
        Row<int>(label, get, IntegerText, always);
    }

    // get(image) reads the date, raw(image) is the numeric renderer of its bytes.
    template <typename Get, typename Raw> void DateRow(const QString& label, Get get, Raw raw) {
        // The getter and the numeric renderer of the stored bytes are both handed to
        // ReadReportDate for each image.
        const TReportValue<QDate> w = ReadReportDate(
            m_working, [&] { return get(m_working); }, [&] { return raw(m_working); });
        const TReportValue<QDate> f = ReadReportDate(
            m_file, [&] { return get(m_file); }, [&] { return raw(m_file); });
        if (Wanted(Differs(w, f)))
            CommonLine(label, w.text, f.text);
    }

    template <typename T, typename Get, typename Show>
    TReportValue<T> Read(const TKELP_2N& image, Get get, Show show) const {
        return ReadReportValue<T>(
            image, [&] { return get(image); }, show);
    }

    const TKELP_2N& Working() const { return m_working; }
    const TKELP_2N& File() const { return m_file; }

private:
    const TKELP_2N& m_working;
    const TKELP_2N& m_file;
    CompareMode m_mode;
    QStringList& m_lines;
};

void CompareGases(TCompareWriter& out) {
    for (int gas = 1; gas <= 5; ++gas) {
        const TReportValue<TGas> w = ReadGas(out.Working(), gas);
        const TReportValue<TGas> f = ReadGas(out.File(), gas);
        if (out.Wanted(Differs(w, f)))
            out.HalvesLine(FormatNumbered(rslstgas(), gas), w.text, f.text);
    }
    // Gas 6 compares only its actual O2 and He, with no default, change depth or active flag. Its
    // line therefore carries only the actual half.
    auto gas6 = [](const TKELP_2N& image) {
        return std::array<int, 2>{image.GetGasO2(6, false), image.GetGasHe(6, false)};
    };
    auto gas6Half = [](const std::array<int, 2>& mix) {
        return rslstactual() + Blank() + NameField(mix[0], mix[1]);
    };
    const auto w = out.Read<std::array<int, 2>>(out.Working(), gas6, gas6Half);
    const auto f = out.Read<std::array<int, 2>>(out.File(), gas6, gas6Half);
    if (out.Wanted(Differs(w, f)))
        out.HalvesLine(FormatNumbered(rslstgas(), 6), w.text, f.text);
}

void CompareDevice(TCompareWriter& out) {
    // Salinity and the three set points are shown with two decimals.
    auto fixed2 = [](double value) { return FixedText(value, 2); };
    out.Row<double>(
        rslstsalinity(), [](const TKELP_2N& image) { return image.GetSalinity(); }, fixed2);
    const TReportValue<TFirstGas> w = ReadFirstGas(out.Working());
    const TReportValue<TFirstGas> f = ReadFirstGas(out.File());
    if (out.Wanted(Differs(w, f)))
        out.CommonLine(rslstfirstgas(), w.text, f.text);
    out.IntRow(rslstdecotype(), [](const TKELP_2N& image) { return image.GetDecoMode(); });
    out.IntRow(rslstuseo2sensincc(), [](const TKELP_2N& image) { return image.GetUseO2Sensor(); });
    const std::array<QString, 3> setpoints = {rslstsetpoint1(), rslstsetpoint2(), rslstsetpoint3()};
    for (int i = 0; i < 3; ++i) {
        out.Row<double>(
            setpoints[i], [i](const TKELP_2N& image) { return image.GetSetPoint(i); }, fixed2);
    }
    out.Row<bool>(
        rslstdebugmode(), [](const TKELP_2N& image) { return image.GetDebugMode(); },
        [](bool on) { return on ? rslston() : rslstoff(); });
}

void CompareBattery(TCompareWriter& out) {
    // The two lowest-voltage lines show one value in two units and come together.
    auto millivolts = [](const TKELP_2N& image) { return image.GetLowestBatteryVoltageMV(); };
    auto volts = [](const TKELP_2N& image) { return image.GetLowestBatteryVoltage(); };
    auto fixed3 = [](double value) { return FixedText(value, 3); };
    const auto wMV = out.Read<int>(out.Working(), millivolts, IntegerText);
    const auto fMV = out.Read<int>(out.File(), millivolts, IntegerText);
    // Only the millivolt values decide whether this pair appears. The volt line is read and
    // written only together with it, so the two lines always appear as a pair.
    if (out.Wanted(Differs(wMV, fMV))) {
        out.CommonLine(rslstlowbattvoltmv(), wMV.text, fMV.text);
        out.CommonLine(rslstlowbattvoltv(), out.Read<double>(out.Working(), volts, fixed3).text,
                       out.Read<double>(out.File(), volts, fixed3).text);
    }
    out.DateRow(
        rslstlowbattvoltdate(), [](const TKELP_2N& image) { return image.GetLBVSeenOn(); },
        [](const TKELP_2N& image) { return image.LBVSeenOnText(TBinMap::Numeric); });
    out.IntRow(rslstlowbattvolttemp(),
               [](const TKELP_2N& image) { return image.GetLBVSeenAtRaw(); });
    out.DateRow(
        rslstlastcompcharge(), [](const TKELP_2N& image) { return image.GetLastCompleteCharge(); },
        [](const TKELP_2N& image) { return image.LastCompleteChargeText(TBinMap::Numeric); });
    out.IntRow(rslsttotchargecycles(),
               [](const TKELP_2N& image) { return image.GetTotalChargeCycles(); });
    out.IntRow(rslsttotcomplchargecycles(),
               [](const TKELP_2N& image) { return image.GetTotalCompleteChargeCycles(); });
}

void CompareTemperaturesAndDisplay(TCompareWriter& out) {
    out.IntRow(rslsttempextrmin(), [](const TKELP_2N& image) { return image.GetTempExtrMin(); });
    out.DateRow(
        rslsttempextrmindate(), [](const TKELP_2N& image) { return image.GetTempExtrMinOn(); },
        [](const TKELP_2N& image) { return image.TempExtrMinOnText(TBinMap::Numeric); });
    out.IntRow(rslsttempextrmax(), [](const TKELP_2N& image) { return image.GetTempExtrMax(); });
    out.DateRow(
        rslsttempextrmaxdate(), [](const TKELP_2N& image) { return image.GetTempExtrMaxOn(); },
        [](const TKELP_2N& image) { return image.TempExtrMaxOnText(TBinMap::Numeric); });
    auto yesNo = [](bool yes) { return yes ? rslstyes() : rslstno(); };
    out.Row<bool>(
        rslstcustomtextactive(), [](const TKELP_2N& image) { return image.GetShowCustomText(); },
        yesNo);
    out.Row<QString>(
        rslstcustomtext(), [](const TKELP_2N& image) { return image.GetCustomText(); },
        [](const QString& text) { return text; });
    out.Row<bool>(
        rslstdimoledindivemode(), [](const TKELP_2N& image) { return image.GetDimOLED(); }, yesNo);
    out.IntRow(rslststandarddateformat(),
               [](const TKELP_2N& image) { return image.GetDateFormat(); });
}

void CompareDiluents(TCompareWriter& out) {
    // This section is skipped when neither image reaches FirstFirmwareWithDiluents. Otherwise each
    // side's text follows its own firmware, while the comparison uses the newer firmware.
    const int workingFW = FirmwareOrZero(out.Working());
    const int fileFW = FirmwareOrZero(out.File());
    const int newer = std::max(workingFW, fileFW);
    if (newer < kelp::FirstFirmwareWithDiluents)
        return;
    for (int d = 1; d <= 5; ++d) {
        const TReportValue<TDiluent> w = ReadDiluent(out.Working(), d, workingFW, true);
        const TReportValue<TDiluent> f = ReadDiluent(out.File(), d, fileFW, false);
        if (out.Wanted(DiluentsDiffer(w, f, newer)))
            out.HalvesLine(FormatNumbered(rslstdiluent(), d), w.text, f.text);
    }
}

void CompareCustomFunctions(TCompareWriter& out, const TCFList& cfList) {
    out.Line(rslstcustomfunctions());
    // The number of rows comes from CFLinesFor of the working image's count, and the same indices
    // are read from the file image. A row that is wanted gives three lines: the label and title,
    // the two actual values around "<>", and a blank line.
    const int count = CFCountOrZero(out.Working());
    // k is captured by value, so each row's getter reads its own index.
    auto actual = [](int k) { return [k](const TKELP_2N& image) { return image.GetCFActual(k); }; };
    for (int k = 0; k < CFLinesFor(count); ++k) {
        const auto w = out.Read<int>(out.Working(), actual(k), IntegerText);
        const auto f = out.Read<int>(out.File(), actual(k), IntegerText);
        if (!out.Wanted(Differs(w, f)))
            continue;
        out.Line(CFLabel(k) + Blank() + CFTitle(cfList, k));
        out.Line(rslstactual() + PadLeft(w.text, CFValueWidth) + QStringLiteral(" <> ") +
                 PadLeft(f.text, CFValueWidth));
        out.Line(QString());
    }
    // When the count goes beyond kelp::CustomFunctionCount, a closing line from CFBeyondBanksLine
    // is added after the rows.
    if (count > kelp::CustomFunctionCount)
        out.Line(CFBeyondBanksLine(count));
}

} // namespace

// Appends to lines without clearing them first. The section order here is the order of the report.
void BuildSettingsComparison(const TCFList& cfList, const TKELP_2N& working, const TKELP_2N& file,
                             CompareMode mode, QStringList& lines) {
    TCompareWriter out(working, file, mode, lines);
    out.IntRow(
        rslstserial(), [](const TKELP_2N& image) { return image.GetSerialNumber(); }, true);
    out.IntRow(
        rslsttotaldives(), [](const TKELP_2N& image) { return image.GetTotalDives(); }, true);
    CompareGases(out);
    CompareDevice(out);
    CompareBattery(out);
    CompareTemperaturesAndDisplay(out);
    CompareDiluents(out);
    out.IntRow(rslstnumberofcfinfirmware(),
               [](const TKELP_2N& image) { return image.GetCFCount(); });
    out.IntRow(rslstfirmwareversionbank1(),
               [](const TKELP_2N& image) { return image.GetFirmwareVersion(); });
    CompareCustomFunctions(out, cfList);
    out.Line(rslstdone());
}

// If LoadSetFile throws, the exception passes on and the unique_ptr frees the image. A caller
// therefore gets either a loaded image or the error.
std::unique_ptr<TKELP_2N> LoadComparisonImage(const QString& fileName) {
    auto image = std::make_unique<TKELP_2N>();
    LoadSetFile(*image, fileName);
    return image;
}
