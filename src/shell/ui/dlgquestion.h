#pragma once

#include "shell/ui/messageform.h"

// A question with OK and Cancel; exec() returns mrOk or mrCancel (also for Escape).
class TdlgQuestion : public TMessageForm {
    Q_OBJECT

public:
    explicit TdlgQuestion(QWidget* parent = nullptr);

    void SetCaption(const QString& text);

    QPushButton* btnCancel;

private:
    void FormCreate();
};
