#include "kelpconfig/ui/settingstexts.h"

#include <QCoreApplication>

QString rssettabinfo() {
    return QCoreApplication::translate("KelpTexts", "Info");
}

QString rssettabview() {
    return QCoreApplication::translate("KelpTexts", "View");
}

QString rssettabgassetup() {
    return QCoreApplication::translate("KelpTexts", "Gas Setup");
}

QString rssettabdiluent() {
    return QCoreApplication::translate("KelpTexts", "Diluent");
}

QString rssettabdeco() {
    return QCoreApplication::translate("KelpTexts", "Deco Model");
}

QString rssettabccr() {
    return QCoreApplication::translate("KelpTexts", "CCR");
}

QString rssettabbattery() {
    return QCoreApplication::translate("KelpTexts", "Battery");
}

QString rssettabtemperature() {
    return QCoreApplication::translate("KelpTexts", "Temperature");
}

QString rssetinfoserial() {
    return QCoreApplication::translate("KelpTexts", "Serialnumber:");
}

QString rssetinfofirmware() {
    return QCoreApplication::translate("KelpTexts", "Firmware version:");
}

QString rssetinfototaldives() {
    return QCoreApplication::translate("KelpTexts", "Total dives:");
}

QString rssetinfocfcount() {
    return QCoreApplication::translate("KelpTexts", "Number of custom functions used in firmware:");
}

QString rssetfilebox() {
    return QCoreApplication::translate("KelpTexts",
                                       "File informations only if this settings are already saved");
}

QString rssetfilename() {
    return QCoreApplication::translate("KelpTexts", "Filename:");
}

QString rssetfilecomment() {
    return QCoreApplication::translate("KelpTexts", "Comment:");
}

QString rssetfilecreated() {
    return QCoreApplication::translate("KelpTexts", "Created:");
}

QString rssetfileupdated() {
    return QCoreApplication::translate("KelpTexts", "Updated:");
}

QString rssetfileversion() {
    return QCoreApplication::translate("KelpTexts", "File Version:");
}

QString rssetfilefirmware() {
    return QCoreApplication::translate("KelpTexts", "Firmware version:");
}

QString rssetviewcustomtext() {
    return QCoreApplication::translate("KelpTexts", "Custom text:");
}

QString rssetviewshowcustomtext() {
    return QCoreApplication::translate("KelpTexts", "Show custom text:");
}

QString rssetviewdateformat() {
    return QCoreApplication::translate("KelpTexts", "Date format:");
}

QString rssetviewdimoled() {
    return QCoreApplication::translate("KelpTexts", "dim OLED in divemode:");
}

QString rssetviewsalinity() {
    return QCoreApplication::translate("KelpTexts", "Salinity:");
}

QString rssetviewdebugmode() {
    return QCoreApplication::translate("KelpTexts", "Debug mode:");
}

QString rssetviewlsvsurface() {
    return QCoreApplication::translate("KelpTexts", "Last sel. view in surface mode:");
}

QString rssetviewlsvdive() {
    return QCoreApplication::translate("KelpTexts", "Last sel. view in dive mode:");
}

QString rssetgasfirst() {
    return QCoreApplication::translate("KelpTexts", "First gas");
}

QString rssetdiluentfirst() {
    return QCoreApplication::translate("KelpTexts", "First diluent");
}

QString rssetactual() {
    return QCoreApplication::translate("KelpTexts", "Actual");
}

QString rssetdefault() {
    return QCoreApplication::translate("KelpTexts", "Default");
}

QString rssetO2() {
    return QCoreApplication::translate("KelpTexts", "O2");
}

QString rssetHe() {
    return QCoreApplication::translate("KelpTexts", "He");
}

QString rssetslash() {
    return QCoreApplication::translate("KelpTexts", "/");
}

QString rssetchangedepth() {
    return QCoreApplication::translate("KelpTexts", "Change depth");
}

QString rssetactiv() {
    return QCoreApplication::translate("KelpTexts", "Activ");
}

QString rssetmod() {
    return QCoreApplication::translate("KelpTexts", "MOD");
}

QString rssetend() {
    return QCoreApplication::translate("KelpTexts", "END");
}

QString rssetead() {
    return QCoreApplication::translate("KelpTexts", "EAD");
}

QString rssetgasrow() {
    return QCoreApplication::translate("KelpTexts", "Gas %1:");
}

QString rssetdiluentrow() {
    return QCoreApplication::translate("KelpTexts", "Diluent %1:");
}

QString rssetppo2() {
    return QCoreApplication::translate("KelpTexts", "ppO2:");
}

QString rssetunitmetre() {
    return QCoreApplication::translate("KelpTexts", "m");
}

QString rssetunitbar() {
    return QCoreApplication::translate("KelpTexts", "bar");
}

QString rssetunitvolt() {
    return QCoreApplication::translate("KelpTexts", "V");
}

QString rssetunitcelsius() {
    return QCoreApplication::translate("KelpTexts", "°C");
}

QString rssetdecomode() {
    return QCoreApplication::translate("KelpTexts", "Deco mode: ");
}

QString rssetuseo2sensor() {
    return QCoreApplication::translate("KelpTexts", "Use O2 sensor module in CC modes");
}

QString rssetsetpoint() {
    return QCoreApplication::translate("KelpTexts", "Setpoint %1:");
}

QString rssetlowestbattery() {
    return QCoreApplication::translate("KelpTexts", "Lowest battery voltage seen ");
}

QString rssetlbvon() {
    return QCoreApplication::translate("KelpTexts", "on");
}

QString rssetlbvat() {
    return QCoreApplication::translate("KelpTexts", "at");
}

QString rssetlastcharge() {
    return QCoreApplication::translate("KelpTexts", "Last complete charge:");
}

QString rssettotalcycles() {
    return QCoreApplication::translate("KelpTexts", "Total charge cycles:");
}

QString rssettotalcompletecycles() {
    return QCoreApplication::translate("KelpTexts", "Total complete charge cycles:");
}

QString rssetallowedit() {
    return QCoreApplication::translate("KelpTexts", "Allow Edit");
}

QString rssettempmin() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema minimum ");
}

QString rssettempmax() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema maximum");
}

QString rssettempseenat() {
    return QCoreApplication::translate("KelpTexts", "seen at");
}
