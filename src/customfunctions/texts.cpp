#include "customfunctions/texts.h"

#include <QCoreApplication>

QString rscftabcaption() {
    return QCoreApplication::translate("KelpTexts", "Customize Custom-Functions tabs");
}

QString rscftabfile() {
    return QCoreApplication::translate("KelpTexts", "CF File:");
}

QString rscftabdefinedtabs() {
    return QCoreApplication::translate("KelpTexts", "Defined Tabs:");
}

QString rscftabadd() {
    return QCoreApplication::translate("KelpTexts", "Add...");
}

QString rscftabrename() {
    return QCoreApplication::translate("KelpTexts", "Rename...");
}

QString rscftabdelete() {
    return QCoreApplication::translate("KelpTexts", "Delete...");
}

QString rscftabup() {
    return QCoreApplication::translate("KelpTexts", "Up");
}

QString rscftabdown() {
    return QCoreApplication::translate("KelpTexts", "Down");
}

QString rscftabshowall() {
    return QCoreApplication::translate("KelpTexts", "Show all CF");
}

QString rscftabcfadd() {
    return QCoreApplication::translate("KelpTexts", ">");
}

QString rscftabcfremove() {
    return QCoreApplication::translate("KelpTexts", "<");
}

QString rscftabsave() {
    return QCoreApplication::translate("KelpTexts", "&Save changes");
}

QString rscftabexit() {
    return QCoreApplication::translate("KelpTexts", "&Exit Dialog");
}

QString rscftabchanged() {
    return QCoreApplication::translate("KelpTexts", "Custon functions for version %1 changed.");
}

QString rscftabnewcaption() {
    return QCoreApplication::translate("KelpTexts", "Add a new tabulator");
}

QString rscftabrenamecaption() {
    return QCoreApplication::translate("KelpTexts", "Rename tabulator");
}

QString rscftabdeletecaption() {
    return QCoreApplication::translate("KelpTexts", "Delete tabulator");
}

QString rscftabname() {
    return QCoreApplication::translate("KelpTexts", "Tabulator name:");
}

QString rscftabok() {
    return QCoreApplication::translate("KelpTexts", "&OK");
}

QString rscftabcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel");
}
