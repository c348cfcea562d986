#pragma once

#include "devicelink/ui/transferdialog.h"

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TKELP_2N;

// The dialog that writes the settings banks of an image to the dive computer, one progress bar
// per bank. The write reads the device first, keeps the device's statistics unless "Overwrite
// all" is checked (the main window enables that box only while the statistics are unlocked),
// reconciles the custom functions and checks the echo of every byte; all of that happens in a
// copy, the caller's image is never changed. A failed write shows its transfer log. exec()
// returns OK after a write was tried, whatever its outcome, and Cancel when none was.
class TdlgWriteToDC : public TTransferDialog {
    Q_OBJECT

public:
    explicit TdlgWriteToDC(QWidget* parent = nullptr);
    ~TdlgWriteToDC() override;

    QLabel* Label1;
    QProgressBar* progBar1;
    QLabel* Label2;
    QProgressBar* progBar2;
    QLabel* Label3;
    QProgressBar* progBar3;
    QCheckBox* chkOverwriteMode;

    // The write image becomes a copy of image.
    void SetImage(const TKELP_2N& image);
    // The outcome of the last write: every bank written and every echo matched.
    bool Succeeded() const { return m_succeeded; }

public slots:
    void btnOkClick();
    void btnCancelClick();

private:
    void FormCreate();

    std::unique_ptr<TKELP_2N> m_writeImage;
    bool m_succeeded = false;
};
