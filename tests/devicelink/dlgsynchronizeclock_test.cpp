/*
 * Tests the clock dialog, which fills its fields from an injected FixedClock on each Timer1 tick
 * and sends six clock bytes to the virtual device when OK is clicked. ClockWhenSet polls the
 * device for the setting it took, because the host closes the port before the device stores the
 * setting. The cases cover the computer's time, hand-typed fields with auto sync off, a stopped
 * device, a silent device, and dates refused before anything is sent.
 */
#include "devicelink/ui/dlgsynchronizeclock.h"

#include "devicedialogtesting.h"

#include "devicemodel/clock.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

namespace {

class ClockDialogTest : public DeviceDialogTest {
protected:
    // The device takes the six bytes after the host has closed the port.
    kelpsim::ClockSetting ClockWhenSet(int yearByte) {
        QElapsedTimer timer;
        timer.start();
        kelpsim::ClockSetting clock = sim.device().lastClock();
        // Polls every 10 ms for up to 2 s until a setting has arrived with the wanted year byte;
        // on timeout it returns the last setting seen, and the caller's checks fail on it. The
        // tests pass the year less 2000: 2024 gives 24, and 2000 gives 0.
        while ((!clock.received || clock.yearByte != yearByte) && timer.elapsed() < 2000) {
            QThread::msleep(10);
            clock = sim.device().lastClock();
        }
        return clock;
    }

    // The computer's time is fixed, so the bytes sent and the log line "Time: 14:07:09 Date:
    // 03/05/24" are known in advance.
    FixedClock computer{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

TEST_F(ClockDialogTest, SendsTheComputersTimeAndStaysOpen) {
    TdlgSynchronizeClock dialog(nullptr, computer);
    EXPECT_TRUE(dialog.chkAutoSyncDate->isChecked());
    EXPECT_TRUE(dialog.chkAutoSyncTime->isChecked());
    EXPECT_TRUE(dialog.Timer1->isActive());
    EXPECT_EQ(dialog.Timer1->interval(), 1000);
    dialog.show();
    dialog.btnOk->click();
    // 6 of 6 bytes left the port, the whole setting.
    EXPECT_EQ(dialog.LastBytesSent(), 6);
    const kelpsim::ClockSetting clock = ClockWhenSet(24);
    ASSERT_TRUE(clock.received);
    EXPECT_EQ(clock.hour, 14);
    EXPECT_EQ(clock.minute, 7);
    EXPECT_EQ(clock.second, 9);
    EXPECT_EQ(clock.month, 3);
    EXPECT_EQ(clock.day, 5);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Timer1->isActive()) << "the fields follow the clock again";
}

TEST_F(ClockDialogTest, AnUncheckedAutoSyncKeepsWhatTheUserTyped) {
    TdlgSynchronizeClock dialog(nullptr, computer);
    dialog.chkAutoSyncTime->setChecked(false);
    dialog.spnHour->setValue(3);
    dialog.spnMinute->setValue(30);
    // The computer's clock moves on; calling Timer1Timer directly does what a tick would, and only
    // the date follows it, since date auto sync is still checked.
    computer.set(QDateTime(QDate(2000, 1, 2), QTime(15, 0, 0)));
    dialog.Timer1Timer();
    EXPECT_EQ(dialog.spnHour->value(), 3);
    EXPECT_EQ(dialog.spnMinute->value(), 30);
    EXPECT_EQ(dialog.spnYear->value(), 2000);
    EXPECT_EQ(dialog.spnDay->value(), 2);
    dialog.btnOk->click();
    const kelpsim::ClockSetting clock = ClockWhenSet(0);
    EXPECT_EQ(clock.yearByte, 0);
    EXPECT_EQ(clock.hour, 3);
    EXPECT_EQ(clock.minute, 30);
}

// Setting the clock gets no answer, so a failure must be shown: silence would look like success.
TEST_F(ClockDialogTest, AClockThatCouldNotBeSetIsShownWithWhatWasTried) {
    TdlgSynchronizeClock dialog(nullptr, computer);
    // With the device stopped, no byte can be sent, and the error dialog is the only sign of it:
    // LastBytesSent stays 0.
    sim.device().stop();
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    dialogs.run([&] { dialog.btnOk->click(); });
    EXPECT_EQ(dialog.LastBytesSent(), 0);
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgTransferError"));
    const QString log = dialogs.seen()[0].texts.join(QLatin1Char('\n'));
    for (const QString& line :
         {QStringLiteral("Set clock start"), QStringLiteral("Port: ") + sim.port(),
          QStringLiteral("Time: 14:07:09 Date: 03/05/24"), QStringLiteral("Bytes sent: 0 of 6")})
        EXPECT_TRUE(log.contains(line)) << line.toStdString() << " in\n" << log.toStdString();
    // The port went away (while other tests run, its name may already be another's): the
    // port's own sentence comes before the log, not the causes of a silent device.
    const QString summary = dialogs.seen()[0].text(QStringLiteral("lblSummary"));
    EXPECT_TRUE(summary.contains(sim.port())) << summary.toStdString();
    EXPECT_FALSE(summary.startsWith(QStringLiteral("Nothing answered")));
    // The fields follow the clock again after an error, as they do after a success.
    EXPECT_TRUE(dialog.Timer1->isActive());
}

TEST_F(ClockDialogTest, ADeviceThatDoesNotAnswerIsNotSetAndTheLikelyCausesAreShown) {
    TdlgSynchronizeClock dialog(nullptr, computer);
    // A silent device gets no clock bytes: the dialog gives up before sending, so lastClock never
    // marks a setting as received.
    sim.device().addFault(FaultOf("silent:e"));
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    dialogs.run([&] { dialog.btnOk->click(); }, 10000);
    EXPECT_EQ(dialog.LastBytesSent(), 0);
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_TRUE(dialogs.seen()[0].text(QStringLiteral("lblSummary")).startsWith(NoAnswerStart()));
    EXPECT_TRUE(dialogs.seen()[0]
                    .text(QStringLiteral("mmo"))
                    .startsWith(QStringLiteral("Set clock start\nPort: ") + sim.port()));
    EXPECT_FALSE(sim.device().lastClock().received);
}

TEST_F(ClockDialogTest, ADateTheDeviceCannotKeepIsRefusedBeforeAnythingIsSent) {
    struct Case {
        int day, month, year;
        const char* message;
    };
    // 31 April does not exist, and 2300 is past 2255, the last year the dialog accepts; both are
    // refused with an information box.
    for (const Case& c :
         {Case{31, 4, 2024, "31.4.2024 is not a date. The clock of the dive computer was not set."},
          Case{1, 1, 2300,
               "The dive computer keeps the years 2000 to 2255 only. Its clock was not "
               "set."}}) {
        TdlgSynchronizeClock dialog(nullptr, computer);
        // Date auto sync is off, so a tick cannot overwrite the typed date.
        dialog.chkAutoSyncDate->setChecked(false);
        dialog.spnDay->setValue(c.day);
        dialog.spnMonth->setValue(c.month);
        dialog.spnYear->setValue(c.year);
        // Each case then sees only its own traffic.
        sim.device().clearTranscript();
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk"));
        dialogs.run([&] { dialog.btnOk->click(); });
        ASSERT_EQ(dialogs.seen().size(), 1);
        EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblInfo")), QString::fromUtf8(c.message));
        // Gives any stray bytes time to reach the device before the transcript is checked for
        // emptiness.
        QThread::msleep(100);
        EXPECT_TRUE(sim.device().transcript().empty());
    }
}

} // namespace
