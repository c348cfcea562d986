/*
 * Each constructor pushes one override cursor and the destructor pops exactly one.
 */
#include "shell/ui/busycursor.h"

#include <QApplication>

TBusyCursor::TBusyCursor(Qt::CursorShape shape) {
    QApplication::setOverrideCursor(shape);
}

TBusyCursor::~TBusyCursor() {
    QApplication::restoreOverrideCursor();
}
