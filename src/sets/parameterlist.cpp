/*
 * Builds two text reports of one image: the List, with one "label: value" line per setting, and
 * the Technical List, which adds each setting's raw bytes in numeric, hex and binary form.
 * TListWriter and TTechnicalWriter append to the caller's line list. Each value is passed to them
 * as a callable and evaluated inside GuardedText, so one row's value is produced independently of
 * the others. Both reports run their sections in a fixed order and gate the views, diluent and
 * first-diluent sections on the firmware number from FirmwareOrZero. The Technical List shows
 * every custom function slot, while the List shows only as many as CFLinesFor gives for the
 * image's count.
 */
#include "sets/parameterlist.h"

#include "customfunctions/cflist.h"
#include "devicemodel/binmap.h"
#include "devicemodel/codetables.h"
#include "devicemodel/gasnaming.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "sets/reportformat.h"
#include "sets/reporttexts.h"

#include <array>
#include <utility>

namespace {

// Width of a custom function value in the List: room for the largest 15-bit word, 32767.
constexpr int CFValueWidth = 5;

QString Blank() {
    return QStringLiteral(" ");
}

QString Joined(const QStringList& parts) {
    return parts.join(QLatin1Char(' '));
}

QString OnOff(bool on) {
    return on ? rslston() : rslstoff();
}

QString YesNo(bool yes) {
    return yes ? rslstyes() : rslstno();
}

// A format with no name, i.e. an empty string from DateFormatNames, is shown through
// UnknownCodeMarker with its number.
QString DateFormatValue(int format) {
    const QString name = DateFormatNames(format);
    return name.isEmpty() ? UnknownCodeMarker(format) : name;
}

// The second argument selects the default mix when true. Here false asks for the actual mix.
QString ActualName(const TKELP_2N& image, int gas) {
    return GasName(image.GetGasO2(gas, false), image.GetGasHe(gas, false));
}

// The parts read: actual mix, default mix, change depth, active or inactive, and the first-gas tag
// only when this gas is the first gas.
QString GasListValue(const TKELP_2N& image, int gas) {
    QStringList parts = {rslstactual(),
                         ActualName(image, gas),
                         rslstdefault(),
                         GasName(image.GetGasO2(gas, true), image.GetGasHe(gas, true)),
                         rslstchangedepth(),
                         IntegerText(image.GetChangeDepth(gas)),
                         image.IsGasActive(gas) ? rslstactive() : rslstinactive()};
    if (image.IsFirstGas(gas))
        parts << rslstfirstgas();
    return Joined(parts);
}

// The default mix is added only from FirstFirmwareWithDefaultDiluents on. The first-diluent tag
// appears only from FirstFirmwareWithFirstDiluent on, and only for that diluent.
QString DiluentListValue(const TKELP_2N& image, int diluent, int fw) {
    QStringList parts = {rslstactual(), GasName(image.GetDiluentO2(diluent, false),
                                                image.GetDiluentHe(diluent, false))};
    if (fw >= kelp::FirstFirmwareWithDefaultDiluents) {
        parts << rslstdefault()
              << GasName(image.GetDiluentO2(diluent, true), image.GetDiluentHe(diluent, true));
    }
    if (fw >= kelp::FirstFirmwareWithFirstDiluent && image.IsFirstDiluent(diluent))
        parts << rslstfirstdiluent();
    return Joined(parts);
}

// Lines of the List: "label: value" with the label padded to the List's width.
class TListWriter {
public:
    // The label width is taken once, when the writer is made, and used for every row.
    TListWriter(const TKELP_2N& image, QStringList& lines)
        : m_image(image)
        , m_lines(lines)
        , m_width(ListLabelWidth()) {}

    void Line(const QString& text) { m_lines.append(text); }
    void Empty() { m_lines.append(QString()); }
    // A padded label with no colon and no value, used above lines that carry their own layout.
    void Label(const QString& label) { m_lines.append(PadRight(label, m_width)); }

    // value() runs inside the row's guard.
    template <typename F> void Row(const QString& label, F&& value) {
        // The callable is forwarded rather than called, so the value is produced only inside
        // GuardedText.
        m_lines.append(PadRight(label, m_width) + QStringLiteral(": ") +
                       GuardedText(m_image, std::forward<F>(value)));
    }

private:
    const TKELP_2N& m_image;
    QStringList& m_lines;
    int m_width;
};

// A row of the Technical List: the heading, the value, and the raw bytes in the three
// display kinds, each line guarded on its own.
class TTechnicalWriter {
public:
    TTechnicalWriter(const TKELP_2N& image, QStringList& lines)
        : m_image(image)
        , m_lines(lines) {}

    void Line(const QString& text) { m_lines.append(text); }
    void Empty() { m_lines.append(QString()); }

    // raw(kind) renders the row's bytes in one display kind.
    template <typename Value, typename Raw>
    void Row(const QString& heading, Value&& value, Raw&& raw) {
        // The heading is padded on the right to the technical label width and ends in ": ". Its
        // value and raw forms follow on their own lines.
        Heading(PadRight(heading, TechnicalLabelWidth) + QStringLiteral(": "));
        SubLines(std::forward<Value>(value), std::forward<Raw>(raw));
    }

    void Heading(const QString& line) { m_lines.append(line); }

    // Calls raw once per display kind, in the order numeric, hex, binary, after the value line.
    template <typename Value, typename Raw> void SubLines(Value&& value, Raw&& raw) {
        SubLine(rslstvalue(), GuardedText(m_image, std::forward<Value>(value)));
        SubLine(rslstnumeric(), GuardedText(m_image, [&] { return raw(TBinMap::Numeric); }));
        SubLine(rslsthex(), GuardedText(m_image, [&] { return raw(TBinMap::Hex); }));
        SubLine(rslstbinarie(), GuardedText(m_image, [&] { return raw(TBinMap::Binary); }));
    }

private:
    void SubLine(const QString& name, const QString& text) {
        // Sub-line names are padded on the left, so they line up right-aligned under the
        // left-aligned heading.
        m_lines.append(PadLeft(name, TechnicalLabelWidth) + QStringLiteral(": ") + text);
    }

    const TKELP_2N& m_image;
    QStringList& m_lines;
};

// For example, 32 and 0 give "32/0".
QString MixValue(int o2, int he) {
    return IntegerText(o2) + QLatin1Char('/') + IntegerText(he);
}

// Gases 1 to 5 get the full value. Gas 6 shows only its actual mix, with no default, change depth
// or active state.
void ListGases(TListWriter& list, const TKELP_2N& image) {
    for (int gas = 1; gas <= 5; ++gas)
        list.Row(FormatNumbered(rslstgas(), gas), [&] { return GasListValue(image, gas); });
    list.Row(FormatNumbered(rslstgas(), 6),
             [&] { return rslstactual() + Blank() + ActualName(image, 6); });
    list.Empty();
}

void ListDevice(TListWriter& list, const TKELP_2N& image) {
    list.Row(rslstfirstgas(), [&] { return IntegerText(image.GetFirstGas()); });
    list.Empty();
    // Salinity is printed with two decimals.
    list.Row(rslstsalinity(), [&] { return FixedText(image.GetSalinity(), 2); });
    list.Empty();
    list.Row(rslstdecotype(), [&] { return IntegerText(image.GetDecoMode()); });
    list.Empty();
    list.Row(rslstuseo2sensincc(), [&] { return IntegerText(image.GetUseO2Sensor()); });
    const std::array<QString, 3> setpoints = {rslstsetpoint1(), rslstsetpoint2(), rslstsetpoint3()};
    // The lambda captures i by reference. This works because Row calls GuardedText before the loop
    // advances.
    for (int i = 0; i < 3; ++i)
        list.Row(setpoints[i], [&] { return FixedText(image.GetSetPoint(i), 2); });
    list.Empty();
    list.Row(rslstdebugmode(), [&] { return Blank() + OnOff(image.GetDebugMode()); });
    list.Empty();
}

void ListBattery(TListWriter& list, const TKELP_2N& image) {
    list.Row(rslstcurrentbattvolt(),
             [&] { return IntegerText(image.GetCurrentBatteryVoltageMV()); });
    list.Row(rslstlowbattvoltmv(), [&] { return IntegerText(image.GetLowestBatteryVoltageMV()); });
    list.Row(rslstlowbattvoltv(), [&] { return FixedText(image.GetLowestBatteryVoltage(), 3); });
    list.Row(rslstlowbattvoltdate(), [&] {
        // ReadReportDate gets the date getter and the raw numeric text of the same bytes, and only
        // its text is printed.
        return ReadReportDate(
                   image, [&] { return image.GetLBVSeenOn(); },
                   [&] { return image.LBVSeenOnText(TBinMap::Numeric); })
            .text;
    });
    // A signed temperature, as the Technical List and the comparisons show it: read unsigned,
    // -2.0 degrees would print as 65516.
    list.Row(rslstlowbattvolttemp(), [&] { return IntegerText(image.GetLBVSeenAtRaw()); });
    list.Empty();
    list.Row(rslstlastcompcharge(), [&] {
        return ReadReportDate(
                   image, [&] { return image.GetLastCompleteCharge(); },
                   [&] { return image.LastCompleteChargeText(TBinMap::Numeric); })
            .text;
    });
    list.Row(rslsttotchargecycles(), [&] { return IntegerText(image.GetTotalChargeCycles()); });
    list.Row(rslsttotcomplchargecycles(),
             [&] { return IntegerText(image.GetTotalCompleteChargeCycles()); });
    list.Empty();
}

void ListTemperatures(TListWriter& list, const TKELP_2N& image) {
    list.Row(rslsttempextrmin(), [&] { return IntegerText(image.GetTempExtrMin()); });
    list.Row(rslsttempextrmindate(), [&] {
        return ReadReportDate(
                   image, [&] { return image.GetTempExtrMinOn(); },
                   [&] { return image.TempExtrMinOnText(TBinMap::Numeric); })
            .text;
    });
    list.Row(rslsttempextrmax(), [&] { return IntegerText(image.GetTempExtrMax()); });
    list.Row(rslsttempextrmaxdate(), [&] {
        return ReadReportDate(
                   image, [&] { return image.GetTempExtrMaxOn(); },
                   [&] { return image.TempExtrMaxOnText(TBinMap::Numeric); })
            .text;
    });
    list.Empty();
}

void ListDisplay(TListWriter& list, const TKELP_2N& image) {
    list.Row(rslstcustomtextactive(), [&] { return Blank() + YesNo(image.GetShowCustomText()); });
    list.Row(rslstcustomtext(), [&] { return image.GetCustomText(); });
    list.Empty();
    list.Row(rslstdimoledindivemode(), [&] { return Blank() + YesNo(image.GetDimOLED()); });
    list.Empty();
    list.Row(rslststandarddateformat(), [&] { return DateFormatValue(image.GetDateFormat()); });
    list.Empty();
    list.Row(rslstnumberofcfinfirmware(), [&] { return IntegerText(image.GetCFCount()); });
    list.Empty();
    list.Row(rslstfirmwareversionbank1(), [&] { return IntegerText(image.GetFirmwareVersion()); });
    list.Empty();
}

// Each group appears only from its firmware constant on, and an image without a known firmware
// gets 0 from FirmwareOrZero. The five diluent rows have no empty line between them.
void ListViewsAndDiluents(TListWriter& list, const TKELP_2N& image, int fw) {
    if (fw >= kelp::FirstFirmwareWithViews) {
        list.Row(rslstlastselviewsurfacemode(), [&] { return IntegerText(image.GetLSVSurface()); });
        list.Empty();
        list.Row(rslstlastselviewdivemode(), [&] { return IntegerText(image.GetLSVDive()); });
        list.Empty();
    }
    if (fw >= kelp::FirstFirmwareWithDiluents) {
        for (int d = 1; d <= 5; ++d) {
            list.Row(FormatNumbered(rslstdiluent(), d),
                     [&] { return DiluentListValue(image, d, fw); });
        }
    }
    if (fw >= kelp::FirstFirmwareWithFirstDiluent) {
        list.Row(rslstfirstdiluent(), [&] { return IntegerText(image.GetFirstDiluent()); });
        list.Empty();
    }
}

void ListCustomFunctions(TListWriter& list, const TCFList& cfList, const TKELP_2N& image) {
    list.Label(rslstcustomfunctions());
    // The number of lines comes from CFLinesFor of the image's count. A count above
    // CustomFunctionCount adds one extra line from CFBeyondBanksLine.
    const int count = CFCountOrZero(image);
    for (int n = 0; n < CFLinesFor(count); ++n) {
        // Each value is guarded on its own and right-aligned to five characters, so the titles
        // line up.
        const QString value = GuardedText(image, [&] { return IntegerText(image.GetCFActual(n)); });
        list.Line(Joined(
            {CFLabel(n), rslstcfactual(), PadLeft(value, CFValueWidth), CFTitle(cfList, n)}));
    }
    if (count > kelp::CustomFunctionCount)
        list.Line(CFBeyondBanksLine(count));
}

void TechnicalGases(TTechnicalWriter& tech, const TKELP_2N& image) {
    const QString gasText = rslstgas();
    for (int gas = 1; gas <= 5; ++gas) {
        // For each gas the default row comes before the actual row.
        for (bool isDefault : {true, false}) {
            tech.Row(
                FormatNumbered(gasText, gas) + Blank() +
                    (isDefault ? rslstdefault() : rslstactual()),
                [&] {
                    return MixValue(image.GetGasO2(gas, isDefault), image.GetGasHe(gas, isDefault));
                },
                [&](int kind) {
                    return image.GasO2Text(gas, isDefault, kind) + QLatin1Char('/') +
                           image.GasHeText(gas, isDefault, kind);
                });
        }
        tech.Empty();
    }
    tech.Empty();
    // The change depths get a block of their own after all the mixes.
    for (int gas = 1; gas <= 5; ++gas) {
        tech.Row(
            FormatNumbered(gasText, gas) + Blank() + rslstchangedepth(),
            [&] { return IntegerText(image.GetChangeDepth(gas)); },
            [&](int kind) { return image.ChangeDepthText(gas, kind); });
        tech.Empty();
    }
    // Gas 6 has only an actual mix, as in the List.
    tech.Row(
        FormatNumbered(gasText, 6) + Blank() + rslstactual(),
        [&] { return MixValue(image.GetGasO2(6, false), image.GetGasHe(6, false)); },
        [&](int kind) {
            return image.GasO2Text(6, false, kind) + QLatin1Char('/') +
                   image.GasHeText(6, false, kind);
        });
    tech.Empty();
}

// The rows of single settings, each followed by an empty line.
void TechnicalSettings(TTechnicalWriter& tech, const TKELP_2N& image) {
    // The generic lambda passes any pair of callables to Row and adds the empty line that
    // separates single settings.
    auto row = [&](const QString& heading, auto value, auto raw) {
        tech.Row(heading, value, raw);
        tech.Empty();
    };
    // The value line reads the date through ReadReportDate with the raw numeric text as its second
    // source. The same raw callable then gives the three byte lines.
    auto dateRow = [&](const QString& heading, auto get, auto raw) {
        row(
            heading,
            [&] { return ReadReportDate(image, get, [&] { return raw(TBinMap::Numeric); }).text; },
            raw);
    };
    row(
        rslstfirstgas(), [&] { return IntegerText(image.GetFirstGas()); },
        [&](int kind) { return image.FirstGasText(kind); });
    row(
        rslstactivegas(), [&] { return IntegerText(image.GetGasActiveFlags()); },
        [&](int kind) { return image.GasActiveText(kind); });
    row(
        rslstsalinity(), [&] { return FixedText(image.GetSalinity(), 2); },
        [&](int kind) { return image.SalinityText(kind); });
    row(
        rslstdecotype(), [&] { return IntegerText(image.GetDecoMode()); },
        [&](int kind) { return image.DecoModeText(kind); });
    row(
        rslstuseo2sensincc(), [&] { return IntegerText(image.GetUseO2Sensor()); },
        [&](int kind) { return image.UseO2SensorText(kind); });
    const std::array<QString, 3> setpoints = {rslstsetpoint1(), rslstsetpoint2(), rslstsetpoint3()};
    for (int i = 0; i < 3; ++i) {
        row(
            setpoints[i], [&] { return FixedText(image.GetSetPoint(i), 2); },
            [&](int kind) { return image.SetPointText(i, kind); });
    }
    row(
        rslstdebugmode(), [&] { return Blank() + OnOff(image.GetDebugMode()); },
        [&](int kind) { return image.DebugModeText(kind); });
    row(
        rslstlowbattvoltmv(), [&] { return IntegerText(image.GetLowestBatteryVoltageMV()); },
        [&](int kind) { return image.LowestBatteryVoltageText(kind); });
    dateRow(
        rslstlowbattvoltdate(), [&] { return image.GetLBVSeenOn(); },
        [&](int kind) { return image.LBVSeenOnText(kind); });
    // The temperature is printed from the raw signed reading, as in the List.
    row(
        rslstlowbattvolttemp(), [&] { return IntegerText(image.GetLBVSeenAtRaw()); },
        [&](int kind) { return image.LBVSeenAtText(kind); });
    dateRow(
        rslstlastcompcharge(), [&] { return image.GetLastCompleteCharge(); },
        [&](int kind) { return image.LastCompleteChargeText(kind); });
    row(
        rslsttotchargecycles(), [&] { return IntegerText(image.GetTotalChargeCycles()); },
        [&](int kind) { return image.TotalChargeCyclesText(kind); });
    row(
        rslsttotcomplchargecycles(),
        [&] { return IntegerText(image.GetTotalCompleteChargeCycles()); },
        [&](int kind) { return image.TotalCompleteChargeCyclesText(kind); });
    row(
        rslsttempextrmin(), [&] { return IntegerText(image.GetTempExtrMin()); },
        [&](int kind) { return image.TempExtrMinText(kind); });
    dateRow(
        rslsttempextrmindate(), [&] { return image.GetTempExtrMinOn(); },
        [&](int kind) { return image.TempExtrMinOnText(kind); });
    row(
        rslsttempextrmax(), [&] { return IntegerText(image.GetTempExtrMax()); },
        [&](int kind) { return image.TempExtrMaxText(kind); });
    dateRow(
        rslsttempextrmaxdate(), [&] { return image.GetTempExtrMaxOn(); },
        [&](int kind) { return image.TempExtrMaxOnText(kind); });
    row(
        rslstcustomtextactive(), [&] { return Blank() + YesNo(image.GetShowCustomText()); },
        [&](int kind) { return image.ShowCustomTextText(kind); });
    row(
        rslstcustomtext(), [&] { return image.GetCustomText(); },
        [&](int kind) { return image.CustomTextText(kind); });
    row(
        rslstdimoledindivemode(), [&] { return Blank() + YesNo(image.GetDimOLED()); },
        [&](int kind) { return image.DimOLEDText(kind); });
    row(
        rslststandarddateformat(), [&] { return DateFormatValue(image.GetDateFormat()); },
        [&](int kind) { return image.DateFormatText(kind); });
    row(
        rslstnumberofcfinfirmware(), [&] { return IntegerText(image.GetCFCount()); },
        [&](int kind) { return image.CFCountText(kind); });
    row(
        rslstfirmwareversionbank1(), [&] { return IntegerText(image.GetFirmwareVersion()); },
        [&](int kind) { return image.FirmwareVersionText(kind); });
    row(
        rslstcurrentbattvolt(), [&] { return IntegerText(image.GetCurrentBatteryVoltageMV()); },
        [&](int kind) { return image.CurrentBatteryVoltageText(kind); });
}

void TechnicalViewsAndDiluents(TTechnicalWriter& tech, const TKELP_2N& image, int fw) {
    if (fw >= kelp::FirstFirmwareWithViews) {
        tech.Row(
            rslstlastselviewsurfacemode(), [&] { return IntegerText(image.GetLSVSurface()); },
            [&](int kind) { return image.LSVSurfaceText(kind); });
        tech.Empty();
        tech.Row(
            rslstlastselviewdivemode(), [&] { return IntegerText(image.GetLSVDive()); },
            [&](int kind) { return image.LSVDiveText(kind); });
        tech.Empty();
        // A second empty line sets the view rows apart from the diluents.
        tech.Empty();
    }
    if (fw >= kelp::FirstFirmwareWithDiluents) {
        const bool withDefault = fw >= kelp::FirstFirmwareWithDefaultDiluents;
        for (int d = 1; d <= 5; ++d) {
            for (bool isDefault : {true, false}) {
                // Before FirstFirmwareWithDefaultDiluents only the actual diluent row is written.
                if (isDefault && !withDefault)
                    continue;
                tech.Row(
                    FormatNumbered(rslstdiluent(), d) + Blank() +
                        (isDefault ? rslstdefault() : rslstactual()),
                    [&] {
                        return MixValue(image.GetDiluentO2(d, isDefault),
                                        image.GetDiluentHe(d, isDefault));
                    },
                    [&](int kind) {
                        return image.DiluentO2Text(d, isDefault, kind) + QLatin1Char('/') +
                               image.DiluentHeText(d, isDefault, kind);
                    });
            }
            tech.Empty();
        }
        tech.Empty();
    }
    if (fw >= kelp::FirstFirmwareWithFirstDiluent) {
        tech.Row(
            rslstfirstdiluent(), [&] { return IntegerText(image.GetFirstDiluent()); },
            [&](int kind) { return image.FirstDiluentText(kind); });
        tech.Empty();
    }
}

void TechnicalCustomFunctions(TTechnicalWriter& tech, const TCFList& cfList,
                              const TKELP_2N& image) {
    tech.Line(rslstcustomfunctions());
    // Every one of the CustomFunctionCount slots is listed, whatever count the image holds, each
    // with its actual and default value.
    for (int k = 0; k < kelp::CustomFunctionCount; ++k) {
        // A slot gets a title only when cfList has an entry for it. Otherwise only its label is
        // shown.
        tech.Line(k < cfList.EntryCount() ? CFLabel(k) + Blank() + CFTitle(cfList, k) : CFLabel(k));
        tech.Line(rslstcfactual());
        tech.SubLines([&] { return IntegerText(image.GetCFActual(k)); },
                      [&](int kind) { return image.CFActualText(k, kind); });
        tech.Line(rslstcfdefault());
        tech.SubLines([&] { return IntegerText(image.GetCFDefault(k)); },
                      [&](int kind) { return image.CFDefaultText(k, kind); });
        tech.Empty();
    }
}

} // namespace

// The sections run in this fixed order, and the firmware number gates the views and diluents
// section.
void BuildParameterList(const TCFList& cfList, const TKELP_2N& image, QStringList& lines) {
    TListWriter list(image, lines);
    list.Line(rslstlisttitle());
    list.Empty();
    list.Row(rslstserial(), [&] { return IntegerText(image.GetSerialNumber()); });
    list.Row(rslsttotaldives(), [&] { return IntegerText(image.GetTotalDives()); });
    list.Empty();
    ListGases(list, image);
    ListDevice(list, image);
    ListBattery(list, image);
    ListTemperatures(list, image);
    ListDisplay(list, image);
    ListViewsAndDiluents(list, image, FirmwareOrZero(image));
    ListCustomFunctions(list, cfList, image);
    list.Line(rslstdone());
}

void BuildTechnicalParameterList(const TCFList& cfList, const TKELP_2N& image, QStringList& lines) {
    TTechnicalWriter tech(image, lines);
    tech.Line(rslstlisttitletechnical());
    tech.Empty();
    // The serial row's heading alone carries no colon.
    tech.Heading(PadRight(rslstserial(), TechnicalLabelWidth));
    tech.SubLines([&] { return IntegerText(image.GetSerialNumber()); },
                  [&](int kind) { return image.SerialNumberText(kind); });
    tech.Empty();
    tech.Row(
        rslsttotaldives(), [&] { return IntegerText(image.GetTotalDives()); },
        [&](int kind) { return image.TotalDivesText(kind); });
    tech.Empty();
    TechnicalGases(tech, image);
    TechnicalSettings(tech, image);
    // The firmware is read once and passed in, so all three gated groups see the same number.
    TechnicalViewsAndDiluents(tech, image, FirmwareOrZero(image));
    tech.Empty();
    TechnicalCustomFunctions(tech, cfList, image);
    tech.Line(rslstdone());
}
