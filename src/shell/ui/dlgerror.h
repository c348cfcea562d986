#pragma once

#include "shell/ui/messageform.h"

// An error message, acknowledged with OK.
class TdlgError : public TMessageForm {
    Q_OBJECT

public:
    explicit TdlgError(QWidget* parent = nullptr);

    void SetCaption(const QString& text);

private:
    void FormCreate();
};
