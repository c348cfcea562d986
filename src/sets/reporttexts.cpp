#include "sets/reporttexts.h"

#include <QCoreApplication>

QString rslstlisttitle() {
    return QCoreApplication::translate("KelpTexts", "Parameter list");
}

QString rslstlisttitletechnical() {
    return QCoreApplication::translate("KelpTexts", "Technical parameter list");
}

QString rslstminimumlength() {
    return QCoreApplication::translate("KelpTexts", "35");
}

QString rslston() {
    return QCoreApplication::translate("KelpTexts", "on");
}

QString rslstoff() {
    return QCoreApplication::translate("KelpTexts", "off");
}

QString rslstyes() {
    return QCoreApplication::translate("KelpTexts", "yes");
}

QString rslstno() {
    return QCoreApplication::translate("KelpTexts", "no");
}

QString rslstactive() {
    return QCoreApplication::translate("KelpTexts", "active");
}

QString rslstinactive() {
    return QCoreApplication::translate("KelpTexts", "inactive");
}

QString rslstvalue() {
    return QCoreApplication::translate("KelpTexts", "Value");
}

QString rslstnumeric() {
    return QCoreApplication::translate("KelpTexts", "Numeric");
}

QString rslsthex() {
    return QCoreApplication::translate("KelpTexts", "Hex");
}

QString rslstbinarie() {
    return QCoreApplication::translate("KelpTexts", "Binarie");
}

QString rslstcfdefault() {
    return QCoreApplication::translate("KelpTexts", "Default");
}

QString rslstcfactual() {
    return QCoreApplication::translate("KelpTexts", "Actual");
}

QString rslstcustomfunctionprefix() {
    return QCoreApplication::translate("KelpTexts", "CF");
}

QString rslstdone() {
    return QCoreApplication::translate("KelpTexts", "Done");
}

QString rslstserial() {
    return QCoreApplication::translate("KelpTexts", "Serial");
}

QString rslsttotaldives() {
    return QCoreApplication::translate("KelpTexts", "Total Dives");
}

QString rslstgas() {
    return QCoreApplication::translate("KelpTexts", "Gas %d");
}

QString rslstactual() {
    return QCoreApplication::translate("KelpTexts", "actual");
}

QString rslstdefault() {
    return QCoreApplication::translate("KelpTexts", "default");
}

QString rslstchangedepth() {
    return QCoreApplication::translate("KelpTexts", "change depth");
}

QString rslstactivegas() {
    return QCoreApplication::translate("KelpTexts", "Active gas");
}

QString rslstfirstgas() {
    return QCoreApplication::translate("KelpTexts", "First gas");
}

QString rslstsalinity() {
    return QCoreApplication::translate("KelpTexts", "Salinity");
}

QString rslstuseo2sensincc() {
    return QCoreApplication::translate("KelpTexts", "Use O2 Sensor Module in CC Mode");
}

QString rslstdecotype() {
    return QCoreApplication::translate("KelpTexts", "Deco Type");
}

QString rslstsetpoint1() {
    return QCoreApplication::translate("KelpTexts", "Setpoint 1");
}

QString rslstsetpoint2() {
    return QCoreApplication::translate("KelpTexts", "Setpoint 2");
}

QString rslstsetpoint3() {
    return QCoreApplication::translate("KelpTexts", "Setpoint 3");
}

QString rslstdebugmode() {
    return QCoreApplication::translate("KelpTexts", "DebugMode");
}

QString rslstcurrentbattvolt() {
    return QCoreApplication::translate("KelpTexts", "Current Batterie Voltage [mV]");
}

QString rslstlowbattvoltmv() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage [mV]");
}

QString rslstlowbattvoltv() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage [V]");
}

QString rslstlowbattvoltdate() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage Date");
}

QString rslstlowbattvolttemp() {
    return QCoreApplication::translate("KelpTexts", "Lowest Batterie Voltage Temperature");
}

QString rslstlastcompcharge() {
    return QCoreApplication::translate("KelpTexts", "Last complete charge");
}

QString rslsttotchargecycles() {
    return QCoreApplication::translate("KelpTexts", "Total charge cycles");
}

QString rslsttotcomplchargecycles() {
    return QCoreApplication::translate("KelpTexts", "Total complete charge cycles");
}

QString rslsttempextrmin() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Minimum");
}

QString rslsttempextrmindate() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Minimum Date");
}

QString rslsttempextrmax() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Maximum");
}

QString rslsttempextrmaxdate() {
    return QCoreApplication::translate("KelpTexts", "Temperature extrema Maximum Date");
}

QString rslstcustomtextactive() {
    return QCoreApplication::translate("KelpTexts", "CustomText active");
}

QString rslstcustomtext() {
    return QCoreApplication::translate("KelpTexts", "CustomText");
}

QString rslstdimoledindivemode() {
    return QCoreApplication::translate("KelpTexts", "Dim OLED in divemode");
}

QString rslststandarddateformat() {
    return QCoreApplication::translate("KelpTexts", "Standard dateformat");
}

QString rslstnumberofcfinfirmware() {
    return QCoreApplication::translate("KelpTexts", "Number of CF in firmware");
}

QString rslstfirmwareversionbank1() {
    return QCoreApplication::translate("KelpTexts", "Firmwareversion Bank 1");
}

QString rslstlastselviewsurfacemode() {
    return QCoreApplication::translate("KelpTexts", "Last selected view in surfacemode");
}

QString rslstlastselviewdivemode() {
    return QCoreApplication::translate("KelpTexts", "Last selected view in divemode");
}

QString rslstcustomfunctions() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions");
}

QString rslstdiluent() {
    return QCoreApplication::translate("KelpTexts", "Diluent %d");
}

QString rslstfirstdiluent() {
    return QCoreApplication::translate("KelpTexts", "First diluent");
}

QString rslsteeprombank0() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank0");
}

QString rslsteeprombank1() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank1");
}

QString rslsteeprombank2() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank2");
}

QString rslststatusandprofile() {
    return QCoreApplication::translate("KelpTexts", "Status and Profile");
}

QString rslstbyte() {
    return QCoreApplication::translate("KelpTexts", "Byte");
}

QString rslsthexpraefix() {
    return QCoreApplication::translate("KelpTexts", "0x");
}

QString rsdlglistsettings() {
    return QCoreApplication::translate("KelpTexts", "List");
}

QString rsdlglisttechnical() {
    return QCoreApplication::translate("KelpTexts", "Technical List");
}

QString rsdlglistdumpsettings() {
    return QCoreApplication::translate("KelpTexts", "Dump Settings");
}

QString rsdlglistdumpprofile() {
    return QCoreApplication::translate("KelpTexts", "Dump Profile");
}

QString rsdlglistdiffsettings() {
    return QCoreApplication::translate("KelpTexts", "Diff settings");
}

QString rsdlglistcomparesettings() {
    return QCoreApplication::translate("KelpTexts", "Compare settings");
}

QString rsdlglistdumpcomparesettings() {
    return QCoreApplication::translate("KelpTexts", "Dump compare settings");
}

QString rsdlglistdumpdiffsettings() {
    return QCoreApplication::translate("KelpTexts", "Dump diff settings");
}

QString rsdlgopensettingfilediff() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for difference check");
}

QString rsdlgopensettingfilecomp() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for compare");
}

QString rsdlgopensettingfiledumpcomp() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for dump compare");
}

QString rsdlgopensettingfiledumpdiff() {
    return QCoreApplication::translate("KelpTexts", "Open settings file for dump diff");
}
