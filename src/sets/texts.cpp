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
