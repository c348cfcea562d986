#include "devicelink/texts.h"

#include <QCoreApplication>

QString rsdevcomport() {
    return QCoreApplication::translate("KelpTexts", "COM Port:", "rsdevcomport");
}

QString rsdevnoport() {
    return QCoreApplication::translate(
        "KelpTexts", "No serial port found. Connect the download cable and open this window again.",
        "rsdevnoport");
}

QString rsdevcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rsdevcancel");
}

QString rsdlgreadcaption() {
    return QCoreApplication::translate("KelpTexts", "KELP read configuration and profile",
                                       "rsdlgreadcaption");
}

QString rsdlgreadwithprofile() {
    return QCoreApplication::translate("KelpTexts", "with Status and Profile",
                                       "rsdlgreadwithprofile");
}

QString rsdlgreadstart() {
    return QCoreApplication::translate("KelpTexts", "&Read", "rsdlgreadstart");
}

QString rsdlgwritecaption() {
    return QCoreApplication::translate("KelpTexts", "Write Data to KELP", "rsdlgwritecaption");
}

QString rsdlgwritebank0() {
    return QCoreApplication::translate("KelpTexts", "Bank 0:", "rsdlgwritebank0");
}

QString rsdlgwritebank1() {
    return QCoreApplication::translate("KelpTexts", "Bank 1:", "rsdlgwritebank1");
}

QString rsdlgwritebank2() {
    return QCoreApplication::translate("KelpTexts", "Bank 2:", "rsdlgwritebank2");
}

QString rsdlgwriteoverwrite() {
    return QCoreApplication::translate("KelpTexts", "Overwrite all", "rsdlgwriteoverwrite");
}

QString rsdlgwritestart() {
    return QCoreApplication::translate("KelpTexts", "&Start Upload", "rsdlgwritestart");
}

QString rsdlgclockcaption() {
    return QCoreApplication::translate("KelpTexts", "Synchronize Clock", "rsdlgclockcaption");
}

QString rsdlgclockdate() {
    return QCoreApplication::translate("KelpTexts", "Date:", "rsdlgclockdate");
}

QString rsdlgclocktime() {
    return QCoreApplication::translate("KelpTexts", "Time:", "rsdlgclocktime");
}

QString rsdlgclockautodate() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Date", "rsdlgclockautodate");
}

QString rsdlgclockautotime() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Time", "rsdlgclockautotime");
}

QString rsdlgclockset() {
    return QCoreApplication::translate("KelpTexts", "&Set", "rsdlgclockset");
}

QString rsdlgclockclose() {
    return QCoreApplication::translate("KelpTexts", "&Close", "rsdlgclockclose");
}

QString rsdlgdecocaption() {
    return QCoreApplication::translate("KelpTexts", "Reset decompression data", "rsdlgdecocaption");
}

QString rsdlgdecowarning1() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Diving after a reset of the remaining saturation may lead you into potentially hazardous "
        "situations which could result in death or serious injury.",
        "rsdlgdecowarning1");
}

QString rsdlgdecowarning2() {
    return QCoreApplication::translate(
        "KelpTexts", "After a reset of the remaining saturation do not dive for at least 48 hours.",
        "rsdlgdecowarning2");
}

QString rsdlgdecoreset() {
    return QCoreApplication::translate("KelpTexts", "&Reset deco data", "rsdlgdecoreset");
}

QString rsdlgdecodone() {
    return QCoreApplication::translate("KelpTexts", "Decompression data deleted!", "rsdlgdecodone");
}

QString rsdlgclockinvaliddate() {
    return QCoreApplication::translate(
        "KelpTexts", "%1.%2.%3 is not a date. The clock of the dive computer was not set.",
        "rsdlgclockinvaliddate");
}

QString rsdlgclockinvalidyear() {
    return QCoreApplication::translate("KelpTexts",
                                       "The dive computer keeps the years 2000 to 2255 only. "
                                       "Its clock was not set.",
                                       "rsdlgclockinvalidyear");
}
