#include "dives/texts.h"

#include <QCoreApplication>

QString rsprofilessaved() {
    return QCoreApplication::translate("KelpTexts", "%1 of %2 profiles saved.");
}

QString rsprofilesskipped() {
    return QCoreApplication::translate(
        "KelpTexts", "Not saved, because their date, time or header cannot be read: %1.");
}

QString rsprofileskippeditem() {
    return QCoreApplication::translate("KelpTexts", "dive %1 (position %2)");
}

QString rsprofilenotmoved() {
    return QCoreApplication::translate(
        "KelpTexts", "Dive %2 not saved: the existing file %1 could not be moved aside.");
}

QString rsprofileunreadable() {
    return QCoreApplication::translate("KelpTexts", "Stored dive file left out: %1");
}
