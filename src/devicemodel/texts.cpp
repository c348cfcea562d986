#include "devicemodel/texts.h"

#include <QCoreApplication>

QString rskelpdecotype0() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16 OC");
}

QString rskelpdecotype1() {
    return QCoreApplication::translate("KelpTexts", "Gauge");
}

QString rskelpdecotype2() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16 CC");
}

QString rskelpdecotype3() {
    return QCoreApplication::translate("KelpTexts", "Apnoe");
}

QString rskelpdecotype4() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16-GF OC");
}

QString rskelpdecotype5() {
    return QCoreApplication::translate("KelpTexts", "ZH-L16-GF CC");
}

QString rskelpdecotype6() {
    return QCoreApplication::translate("KelpTexts", "pSCR-GF");
}

QString rskelplsvsurface000() {
    return QCoreApplication::translate("KelpTexts", "none");
}

QString rskelplsvsurface010() {
    return QCoreApplication::translate("KelpTexts", "Desaturation diagram");
}

QString rskelplsvsurface020() {
    return QCoreApplication::translate("KelpTexts", "Gas list");
}

QString rskelplsvsurface021() {
    return QCoreApplication::translate("KelpTexts", "Setpoints");
}

QString rskelplsvsurface030() {
    return QCoreApplication::translate("KelpTexts", "Surface Intervall");
}

QString rskelplsvsurface040() {
    return QCoreApplication::translate("KelpTexts", "Desaturation in%");
}

QString rskelplsvsurface041() {
    return QCoreApplication::translate("KelpTexts", "GF and last stop");
}

QString rskelplsvdive000() {
    return QCoreApplication::translate("KelpTexts", "none");
}

QString rskelplsvdive010() {
    return QCoreApplication::translate("KelpTexts", "Stopwatch");
}

QString rskelplsvdive020() {
    return QCoreApplication::translate("KelpTexts", "Marker");
}

QString rskelplsvdive030() {
    return QCoreApplication::translate("KelpTexts", "Clock");
}

QString rskelplsvdive040() {
    return QCoreApplication::translate("KelpTexts", "Leading tissue");
}

QString rskelplsvdive050() {
    return QCoreApplication::translate("KelpTexts", "Average depth");
}

QString rskelplsvdive060() {
    return QCoreApplication::translate("KelpTexts", "Graphs");
}

QString rskelplsvdive070() {
    return QCoreApplication::translate("KelpTexts", "EAD/END");
}

QString rskelplsvdive090() {
    return QCoreApplication::translate("KelpTexts", "Cave cons. pred.");
}

QString rskelplsvdive100() {
    return QCoreApplication::translate("KelpTexts", "ppO2");
}

QString rskelplsvdive110() {
    return QCoreApplication::translate("KelpTexts", "GF values");
}

QString rskelpgasair() {
    return QCoreApplication::translate("KelpTexts", "Air");
}

QString rskelpgasoxygen() {
    return QCoreApplication::translate("KelpTexts", "Oxygen");
}

QString rskelpgasean() {
    return QCoreApplication::translate("KelpTexts", "EAN");
}

QString rskelpgastx() {
    return QCoreApplication::translate("KelpTexts", "TX");
}
