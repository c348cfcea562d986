#pragma once

#include <QString>

#include <functional>

class QWidget;

// The boundary of every UI command: runs command and, when it throws (a KelpError naming the
// file or value, or any other exception), shows the error dialog over parent instead of letting
// the exception reach the event loop. True when the command ended normally.
bool RunGuarded(QWidget* parent, const std::function<void()>& command);

// The message of the exception being handled (for a catch block).
QString CurrentExceptionMessage();
