/*
 * Edits a date and time in six spin boxes, which a one-second timer keeps copying from m_clock
 * while the Auto Sync boxes are ticked. Pressing Set sends the fields to the dive computer with
 * SetClock. Set stops the timer, checks the fields with ClockRefusal, runs the transfer and
 * restarts the timer, and it leaves the dialog open; only Close ends it, with Cancel. m_lastSent
 * keeps the count that SetClock returned.
 */
#include "devicelink/ui/dlgsynchronizeclock.h"

#include "devicelink/devicecontrol.h"
#include "devicelink/texts.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The fields follow the clock once a second, which keeps the seconds field current.
constexpr int FollowIntervalMs = 1000;
// Year minus 2000 has to fit in one byte, and 2255 - 2000 = 255 is the largest byte value; the
// year spin box allows up to 3000, so this limit is checked when Set is pressed.
constexpr int MaxDeviceYear = 2255;

// Why the fields cannot be sent; empty when they can. A day the month does not have (31 April)
// or a year beyond the device's byte would set its clock to a date that does not exist.
QString ClockRefusal(const QDateTime& moment, int day, int month, int year) {
    // QDate rejects days the month lacks, so QDate(2023, 2, 29) or QDate(2024, 4, 31) makes the
    // whole QDateTime invalid; the time part is always valid within the spin ranges. The date
    // check comes first, so 31.4.2300 gets the date message, and the fields are passed separately
    // because an invalid moment cannot give them back.
    if (!moment.isValid())
        return rsdlgclockinvaliddate().arg(day).arg(month).arg(year);
    if (year > MaxDeviceYear)
        return rsdlgclockinvalidyear();
    return {};
}

QLabel* Separator(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

TdlgSynchronizeClock::TdlgSynchronizeClock(QWidget* parent, const Clock& clock)
    : TTransferDialog(QStringLiteral("dlgSynchronizeClock"), rsdlgclockcaption(), rsdlgclockset(),
                      rsdlgclockclose(), false, parent)
    , m_clock(clock) {
    // Day goes up to 31 for every month; ClockRefusal catches the days a month lacks.
    spnDay = AddSpin(QStringLiteral("spnDay"), 1, 31, 2);
    spnMonth = AddSpin(QStringLiteral("spnMonth"), 1, 12, 2);
    spnYear = AddSpin(QStringLiteral("spnYear"), 2000, 3000, 4);
    spnHour = AddSpin(QStringLiteral("spnHour"), 0, 23, 2);
    spnMinute = AddSpin(QStringLiteral("spnMinute"), 0, 59, 2);
    spnSeconds = AddSpin(QStringLiteral("spnSeconds"), 0, 59, 2);
    lblDate = new QLabel(rsdlgclockdate(), this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setBuddy(spnDay);
    lblTime = new QLabel(rsdlgclocktime(), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setBuddy(spnHour);
    chkAutoSyncDate = new QCheckBox(rsdlgclockautodate(), this);
    chkAutoSyncDate->setObjectName(QStringLiteral("chkAutoSyncDate"));
    chkAutoSyncTime = new QCheckBox(rsdlgclockautotime(), this);
    chkAutoSyncTime->setObjectName(QStringLiteral("chkAutoSyncTime"));

    connect(btnOk, &QPushButton::clicked, this, &TdlgSynchronizeClock::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgSynchronizeClock::btnCancelClick);

    // Day . month . year and hour : minute : second, each row with its Auto Sync box.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(8);
    grid->addWidget(lblDate, 0, 0);
    grid->addWidget(spnDay, 0, 1);
    grid->addWidget(Separator(QStringLiteral("."), this), 0, 2);
    grid->addWidget(spnMonth, 0, 3);
    grid->addWidget(Separator(QStringLiteral("."), this), 0, 4);
    grid->addWidget(spnYear, 0, 5);
    grid->addWidget(chkAutoSyncDate, 0, 7);
    grid->addWidget(lblTime, 1, 0);
    grid->addWidget(spnHour, 1, 1);
    grid->addWidget(Separator(QStringLiteral(":"), this), 1, 2);
    grid->addWidget(spnMinute, 1, 3);
    grid->addWidget(Separator(QStringLiteral(":"), this), 1, 4);
    grid->addWidget(spnSeconds, 1, 5);
    grid->addWidget(chkAutoSyncTime, 1, 7);
    // Column 6 stays empty as a 16-pixel gap between the fields and the Auto Sync boxes, and
    // column 8 takes any extra width.
    grid->setColumnMinimumWidth(6, 16);
    AddPortRows(grid, 2, 0, 7);
    grid->setColumnStretch(8, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(ButtonRow());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FollowIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TdlgSynchronizeClock::Timer1Timer);
    FormCreate();
}

QSpinBox* TdlgSynchronizeClock::AddSpin(const QString& objectName, int minimum, int maximum,
                                        int digits) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(objectName);
    spin->setRange(minimum, maximum);
    spin->setAlignment(Qt::AlignRight);
    // The minimum width is the width of as many zeros as digits, plus a fixed 40, so the 4-digit
    // year gets more room than a 2-digit day.
    spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) +
                          40);
    return spin;
}

void TdlgSynchronizeClock::FormCreate() {
    FillPorts(btnOk);
    // Both boxes are ticked before the first UpdateFromClock, so the dialog opens with both rows
    // showing the current date and time.
    chkAutoSyncDate->setChecked(true);
    chkAutoSyncTime->setChecked(true);
    UpdateFromClock();
    Timer1->start();
    ScaleForDpi(this, 96);
    FixSize();
}

void TdlgSynchronizeClock::UpdateFromClock() {
    const QDateTime now = m_clock.now();
    // A row whose box is unticked is left alone, so the user's edits there survive the timer.
    if (chkAutoSyncDate->isChecked()) {
        spnDay->setValue(now.date().day());
        spnMonth->setValue(now.date().month());
        spnYear->setValue(now.date().year());
    }
    if (chkAutoSyncTime->isChecked()) {
        spnHour->setValue(now.time().hour());
        spnMinute->setValue(now.time().minute());
        spnSeconds->setValue(now.time().second());
    }
}

void TdlgSynchronizeClock::Timer1Timer() {
    UpdateFromClock();
}

void TdlgSynchronizeClock::btnOkClick() {
    // The fields must not change under the transfer.
    Timer1->stop();
    // Built from the fields while the timer is stopped; a QDateTime made from a date and a time
    // alone is in local time.
    const QDateTime moment(QDate(spnYear->value(), spnMonth->value(), spnDay->value()),
                           QTime(spnHour->value(), spnMinute->value(), spnSeconds->value()));
    const QString refusal =
        ClockRefusal(moment, spnDay->value(), spnMonth->value(), spnYear->value());
    if (!refusal.isEmpty()) {
        TdlgError error(this);
        error.SetInfo(refusal);
        error.exec();
        // The timer restarts after a refusal, so the ticked rows keep following the clock while
        // the user corrects the fields.
        Timer1->start();
        return;
    }
    const QString port = ChosenPort();
    QStringList log;
    int sent = 0;
    LinkFailure failure = LinkFailure::None;
    // sent and failure are captured by reference and read right after, so the lambda must have run
    // by the time RunTransfer returns.
    RunTransfer([&] { sent = SetClock(port, moment, log, &failure); });
    m_lastSent = sent;
    // Any count other than 6 shows the transfer error; either way the dialog stays open, so Set
    // can be tried again.
    if (sent != 6)
        ShowTransferError(port, failure, log);
    Timer1->start();
}

void TdlgSynchronizeClock::btnCancelClick() {
    // Close is this dialog's cancel button and ends it with mrCancel.
    done(mrCancel);
}
