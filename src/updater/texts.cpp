#include "updater/texts.h"

#include <QCoreApplication>

// The captions keep their established spellings ("Availible", "neccessary"); a translation may
// correct them.

QString rsupdyes() {
    return QCoreApplication::translate("KelpTexts", "Yes", "rsupdyes");
}

QString rsupdno() {
    return QCoreApplication::translate("KelpTexts", "No", "rsupdno");
}

QString rsupdnotavailable() {
    return QCoreApplication::translate("KelpTexts", "n.a", "rsupdnotavailable");
}

QString rsupdcfnotnecessary() {
    return QCoreApplication::translate("KelpTexts", "not neccessary", "rsupdcfnotnecessary");
}

QString rsupdcfnecessary() {
    return QCoreApplication::translate("KelpTexts", "neccessary", "rsupdcfnecessary");
}

QString rsupdcfrecommended() {
    return QCoreApplication::translate("KelpTexts", "recommended", "rsupdcfrecommended");
}

QString rsupdcaption() {
    return QCoreApplication::translate("KelpTexts", "Update KELPTools", "rsupdcaption");
}

QString rsupdheadinstalled() {
    return QCoreApplication::translate("KelpTexts", "Installed Version", "rsupdheadinstalled");
}

QString rsupdheadavailable() {
    return QCoreApplication::translate("KelpTexts", "Availible Version", "rsupdheadavailable");
}

QString rsupdheadpossible() {
    return QCoreApplication::translate("KelpTexts", "Update possible", "rsupdheadpossible");
}

QString rsupdkelpconfig() {
    return QCoreApplication::translate("KelpTexts", "KELPConfig:", "rsupdkelpconfig");
}

QString rsupdkelpdump() {
    return QCoreApplication::translate("KelpTexts", "KELPDump:", "rsupdkelpdump");
}

QString rsupdkelpprofile() {
    return QCoreApplication::translate("KelpTexts", "KELPProfile:", "rsupdkelpprofile");
}

QString rsupdkelptupd() {
    return QCoreApplication::translate("KelpTexts", "KELPProg Upd:", "rsupdkelptupd");
}

QString rsupdcf() {
    return QCoreApplication::translate("KelpTexts", "Custom Functions:", "rsupdcf");
}

QString rsupdupdateis() {
    return QCoreApplication::translate("KelpTexts", "Update is", "rsupdupdateis");
}

QString rsupdreloadcf() {
    return QCoreApplication::translate("KelpTexts", "Reload all Custom Functions", "rsupdreloadcf");
}

QString rsupdonlycf() {
    return QCoreApplication::translate("KelpTexts", "Update Custom Functions only", "rsupdonlycf");
}

QString rsupdok() {
    return QCoreApplication::translate("KelpTexts", "&OK", "rsupdok");
}

QString rsupdcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rsupdcancel");
}

QString rsupdmsgcaption() {
    return QCoreApplication::translate("KelpTexts", "Update...", "rsupdmsgcaption");
}

QString rsupdmsgloaded() {
    return QCoreApplication::translate("KelpTexts", "KELPTools successful loaded.",
                                       "rsupdmsgloaded");
}

QString rsupdmsgstop() {
    return QCoreApplication::translate("KelpTexts", "Please stop all KELPTools programs",
                                       "rsupdmsgstop");
}

QString rsupdmsgperform() {
    return QCoreApplication::translate("KelpTexts", "to perform update!", "rsupdmsgperform");
}

QString rsupdmsgclose() {
    return QCoreApplication::translate("KelpTexts", "Close", "rsupdmsgclose");
}
