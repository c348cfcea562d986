#pragma once

#include "customfunctions/ui/customcfedit.h"

// The custom function edit control as the pages use it: TCustomCFEdit with its format and its
// two range-correction switches made public.
class TCFEdit : public TCustomCFEdit {
    Q_OBJECT
    Q_PROPERTY(
        bool ForceValidValueOnChange READ ForceValidValueOnChange WRITE SetForceValidValueOnChange)
    Q_PROPERTY(bool ForceValidValueOnExit READ ForceValidValueOnExit WRITE SetForceValidValueOnExit)

public:
    explicit TCFEdit(QWidget* parent = nullptr);

    using TCustomCFEdit::CFEditFormat;
    using TCustomCFEdit::ForceValidValueOnChange;
    using TCustomCFEdit::ForceValidValueOnExit;
    using TCustomCFEdit::SetCFEditFormat;
    using TCustomCFEdit::SetForceValidValueOnChange;
    using TCustomCFEdit::SetForceValidValueOnExit;
};
