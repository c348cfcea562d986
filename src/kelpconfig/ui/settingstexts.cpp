/*
 * Returns the user-visible texts of the settings pages, each translated at call time by
 * QCoreApplication::translate in the context "KelpTexts". Because the lookup runs on each call, a
 * translator installed or replaced later takes effect the next time a page asks for a text. Each
 * call passes the function's own name as disambiguation, so a catalogue entry is keyed by context,
 * source text and that name together. Texts carrying %1 are filled in by the caller, and a
 * translation has to keep that marker.
 */
#include "kelpconfig/ui/settingstexts.h"

#include <QCoreApplication>

// Functions rather than constants: a static QString built before the translator is installed would
// stay untranslated.
QString rssettabinfo() {
    return QCoreApplication::translate("KelpTexts", "Info", "rssettabinfo");
}

QString rssettabview() {
    return QCoreApplication::translate("KelpTexts", "View", "rssettabview");
}

QString rssettabgassetup() {
    return QCoreApplication::translate("KelpTexts", "Gas Setup", "rssettabgassetup");
}

QString rssettabdiluent() {
    return QCoreApplication::translate("KelpTexts", "Diluent", "rssettabdiluent");
}

QString rssettabdeco() {
    return QCoreApplication::translate("KelpTexts", "Deco Model", "rssettabdeco");
}

QString rssettabccr() {
    return QCoreApplication::translate("KelpTexts", "CCR", "rssettabccr");
}

QString rssettabbattery() {
    return QCoreApplication::translate("KelpTexts", "Battery", "rssettabbattery");
}

QString rssettabtemperature() {
    return QCoreApplication::translate("KelpTexts", "Temperature", "rssettabtemperature");
}

QString rssetinfoserial() {
    return QCoreApplication::translate("KelpTexts", "Serialnumber:", "rssetinfoserial");
}

// Same source text as rssetfilefirmware; only the disambiguation keeps the device line and the
// file line separately translatable.
QString rssetinfofirmware() {
    return QCoreApplication::translate("KelpTexts", "Firmware version:", "rssetinfofirmware");
}

QString rssetinfototaldives() {
    return QCoreApplication::translate("KelpTexts", "Total dives:", "rssetinfototaldives");
}

// The source text has to match the catalogue exactly, punctuation included; changing it here
// orphans existing translations.
QString rssetinfocfcount() {
    return QCoreApplication::translate(
        "KelpTexts", "Number of custom functions used in firmware:", "rssetinfocfcount");
}

QString rssetfilebox() {
    return QCoreApplication::translate(
        "KelpTexts", "File informations only if this settings are already saved", "rssetfilebox");
}

QString rssetfilename() {
    return QCoreApplication::translate("KelpTexts", "Filename:", "rssetfilename");
}

QString rssetfilecomment() {
    return QCoreApplication::translate("KelpTexts", "Comment:", "rssetfilecomment");
}

QString rssetfilecreated() {
    return QCoreApplication::translate("KelpTexts", "Created:", "rssetfilecreated");
}

QString rssetfileupdated() {
    return QCoreApplication::translate("KelpTexts", "Updated:", "rssetfileupdated");
}

QString rssetfileversion() {
    return QCoreApplication::translate("KelpTexts", "File Version:", "rssetfileversion");
}

// Shares its source text with rssetinfofirmware and is told apart from it only by the
// disambiguation.
QString rssetfilefirmware() {
    return QCoreApplication::translate("KelpTexts", "Firmware version:", "rssetfilefirmware");
}

QString rssetviewcustomtext() {
    return QCoreApplication::translate("KelpTexts", "Custom text:", "rssetviewcustomtext");
}

QString rssetviewshowcustomtext() {
    return QCoreApplication::translate("KelpTexts", "Show custom text:", "rssetviewshowcustomtext");
}

QString rssetviewdateformat() {
    return QCoreApplication::translate("KelpTexts", "Date format:", "rssetviewdateformat");
}

// Changing the lower case of the opening word also changes the lookup key.
QString rssetviewdimoled() {
    return QCoreApplication::translate("KelpTexts", "dim OLED in divemode:", "rssetviewdimoled");
}

QString rssetviewsalinity() {
    return QCoreApplication::translate("KelpTexts", "Salinity:", "rssetviewsalinity");
}

QString rssetviewdebugmode() {
    return QCoreApplication::translate("KelpTexts", "Debug mode:", "rssetviewdebugmode");
}

// The abbreviation is part of the key; its translation can be written out in full.
QString rssetviewlsvsurface() {
    return QCoreApplication::translate("KelpTexts",
                                       "Last sel. view in surface mode:", "rssetviewlsvsurface");
}

QString rssetviewlsvdive() {
    return QCoreApplication::translate("KelpTexts",
                                       "Last sel. view in dive mode:", "rssetviewlsvdive");
}

QString rssetgasfirst() {
    return QCoreApplication::translate("KelpTexts", "First gas", "rssetgasfirst");
}

QString rssetdiluentfirst() {
    return QCoreApplication::translate("KelpTexts", "First diluent", "rssetdiluentfirst");
}

QString rssetactual() {
    return QCoreApplication::translate("KelpTexts", "Actual", "rssetactual");
}

QString rssetdefault() {
    return QCoreApplication::translate("KelpTexts", "Default", "rssetdefault");
}

QString rssetO2() {
    return QCoreApplication::translate("KelpTexts", "O2", "rssetO2");
}

QString rssetHe() {
    return QCoreApplication::translate("KelpTexts", "He", "rssetHe");
}

// Even the gas mix separator goes through translation, so a locale can replace it.
QString rssetslash() {
    return QCoreApplication::translate("KelpTexts", "/", "rssetslash");
}

QString rssetchangedepth() {
    return QCoreApplication::translate("KelpTexts", "Change depth", "rssetchangedepth");
}

QString rssetactiv() {
    return QCoreApplication::translate("KelpTexts", "Activ", "rssetactiv");
}

QString rssetmod() {
    return QCoreApplication::translate("KelpTexts", "MOD", "rssetmod");
}

QString rssetend() {
    return QCoreApplication::translate("KelpTexts", "END", "rssetend");
}

QString rssetead() {
    return QCoreApplication::translate("KelpTexts", "EAD", "rssetead");
}

// Translations must keep %1, or the caller's argument has nowhere to go.
QString rssetgasrow() {
    return QCoreApplication::translate("KelpTexts", "Gas %1:", "rssetgasrow");
}

// Like rssetgasrow, the caller fills %1 and translations must keep it.
QString rssetdiluentrow() {
    return QCoreApplication::translate("KelpTexts", "Diluent %1:", "rssetdiluentrow");
}

QString rssetppo2() {
    return QCoreApplication::translate("KelpTexts", "ppO2:", "rssetppo2");
}

// Units are translatable too, so a locale can change their spelling.
QString rssetunitmetre() {
    return QCoreApplication::translate("KelpTexts", "m", "rssetunitmetre");
}

QString rssetunitbar() {
    return QCoreApplication::translate("KelpTexts", "bar", "rssetunitbar");
}

QString rssetunitvolt() {
    return QCoreApplication::translate("KelpTexts", "V", "rssetunitvolt");
}

// The degree sign is passed as UTF-8 source text, and the catalogue entry must carry the same
// character.
QString rssetunitcelsius() {
    return QCoreApplication::translate("KelpTexts", "°C", "rssetunitcelsius");
}

// The trailing space is part of the source text, so the catalogue entry must carry it as well.
QString rssetdecomode() {
    return QCoreApplication::translate("KelpTexts", "Deco mode: ", "rssetdecomode");
}

QString rssetuseo2sensor() {
    return QCoreApplication::translate("KelpTexts", "Use O2 sensor module in CC modes",
                                       "rssetuseo2sensor");
}

// The caller fills %1 in the translated text.
QString rssetsetpoint() {
    return QCoreApplication::translate("KelpTexts", "Setpoint %1:", "rssetsetpoint");
}

// Ends in a space, like rssetdecomode; the key includes it.
QString rssetlowestbattery() {
    return QCoreApplication::translate("KelpTexts", "Lowest battery voltage seen ",
                                       "rssetlowestbattery");
}

// A single word translated on its own, with only its disambiguation as context.
QString rssetlbvon() {
    return QCoreApplication::translate("KelpTexts", "on", "rssetlbvon");
}

// Also a bare fragment, told apart from other short words only by its disambiguation.
QString rssetlbvat() {
    return QCoreApplication::translate("KelpTexts", "at", "rssetlbvat");
}

QString rssetlastcharge() {
    return QCoreApplication::translate("KelpTexts", "Last complete charge:", "rssetlastcharge");
}

QString rssettotalcycles() {
    return QCoreApplication::translate("KelpTexts", "Total charge cycles:", "rssettotalcycles");
}

QString rssettotalcompletecycles() {
    return QCoreApplication::translate("KelpTexts",
                                       "Total complete charge cycles:", "rssettotalcompletecycles");
}

// One text serves both the Battery and Temperature lock boxes.
QString rssetallowedit() {
    return QCoreApplication::translate("KelpTexts", "Allow Edit", "rssetallowedit");
}

// This text ends in a space while rssettempmax does not, so the two keys differ in more than the
// last word.
QString rssettempmin() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema minimum ", "rssettempmin");
}

QString rssettempmax() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema maximum", "rssettempmax");
}

// A fragment placed by the page between the value field and the date field.
QString rssettempseenat() {
    return QCoreApplication::translate("KelpTexts", "seen at", "rssettempseenat");
}
