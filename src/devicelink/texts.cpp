#include "devicelink/texts.h"

#include <QCoreApplication>

QString rsdevcomport() {
    return QCoreApplication::translate("KelpTexts", "COM Port:", "rsdevcomport");
}

QString rsdevnoport() {
    return QCoreApplication::translate(
        "KelpTexts", "No serial port found. Connect the download cable and open this window again.",
        "rsdevnoport");
}

QString rsdevcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rsdevcancel");
}

QString rsdlgreadcaption() {
    return QCoreApplication::translate("KelpTexts", "KELP read configuration and profile",
                                       "rsdlgreadcaption");
}

QString rsdlgreadwithprofile() {
    return QCoreApplication::translate("KelpTexts", "with Status and Profile",
                                       "rsdlgreadwithprofile");
}

QString rsdlgreadstart() {
    return QCoreApplication::translate("KelpTexts", "&Read", "rsdlgreadstart");
}

QString rsdlgwritecaption() {
    return QCoreApplication::translate("KelpTexts", "Write Data to KELP", "rsdlgwritecaption");
}

QString rsdlgwritebank0() {
    return QCoreApplication::translate("KelpTexts", "Bank 0:", "rsdlgwritebank0");
}

QString rsdlgwritebank1() {
    return QCoreApplication::translate("KelpTexts", "Bank 1:", "rsdlgwritebank1");
}

QString rsdlgwritebank2() {
    return QCoreApplication::translate("KelpTexts", "Bank 2:", "rsdlgwritebank2");
}

QString rsdlgwriteoverwrite() {
    return QCoreApplication::translate("KelpTexts", "Overwrite all", "rsdlgwriteoverwrite");
}

QString rsdlgwritestart() {
    return QCoreApplication::translate("KelpTexts", "&Start Upload", "rsdlgwritestart");
}

QString rsdlgclockcaption() {
    return QCoreApplication::translate("KelpTexts", "Synchronize Clock", "rsdlgclockcaption");
}

QString rsdlgclockdate() {
    return QCoreApplication::translate("KelpTexts", "Date:", "rsdlgclockdate");
}

QString rsdlgclocktime() {
    return QCoreApplication::translate("KelpTexts", "Time:", "rsdlgclocktime");
}

QString rsdlgclockautodate() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Date", "rsdlgclockautodate");
}

QString rsdlgclockautotime() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Time", "rsdlgclockautotime");
}

QString rsdlgclockset() {
    return QCoreApplication::translate("KelpTexts", "&Set", "rsdlgclockset");
}

QString rsdlgclockclose() {
    return QCoreApplication::translate("KelpTexts", "&Close", "rsdlgclockclose");
}

QString rsdlgdecocaption() {
    return QCoreApplication::translate("KelpTexts", "Reset decompression data", "rsdlgdecocaption");
}

QString rsdlgdecowarning1() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Diving after a reset of the remaining saturation may lead you into potentially hazardous "
        "situations which could result in death or serious injury.",
        "rsdlgdecowarning1");
}

QString rsdlgdecowarning2() {
    return QCoreApplication::translate(
        "KelpTexts", "After a reset of the remaining saturation do not dive for at least 48 hours.",
        "rsdlgdecowarning2");
}

QString rsdlgdecoreset() {
    return QCoreApplication::translate("KelpTexts", "&Reset deco data", "rsdlgdecoreset");
}

QString rsdlgdecodone() {
    return QCoreApplication::translate("KelpTexts", "Decompression data deleted!", "rsdlgdecodone");
}

QString rsdlgclockinvaliddate() {
    return QCoreApplication::translate(
        "KelpTexts", "%1.%2.%3 is not a date. The clock of the dive computer was not set.",
        "rsdlgclockinvaliddate");
}

QString rsdlgclockinvalidyear() {
    return QCoreApplication::translate("KelpTexts",
                                       "The dive computer keeps the years 2000 to 2255 only. "
                                       "Its clock was not set.",
                                       "rsdlgclockinvalidyear");
}

QString rsdevfind() {
    return QCoreApplication::translate("KelpTexts", "&Find");
}

QString rsdevaskotherports() {
    return QCoreApplication::translate("KelpTexts", "also ask other ports");
}

QString rsdevfindcaption() {
    return QCoreApplication::translate("KelpTexts", "Find the dive computer");
}

QString rsdevfindasking() {
    return QCoreApplication::translate("KelpTexts", "Asking %1 (%2 of %3)...");
}

QString rsdevfindcancelling() {
    return QCoreApplication::translate("KelpTexts", "Cancelling...");
}

QString rsdevfindfound() {
    return QCoreApplication::translate("KelpTexts",
                                       "A KELP answered on %1: serial number %2, firmware %3.");
}

QString rsdevfindnone() {
    return QCoreApplication::translate(
        "KelpTexts", "No KELP answered on the %1 port(s) asked. Check that the dive computer is "
                     "connected and in PC mode.");
}

QString rsdevfindnoadapter() {
    return QCoreApplication::translate("KelpTexts",
                                       "There is no USB serial adapter to ask. Tick \"also ask "
                                       "other ports\" to ask the other ports too.");
}

QString rsdevfindcancelled() {
    return QCoreApplication::translate("KelpTexts", "Find was cancelled.");
}

QString rsdevprobekelp() {
    return QCoreApplication::translate("KelpTexts", "KELP, serial number %1, firmware %2");
}

QString rsdevprobekelpnoserial() {
    return QCoreApplication::translate("KelpTexts",
                                       "KELP, firmware %1 (its serial number did not arrive)");
}

QString rsdevprobenoanswer() {
    return QCoreApplication::translate("KelpTexts", "no answer");
}

QString rsdevprobeother() {
    return QCoreApplication::translate("KelpTexts", "an answer, but not from a KELP");
}

QString rsdevprobenotopened() {
    return QCoreApplication::translate("KelpTexts", "not asked: %1");
}

QString rsdevnoanswer() {
    return QCoreApplication::translate(
        "KelpTexts", "Nothing answered on %1. The likely causes, most likely first:\n"
                     "1. the dive computer is not in PC mode or not connected to the cable;\n"
                     "2. another port is the cable (%2);\n"
                     "3. another program is using %1.");
}

QString rsdevotheradapters() {
    return QCoreApplication::translate("KelpTexts", "USB serial adapters present: %1");
}

QString rsdevnootheradapter() {
    return QCoreApplication::translate("KelpTexts", "no other USB serial adapter is present");
}

QString rsdevportnotopened() {
    return QCoreApplication::translate("KelpTexts", "The serial port %1 could not be opened.");
}

QString rswritebrokeoff() {
    return QCoreApplication::translate("KelpTexts",
                                       "The write broke off. The dive computer now holds:");
}

QString rswritebankcomplete() {
    return QCoreApplication::translate("KelpTexts", "Bank %1: written completely.");
}

QString rswritebanknotwritten() {
    return QCoreApplication::translate("KelpTexts",
                                       "Bank %1: not written; it holds its settings as before.");
}

QString rswritebankpartly() {
    return QCoreApplication::translate(
        "KelpTexts", "Bank %1: written partly: bytes 5 to %2 are new, byte %3 is uncertain, "
                     "bytes %4 to 256 are as before.");
}

QString rswritebankpartlyfirst() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Bank %1: written partly: the write stopped at its first byte (%2), which is uncertain; "
        "the rest is as before.");
}

QString rswritebankpartlylast() {
    return QCoreApplication::translate(
        "KelpTexts", "Bank %1: written partly: bytes 5 to %2 are new, byte %3 is uncertain.");
}

QString rswritebackupat() {
    return QCoreApplication::translate("KelpTexts",
                                       "Its settings from before the write are in the backup set:");
}

QString rswriterestore() {
    return QCoreApplication::translate(
        "KelpTexts",
        "To put them back, open that set in KELPConfig (File > Open...) and write it to the dive "
        "computer (KELP 2N/C > Write to KELP...), or run:");
}

QString rswritenobackup() {
    return QCoreApplication::translate(
        "KelpTexts", "No backup was made (--no-backup), so its settings from before the write "
                     "cannot be put back from a file.");
}

QString rswritenothing() {
    return QCoreApplication::translate(
        "KelpTexts", "Nothing was written to the dive computer; it holds its settings as before.");
}
