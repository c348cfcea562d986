#include "devicelink/texts.h"

#include <QCoreApplication>

QString rsdevcomport() {
    return QCoreApplication::translate("KelpTexts", "COM Port:");
}

QString rsdevnoport() {
    return QCoreApplication::translate(
        "KelpTexts",
        "No serial port found. Connect the download cable and open this window again.");
}

QString rsdevcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel");
}

QString rsdlgreadcaption() {
    return QCoreApplication::translate("KelpTexts", "KELP read configuration and profile");
}

QString rsdlgreadwithprofile() {
    return QCoreApplication::translate("KelpTexts", "with Status and Profile");
}

QString rsdlgreadstart() {
    return QCoreApplication::translate("KelpTexts", "&Read");
}

QString rsdlgwritecaption() {
    return QCoreApplication::translate("KelpTexts", "Write Data to KELP");
}

QString rsdlgwritebank0() {
    return QCoreApplication::translate("KelpTexts", "Bank 0:");
}

QString rsdlgwritebank1() {
    return QCoreApplication::translate("KelpTexts", "Bank 1:");
}

QString rsdlgwritebank2() {
    return QCoreApplication::translate("KelpTexts", "Bank 2:");
}

QString rsdlgwriteoverwrite() {
    return QCoreApplication::translate("KelpTexts", "Overwrite all");
}

QString rsdlgwritestart() {
    return QCoreApplication::translate("KelpTexts", "&Start Upload");
}

QString rsdlgclockcaption() {
    return QCoreApplication::translate("KelpTexts", "Synchronize Clock");
}

QString rsdlgclockdate() {
    return QCoreApplication::translate("KelpTexts", "Date:");
}

QString rsdlgclocktime() {
    return QCoreApplication::translate("KelpTexts", "Time:");
}

QString rsdlgclockautodate() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Date");
}

QString rsdlgclockautotime() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Time");
}

QString rsdlgclockset() {
    return QCoreApplication::translate("KelpTexts", "&Set");
}

QString rsdlgclockclose() {
    return QCoreApplication::translate("KelpTexts", "&Close");
}

QString rsdlgdecocaption() {
    return QCoreApplication::translate("KelpTexts", "Reset decompression data");
}

QString rsdlgdecowarning1() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Diving after a reset of the remaining saturation may lead you into potentially hazardous "
        "situations which could result in death or serious injury.");
}

QString rsdlgdecowarning2() {
    return QCoreApplication::translate(
        "KelpTexts",
        "After a reset of the remaining saturation do not dive for at least 48 hours.");
}

QString rsdlgdecoreset() {
    return QCoreApplication::translate("KelpTexts", "&Reset deco data");
}

QString rsdlgdecodone() {
    return QCoreApplication::translate("KelpTexts", "Decompression data deleted!");
}

QString rsdlgclockinvaliddate() {
    return QCoreApplication::translate(
        "KelpTexts", "%1.%2.%3 is not a date. The clock of the dive computer was not set.");
}

QString rsdlgclockinvalidyear() {
    return QCoreApplication::translate("KelpTexts",
                                       "The dive computer keeps the years 2000 to 2255 only. "
                                       "Its clock was not set.");
}
