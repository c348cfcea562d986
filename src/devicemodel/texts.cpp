/*
 * Supplies the translatable display names for the device model's decompression modes, last
 * selected views and gases, one function per text. Each function looks its text up through
 * QCoreApplication::translate in context "KelpTexts" at the moment it is called. The result
 * therefore follows the translator installed at that moment, and a caller that keeps the string
 * keeps the old language. Each function passes its own name as the disambiguation.
 */
#include "devicemodel/texts.h"

#include <QCoreApplication>

// Translation files match on context, source text and disambiguation. Changing an English text or
// a disambiguation here drops its existing translations, and without a match the English text is
// returned as it stands.
QString rskelpdecotype0() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16 OC", "rskelpdecotype0");
}

QString rskelpdecotype1() {
    return QCoreApplication::translate("KelpTexts", "Gauge", "rskelpdecotype1");
}

QString rskelpdecotype2() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16 CC", "rskelpdecotype2");
}

QString rskelpdecotype3() {
    return QCoreApplication::translate("KelpTexts", "Apnoe", "rskelpdecotype3");
}

QString rskelpdecotype4() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16-GF OC", "rskelpdecotype4");
}

QString rskelpdecotype5() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16-GF CC", "rskelpdecotype5");
}

QString rskelpdecotype6() {
    return QCoreApplication::translate("KelpTexts", "pSCR-GF", "rskelpdecotype6");
}

QString rskelplsvsurface000() {
    // Surface and dive both have a "none"; their different disambiguations make them separate
    // entries, so a language can translate them differently.
    return QCoreApplication::translate("KelpTexts", "none", "rskelplsvsurface000");
}

QString rskelplsvsurface010() {
    return QCoreApplication::translate("KelpTexts", "Desaturation diagram", "rskelplsvsurface010");
}

QString rskelplsvsurface020() {
    return QCoreApplication::translate("KelpTexts", "Gas list", "rskelplsvsurface020");
}

QString rskelplsvsurface021() {
    return QCoreApplication::translate("KelpTexts", "Setpoints", "rskelplsvsurface021");
}

QString rskelplsvsurface030() {
    return QCoreApplication::translate("KelpTexts", "Surface Intervall", "rskelplsvsurface030");
}

QString rskelplsvsurface040() {
    return QCoreApplication::translate("KelpTexts", "Desaturation in%", "rskelplsvsurface040");
}

QString rskelplsvsurface041() {
    return QCoreApplication::translate("KelpTexts", "GF and last stop", "rskelplsvsurface041");
}

QString rskelplsvdive000() {
    // The dive-mode "none" is kept apart from the surface one by its disambiguation.
    return QCoreApplication::translate("KelpTexts", "none", "rskelplsvdive000");
}

QString rskelplsvdive010() {
    return QCoreApplication::translate("KelpTexts", "Stopwatch", "rskelplsvdive010");
}

QString rskelplsvdive020() {
    return QCoreApplication::translate("KelpTexts", "Marker", "rskelplsvdive020");
}

QString rskelplsvdive030() {
    return QCoreApplication::translate("KelpTexts", "Clock", "rskelplsvdive030");
}

QString rskelplsvdive040() {
    return QCoreApplication::translate("KelpTexts", "Leading tissue", "rskelplsvdive040");
}

QString rskelplsvdive050() {
    return QCoreApplication::translate("KelpTexts", "Average depth", "rskelplsvdive050");
}

QString rskelplsvdive060() {
    return QCoreApplication::translate("KelpTexts", "Graphs", "rskelplsvdive060");
}

QString rskelplsvdive070() {
    return QCoreApplication::translate("KelpTexts", "EAD/END", "rskelplsvdive070");
}

QString rskelplsvdive090() {
    return QCoreApplication::translate("KelpTexts", "Cave cons. pred.", "rskelplsvdive090");
}

QString rskelplsvdive100() {
    // Short technical names also pass through translate, so a language may adapt them.
    return QCoreApplication::translate("KelpTexts", "ppO2", "rskelplsvdive100");
}

QString rskelplsvdive110() {
    return QCoreApplication::translate("KelpTexts", "GF values", "rskelplsvdive110");
}

QString rskelpgasair() {
    // The gas names follow the same lookup, each keyed by its own function name.
    return QCoreApplication::translate("KelpTexts", "Air", "rskelpgasair");
}

QString rskelpgasoxygen() {
    return QCoreApplication::translate("KelpTexts", "Oxygen", "rskelpgasoxygen");
}

QString rskelpgasean() {
    return QCoreApplication::translate("KelpTexts", "EAN", "rskelpgasean");
}

QString rskelpgastx() {
    return QCoreApplication::translate("KelpTexts", "TX", "rskelpgastx");
}
