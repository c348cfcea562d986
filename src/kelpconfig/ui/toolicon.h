#pragma once

#include <QIcon>

// The pictures of the main window's tool buttons.
enum class TToolIcon { Open, Save, Undo, Download, Upload, Clock };

// An icon drawn in code at whatever size and scale it is shown, so it stays crisp on scaled
// screens; the disabled state is drawn in grey.
QIcon ToolIcon(TToolIcon kind);
