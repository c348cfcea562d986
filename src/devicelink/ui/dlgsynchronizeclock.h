#pragma once

#include "devicelink/ui/transferdialog.h"
#include "devicemodel/clock.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

// Sets the dive computer's clock. The date and time fields follow the computer's clock every
// second while their Auto Sync box is checked; unchecked, they keep what the user typed. "Set"
// sends the fields and leaves the dialog open, so the clock can be set again; the port used is
// not stored. When the clock could not be set, what was tried is shown.
class TdlgSynchronizeClock : public TTransferDialog {
    Q_OBJECT

public:
    // clock: the computer's clock the fields follow; it must outlive the dialog.
    explicit TdlgSynchronizeClock(QWidget* parent = nullptr, const Clock& clock = systemClock());

    QLabel* lblDate;
    QSpinBox* spnDay;
    QSpinBox* spnMonth;
    QSpinBox* spnYear;
    QLabel* lblTime;
    QSpinBox* spnHour;
    QSpinBox* spnMinute;
    QSpinBox* spnSeconds;
    QCheckBox* chkAutoSyncDate;
    QCheckBox* chkAutoSyncTime;
    QTimer* Timer1;

    // The six bytes of the last Set that reached the device: 0 or 6.
    int LastBytesSent() const { return m_lastSent; }

public slots:
    void UpdateFromClock();
    void Timer1Timer();
    void btnOkClick();
    void btnCancelClick();

private:
    void FormCreate();
    QSpinBox* AddSpin(const QString& objectName, int minimum, int maximum, int digits);

    const Clock& m_clock;
    int m_lastSent = 0;
};
