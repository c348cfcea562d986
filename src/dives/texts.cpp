/*
 * Each function returns its text translated in the context KelpTexts, with its own name as the
 * disambiguation; callers fill the placeholders with QString::arg.
 */
#include "dives/texts.h"

#include <QCoreApplication>

QString rsprofilessaved() {
    return QCoreApplication::translate("KelpTexts", "%1 of %2 profiles saved.", "rsprofilessaved");
}

QString rsprofilesskipped() {
    return QCoreApplication::translate(
        "KelpTexts", "Not saved, because their date, time or header cannot be read: %1.",
        "rsprofilesskipped");
}

QString rsprofileskippeditem() {
    return QCoreApplication::translate("KelpTexts", "dive %1 (position %2)",
                                       "rsprofileskippeditem");
}

// arg fills the lowest-numbered placeholder first, so the first arg gives the file (%1) and the
// second the dive number (%2), even though the number comes first in the sentence.
QString rsprofilenotmoved() {
    return QCoreApplication::translate(
        "KelpTexts", "Dive %2 not saved: the existing file %1 could not be moved aside.",
        "rsprofilenotmoved");
}

QString rsprofileunreadable() {
    return QCoreApplication::translate("KelpTexts", "Stored dive file left out: %1",
                                       "rsprofileunreadable");
}
