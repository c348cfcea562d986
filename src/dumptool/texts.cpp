#include "dumptool/texts.h"

#include <QCoreApplication>

QString rsdumptitle() {
    return QCoreApplication::translate("KelpTexts", "KELP Dump");
}

QString rsdumpcaption() {
    return QCoreApplication::translate("KelpTexts", "KELP Dump - %1");
}

QString rsdumpdevicetype() {
    return QCoreApplication::translate("KelpTexts", "KELP2 N/C");
}

QString rsdumppath() {
    return QCoreApplication::translate("KelpTexts", "Path:");
}

QString rsdumpcomport() {
    return QCoreApplication::translate("KelpTexts", "COM Port:");
}

QString rsdumpbrowse() {
    return QCoreApplication::translate("KelpTexts", "...");
}

QString rsdumpstart() {
    return QCoreApplication::translate("KelpTexts", "&Dump");
}

QString rsdumpabout() {
    return QCoreApplication::translate("KelpTexts", "&About...");
}

QString rsdumpfirmware() {
    return QCoreApplication::translate("KelpTexts", "Firmware version: ");
}

QString rsdumpbank0() {
    return QCoreApplication::translate("KelpTexts", "Bank0:   ");
}

QString rsdumpbank1() {
    return QCoreApplication::translate("KelpTexts", "Bank1:   ");
}

QString rsdumpbank2() {
    return QCoreApplication::translate("KelpTexts", "Bank2:   ");
}

QString rsdumpprofile() {
    return QCoreApplication::translate("KelpTexts", "Profile: ");
}

QString rsdumpsize() {
    return QCoreApplication::translate("KelpTexts", " size: ");
}

QString rsdumpbytes() {
    return QCoreApplication::translate("KelpTexts", "%1 Byte");
}

QString rsdumpincomplete() {
    return QCoreApplication::translate("KelpTexts", "  - incomplete: %1 of %2 bytes arrived");
}

QString rsdumpnoanswer() {
    return QCoreApplication::translate("KelpTexts", "No dump: %1");
}

QString rsdumpshortfingerprint() {
    return QCoreApplication::translate(
        "KelpTexts", "No dump: the dive computer on %1 sent only %2 of the %3 bytes of its "
                     "fingerprint. Check the cable and try again.");
}

QString rsdumpnoport() {
    return QCoreApplication::translate("KelpTexts",
                                       "No dump: no serial port is chosen yet. Choose the dive "
                                       "computer's port with the button beside COM Port.");
}

QString rsdumpportproblem() {
    return QCoreApplication::translate("KelpTexts", "No dump: %1.");
}

QString rsdumpwritefailed() {
    return QCoreApplication::translate("KelpTexts", "The dump could not be saved.\n%1");
}

QString rsselportcaption() {
    return QCoreApplication::translate("KelpTexts", "Select COM Port");
}

QString rsselportok() {
    return QCoreApplication::translate("KelpTexts", "&OK");
}

QString rsselportcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel");
}

QString rsselportnone() {
    return QCoreApplication::translate(
        "KelpTexts", "No serial port was found. Connect the dive computer's cable and open this "
                     "dialog again.");
}
