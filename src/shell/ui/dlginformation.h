#pragma once

#include "shell/ui/messageform.h"

// An information message, acknowledged with OK; its caption is always "Information".
class TdlgInformation : public TMessageForm {
    Q_OBJECT

public:
    explicit TdlgInformation(QWidget* parent = nullptr);

private:
    void FormCreate();
};
