#include "updater/texts.h"

#include <QCoreApplication>

// The captions keep their established spellings ("Availible", "neccessary"); a translation may
// correct them.

QString rsupdyes() {
    return QCoreApplication::translate("KelpTexts", "Yes");
}

QString rsupdno() {
    return QCoreApplication::translate("KelpTexts", "No");
}

QString rsupdnotavailable() {
    return QCoreApplication::translate("KelpTexts", "n.a");
}

QString rsupdcfnotnecessary() {
    return QCoreApplication::translate("KelpTexts", "not neccessary");
}

QString rsupdcfnecessary() {
    return QCoreApplication::translate("KelpTexts", "neccessary");
}

QString rsupdcfrecommended() {
    return QCoreApplication::translate("KelpTexts", "recommended");
}

QString rsupdcaption() {
    return QCoreApplication::translate("KelpTexts", "Update KELPTools");
}

QString rsupdheadinstalled() {
    return QCoreApplication::translate("KelpTexts", "Installed Version");
}

QString rsupdheadavailable() {
    return QCoreApplication::translate("KelpTexts", "Availible Version");
}

QString rsupdheadpossible() {
    return QCoreApplication::translate("KelpTexts", "Update possible");
}

QString rsupdkelpconfig() {
    return QCoreApplication::translate("KelpTexts", "KELPConfig:");
}

QString rsupdkelpdump() {
    return QCoreApplication::translate("KelpTexts", "KELPDump:");
}

QString rsupdkelpprofile() {
    return QCoreApplication::translate("KelpTexts", "KELPProfile:");
}

QString rsupdkelptupd() {
    return QCoreApplication::translate("KelpTexts", "KELPProg Upd:");
}

QString rsupdcf() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions:");
}

QString rsupdupdateis() {
    return QCoreApplication::translate("KelpTexts", "Update is");
}

QString rsupdreloadcf() {
    return QCoreApplication::translate("KelpTexts", "Reload all Custom Functions");
}

QString rsupdonlycf() {
    return QCoreApplication::translate("KelpTexts", "Update Custom Functions only");
}

QString rsupdok() {
    return QCoreApplication::translate("KelpTexts", "&OK");
}

QString rsupdcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel");
}

QString rsupdmsgcaption() {
    return QCoreApplication::translate("KelpTexts", "Update...");
}

QString rsupdmsgloaded() {
    return QCoreApplication::translate("KelpTexts", "KELPTools successful loaded.");
}

QString rsupdmsgstop() {
    return QCoreApplication::translate("KelpTexts", "Please stop all KELPTools programs");
}

QString rsupdmsgperform() {
    return QCoreApplication::translate("KelpTexts", "to perform update!");
}

QString rsupdmsgclose() {
    return QCoreApplication::translate("KelpTexts", "Close");
}
