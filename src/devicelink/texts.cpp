/*
 * Supplies each user-visible string of the device dialogs and of the transfer error reports, one
 * function per text. Each function calls QCoreApplication::translate in the context "KelpTexts"
 * and passes its own name as the disambiguation, so two functions with the same English text still
 * get separate entries for translators. The lookup runs at every call, so a text follows whichever
 * translator is installed at that moment, not the one installed at start-up. Callers fill the %1,
 * %2 … markers with QString::arg, and an & before a letter marks the keyboard mnemonic of a button
 * or check box.
 */
#include "devicelink/texts.h"

#include <QCoreApplication>

// Ends in a colon like the other field labels (Date:, Time:, Bank 0:).
QString rsdevcomport() {
    return QCoreApplication::translate("KelpTexts", "COM Port:", "rsdevcomport");
}

QString rsdevnoport() {
    return QCoreApplication::translate(
        "KelpTexts", "No serial port found. Connect the download cable and open this window again.",
        "rsdevnoport");
}

// Serves as the cancel button of the deco reset, read and Find dialogs; through the & mnemonic,
// Alt+C presses it.
QString rsdevcancel() {
    return QCoreApplication::translate("KelpTexts", "&Cancel", "rsdevcancel");
}

// Window title of TdlgReadFromDC; it has no mnemonic because it is never a button.
QString rsdlgreadcaption() {
    return QCoreApplication::translate("KelpTexts", "KELP read configuration and profile",
                                       "rsdlgreadcaption");
}

// Check box text of TdlgReadFromDC; when it is ticked, the read also fetches the status and
// profile memory, and the progress bar runs to 100 instead of 70.
QString rsdlgreadwithprofile() {
    return QCoreApplication::translate("KelpTexts", "with Status and Profile",
                                       "rsdlgreadwithprofile");
}

// Start button of the read dialog; its mnemonic R differs from the C of rsdevcancel beside it.
QString rsdlgreadstart() {
    return QCoreApplication::translate("KelpTexts", "&Read", "rsdlgreadstart");
}

QString rsdlgwritecaption() {
    return QCoreApplication::translate("KelpTexts", "Write Data to KELP", "rsdlgwritecaption");
}

// The three bank labels differ only in their digit, yet each has its own function and so its own
// translation entry, rather than one text with %1.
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

// Window title of TdlgSynchronizeClock.
QString rsdlgclockcaption() {
    return QCoreApplication::translate("KelpTexts", "Synchronize Clock", "rsdlgclockcaption");
}

// The clock dialog makes these labels the buddies of the day and hour spin boxes, so a mnemonic
// added in a translation would move the focus there.
QString rsdlgclockdate() {
    return QCoreApplication::translate("KelpTexts", "Date:", "rsdlgclockdate");
}

QString rsdlgclocktime() {
    return QCoreApplication::translate("KelpTexts", "Time:", "rsdlgclocktime");
}

// Check box texts of the clock dialog; while a box is ticked, the one-second timer keeps copying
// the current date or time into that row.
QString rsdlgclockautodate() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Date", "rsdlgclockautodate");
}

QString rsdlgclockautotime() {
    return QCoreApplication::translate("KelpTexts", "Auto Sync Time", "rsdlgclockautotime");
}

// Set sends the time but leaves the dialog open; only Close ends it.
QString rsdlgclockset() {
    return QCoreApplication::translate("KelpTexts", "&Set", "rsdlgclockset");
}

QString rsdlgclockclose() {
    return QCoreApplication::translate("KelpTexts", "&Close", "rsdlgclockclose");
}

QString rsdlgdecocaption() {
    return QCoreApplication::translate("KelpTexts", "Reset decompression data", "rsdlgdecocaption");
}

// TDlgDeleteDecoData joins the two warnings with a line break into its single word-wrapped label,
// with this one first.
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

// Button that starts the reset; the dialog gives the focus to Cancel instead.
QString rsdlgdecoreset() {
    return QCoreApplication::translate("KelpTexts", "&Reset deco data", "rsdlgdecoreset");
}

// Shown in an information box only when the reset succeeded.
QString rsdlgdecodone() {
    return QCoreApplication::translate("KelpTexts", "Decompression data deleted!", "rsdlgdecodone");
}

// Filled with chained arg calls in day, month, year order, so 31, 4, 2024 gives "31.4.2024 is not
// a date. …"; the dots are fixed in the text and do not come from the locale.
QString rsdlgclockinvaliddate() {
    return QCoreApplication::translate(
        "KelpTexts", "%1.%2.%3 is not a date. The clock of the dive computer was not set.",
        "rsdlgclockinvaliddate");
}

// The year range is written out literally and matches the year spin box minimum of 2000 and
// MaxDeviceYear of 2255 in the clock dialog, so a change to either has to be made here too.
QString rsdlgclockinvalidyear() {
    return QCoreApplication::translate("KelpTexts",
                                       "The dive computer keeps the years 2000 to 2255 only. "
                                       "Its clock was not set.",
                                       "rsdlgclockinvalidyear");
}

QString rsdevfind() {
    return QCoreApplication::translate("KelpTexts", "&Find", "rsdevfind");
}

QString rsdevaskotherports() {
    return QCoreApplication::translate("KelpTexts", "also ask other ports", "rsdevaskotherports");
}

QString rsdevfindcaption() {
    return QCoreApplication::translate("KelpTexts", "Find the dive computer", "rsdevfindcaption");
}

// TdlgFindPort fills it with the short port name, the one-based index and the total, so the first
// of three ports reads "(1 of 3)".
QString rsdevfindasking() {
    return QCoreApplication::translate("KelpTexts", "Asking %1 (%2 of %3)...", "rsdevfindasking");
}

// Replaces the progress line as soon as Cancel is pressed; later progress updates are then
// ignored, so this text stays.
QString rsdevfindcancelling() {
    return QCoreApplication::translate("KelpTexts", "Cancelling...", "rsdevfindcancelling");
}

QString rsdevfindfound() {
    return QCoreApplication::translate(
        "KelpTexts", "A KELP answered on %1: serial number %2, firmware %3.", "rsdevfindfound");
}

// %1 is a count, so the text keeps the "port(s)" form instead of separate singular and plural
// entries.
QString rsdevfindnone() {
    return QCoreApplication::translate(
        "KelpTexts",
        "No KELP answered on the %1 port(s) asked. Check that the dive computer is "
        "connected and in PC mode.",
        "rsdevfindnone");
}

// Quotes the text of rsdevaskotherports, so a translation of one needs the same wording in the
// other.
QString rsdevfindnoadapter() {
    return QCoreApplication::translate("KelpTexts",
                                       "There is no USB serial adapter to ask. Tick \"also ask "
                                       "other ports\" to ask the other ports too.",
                                       "rsdevfindnoadapter");
}

QString rsdevfindcancelled() {
    return QCoreApplication::translate("KelpTexts", "Find was cancelled.", "rsdevfindcancelled");
}

// When bank 0 did not arrive, the no-serial variant below is used instead; it takes the firmware
// as %1 rather than %2.
QString rsdevprobekelp() {
    return QCoreApplication::translate("KelpTexts", "KELP, serial number %1, firmware %2",
                                       "rsdevprobekelp");
}

QString rsdevprobekelpnoserial() {
    return QCoreApplication::translate("KelpTexts",
                                       "KELP, firmware %1 (its serial number did not arrive)",
                                       "rsdevprobekelpnoserial");
}

QString rsdevprobenoanswer() {
    return QCoreApplication::translate("KelpTexts", "no answer", "rsdevprobenoanswer");
}

QString rsdevprobeother() {
    return QCoreApplication::translate("KelpTexts", "an answer, but not from a KELP",
                                       "rsdevprobeother");
}

QString rsdevprobenotopened() {
    return QCoreApplication::translate("KelpTexts", "not asked: %1", "rsdevprobenotopened");
}

// NoAnswerText fills it with arg(port, others): both %1 markers receive the port, and %2 receives
// either the adapter list sentence or rsdevnootheradapter; the \n breaks keep one cause per line.
QString rsdevnoanswer() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Nothing answered on %1. The likely causes, most likely first:\n"
        "1. the dive computer is not in PC mode or not connected to the cable;\n"
        "2. another port is the cable (%2);\n"
        "3. another program is using %1.",
        "rsdevnoanswer");
}

// Filled with the adapter names joined by ", "; this text, or the one below, becomes %2 of
// rsdevnoanswer and so sits inside its parentheses.
QString rsdevotheradapters() {
    return QCoreApplication::translate("KelpTexts", "USB serial adapters present: %1",
                                       "rsdevotheradapters");
}

QString rsdevnootheradapter() {
    return QCoreApplication::translate("KelpTexts", "no other USB serial adapter is present",
                                       "rsdevnootheradapter");
}

// LinkFailureText falls back to this text when PortOpenProblem no longer finds a reason for the
// port.
QString rsdevportnotopened() {
    return QCoreApplication::translate("KelpTexts", "The serial port %1 could not be opened.",
                                       "rsdevportnotopened");
}

QString rswritebrokeoff() {
    return QCoreApplication::translate(
        "KelpTexts", "The write broke off. The dive computer now holds:", "rswritebrokeoff");
}

QString rswritebankcomplete() {
    return QCoreApplication::translate("KelpTexts", "Bank %1: written completely.",
                                       "rswritebankcomplete");
}

QString rswritebanknotwritten() {
    return QCoreApplication::translate("KelpTexts",
                                       "Bank %1: not written; it holds its settings as before.",
                                       "rswritebanknotwritten");
}

// The byte numbers 5 and 256 are fixed in the text, and only the inner bounds come from %2, %3 and
// %4; passing 100, 101 and 102 reads "bytes 5 to 100 are new, byte 101 is uncertain, bytes 102 to
// 256 are as before".
QString rswritebankpartly() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Bank %1: written partly: bytes 5 to %2 are new, byte %3 is uncertain, "
        "bytes %4 to 256 are as before.",
        "rswritebankpartly");
}

// Variant for a stop at the very first byte, where the partly text would read "bytes 5 to 4".
QString rswritebankpartlyfirst() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Bank %1: written partly: the write stopped at its first byte (%2), which is uncertain; "
        "the rest is as before.",
        "rswritebankpartlyfirst");
}

// Variant for a stop at the last byte, where the partly text would end with "bytes 257 to 256".
QString rswritebankpartlylast() {
    return QCoreApplication::translate(
        "KelpTexts", "Bank %1: written partly: bytes 5 to %2 are new, byte %3 is uncertain.",
        "rswritebankpartlylast");
}

QString rswritebackupat() {
    return QCoreApplication::translate(
        "KelpTexts",
        "Its settings from before the write are in the backup set:", "rswritebackupat");
}

// Ends in "or run:", so it reads as a lead-in to whatever the caller appends after it.
QString rswriterestore() {
    return QCoreApplication::translate(
        "KelpTexts",
        "To put them back, open that set in KELPConfig (File > Open...) and write it to the dive "
        "computer (KELP 2N/C > Write to KELP...), or run:",
        "rswriterestore");
}

QString rswritenobackup() {
    return QCoreApplication::translate(
        "KelpTexts",
        "No backup was made (--no-backup), so its settings from before the write "
        "cannot be put back from a file.",
        "rswritenobackup");
}

QString rswritenothing() {
    return QCoreApplication::translate(
        "KelpTexts", "Nothing was written to the dive computer; it holds its settings as before.",
        "rswritenothing");
}
