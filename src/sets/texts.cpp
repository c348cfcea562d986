/*
 * Each function returns one user-visible text of the configuration set commands, looked up at call
 * time through QCoreApplication::translate in the "KelpTexts" context. The result therefore
 * follows whichever translator is installed when the function is called, not when the program
 * starts. The third argument of every call is the function's own name, used as a disambiguation.
 * It keeps identical source texts apart in the catalogue and lets a translator find each entry by
 * name. Nothing is cached, so callers get a fresh lookup on every call.
 */
#include "sets/texts.h"

#include <QCoreApplication>

QString rsdlgopensetting() {
    return QCoreApplication::translate("KelpTexts", "Open KELP settings", "rsdlgopensetting");
}

QString rsfextkelpsettings() {
    //: A file filter: description and pattern separated by "|"; only the description is
    //: translated.
    return QCoreApplication::translate("KelpTexts", "KELP settings files|*.kelp",
                                       "rsfextkelpsettings");
}

// The five export captions (whole set, three EEPROM banks, status and profile) share one wording
// pattern. Each has its own key so that translators can word them differently.
QString rsdlgexportbinarieset() {
    return QCoreApplication::translate("KelpTexts", "Export binarie Set...",
                                       "rsdlgexportbinarieset");
}

QString rsdlgexportbinarieeeprom0() {
    return QCoreApplication::translate("KelpTexts", "Export binarie EEPROM Bank0...",
                                       "rsdlgexportbinarieeeprom0");
}

QString rsdlgexportbinarieeeprom1() {
    return QCoreApplication::translate("KelpTexts", "Export binarie EEPROM Bank1...",
                                       "rsdlgexportbinarieeeprom1");
}

QString rsdlgexportbinarieeeprom2() {
    return QCoreApplication::translate("KelpTexts", "Export binarie EEPROM Bank2...",
                                       "rsdlgexportbinarieeeprom2");
}

QString rsdlgexportbinariesnp() {
    return QCoreApplication::translate("KelpTexts", "Export binarie status and profile...",
                                       "rsdlgexportbinariesnp");
}

// The import captions mirror the export ones: one per bank plus the whole set and the status and
// profile memory, each with its own key.
QString rsdlgimportbinaryset() {
    return QCoreApplication::translate("KelpTexts", "Import binary Set", "rsdlgimportbinaryset");
}

QString rsdlgimportbinaryeeprom0() {
    return QCoreApplication::translate("KelpTexts", "Import binary EEProm Bank0",
                                       "rsdlgimportbinaryeeprom0");
}

QString rsdlgimportbinaryeeprom1() {
    return QCoreApplication::translate("KelpTexts", "Import binary EEProm Bank1",
                                       "rsdlgimportbinaryeeprom1");
}

QString rsdlgimportbinaryeeprom2() {
    return QCoreApplication::translate("KelpTexts", "Import binary EEProm Bank2",
                                       "rsdlgimportbinaryeeprom2");
}

QString rsdlgimportbinarysnp() {
    return QCoreApplication::translate("KelpTexts", "Import binary status and profile",
                                       "rsdlgimportbinarysnp");
}

// The extension also appears in parentheses inside the description, so the user sees it even where
// only the description is shown. The text after "|" is the pattern itself and must survive
// translation unchanged.
QString rsfextkelpbinbank0files() {
    return QCoreApplication::translate("KelpTexts", "KELP binary bank0 files (*.bb0)|*.bb0",
                                       "rsfextkelpbinbank0files");
}

QString rsfextkelpbinbank1files() {
    return QCoreApplication::translate("KelpTexts", "KELP binary bank1 files (*.bb1)|*.bb1",
                                       "rsfextkelpbinbank1files");
}

QString rsfextkelpbinbank2files() {
    return QCoreApplication::translate("KelpTexts", "KELP binary bank2 files (*.bb2)|*.bb2",
                                       "rsfextkelpbinbank2files");
}

QString rsfextkelpbinsnpfiles() {
    return QCoreApplication::translate(
        "KelpTexts", "KELP binary status/profile files (*.bsp)|*.bsp", "rsfextkelpbinsnpfiles");
}

// Five description|pattern pairs are joined by "|" into one filter list. The first pair offers all
// four extensions at once, its patterns separated by ";", followed by one pair per extension with
// the same wording as the single filters above. Pairs are read by position, so a translation that
// adds or drops a "|" shifts every later description onto the wrong pattern.
QString rsfextkelpallbinfiles() {
    return QCoreApplication::translate(
        "KelpTexts",
        "KELP all binary files (*.bb0, *.bb1, *.bb2, *.bsp)|*.bb0;*.bb1;*.bb2;*.bsp|KELP binary "
        "bank0 files (*.bb0)|*.bb0|KELP binary bank1 files (*.bb1)|*.bb1|KELP binary bank2 files "
        "(*.bb2)|*.bb2|KELP binary status/profile files (*.bsp)|*.bsp",
        "rsfextkelpallbinfiles");
}

QString rserropenfilenotpartofase() {
    return QCoreApplication::translate("KelpTexts", "Open file not part of a set",
                                       "rserropenfilenotpartofase");
}

QString rsmsgnotyetsaved() {
    return QCoreApplication::translate("KelpTexts", "not yet saved", "rsmsgnotyetsaved");
}

// The texts from here to rsdlgsavebrowse are the captions of TfrmSaveSettings: window title,
// folder dialog title, row labels and buttons.
QString rsdlgsavecaption() {
    return QCoreApplication::translate("KelpTexts", "Save Settings", "rsdlgsavecaption");
}

QString rsdlgsaveselectpath() {
    return QCoreApplication::translate("KelpTexts", "Select path", "rsdlgsaveselectpath");
}

QString rsdlgsavepath() {
    return QCoreApplication::translate("KelpTexts", "Path:", "rsdlgsavepath");
}

QString rsdlgsavefilename() {
    return QCoreApplication::translate("KelpTexts", "Filename:", "rsdlgsavefilename");
}

QString rsdlgsavecomment() {
    return QCoreApplication::translate("KelpTexts", "Comment:", "rsdlgsavecomment");
}

// Label of the row whose value is the fixed date and time of the set; that value is formatted by
// the form, not translated here.
QString rsdlgsaveat() {
    return QCoreApplication::translate("KelpTexts", "At:", "rsdlgsaveat");
}

// The "&" marks S as the keyboard mnemonic of the Save button, so a translation should keep one
// "&" before a letter no other control of the form uses.
QString rsdlgsavesave() {
    return QCoreApplication::translate("KelpTexts", "&Save", "rsdlgsavesave");
}

QString rsdlgsavecancel() {
    return QCoreApplication::translate("KelpTexts", "Cancel", "rsdlgsavecancel");
}

// Caption of the browse button in the path row. TfrmSaveSettings sizes that button from the
// literal "..." plus 24 pixels, not from this text, so a longer translation would not fit.
QString rsdlgsavebrowse() {
    return QCoreApplication::translate("KelpTexts", "...", "rsdlgsavebrowse");
}

// The default set texts come in caption and message pairs, one pair per question or error.
QString rsqloaddefaultcaption() {
    return QCoreApplication::translate("KelpTexts", "Load default values?",
                                       "rsqloaddefaultcaption");
}

QString rsqloaddefault() {
    return QCoreApplication::translate("KelpTexts", "Load the default values for KELPConfig?",
                                       "rsqloaddefault");
}

QString rserrnodefaultcaption() {
    return QCoreApplication::translate("KelpTexts", "No default values", "rserrnodefaultcaption");
}

// The "\n" splits the message into two lines; translations should keep it between the finding and
// the advice.
QString rserrnodefault() {
    return QCoreApplication::translate(
        "KelpTexts", "No default values found!\nFirst save a configurationset as default.",
        "rserrnodefault");
}

QString rsqsetdefaultcaption() {
    return QCoreApplication::translate("KelpTexts", "Use actual values as default?",
                                       "rsqsetdefaultcaption");
}

QString rsqsetdefault() {
    return QCoreApplication::translate("KelpTexts",
                                       "The actual settings and custom functions are going to be "
                                       "set as default values for KELPConfig.",
                                       "rsqsetdefault");
}

QString rsqdefaultexistscaption() {
    return QCoreApplication::translate("KelpTexts", "default exists", "rsqdefaultexistscaption");
}

// Here too "\n" separates the statement from the question.
QString rsqdefaultexists() {
    return QCoreApplication::translate(
        "KelpTexts",
        "The existing default values will be overwritten.\nOverwrite old default values?",
        "rsqdefaultexists");
}

QString rslistsaveas() {
    return QCoreApplication::translate("KelpTexts", "Save report as...", "rslistsaveas");
}

// Passed to QFileDialog::setNameFilter as is, so it uses Qt's own "description (pattern)" form
// rather than the "|" form of the filters above. The pattern in parentheses must survive
// translation.
QString rslisttextfiles() {
    return QCoreApplication::translate("KelpTexts", "Text files (*.txt)", "rslisttextfiles");
}

QString rslistfind() {
    return QCoreApplication::translate("KelpTexts", "Find...", "rslistfind");
}

QString rslistfindlabel() {
    return QCoreApplication::translate("KelpTexts", "Find:", "rslistfindlabel");
}

// The "&" makes n the mnemonic of the Find next button.
QString rslistfindnext() {
    return QCoreApplication::translate("KelpTexts", "Find &next", "rslistfindnext");
}

// TdlgList::FindNext fills %1 with the searched text through QString::arg; the quotes around it
// belong to the translatable text.
QString rslistnotfound() {
    return QCoreApplication::translate("KelpTexts", "\"%1\" was not found.", "rslistnotfound");
}
