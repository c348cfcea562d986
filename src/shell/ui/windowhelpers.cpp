/*
 * Helpers for the shell's windows: DPI scaling of designed geometry, a timed wait that keeps
 * events flowing, dialog frame flags, font enlargement and the application name. ScaleForDpi
 * passes the widget tree to scaleOne. That function scales each widget's limits, then its
 * geometry, then recurses into direct children that are not windows.
 */
#include "shell/ui/windowhelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Multiply, then divide, rounding half away from zero. The divisor is a positive DPI.
int mulDiv(int value, int numerator, int denominator) {
    // The 64-bit product avoids int overflow. Examples: 1000 * 144 / 96 = 1500; 5 * 144 / 96 =
    // 7.5, which rounds to 8; -5 gives -8.
    const qint64 product = static_cast<qint64>(value) * numerator;
    const qint64 half = denominator / 2;
    const qint64 result =
        product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(result);
}

// Qt's "no limit" stays no limit.
int scaleLimit(int value, int numerator, int denominator) {
    // Values of 0 or QWIDGETSIZE_MAX and above mean no limit, so they pass through unchanged. The
    // scaled value is capped at QWIDGETSIZE_MAX.
    if (value <= 0 || value >= QWIDGETSIZE_MAX)
        return value;
    return std::min(mulDiv(value, numerator, denominator), QWIDGETSIZE_MAX);
}

void scaleOne(QWidget* control, int dpiX, int dpiY, int fromDpi) {
    const QRect geometry = control->geometry();
    const int left = mulDiv(geometry.x(), dpiX, fromDpi);
    const int top = mulDiv(geometry.y(), dpiY, fromDpi);
    const int width = mulDiv(geometry.width(), dpiX, fromDpi);
    const int height = mulDiv(geometry.height(), dpiY, fromDpi);
    // Limits are set before the geometry, so setGeometry is not clamped by the old, unscaled
    // minimum or maximum.
    control->setMinimumSize(scaleLimit(control->minimumWidth(), dpiX, fromDpi),
                            scaleLimit(control->minimumHeight(), dpiY, fromDpi));
    control->setMaximumSize(scaleLimit(control->maximumWidth(), dpiX, fromDpi),
                            scaleLimit(control->maximumHeight(), dpiY, fromDpi));
    control->setGeometry(left, top, width, height);
    const QList<QWidget*> children = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Windows among the children are skipped here.
        if (!child->isWindow())
            scaleOne(child, dpiX, dpiY, fromDpi);
    }
}

} // namespace

void ScaleForDpi(QWidget* control, int fromDpi) {
    if (!control || fromDpi <= 0)
        return;
    const int dpiX = control->logicalDpiX();
    const int dpiY = control->logicalDpiY();
    // When both axes already match the design DPI, there is nothing to scale.
    if (dpiX == fromDpi && dpiY == fromDpi)
        return;
    scaleOne(control, dpiX, dpiY, fromDpi);
}

void ScaleAllFormsForDpi(int fromDpi) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // Popup and tooltip windows are left unscaled.
        if (window->isWindow() &&
            !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip))
            ScaleForDpi(window, fromDpi);
    }
}

void PauseWithMessages(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The loop repeats with the time still left until the clock has passed milliseconds, so an
    // early return from exec() never shortens the wait. User input is processed too.
    while (clock.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(milliseconds - clock.elapsed()), Qt::PreciseTimer,
                           &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void SetDialogBorder(QWidget* dialog, bool stayOnTop) {
    // Leaving out the close, minimise and maximise hints leaves only the title. Qt hides a visible
    // window whose flags change, so this is meant for use before showing.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
}

void EnlargeFont(QWidget* control, double factor, bool bold) {
    QFont font = control->font();
    // Whichever of point size or pixel size the font has set is the one scaled. For example, 9 pt
    // with a factor of 1.5 gives 13.5 pt, and 12 px gives 18 px.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setBold(bold);
    control->setFont(font);
}

void SetApplicationTitle(const QString& title) {
    QCoreApplication::setApplicationName(title);
}
