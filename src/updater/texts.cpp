/*
 * Supplies the updater's user-visible texts, each from QCoreApplication::translate in the context
 * KelpTexts, with its function's name as the disambiguation. Without a matching translation, the
 * English source text comes back unchanged. Functions with parameters fill the %N markers after
 * translation, so a translation may move them.
 */
#include "updater/texts.h"

#include <QCoreApplication>

// The captions keep their established spellings ("Availible", "neccessary"); a translation may
// correct them.

QString rsupdyes() {
    // The disambiguation keeps short texts such as this one apart in the translation files from an
    // equal text with another use in the same context.
    return QCoreApplication::translate("KelpTexts", "Yes", "rsupdyes");
}

QString rsupdno() {
    return QCoreApplication::translate("KelpTexts", "No", "rsupdno");
}

QString rsupdnotavailable() {
    // Returned as written, dot and lower case included; only a translation changes it.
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
    // The trailing colon is part of the text, so a translation keeps or changes it together with
    // the label.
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
    // In Qt the & marks the next letter as the button's keyboard mnemonic; a translation keeps one
    // & before its own letter.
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
    // rsupdmsgstop and rsupdmsgperform are translated separately, each without the other.
    return QCoreApplication::translate("KelpTexts", "Please stop all KELPTools programs",
                                       "rsupdmsgstop");
}

QString rsupdmsgperform() {
    return QCoreApplication::translate("KelpTexts", "to perform update!", "rsupdmsgperform");
}

QString rsupdmsgclose() {
    return QCoreApplication::translate("KelpTexts", "Close", "rsupdmsgclose");
}

QString rsupdnotsigned() {
    return QCoreApplication::translate("KelpTexts", "not signed", "rsupdnotsigned");
}

QString rsupdnodata(const QString& server, const QString& seconds) {
    // The two-argument arg fills %1 and %2 in one pass, so a server name that itself holds %2 is
    // not filled again. The seconds arrive as text already formatted by the caller.
    return QCoreApplication::translate("KelpTexts", "%1: no data for %2 s, abandoned",
                                       "rsupdnodata")
        .arg(server, seconds);
}

QString rsupdnotcomplete(const QString& server, const QString& seconds) {
    return QCoreApplication::translate("KelpTexts", "%1: not complete after %2 s, abandoned",
                                       "rsupdnotcomplete")
        .arg(server, seconds);
}

QString rsupdupdatetimelimit(const QString& server, const QString& seconds) {
    // Formed like rsupdnodata: %1 is the server and %2 the seconds, filled in one pass.
    return QCoreApplication::translate("KelpTexts",
                                       "%1: the update's time limit of %2 s ran out, abandoned",
                                       "rsupdupdatetimelimit")
        .arg(server, seconds);
}

QString rsupdstopped(const QString& reason) {
    // reason is inserted after the translation, so this function does not translate it.
    return QCoreApplication::translate("KelpTexts", "Update stopped after a server time-out: %1",
                                       "rsupdstopped")
        .arg(reason);
}

QString rsupdskipped(const QString& file) {
    return QCoreApplication::translate("KelpTexts", "Skipped: %1 (the update was stopped)",
                                       "rsupdskipped")
        .arg(file);
}

QString rsupdtoolarge(qint64 limit) {
    // arg(qint64) writes plain decimal digits: the default maxBodyBytes of 256 * 1024 * 1024 shows
    // as 268435456.
    return QCoreApplication::translate(
               "KelpTexts", "the response is larger than the limit of %1 bytes", "rsupdtoolarge")
        .arg(limit);
}

QString rsupdcannotstore(const QString& reason) {
    // reason fills the single marker, and its text is not scanned again, so a %1 inside it stays
    // literal.
    return QCoreApplication::translate("KelpTexts", "cannot store the response: %1",
                                       "rsupdcannotstore")
        .arg(reason);
}

QString rsupdcannotcreate(const QString& folder, const QString& reason) {
    // folder fills %1 and reason %2 in a single pass.
    return QCoreApplication::translate("KelpTexts", "cannot create a file in %1: %2",
                                       "rsupdcannotcreate")
        .arg(folder, reason);
}

QString rsupdcannotplace(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("KelpTexts", "cannot put the download in place as %1: %2",
                                       "rsupdcannotplace")
        .arg(fileName, reason);
}

QString rsupdsha256mismatch(const QString& found, const QString& expected) {
    return QCoreApplication::translate(
               "KelpTexts", "sha256 %1 does not match the description's %2; download discarded",
               "rsupdsha256mismatch")
        .arg(found, expected);
}

QString rsupdsha256invalid(const QString& text) {
    // text is quoted exactly as received, even when it is empty or long.
    return QCoreApplication::translate(
               "KelpTexts",
               "the description's sha256 \"%1\" is not 64 hexadecimal digits; download discarded",
               "rsupdsha256invalid")
        .arg(text);
}

QString rsupddescnotxml(qint64 line, qint64 column, const QString& message) {
    return QCoreApplication::translate("KelpTexts", "not an XML document (line %1, column %2: %3)",
                                       "rsupddescnotxml")
        .arg(line)
        .arg(column)
        .arg(message);
}

QString rsupddescentities() {
    return QCoreApplication::translate("KelpTexts",
                                       "the update description declares entities, which it may not",
                                       "rsupddescentities");
}

QString rsupddesclimitbytes(qint64 limit) {
    // limit is written as decimal digits, without grouping.
    return QCoreApplication::translate(
               "KelpTexts", "the update description is larger than its limit of %1 bytes",
               "rsupddesclimitbytes")
        .arg(limit);
}

QString rsupddesclimitelements(int limit) {
    return QCoreApplication::translate(
               "KelpTexts", "the update description has more than its limit of %1 elements",
               "rsupddesclimitelements")
        .arg(limit);
}

QString rsupddesclimitdepth(int limit) {
    return QCoreApplication::translate(
               "KelpTexts", "the update description is nested deeper than its limit of %1 levels",
               "rsupddesclimitdepth")
        .arg(limit);
}

QString rsupddesclimitlanguages(int limit) {
    return QCoreApplication::translate(
               "KelpTexts", "the update description offers more than its limit of %1 languages",
               "rsupddesclimitlanguages")
        .arg(limit);
}

QString rsupddesclimitfiles(int limit) {
    return QCoreApplication::translate(
               "KelpTexts",
               "the update description offers more than its limit of %1 definition files",
               "rsupddesclimitfiles")
        .arg(limit);
}

QString rsupdsignatureinvalid() {
    return QCoreApplication::translate("KelpTexts", "the signature does not match the description",
                                       "rsupdsignatureinvalid");
}

QString rsupdsignaturenotchecked() {
    return QCoreApplication::translate("KelpTexts", "its signature was not checked",
                                       "rsupdsignaturenotchecked");
}

QString rsupdsignatureform(qint64 size) {
    // size is the signature file's length in bytes, as the caller measured it.
    return QCoreApplication::translate("KelpTexts",
                                       "the signature file (%1 bytes) holds no Ed25519 signature",
                                       "rsupdsignatureform")
        .arg(size);
}

QString rsupdsignaturenokey(const QString& reason) {
    return QCoreApplication::translate("KelpTexts", "no public key to check it: %1",
                                       "rsupdsignaturenokey")
        .arg(reason);
}

QString rsupdunsigned(const QString& reason) {
    // reason is inserted once, after the translation, and is not translated here.
    return QCoreApplication::translate("KelpTexts", "the update description is not signed: %1",
                                       "rsupdunsigned")
        .arg(reason);
}

QString rsupdsigned() {
    return QCoreApplication::translate("KelpTexts", "The update description is signed.",
                                       "rsupdsigned");
}

// name, version and reason fill %1 to %3 in one pass, in this order.
QString rsupdprogramrefused(const QString& name, const QString& version, const QString& reason) {
    return QCoreApplication::translate("KelpTexts", "%1 %2 is offered but not installed: %3",
                                       "rsupdprogramrefused")
        .arg(name, version, reason);
}

QString rsupdpackagemanager() {
    return QCoreApplication::translate("KelpTexts", "package manager", "rsupdpackagemanager");
}

QString rsupdcannotmakefolder(const QString& folder) {
    // folder is shown as given: the path the caller could not create.
    return QCoreApplication::translate("KelpTexts", "cannot create the folder %1",
                                       "rsupdcannotmakefolder")
        .arg(folder);
}

QString rsupdpackageavailable(const QString& title, const QString& version) {
    return QCoreApplication::translate(
               "KelpTexts", "%1 %2 is available; install it through your package manager",
               "rsupdpackageavailable")
        .arg(title, version);
}

QString rsupdnosha256(const QString& name) {
    // name fills %1, telling which file lacks its checksum.
    return QCoreApplication::translate("KelpTexts", "the description gives no sha256 for %1",
                                       "rsupdnosha256")
        .arg(name);
}

QString rsupdnotaprogram() {
    // ProgramFileProblem returns this when the file cannot be read or its first 20 bytes are not
    // an ELF header.
    return QCoreApplication::translate("KelpTexts", "not a program (no executable file)",
                                       "rsupdnotaprogram");
}

QString rsupdwrongmachine() {
    // ProgramFileProblem's answer for an ELF file whose class, byte order, header version or
    // machine differ from the running program's, or that is neither a program nor a shared object.
    return QCoreApplication::translate("KelpTexts", "not a program for this computer",
                                       "rsupdwrongmachine");
}

QString rsupdnomarker() {
    // Returned when FileVersionNumber finds no version in the file.
    return QCoreApplication::translate("KelpTexts", "carries no KELPTools version marker",
                                       "rsupdnomarker");
}

QString rsupdwrongversion(const QString& found, const QString& offered) {
    // Both versions arrive already formatted by VersionNumberText: found is the file's own, and
    // offered is the number ProgramFileProblem was asked to accept.
    return QCoreApplication::translate("KelpTexts", "carries version %1, not the offered %2",
                                       "rsupdwrongversion")
        .arg(found, offered);
}
