#include "shell/texts.h"

#include <QCoreApplication>

QString rsfolderdrivemissing() {
    return QCoreApplication::translate("KelpTexts", "Drive %1: does not exist.");
}

QString rsfoldercannotcreate() {
    return QCoreApplication::translate("KelpTexts",
                                       "Path %1 does not exist and cannot be created.");
}

QString rsmaintitle() {
    return QCoreApplication::translate("KelpTexts", "KELP Config");
}

QString rsmaincaption() {
    return QCoreApplication::translate("KelpTexts", "KELP Config - %1 - %2");
}

QString rsmaindevicepage() {
    return QCoreApplication::translate("KelpTexts", "KELP 2N");
}

QString rsmainsettings() {
    return QCoreApplication::translate("KelpTexts", "Settings");
}

QString rsmaincustomfunctions() {
    return QCoreApplication::translate("KelpTexts", "Custom functions");
}

QString rsstatusbank0() {
    return QCoreApplication::translate("KelpTexts", "Bank0: %1byte  ");
}

QString rsstatusbank1() {
    return QCoreApplication::translate("KelpTexts", "Bank1: %1byte  ");
}

QString rsstatusprofile() {
    return QCoreApplication::translate("KelpTexts", "Status and Profile: %1byte  ");
}

QString rsstatuscfversion() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions v%1  ");
}

QString rshintopen() {
    return QCoreApplication::translate("KelpTexts", "Open Configuration file");
}

QString rshintsave() {
    return QCoreApplication::translate("KelpTexts", "Save Configuration file");
}

QString rshintundo() {
    return QCoreApplication::translate("KelpTexts", "Undo all");
}

QString rshintdownload() {
    return QCoreApplication::translate("KelpTexts", "Get Data from KELP2N/C");
}

QString rshintupload() {
    return QCoreApplication::translate("KelpTexts", "Send Data to KELP2N/C");
}

QString rshintclock() {
    return QCoreApplication::translate("KelpTexts", "Synchronize KELP Clock");
}

QString rsmnufile() {
    return QCoreApplication::translate("KelpTexts", "&File");
}

QString rsmnufileopen() {
    return QCoreApplication::translate("KelpTexts", "&Open...");
}

QString rsmnufilesave() {
    return QCoreApplication::translate("KelpTexts", "&Save");
}

QString rsmnufilesaveas() {
    return QCoreApplication::translate("KelpTexts", "Save &as...");
}

QString rsmnufileloaddefault() {
    return QCoreApplication::translate("KelpTexts", "&Load default values");
}

QString rsmnufilesetdefault() {
    return QCoreApplication::translate("KelpTexts", "Set as &default...");
}

QString rsmnufileexport() {
    return QCoreApplication::translate("KelpTexts", "E&xport Binaries...");
}

QString rsmnufileimport() {
    return QCoreApplication::translate("KelpTexts", "&Import Binaries...");
}

QString rsmnubinset() {
    return QCoreApplication::translate("KelpTexts", "Set...");
}

QString rsmnuexportbank0() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank 0...");
}

QString rsmnuexportbank1() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank 1...");
}

QString rsmnuexportbank2() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank 2...");
}

QString rsmnuimportbank0() {
    return QCoreApplication::translate("KelpTexts", "EEProm Bank 0...");
}

QString rsmnuimportbank1() {
    return QCoreApplication::translate("KelpTexts", "EEProm Bank 1...");
}

QString rsmnuimportbank2() {
    return QCoreApplication::translate("KelpTexts", "EEProm Bank 2...");
}

QString rsmnubinprofile() {
    return QCoreApplication::translate("KelpTexts", "Status and Profile...");
}

QString rsmnufileexit() {
    return QCoreApplication::translate("KelpTexts", "&Exit");
}

QString rsmnudevice() {
    return QCoreApplication::translate("KelpTexts", "KELP &2N/C");
}

QString rsmnudeviceread() {
    return QCoreApplication::translate("KelpTexts", "&Read from KELP...");
}

QString rsmnudevicewrite() {
    return QCoreApplication::translate("KelpTexts", "&Write to KELP...");
}

QString rsmnudeviceclock() {
    return QCoreApplication::translate("KelpTexts", "&Sync Clock...");
}

QString rsmnudeviceextract() {
    return QCoreApplication::translate("KelpTexts", "&Extract dives...");
}

QString rsmnudevicedeco() {
    return QCoreApplication::translate("KelpTexts", "Reset &deco data...");
}

QString rsmnuedit() {
    return QCoreApplication::translate("KelpTexts", "&Edit");
}

QString rsmnueditclear() {
    return QCoreApplication::translate("KelpTexts", "&Clear");
}

QString rsmnueditundo() {
    return QCoreApplication::translate("KelpTexts", "&Undo");
}

QString rsmnueditlist() {
    return QCoreApplication::translate("KelpTexts", "&List...");
}

QString rsmnueditlisttechnical() {
    return QCoreApplication::translate("KelpTexts", "List &Technical...");
}

QString rsmnueditdumpsettings() {
    return QCoreApplication::translate("KelpTexts", "Dump &Settings...");
}

QString rsmnueditdumpprofile() {
    return QCoreApplication::translate("KelpTexts", "Dump &Profile...");
}

QString rsmnueditdifference() {
    return QCoreApplication::translate("KelpTexts", "&Difference...");
}

QString rsmnueditcompare() {
    return QCoreApplication::translate("KelpTexts", "Compare...");
}

QString rsmnueditdumpdifference() {
    return QCoreApplication::translate("KelpTexts", "Dump Difference...");
}

QString rsmnueditdumpcompare() {
    return QCoreApplication::translate("KelpTexts", "Dump Compare...");
}

QString rsmnuoptions() {
    return QCoreApplication::translate("KelpTexts", "&Options");
}

QString rsmnuoptoptions() {
    return QCoreApplication::translate("KelpTexts", "&Options...");
}

QString rsmnuoptcustomize() {
    return QCoreApplication::translate("KelpTexts", "&Customize CF Tabs...");
}

QString rsmnuoptupdate() {
    return QCoreApplication::translate("KelpTexts", "Search for &Update...");
}

QString rsmnuhelp() {
    return QCoreApplication::translate("KelpTexts", "&Help");
}

QString rsmnuhelpabout() {
    return QCoreApplication::translate("KelpTexts", "&About...");
}

QString rsupdatestartfailed() {
    return QCoreApplication::translate("KelpTexts",
                                       "A downloaded update is waiting, but the update program %1 "
                                       "could not be started. %2 starts without the update.");
}

QString rsmainsetfilefailed() {
    return QCoreApplication::translate("KelpTexts",
                                       "The configuration file given at start could not be loaded; "
                                       "the window shows cleared settings.\n%1");
}

QString rsoptcaption() {
    return QCoreApplication::translate("KelpTexts", "Options");
}

QString rsoptglobal() {
    return QCoreApplication::translate("KelpTexts", "Global");
}

QString rsoptpaths() {
    return QCoreApplication::translate("KelpTexts", "Paths");
}

QString rsoptupdate() {
    return QCoreApplication::translate("KelpTexts", "Update");
}

QString rsoptcflanguage() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions language:");
}

QString rsoptbinaries() {
    return QCoreApplication::translate("KelpTexts", "Binaries:");
}

QString rsoptsettings() {
    return QCoreApplication::translate("KelpTexts", "Settings:");
}

QString rsoptprofiles() {
    return QCoreApplication::translate("KelpTexts", "Profiles:");
}

QString rsoptbrowse() {
    return QCoreApplication::translate("KelpTexts", "...");
}

QString rsoptselectpath() {
    return QCoreApplication::translate("KelpTexts", "Select path");
}

QString rsoptproxy() {
    return QCoreApplication::translate("KelpTexts", "Proxy: ");
}

QString rsoptuseproxy() {
    return QCoreApplication::translate("KelpTexts", "Use Proxy");
}

QString rsoptproxyhost() {
    return QCoreApplication::translate("KelpTexts", "Proxyhost:");
}

QString rsoptproxyport() {
    return QCoreApplication::translate("KelpTexts", "Proxyport:");
}

QString rsoptcfupdate() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions: Do update if ...");
}

QString rsoptcfdiffnum() {
    return QCoreApplication::translate("KelpTexts",
                                       "number of CF in firmware different from definition file.");
}

QString rsoptcfdifffw() {
    return QCoreApplication::translate(
        "KelpTexts", "firmware version different from loaded CF definition file.");
}

QString rsoptok() {
    return QCoreApplication::translate("KelpTexts", "&OK");
}

QString rsoptcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel");
}

QString rsoptsavefailed() {
    return QCoreApplication::translate("KelpTexts",
                                       "The options could not be saved: %1 cannot be written. "
                                       "Options saved before this one were kept.");
}
