/*
 * Returns the texts of the custom function tab dialogs, each translated by
 * QCoreApplication::translate in the context "KelpTexts". Every function passes its own name as
 * the disambiguation, so each text has its own translation entry even where two source texts are
 * the same. With no matching translation installed, the English source text comes back unchanged.
 * The functions share no state and can be called in any order.
 */
#include "customfunctions/texts.h"

#include <QCoreApplication>

QString rscftabcaption() {
    return QCoreApplication::translate("KelpTexts", "Customize Custom-Functions tabs",
                                       "rscftabcaption");
}

QString rscftabfile() {
    return QCoreApplication::translate("KelpTexts", "CF File:", "rscftabfile");
}

QString rscftabdefinedtabs() {
    return QCoreApplication::translate("KelpTexts", "Defined Tabs:", "rscftabdefinedtabs");
}

QString rscftabadd() {
    return QCoreApplication::translate("KelpTexts", "Add...", "rscftabadd");
}

QString rscftabrename() {
    return QCoreApplication::translate("KelpTexts", "Rename...", "rscftabrename");
}

QString rscftabdelete() {
    return QCoreApplication::translate("KelpTexts", "Delete...", "rscftabdelete");
}

QString rscftabup() {
    return QCoreApplication::translate("KelpTexts", "Up", "rscftabup");
}

QString rscftabdown() {
    return QCoreApplication::translate("KelpTexts", "Down", "rscftabdown");
}

QString rscftabshowall() {
    return QCoreApplication::translate("KelpTexts", "Show all CF", "rscftabshowall");
}

QString rscftabcfadd() {
    return QCoreApplication::translate("KelpTexts", ">", "rscftabcfadd");
}

QString rscftabcfremove() {
    return QCoreApplication::translate("KelpTexts", "<", "rscftabcfremove");
}

// In Qt, "&" marks the next letter as the mnemonic of the button that shows the text, so "&Save
// changes" is reached with Alt+S.
QString rscftabsave() {
    return QCoreApplication::translate("KelpTexts", "&Save changes", "rscftabsave");
}

QString rscftabexit() {
    return QCoreApplication::translate("KelpTexts", "&Exit Dialog", "rscftabexit");
}

// The caller fills %1 with arg(); the text holds no other place marker.
QString rscftabchanged() {
    return QCoreApplication::translate("KelpTexts", "Custon functions for version %1 changed.",
                                       "rscftabchanged");
}

QString rscftabnewcaption() {
    return QCoreApplication::translate("KelpTexts", "Add a new tabulator", "rscftabnewcaption");
}

QString rscftabrenamecaption() {
    return QCoreApplication::translate("KelpTexts", "Rename tabulator", "rscftabrenamecaption");
}

QString rscftabdeletecaption() {
    return QCoreApplication::translate("KelpTexts", "Delete tabulator", "rscftabdeletecaption");
}

QString rscftabname() {
    return QCoreApplication::translate("KelpTexts", "Tabulator name:", "rscftabname");
}

QString rscftabok() {
    return QCoreApplication::translate("KelpTexts", "&OK", "rscftabok");
}

QString rscftabcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rscftabcancel");
}
