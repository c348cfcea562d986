#include "support/applicationtitle.h"

#include <QCoreApplication>
#include <QGuiApplication>

bool ApplicationDisplayNameIsSet() {
    // Without a display name of its own Qt answers with the application name, so a changed
    // application name shows whether the display name follows it.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name + QStringLiteral(" probe"));
    const bool set =
        QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name);
    return set;
}
