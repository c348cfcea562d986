/*
 * Builds the display tables for the device's coded settings and decides which last-selected views
 * each deco mode and image offer. The deco mode codes 0-6 index DecoModeNames and fix the shape of
 * SurfaceViews and DiveViews. OfferedDiveViews then drops the dive views whose enabling custom
 * function is off in the image, asking IsDiveViewAvailable for each one. Every list is built fresh
 * on each call, and the index overloads go through lookup, so a byte outside a table gives an
 * empty text instead of an error.
 */
#include "devicemodel/codetables.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/texts.h"

namespace {

// A negative index, or one at or past the end, gives an empty string; for example, 5 in the
// five-entry salinity list.
QString lookup(const QStringList& names, int index) {
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

// Deco mode byte values 0-6 in the order of DecoModeNames; for example, ZHL16CC is 2, Apnoe 3 and
// PSCRGF 6.
enum DecoMode { ZHL16OC, Gauge, ZHL16CC, Apnoe, ZHL16GFOC, ZHL16GFCC, PSCRGF };

bool isClosedCircuit(int mode) {
    return mode == ZHL16CC || mode == ZHL16GFCC;
}

bool hasGradientFactors(int mode) {
    return mode == ZHL16GFOC || mode == ZHL16GFCC || mode == PSCRGF;
}

} // namespace

QStringList DateFormatNames() {
    return {QStringLiteral("MMDDYY"), QStringLiteral("DDMMYY"), QStringLiteral("YYMMDD")};
}

QString DateFormatNames(int index) {
    return lookup(DateFormatNames(), index);
}

QStringList SalinityNames() {
    return {QStringLiteral("1.00"), QStringLiteral("1.01"), QStringLiteral("1.02"),
            QStringLiteral("1.03"), QStringLiteral("1.04")};
}

QString SalinityNames(int index) {
    return lookup(SalinityNames(), index);
}

QStringList DecoModeNames() {
    return {rskelpdecotype0(), rskelpdecotype1(), rskelpdecotype2(), rskelpdecotype3(),
            rskelpdecotype4(), rskelpdecotype5(), rskelpdecotype6()};
}

QString DecoModeNames(int index) {
    return lookup(DecoModeNames(), index);
}

QStringList OfferedDecoModeNames(int firmwareVersion) {
    QStringList names = DecoModeNames();
    // Only the last entry, pSCR-GF, is dropped, so the remaining names still sit at the index of
    // their mode byte.
    if (firmwareVersion <= kelp::LastFirmwareWithoutPSCR)
        names.removeLast();
    return names;
}

// Apnoe offers only code 0 and Gauge codes 0 and 3. The other five modes get codes 0-4: code 2's
// text differs for the two closed-circuit modes and code 4's for the three gradient-factor modes,
// so ZHL16GFCC (5) gets both alternatives.
QList<ViewEntry> SurfaceViews(int decoMode) {
    if (decoMode < ZHL16OC || decoMode > PSCRGF)
        return {};
    QList<ViewEntry> views{{rskelplsvsurface000(), 0}};
    if (decoMode == Apnoe)
        return views;
    if (decoMode == Gauge)
        return views << ViewEntry{rskelplsvsurface030(), 3};
    views << ViewEntry{rskelplsvsurface010(), 1}
          << ViewEntry{isClosedCircuit(decoMode) ? rskelplsvsurface021() : rskelplsvsurface020(), 2}
          << ViewEntry{rskelplsvsurface030(), 3}
          << ViewEntry{hasGradientFactors(decoMode) ? rskelplsvsurface041() : rskelplsvsurface040(),
                       4};
    return views;
}

// Codes are not contiguous. Gauge gets 0, 1, 2, 3, 5 and 9, and the decompression modes get 0-7, 9
// and 10, with 11 added for the gradient-factor modes. Code 8 appears in no list.
QList<ViewEntry> DiveViews(int decoMode) {
    if (decoMode < ZHL16OC || decoMode > PSCRGF)
        return {};
    QList<ViewEntry> views{{rskelplsvdive000(), 0}};
    if (decoMode == Apnoe)
        return views;
    if (decoMode == Gauge) {
        return views << ViewEntry{rskelplsvdive010(), 1} << ViewEntry{rskelplsvdive020(), 2}
                     << ViewEntry{rskelplsvdive030(), 3} << ViewEntry{rskelplsvdive050(), 5}
                     << ViewEntry{rskelplsvdive090(), 9};
    }
    views << ViewEntry{rskelplsvdive010(), 1} << ViewEntry{rskelplsvdive020(), 2}
          << ViewEntry{rskelplsvdive030(), 3} << ViewEntry{rskelplsvdive040(), 4}
          << ViewEntry{rskelplsvdive050(), 5} << ViewEntry{rskelplsvdive060(), 6}
          << ViewEntry{rskelplsvdive070(), 7} << ViewEntry{rskelplsvdive090(), 9}
          << ViewEntry{rskelplsvdive100(), 10};
    if (hasGradientFactors(decoMode))
        views << ViewEntry{rskelplsvdive110(), 11};
    return views;
}

// Each gated view depends on one custom function's Actual value, which must be exactly 1, except
// code 9, which shows for any positive value. Codes 0, 3, 5, 7 and any unknown code are always
// available.
bool IsDiveViewAvailable(int code, const TKELP_2N& image) {
    switch (code) {
    case 1: // stopwatch
        return image.GetCFActual(51) == 1;
    case 2: // marker
        return image.GetCFActual(50) == 1;
    case 4: // leading tissue
        return image.GetCFActual(53) == 1;
    case 6: // graphs
        return image.GetCFActual(52) == 1;
    case 9: // cave consumption prediction
        return image.GetCFActual(59) > 0;
    case 10: // ppO2
        return image.GetCFActual(61) == 1;
    case 11: // GF values
        return image.GetCFActual(69) == 1;
    default:
        return true;
    }
}

// Keeps the DiveViews order and reads the image once per listed view, so a bank too short for a
// custom function throws RangeError here.
QList<ViewEntry> OfferedDiveViews(int decoMode, const TKELP_2N& image) {
    QList<ViewEntry> offered;
    for (const ViewEntry& view : DiveViews(decoMode)) {
        if (IsDiveViewAvailable(view.code, image))
            offered << view;
    }
    return offered;
}

// The first match wins when a code occurs twice. An unmatched code, such as a stored view byte of
// 255, falls back to index 0, so a non-empty list always yields a usable index.
int ViewIndexOf(const QList<ViewEntry>& views, int code) {
    if (views.isEmpty())
        return -1;
    for (qsizetype i = 0; i < views.size(); ++i) {
        if (views.at(i).code == code)
            return static_cast<int>(i);
    }
    return 0;
}
