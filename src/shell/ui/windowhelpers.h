#pragma once

class QString;
class QWidget;

// Scales the control and, recursively, its child widgets from a design made at fromDpi to the
// control's logical DPI: position and size, and the explicit minimum and maximum sizes that
// fixed-size controls carry (each value times DPI / fromDpi, rounded half away from zero).
// Qt's own high-DPI scaling keeps the logical DPI at 96 on scaled screens, so on those and on
// ordinary screens nothing happens; only a logical DPI set apart from the scale factor (e.g.
// QT_FONT_DPI without scaling) changes anything.
void ScaleForDpi(QWidget* control, int fromDpi = 96);

// ScaleForDpi on every top-level window that exists now.
void ScaleAllFormsForDpi(int fromDpi = 96);

// Returns after at least milliseconds have passed, handling events meanwhile so windows repaint
// and input is processed.
void PauseWithMessages(int milliseconds);

// The border of the shell's dialogs: a title but no title-bar buttons, so they end only
// through their own buttons. stayOnTop keeps the window above the others.
void SetDialogBorder(QWidget* dialog, bool stayOnTop = false);

// control's font made factor times larger, and bold when asked (titles of the about box and
// the splash screens).
void EnlargeFont(QWidget* control, double factor, bool bold = true);

// The program's title as the desktop knows it (task bar, window class). It is set as the
// application name, not as Qt's application display name, which Qt would append to every
// window title ("KELP Config - R 1.1.0 - x.kelp — KELP Config").
void SetApplicationTitle(const QString& title);
