/*
 * Each function returns its text translated in the context KelpTexts, with its own name as the
 * disambiguation, so equal source texts in that context can still be translated apart; callers
 * fill the placeholders with QString::arg.
 */
#include "dumptool/texts.h"

#include <QCoreApplication>

QString rsdumptitle() {
    //: The program's name stays as it is in every language.
    return QCoreApplication::translate("KelpTexts", "KELP Dump", "rsdumptitle");
}

QString rsdumpcaption() {
    //: The program's name stays as it is in every language.
    return QCoreApplication::translate("KelpTexts", "KELP Dump - %1", "rsdumpcaption");
}

QString rsdumpdevicetype() {
    return QCoreApplication::translate("KelpTexts", "KELP2 N/C", "rsdumpdevicetype");
}

QString rsdumppath() {
    return QCoreApplication::translate("KelpTexts", "Path:", "rsdumppath");
}

QString rsdumpcomport() {
    return QCoreApplication::translate("KelpTexts", "COM Port:", "rsdumpcomport");
}

QString rsdumpbrowse() {
    // One text serves both browse buttons of the window, and each button's width is fitted to
    // these three dots.
    return QCoreApplication::translate("KelpTexts", "...", "rsdumpbrowse");
}

QString rsdumpstart() {
    // The ampersand marks the following letter as the button's keyboard mnemonic.
    return QCoreApplication::translate("KelpTexts", "&Dump", "rsdumpstart");
}

QString rsdumpabout() {
    return QCoreApplication::translate("KelpTexts", "&About...", "rsdumpabout");
}

QString rsdumpportnone() {
    // This is only what the window shows; the configuration file keeps its own stored word, which
    // ShowPort compares against.
    return QCoreApplication::translate("KelpTexts", "none", "rsdumpportnone");
}

QString rsdumpfirmware() {
    return QCoreApplication::translate("KelpTexts", "Firmware version: ", "rsdumpfirmware");
}

QString rsdumpbank0() {
    //: The labels of the result lines are padded with blanks to one width, so that the file
    //: names line up in the fixed-width window.
    return QCoreApplication::translate("KelpTexts", "Bank0:   ", "rsdumpbank0");
}

QString rsdumpbank1() {
    return QCoreApplication::translate("KelpTexts", "Bank1:   ", "rsdumpbank1");
}

QString rsdumpbank2() {
    return QCoreApplication::translate("KelpTexts", "Bank2:   ", "rsdumpbank2");
}

QString rsdumpprofile() {
    return QCoreApplication::translate("KelpTexts", "Profile: ", "rsdumpprofile");
}

QString rsdumpsize() {
    // The leading blank separates this text from the file name it follows in the profile line.
    return QCoreApplication::translate("KelpTexts", " size: ", "rsdumpsize");
}

QString rsdumpbytes() {
    return QCoreApplication::translate("KelpTexts", "%1 Byte", "rsdumpbytes");
}

QString rsdumpincomplete() {
    // Leading blanks set this text off from the file name before it; %1 gets the count that
    // arrived and %2 the count expected.
    return QCoreApplication::translate("KelpTexts", "  - incomplete: %1 of %2 bytes arrived",
                                       "rsdumpincomplete");
}

QString rsdumpnoanswer() {
    return QCoreApplication::translate("KelpTexts", "No dump: %1", "rsdumpnoanswer");
}

QString rsdumpshortfingerprint() {
    return QCoreApplication::translate(
        "KelpTexts",
        "No dump: the dive computer on %1 sent only %2 of the %3 bytes of its "
        "fingerprint. Check the cable and try again.",
        "rsdumpshortfingerprint");
}

QString rsdumpnoport() {
    // The button beside COM Port is the one that carries the three dots of rsdumpbrowse.
    return QCoreApplication::translate("KelpTexts",
                                       "No dump: no serial port is chosen yet. Choose the dive "
                                       "computer's port with the button beside COM Port.",
                                       "rsdumpnoport");
}

QString rsdumpportproblem() {
    // The full stop is added here because DumpProblem passes in a port problem sentence that has
    // none.
    return QCoreApplication::translate("KelpTexts", "No dump: %1.", "rsdumpportproblem");
}

QString rsdumpwritefailed() {
    // The newline puts the error text on its own line below the sentence in the error dialog.
    return QCoreApplication::translate("KelpTexts", "The dump could not be saved.\n%1",
                                       "rsdumpwritefailed");
}

QString rsselportcaption() {
    return QCoreApplication::translate("KelpTexts", "Select COM Port", "rsselportcaption");
}

QString rsselportok() {
    return QCoreApplication::translate("KelpTexts", "&OK", "rsselportok");
}

QString rsselportcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rsselportcancel");
}

QString rsselportnone() {
    return QCoreApplication::translate(
        "KelpTexts",
        "No serial port was found. Connect the dive computer's cable and open this "
        "dialog again.",
        "rsselportnone");
}
