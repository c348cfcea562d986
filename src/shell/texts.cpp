/*
 * Each function looks up one user-visible text at the moment it is called, through
 * QCoreApplication::translate with the context KelpTexts and its own name as disambiguation, so
 * every function is its own catalogue entry even where two source texts are equal. When no
 * installed translator has the entry, the English source text comes back unchanged, so texts
 * fetched before a translation is installed stay English. Markers such as %1 and %2 are left in
 * place for callers to fill with QString::arg.
 */
#include "shell/texts.h"

#include <QCoreApplication>

// CheckFolder fills %1 with the first character of the path, so "D:\Kelp\" gives "Drive D: does
// not exist."; the colon belongs to this text, not to the argument.
QString rsfolderdrivemissing() {
    return QCoreApplication::translate("KelpTexts", "Drive %1: does not exist.",
                                       "rsfolderdrivemissing");
}

// %1 receives the whole path passed to CheckFolder, not just the part that is missing.
QString rsfoldercannotcreate() {
    return QCoreApplication::translate("KelpTexts", "Path %1 does not exist and cannot be created.",
                                       "rsfoldercannotcreate");
}

// lupdate picks up the //: line as a note for translators; it has no effect at run time.
QString rsmaintitle() {
    //: The program's name stays as it is in every language.
    return QCoreApplication::translate("KelpTexts", "KELP Config", "rsmaintitle");
}

// QString::arg fills the lowest-numbered remaining marker, so filling this text takes two arg
// calls with the version first; a translation may move %1 and %2 but has to keep both.
QString rsmaincaption() {
    //: The program's name stays as it is in every language.
    return QCoreApplication::translate("KelpTexts", "KELP Config - %1 - %2", "rsmaincaption");
}

QString rsmaindevicepage() {
    return QCoreApplication::translate("KelpTexts", "KELP 2N", "rsmaindevicepage");
}

// This text and rsoptsettings differ only by the colon, yet as separate entries they can be
// translated differently.
QString rsmainsettings() {
    return QCoreApplication::translate("KelpTexts", "Settings", "rsmainsettings");
}

QString rsmaincustomfunctions() {
    return QCoreApplication::translate("KelpTexts", "Custom functions", "rsmaincustomfunctions");
}

// The status panel texts end in two spaces that are part of the source text; a translation has to
// carry them to keep the same spacing.
QString rsstatusbank0() {
    return QCoreApplication::translate("KelpTexts", "Bank0: %1byte  ", "rsstatusbank0");
}

QString rsstatusbank1() {
    return QCoreApplication::translate("KelpTexts", "Bank1: %1byte  ", "rsstatusbank1");
}

QString rsstatusprofile() {
    return QCoreApplication::translate("KelpTexts", "Status and Profile: %1byte  ",
                                       "rsstatusprofile");
}

QString rsstatuscfversion() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions v%1  ", "rsstatuscfversion");
}

QString rshintopen() {
    return QCoreApplication::translate("KelpTexts", "Open Configuration file", "rshintopen");
}

QString rshintsave() {
    return QCoreApplication::translate("KelpTexts", "Save Configuration file", "rshintsave");
}

QString rshintundo() {
    return QCoreApplication::translate("KelpTexts", "Undo all", "rshintundo");
}

QString rshintdownload() {
    return QCoreApplication::translate("KelpTexts", "Get Data from KELP2N/C", "rshintdownload");
}

QString rshintupload() {
    return QCoreApplication::translate("KelpTexts", "Send Data to KELP2N/C", "rshintupload");
}

QString rshintclock() {
    return QCoreApplication::translate("KelpTexts", "Synchronize KELP Clock", "rshintclock");
}

// An & before a letter makes it the menu's keyboard mnemonic in Qt, Alt+F here; a translation
// chooses its own letter, which should not collide with another entry of the same menu.
QString rsmnufile() {
    return QCoreApplication::translate("KelpTexts", "&File", "rsmnufile");
}

QString rsmnufileopen() {
    return QCoreApplication::translate("KelpTexts", "&Open...", "rsmnufileopen");
}

QString rsmnufilesave() {
    return QCoreApplication::translate("KelpTexts", "&Save", "rsmnufilesave");
}

QString rsmnufilesaveas() {
    return QCoreApplication::translate("KelpTexts", "Save &as...", "rsmnufilesaveas");
}

QString rsmnufileloaddefault() {
    return QCoreApplication::translate("KelpTexts", "&Load default values", "rsmnufileloaddefault");
}

QString rsmnufilesetdefault() {
    return QCoreApplication::translate("KelpTexts", "Set as &default...", "rsmnufilesetdefault");
}

QString rsmnufileexport() {
    return QCoreApplication::translate("KelpTexts", "E&xport Binaries...", "rsmnufileexport");
}

QString rsmnufileimport() {
    return QCoreApplication::translate("KelpTexts", "&Import Binaries...", "rsmnufileimport");
}

QString rsmnubinset() {
    return QCoreApplication::translate("KelpTexts", "Set...", "rsmnubinset");
}

QString rsmnuexportbank0() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank 0...", "rsmnuexportbank0");
}

QString rsmnuexportbank1() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank 1...", "rsmnuexportbank1");
}

QString rsmnuexportbank2() {
    return QCoreApplication::translate("KelpTexts", "EEPROM Bank 2...", "rsmnuexportbank2");
}

QString rsmnuimportbank0() {
    return QCoreApplication::translate("KelpTexts", "EEProm Bank 0...", "rsmnuimportbank0");
}

QString rsmnuimportbank1() {
    return QCoreApplication::translate("KelpTexts", "EEProm Bank 1...", "rsmnuimportbank1");
}

QString rsmnuimportbank2() {
    return QCoreApplication::translate("KelpTexts", "EEProm Bank 2...", "rsmnuimportbank2");
}

QString rsmnubinprofile() {
    return QCoreApplication::translate("KelpTexts", "Status and Profile...", "rsmnubinprofile");
}

QString rsmnufileexit() {
    return QCoreApplication::translate("KelpTexts", "&Exit", "rsmnufileexit");
}

// Here the mnemonic is the digit: &2 makes Alt+2 open the device menu.
QString rsmnudevice() {
    return QCoreApplication::translate("KelpTexts", "KELP &2N/C", "rsmnudevice");
}

QString rsmnudeviceread() {
    return QCoreApplication::translate("KelpTexts", "&Read from KELP...", "rsmnudeviceread");
}

QString rsmnudevicewrite() {
    return QCoreApplication::translate("KelpTexts", "&Write to KELP...", "rsmnudevicewrite");
}

QString rsmnudeviceclock() {
    return QCoreApplication::translate("KelpTexts", "&Sync Clock...", "rsmnudeviceclock");
}

QString rsmnudeviceextract() {
    return QCoreApplication::translate("KelpTexts", "&Extract dives...", "rsmnudeviceextract");
}

QString rsmnudevicedeco() {
    return QCoreApplication::translate("KelpTexts", "Reset &deco data...", "rsmnudevicedeco");
}

QString rsmnuedit() {
    return QCoreApplication::translate("KelpTexts", "&Edit", "rsmnuedit");
}

QString rsmnueditclear() {
    return QCoreApplication::translate("KelpTexts", "&Clear", "rsmnueditclear");
}

QString rsmnueditundo() {
    return QCoreApplication::translate("KelpTexts", "&Undo", "rsmnueditundo");
}

QString rsmnueditlist() {
    return QCoreApplication::translate("KelpTexts", "&List...", "rsmnueditlist");
}

QString rsmnueditlisttechnical() {
    return QCoreApplication::translate("KelpTexts", "List &Technical...", "rsmnueditlisttechnical");
}

QString rsmnueditdumpsettings() {
    return QCoreApplication::translate("KelpTexts", "Dump &Settings...", "rsmnueditdumpsettings");
}

QString rsmnueditdumpprofile() {
    return QCoreApplication::translate("KelpTexts", "Dump &Profile...", "rsmnueditdumpprofile");
}

QString rsmnueditdifference() {
    return QCoreApplication::translate("KelpTexts", "&Difference...", "rsmnueditdifference");
}

// Compare..., Dump Difference... and Dump Compare... carry no & and so have no mnemonic, unlike
// the other Edit entries.
QString rsmnueditcompare() {
    return QCoreApplication::translate("KelpTexts", "Compare...", "rsmnueditcompare");
}

QString rsmnueditdumpdifference() {
    return QCoreApplication::translate("KelpTexts", "Dump Difference...",
                                       "rsmnueditdumpdifference");
}

QString rsmnueditdumpcompare() {
    return QCoreApplication::translate("KelpTexts", "Dump Compare...", "rsmnueditdumpcompare");
}

QString rsmnuoptions() {
    return QCoreApplication::translate("KelpTexts", "&Options", "rsmnuoptions");
}

QString rsmnuoptoptions() {
    return QCoreApplication::translate("KelpTexts", "&Options...", "rsmnuoptoptions");
}

QString rsmnuoptcustomize() {
    return QCoreApplication::translate("KelpTexts", "&Customize CF Tabs...", "rsmnuoptcustomize");
}

QString rsmnuoptupdate() {
    return QCoreApplication::translate("KelpTexts", "Search for &Update...", "rsmnuoptupdate");
}

QString rsmnuhelp() {
    return QCoreApplication::translate("KelpTexts", "&Help", "rsmnuhelp");
}

QString rsmnuhelpabout() {
    return QCoreApplication::translate("KelpTexts", "&About...", "rsmnuhelpabout");
}

// Adjacent string literals join into one source text at compile time, so translators see and
// translate the whole two-sentence message as one entry.
QString rsupdatestartfailed() {
    return QCoreApplication::translate("KelpTexts",
                                       "A downloaded update is waiting, but the update program %1 "
                                       "could not be started. %2 starts without the update.",
                                       "rsupdatestartfailed");
}

// The \n puts the reason on its own line below the sentence; a translation needs the same line
// break for that layout.
QString rsmainsetfilefailed() {
    return QCoreApplication::translate("KelpTexts",
                                       "The configuration file given at start could not be loaded; "
                                       "the window shows cleared settings.\n%1",
                                       "rsmainsetfilefailed");
}

QString rsoptcaption() {
    return QCoreApplication::translate("KelpTexts", "Options", "rsoptcaption");
}

QString rsoptglobal() {
    return QCoreApplication::translate("KelpTexts", "Global", "rsoptglobal");
}

QString rsoptpaths() {
    return QCoreApplication::translate("KelpTexts", "Paths", "rsoptpaths");
}

QString rsoptupdate() {
    return QCoreApplication::translate("KelpTexts", "Update", "rsoptupdate");
}

QString rsoptcflanguage() {
    return QCoreApplication::translate("KelpTexts",
                                       "Custom Functions language:", "rsoptcflanguage");
}

QString rsoptprogramlanguage() {
    return QCoreApplication::translate("KelpTexts", "Program language:", "rsoptprogramlanguage");
}

QString rsoptlanguageautomatic() {
    // The options dialog shows this as the first program language entry, tied to
    // AutomaticProgramLanguage as item data, so translating it never changes what is stored.
    return QCoreApplication::translate("KelpTexts", "Automatic", "rsoptlanguageautomatic");
}

QString rsoptlanguagenextstart() {
    return QCoreApplication::translate("KelpTexts",
                                       "A new program language takes effect when the program "
                                       "starts again.",
                                       "rsoptlanguagenextstart");
}

QString rsoptbinaries() {
    return QCoreApplication::translate("KelpTexts", "Binaries:", "rsoptbinaries");
}

QString rsoptsettings() {
    return QCoreApplication::translate("KelpTexts", "Settings:", "rsoptsettings");
}

QString rsoptprofiles() {
    return QCoreApplication::translate("KelpTexts", "Profiles:", "rsoptprofiles");
}

// This is the caption of all three browse buttons; BrowseButton sets their width from the literal
// "..." plus 24 pixels, not from this text.
QString rsoptbrowse() {
    return QCoreApplication::translate("KelpTexts", "...", "rsoptbrowse");
}

QString rsoptselectpath() {
    return QCoreApplication::translate("KelpTexts", "Select path", "rsoptselectpath");
}

// The trailing space is part of the source text; this is the title of the proxy group box.
QString rsoptproxy() {
    return QCoreApplication::translate("KelpTexts", "Proxy: ", "rsoptproxy");
}

QString rsoptuseproxy() {
    return QCoreApplication::translate("KelpTexts", "Use Proxy", "rsoptuseproxy");
}

QString rsoptproxyhost() {
    return QCoreApplication::translate("KelpTexts", "Proxyhost:", "rsoptproxyhost");
}

// The field this labels accepts only an empty text or a port from 1 to 65535.
QString rsoptproxyport() {
    return QCoreApplication::translate("KelpTexts", "Proxyport:", "rsoptproxyport");
}

// The group title ends in "..." and the two texts below start in lower case, so each checkbox
// finishes the sentence, as in "Do update if ... firmware version different from loaded CF
// definition file."
QString rsoptcfupdate() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions: Do update if ...",
                                       "rsoptcfupdate");
}

QString rsoptcfdiffnum() {
    return QCoreApplication::translate(
        "KelpTexts", "number of CF in firmware different from definition file.", "rsoptcfdiffnum");
}

QString rsoptcfdifffw() {
    return QCoreApplication::translate(
        "KelpTexts", "firmware version different from loaded CF definition file.", "rsoptcfdifffw");
}

// &OK and &Cancel give the options dialog's buttons the mnemonics Alt+O and Alt+C.
QString rsoptok() {
    return QCoreApplication::translate("KelpTexts", "&OK", "rsoptok");
}

QString rsoptcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rsoptcancel");
}

// btnOKClick fills %1 with the configuration file in native separators; the second sentence holds
// because WriteOptions stops at the first failing write, leaving earlier options stored.
QString rsoptsavefailed() {
    return QCoreApplication::translate("KelpTexts",
                                       "The options could not be saved: %1 cannot be written. "
                                       "Options saved before this one were kept.",
                                       "rsoptsavefailed");
}
