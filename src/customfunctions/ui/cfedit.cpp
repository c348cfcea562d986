/*
 * Constructs the edit; all its behaviour is TCustomCFEdit's.
 */
#include "customfunctions/ui/cfedit.h"

TCFEdit::TCFEdit(QWidget* parent)
    : TCustomCFEdit(parent) {}
