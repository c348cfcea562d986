/*
 * Calls QWidget's focus move directly, skipping QScrollArea's own scrolling.
 */
#include "customfunctions/ui/cfscrollbox.h"

TCFScrollBox::TCFScrollBox(QWidget* parent)
    : QScrollArea(parent) {}

bool TCFScrollBox::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}
