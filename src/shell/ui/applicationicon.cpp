/*
 * Assembles the program's icon from the PNG sizes built into the resource and registers it,
 * together with the desktop file name, for the whole application.
 */
#include "shell/ui/applicationicon.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The sizes the build renders; the resource holds /icons/<desktop id>-<size>.png.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon ApplicationIcon(QLatin1StringView desktopId) {
    QIcon icon;
    for (const int size : IconSizes) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(desktopId).arg(size);
        // Sizes absent from the resource are skipped; with none present the icon stays null.
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void SetApplicationIdentity(QLatin1StringView desktopId) {
    QApplication::setWindowIcon(ApplicationIcon(desktopId));
    QGuiApplication::setDesktopFileName(desktopId);
}
