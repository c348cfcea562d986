#pragma once

#include "devicelink/ui/transferdialog.h"

class QLabel;
class QPushButton;
class TPictureBox;

// Resets the dive computer's decompression data (its remaining tissue saturation) after a
// clear warning. Cancel is the default button, so Return never resets by accident. exec()
// returns OK after a reset was tried (its outcome has been shown) and Cancel otherwise.
class TDlgDeleteDecoData : public TTransferDialog {
    Q_OBJECT

public:
    explicit TDlgDeleteDecoData(QWidget* parent = nullptr);

    TPictureBox* Image1;
    QLabel* Label1;

    // The outcome of the last reset: the device answered.
    bool Succeeded() const { return m_succeeded; }

public slots:
    void btnOkClick();
    void btnCancelClick();

private:
    void FormCreate();

    bool m_succeeded = false;
};
