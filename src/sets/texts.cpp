#include "sets/texts.h"

#include <QCoreApplication>

QString rsdlgopensetting() {
    return QCoreApplication::translate("KelpTexts", "Open KELP settings");
}

QString rsfextkelpsettings() {
    return QCoreApplication::translate("KelpTexts", "KELP settings files|*.kelp");
}

QString rsdlgexportbinarieset() {
    return QCoreApplication::translate("KelpTexts", "Export binarie Set...");
}

QString rsdlgexportbinarieeeprom0() {
    return QCoreApplication::translate("KelpTexts", "Export binarie EEPROM Bank0...");
}

QString rsdlgexportbinarieeeprom1() {
    return QCoreApplication::translate("KelpTexts", "Export binarie EEPROM Bank1...");
}

QString rsdlgexportbinarieeeprom2() {
    return QCoreApplication::translate("KelpTexts", "Export binarie EEPROM Bank2...");
}

QString rsdlgexportbinariesnp() {
    return QCoreApplication::translate("KelpTexts", "Export binarie status and profile...");
}

QString rsdlgimportbinaryset() {
    return QCoreApplication::translate("KelpTexts", "Import binary Set");
}

QString rsdlgimportbinaryeeprom0() {
    return QCoreApplication::translate("KelpTexts", "Import binary EEProm Bank0");
}

QString rsdlgimportbinaryeeprom1() {
    return QCoreApplication::translate("KelpTexts", "Import binary EEProm Bank1");
}

QString rsdlgimportbinaryeeprom2() {
    return QCoreApplication::translate("KelpTexts", "Import binary EEProm Bank2");
}

QString rsdlgimportbinarysnp() {
    return QCoreApplication::translate("KelpTexts", "Import binary status and profile");
}

QString rsfextkelpbinbank0files() {
    return QCoreApplication::translate("KelpTexts", "KELP binary bank0 files (*.bb0)|*.bb0");
}

QString rsfextkelpbinbank1files() {
    return QCoreApplication::translate("KelpTexts", "KELP binary bank1 files (*.bb1)|*.bb1");
}

QString rsfextkelpbinbank2files() {
    return QCoreApplication::translate("KelpTexts", "KELP binary bank2 files (*.bb2)|*.bb2");
}

QString rsfextkelpbinsnpfiles() {
    return QCoreApplication::translate("KelpTexts",
                                       "KELP binary status/profile files (*.bsp)|*.bsp");
}

QString rsfextkelpallbinfiles() {
    return QCoreApplication::translate(
        "KelpTexts",
        "KELP all binary files (*.bb0, *.bb1, *.bb2, *.bsp)|*.bb0;*.bb1;*.bb2;*.bsp|KELP binary "
        "bank0 files (*.bb0)|*.bb0|KELP binary bank1 files (*.bb1)|*.bb1|KELP binary bank2 files "
        "(*.bb2)|*.bb2|KELP binary status/profile files (*.bsp)|*.bsp");
}

QString rserropenfilenotpartofase() {
    return QCoreApplication::translate("KelpTexts", "Open file not part of a set");
}

QString rsmsgnotyetsaved() {
    return QCoreApplication::translate("KelpTexts", "not yet saved");
}

QString rsdlgsavecaption() {
    return QCoreApplication::translate("KelpTexts", "Save Settings");
}

QString rsdlgsaveselectpath() {
    return QCoreApplication::translate("KelpTexts", "Select path");
}

QString rsdlgsavepath() {
    return QCoreApplication::translate("KelpTexts", "Path:");
}

QString rsdlgsavefilename() {
    return QCoreApplication::translate("KelpTexts", "Filename:");
}

QString rsdlgsavecomment() {
    return QCoreApplication::translate("KelpTexts", "Comment:");
}

QString rsdlgsaveat() {
    return QCoreApplication::translate("KelpTexts", "At:");
}

QString rsdlgsavesave() {
    return QCoreApplication::translate("KelpTexts", "&Save");
}

QString rsdlgsavecancel() {
    return QCoreApplication::translate("KelpTexts", "Cancel");
}

QString rsdlgsavebrowse() {
    return QCoreApplication::translate("KelpTexts", "...");
}

QString rsqloaddefaultcaption() {
    return QCoreApplication::translate("KelpTexts", "Load default values?");
}

QString rsqloaddefault() {
    return QCoreApplication::translate("KelpTexts", "Load the default values for KELPConfig?");
}

QString rserrnodefaultcaption() {
    return QCoreApplication::translate("KelpTexts", "No default values");
}

QString rserrnodefault() {
    return QCoreApplication::translate(
        "KelpTexts", "No default values found!\nFirst save a configurationset as default.");
}

QString rsqsetdefaultcaption() {
    return QCoreApplication::translate("KelpTexts", "Use actual values as default?");
}

QString rsqsetdefault() {
    return QCoreApplication::translate("KelpTexts",
                                       "The actual settings and custom functions are going to be "
                                       "set as default values for KELPConfig.");
}

QString rsqdefaultexistscaption() {
    return QCoreApplication::translate("KelpTexts", "default exists");
}

QString rsqdefaultexists() {
    return QCoreApplication::translate(
        "KelpTexts",
        "The existing default values will be overwritten.\nOverwrite old default values?");
}

QString rslistsaveas() {
    return QCoreApplication::translate("KelpTexts", "Save report as...");
}

QString rslisttextfiles() {
    return QCoreApplication::translate("KelpTexts", "Text files (*.txt)");
}

QString rslistfind() {
    return QCoreApplication::translate("KelpTexts", "Find...");
}

QString rslistfindlabel() {
    return QCoreApplication::translate("KelpTexts", "Find:");
}

QString rslistfindnext() {
    return QCoreApplication::translate("KelpTexts", "Find &next");
}

QString rslistnotfound() {
    return QCoreApplication::translate("KelpTexts", "\"%1\" was not found.");
}
