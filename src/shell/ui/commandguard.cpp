/*
 * Turns an exception from a UI command into a message and an error dialog.
 */
#include "shell/ui/commandguard.h"

#include "devicemodel/kelperror.h"
#include "shell/ui/dlgerror.h"

#include <QCoreApplication>

#include <exception>

QString CurrentExceptionMessage() {
    try {
        // Rethrows the active exception to sort it by type; outside a catch block, throw; would
        // call std::terminate.
        throw;
    } catch (const KelpError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("KelpTexts", "Unknown error");
    }
}

bool RunGuarded(QWidget* parent, const std::function<void()>& command) {
    QString message;
    try {
        command();
        return true;
    } catch (...) {
        message = CurrentExceptionMessage();
    }
    // Shown after the catch block, once the exception object is destroyed.
    TdlgError dialog(parent);
    dialog.SetInfo(message);
    dialog.exec();
    return false;
}
