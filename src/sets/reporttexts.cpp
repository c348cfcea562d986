/*
 * Supplies the fixed texts of the settings reports and of the report dialog. Each function returns
 * its English source text through QCoreApplication::translate in the KelpTexts context, so a
 * loaded translation replaces it at call time. Because every call translates anew, the texts
 * follow a language change made after startup. The rslst functions give the labels, headings and
 * value words of the lists, and the rsdlg functions give the list mode names and file dialog
 * titles.
 */
#include "sets/reporttexts.h"

#include <QCoreApplication>

// The third argument is the disambiguation, always the function's own name here, so each
// function's text is a separate translation entry even where two English texts are alike.
QString rslstlisttitle() {
    return QCoreApplication::translate("KelpTexts", "Parameter list", "rslstlisttitle");
}

QString rslstlisttitletechnical() {
    return QCoreApplication::translate("KelpTexts", "Technical parameter list",
                                       "rslstlisttitletechnical");
}

// A translation of this text goes through ListLabelWidth, which trims it and falls back to 40
// unless it is an integer of at least 1; the untranslated width is 35.
QString rslstminimumlength() {
    //: Width of the label column of the parameter list, in characters: at least as long as
    //: the longest label of the list in this language.
    return QCoreApplication::translate("KelpTexts", "35", "rslstminimumlength");
}

// The value words come in pairs (on/off, yes/no, active/inactive), and each word is its own entry,
// so a translator may word one pair differently from another.
QString rslston() {
    return QCoreApplication::translate("KelpTexts", "on", "rslston");
}

QString rslstoff() {
    return QCoreApplication::translate("KelpTexts", "off", "rslstoff");
}

QString rslstyes() {
    return QCoreApplication::translate("KelpTexts", "yes", "rslstyes");
}

QString rslstno() {
    return QCoreApplication::translate("KelpTexts", "no", "rslstno");
}

QString rslstactive() {
    return QCoreApplication::translate("KelpTexts", "active", "rslstactive");
}

QString rslstinactive() {
    return QCoreApplication::translate("KelpTexts", "inactive", "rslstinactive");
}

// Column headings of the Technical List, which shows each value with its raw bytes in decimal, hex
// and binary.
QString rslstvalue() {
    return QCoreApplication::translate("KelpTexts", "Value", "rslstvalue");
}

QString rslstnumeric() {
    return QCoreApplication::translate("KelpTexts", "Numeric", "rslstnumeric");
}

QString rslsthex() {
    return QCoreApplication::translate("KelpTexts", "Hex", "rslsthex");
}

// The source text is the lookup key of the translation, so correcting the spelling "Binarie" would
// leave existing translations of it unused.
QString rslstbinarie() {
    return QCoreApplication::translate("KelpTexts", "Binarie", "rslstbinarie");
}

// The capitalized Default and Actual have their own entries, apart from the lowercase rslstdefault
// and rslstactual below.
QString rslstcfdefault() {
    return QCoreApplication::translate("KelpTexts", "Default", "rslstcfdefault");
}

QString rslstcfactual() {
    return QCoreApplication::translate("KelpTexts", "Actual", "rslstcfactual");
}

// CFLabel puts this prefix before every custom function number, so a translated prefix also
// changes texts such as CF07 and the range line of CFBeyondBanksLine.
QString rslstcustomfunctionprefix() {
    return QCoreApplication::translate("KelpTexts", "CF", "rslstcustomfunctionprefix");
}

QString rslstdone() {
    return QCoreApplication::translate("KelpTexts", "Done", "rslstdone");
}

QString rslstserial() {
    return QCoreApplication::translate("KelpTexts", "Serial", "rslstserial");
}

QString rslsttotaldives() {
    return QCoreApplication::translate("KelpTexts", "Total Dives", "rslsttotaldives");
}

// FormatNumbered replaces every %d with the gas number; a translation without %d gives the same
// label for every gas.
QString rslstgas() {
    return QCoreApplication::translate("KelpTexts", "Gas %d", "rslstgas");
}

QString rslstactual() {
    return QCoreApplication::translate("KelpTexts", "actual", "rslstactual");
}

QString rslstdefault() {
    return QCoreApplication::translate("KelpTexts", "default", "rslstdefault");
}

QString rslstchangedepth() {
    return QCoreApplication::translate("KelpTexts", "change depth", "rslstchangedepth");
}

QString rslstactivegas() {
    return QCoreApplication::translate("KelpTexts", "Active gas", "rslstactivegas");
}

QString rslstfirstgas() {
    return QCoreApplication::translate("KelpTexts", "First gas", "rslstfirstgas");
}

QString rslstsalinity() {
    return QCoreApplication::translate("KelpTexts", "Salinity", "rslstsalinity");
}

QString rslstuseo2sensincc() {
    return QCoreApplication::translate("KelpTexts", "Use O2 Sensor Module in CC Mode",
                                       "rslstuseo2sensincc");
}

QString rslstdecotype() {
    return QCoreApplication::translate("KelpTexts", "Deco Type", "rslstdecotype");
}

// The three setpoint labels carry their number in the text; unlike rslstgas they take no %d.
QString rslstsetpoint1() {
    return QCoreApplication::translate("KelpTexts", "Setpoint 1", "rslstsetpoint1");
}

QString rslstsetpoint2() {
    return QCoreApplication::translate("KelpTexts", "Setpoint 2", "rslstsetpoint2");
}

QString rslstsetpoint3() {
    return QCoreApplication::translate("KelpTexts", "Setpoint 3", "rslstsetpoint3");
}

QString rslstdebugmode() {
    return QCoreApplication::translate("KelpTexts", "DebugMode", "rslstdebugmode");
}

// As with "Binarie", the spelling "Batterie" is part of the lookup key in each of the battery
// labels.
QString rslstcurrentbattvolt() {
    return QCoreApplication::translate("KelpTexts", "Current Batterie Voltage [mV]",
                                       "rslstcurrentbattvolt");
}

QString rslstlowbattvoltmv() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage [mV]",
                                       "rslstlowbattvoltmv");
}

// The two lowest voltage labels differ only in the unit in brackets; a translation keeps the rows
// apart only if it keeps each unit.
QString rslstlowbattvoltv() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage [V]",
                                       "rslstlowbattvoltv");
}

QString rslstlowbattvoltdate() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage Date",
                                       "rslstlowbattvoltdate");
}

QString rslstlowbattvolttemp() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage Temperature",
                                       "rslstlowbattvolttemp");
}

QString rslstlastcompcharge() {
    return QCoreApplication::translate("KelpTexts", "Last complete charge", "rslstlastcompcharge");
}

QString rslsttotchargecycles() {
    return QCoreApplication::translate("KelpTexts", "Total charge cycles", "rslsttotchargecycles");
}

QString rslsttotcomplchargecycles() {
    return QCoreApplication::translate("KelpTexts", "Total complete charge cycles",
                                       "rslsttotcomplchargecycles");
}

QString rslsttempextrmin() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Minimum",
                                       "rslsttempextrmin");
}

QString rslsttempextrmindate() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Minimum Date",
                                       "rslsttempextrmindate");
}

QString rslsttempextrmax() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Maximum",
                                       "rslsttempextrmax");
}

QString rslsttempextrmaxdate() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Maximum Date",
                                       "rslsttempextrmaxdate");
}

QString rslstcustomtextactive() {
    return QCoreApplication::translate("KelpTexts", "CustomText active", "rslstcustomtextactive");
}

QString rslstcustomtext() {
    return QCoreApplication::translate("KelpTexts", "CustomText", "rslstcustomtext");
}

QString rslstdimoledindivemode() {
    return QCoreApplication::translate("KelpTexts", "Dim OLED in divemode",
                                       "rslstdimoledindivemode");
}

QString rslststandarddateformat() {
    return QCoreApplication::translate("KelpTexts", "Standard dateformat",
                                       "rslststandarddateformat");
}

QString rslstnumberofcfinfirmware() {
    return QCoreApplication::translate("KelpTexts", "Number of CF in firmware",
                                       "rslstnumberofcfinfirmware");
}

QString rslstfirmwareversionbank1() {
    return QCoreApplication::translate("KelpTexts", "Firmwareversion Bank 1",
                                       "rslstfirmwareversionbank1");
}

QString rslstlastselviewsurfacemode() {
    return QCoreApplication::translate("KelpTexts", "Last selected view in surfacemode",
                                       "rslstlastselviewsurfacemode");
}

QString rslstlastselviewdivemode() {
    return QCoreApplication::translate("KelpTexts", "Last selected view in divemode",
                                       "rslstlastselviewdivemode");
}

QString rslstcustomfunctions() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions", "rslstcustomfunctions");
}

// Uses %d like rslstgas: FormatNumbered puts the diluent number in its place.
QString rslstdiluent() {
    return QCoreApplication::translate("KelpTexts", "Diluent %d", "rslstdiluent");
}

QString rslstfirstdiluent() {
    return QCoreApplication::translate("KelpTexts", "First diluent", "rslstfirstdiluent");
}

// Headings of the image's memory areas; MissingMarker names a map by the map's own Name(), not by
// these texts, so translating them does not change the marker.
QString rslsteeprombank0() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank0", "rslsteeprombank0");
}

QString rslsteeprombank1() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank1", "rslsteeprombank1");
}

QString rslsteeprombank2() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank2", "rslsteeprombank2");
}

QString rslststatusandprofile() {
    return QCoreApplication::translate("KelpTexts", "Status and Profile", "rslststatusandprofile");
}

QString rslstbyte() {
    return QCoreApplication::translate("KelpTexts", "Byte", "rslstbyte");
}

QString rslsthexpraefix() {
    return QCoreApplication::translate("KelpTexts", "0x", "rslsthexpraefix");
}

// The eight list mode names from here to rsdlglistdumpdiffsettings each have their own entry, so
// Diff, Compare and their Dump forms are translated separately.
QString rsdlglistsettings() {
    return QCoreApplication::translate("KelpTexts", "List", "rsdlglistsettings");
}

QString rsdlglisttechnical() {
    return QCoreApplication::translate("KelpTexts", "Technical List", "rsdlglisttechnical");
}

QString rsdlglistdumpsettings() {
    return QCoreApplication::translate("KelpTexts", "Dump Settings", "rsdlglistdumpsettings");
}

QString rsdlglistdumpprofile() {
    return QCoreApplication::translate("KelpTexts", "Dump Profile", "rsdlglistdumpprofile");
}

QString rsdlglistdiffsettings() {
    return QCoreApplication::translate("KelpTexts", "Diff settings", "rsdlglistdiffsettings");
}

QString rsdlglistcomparesettings() {
    return QCoreApplication::translate("KelpTexts", "Compare settings", "rsdlglistcomparesettings");
}

QString rsdlglistdumpcomparesettings() {
    return QCoreApplication::translate("KelpTexts", "Dump compare settings",
                                       "rsdlglistdumpcomparesettings");
}

QString rsdlglistdumpdiffsettings() {
    return QCoreApplication::translate("KelpTexts", "Dump diff settings",
                                       "rsdlglistdumpdiffsettings");
}

// The four file dialog titles differ only in the purpose at the end; each has its own entry, so a
// translation can word each purpose on its own.
QString rsdlgopensettingfilediff() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for difference check",
                                       "rsdlgopensettingfilediff");
}

QString rsdlgopensettingfilecomp() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for compare",
                                       "rsdlgopensettingfilecomp");
}

QString rsdlgopensettingfiledumpcomp() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for dump compare",
                                       "rsdlgopensettingfiledumpcomp");
}

// Context and source text are string literals, as in every function here, which lets Qt's lupdate
// extract them into the KelpTexts translations; a text built at run time would not be extracted.
QString rsdlgopensettingfiledumpdiff() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for dump diff",
                                       "rsdlgopensettingfiledumpdiff");
}
