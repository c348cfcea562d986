#pragma once

#include "devicelink/ui/transferdialog.h"

#include <memory>

class QCheckBox;
class QProgressBar;
class QPushButton;
class TKELP_2N;

// The dialog through which the user reads the dive computer: the port, whether the status and
// profile memory comes too, and a progress bar. The read-out goes into the dialog's own image;
// the caller copies it only when exec() returned OK, that is, when the read succeeded. A failed
// read shows its transfer log and ends with Cancel.
class TdlgReadFromDC : public TTransferDialog {
    Q_OBJECT

public:
    explicit TdlgReadFromDC(QWidget* parent = nullptr);
    ~TdlgReadFromDC() override;

    QProgressBar* pbLoading;
    QCheckBox* chkWithStatusAndProfile;

    // True when only the fingerprint and the banks were (or will be) read.
    bool ReadOnlyConfig() const;
    // The image read; owned by the dialog.
    TKELP_2N& Image() { return *m_image; }

public slots:
    void btnOkClick();
    void btnCancelClick();

private:
    void FormCreate();

    std::unique_ptr<TKELP_2N> m_image;
};
