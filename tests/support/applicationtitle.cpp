/*
 * Helpers that check a program's identity under Qt: whether the application has a display name of
 * its own, and whether a window's icon and the desktop file name match the program's desktop
 * entry. For each required size, the icon check compares the window's icon pixel for pixel with
 * the PNG built into the program's resources.
 */
#include "support/applicationtitle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>

bool ApplicationDisplayNameIsSet() {
    // Without a display name of its own Qt answers with the application name, so a changed
    // application name shows whether the display name follows it.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name + QStringLiteral(" probe"));
    const bool set =
        QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    // Restores the name, so the probe leaves the application as it found it.
    QCoreApplication::setApplicationName(name);
    return set;
}

::testing::AssertionResult HasApplicationIdentity(const QWidget& window, const QString& desktopId) {
    const QIcon icon = window.windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // The sizes every desktop entry icon must come in; a missing size fails at once.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (!sizes.contains(QSize(size, size)))
            return ::testing::AssertionFailure() << "no icon of " << size << " pixels";
        // Both images are converted to one format, so the comparison looks at pixels and not at
        // how they are stored.
        const QImage shown = icon.pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The resource name is the desktop id and the size joined by "-"; a missing resource gives
        // a null image and fails.
        const QImage built = QImage(QStringLiteral(":/icons/%1-%2.png").arg(desktopId).arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (built.isNull() || shown != built)
            return ::testing::AssertionFailure()
                   << "the icon of " << size << " pixels is not " << desktopId.toStdString();
    }
    // The desktop file name is checked only after every icon size has matched.
    if (QGuiApplication::desktopFileName() != desktopId)
        return ::testing::AssertionFailure()
               << "desktop entry " << QGuiApplication::desktopFileName().toStdString();
    return ::testing::AssertionSuccess();
}
