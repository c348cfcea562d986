#include "shell/texts.h"

#include <QCoreApplication>

QString rsfolderdrivemissing() {
    return QCoreApplication::translate("KelpTexts", "Drive %1: does not exist.");
}

QString rsfoldercannotcreate() {
    return QCoreApplication::translate("KelpTexts",
                                       "Path %1 does not exist and cannot be created.");
}
