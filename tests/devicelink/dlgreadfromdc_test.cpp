#include "devicelink/ui/dlgreadfromdc.h"

#include "devicedialogtesting.h"

#include "devicelink/portprobe.h"
#include "devicemodel/kelp_2n.h"
#include "shell/ui/modalresult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

class ReadDialogTest : public DeviceDialogTest {
protected:
    // Opens the dialog, lets the test set it up, presses Read and returns exec()'s result.
    int ReadWith(TdlgReadFromDC& dialog, ModalDialogs& dialogs) {
        int result = -1;
        dialogs.run([&] { result = dialog.exec(); }, 20000);
        return result;
    }
};

TEST_F(ReadDialogTest, ReadsTheStoredPortIntoItsImage) {
    struct Case {
        bool withProfile;
        int barMax;
        int profileSize;
    };
    for (const Case& c : {Case{false, 70, 0}, Case{true, 100, 65802}}) {
        TdlgReadFromDC dialog;
        ASSERT_EQ(dialog.cmbComPort->currentText(), sim.port());
        dialog.chkWithStatusAndProfile->setChecked(c.withProfile);
        ModalDialogs dialogs;
        dialogs.press(QStringLiteral("btnOk"));
        EXPECT_EQ(ReadWith(dialog, dialogs), mrOk);
        EXPECT_EQ(dialog.ReadOnlyConfig(), !c.withProfile);
        EXPECT_EQ(dialog.pbLoading->maximum(), c.barMax);
        EXPECT_EQ(dialog.pbLoading->value(), c.barMax) << "the bar ends full";
        const kelpsim::DeviceMemory memory = sim.device().memory();
        EXPECT_EQ(dialog.Image().Bank0().Data(), Bytes(memory.bank[0]));
        EXPECT_EQ(dialog.Image().Bank2().Data(), Bytes(memory.bank[2]));
        if (c.withProfile) {
            EXPECT_EQ(dialog.Image().Profile().Data(), Bytes(memory.profile));
        }
        EXPECT_EQ(dialog.Image().GetFirmwareVersion(), 260);
    }
}

TEST_F(ReadDialogTest, AFailedReadShowsItsLogEndsWithCancelAndStillRemembersThePort) {
    ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, QStringLiteral("none")));
    TdlgReadFromDC dialog;
    ASSERT_EQ(dialog.cmbComPort->currentText(), sim.port()) << "the first entry";
    // The cable is pulled after the dialog opened.
    sim.device().stop();
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    EXPECT_EQ(ReadWith(dialog, dialogs), mrCancel);
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgTransferError"));
    EXPECT_TRUE(dialogs.seen()[1]
                    .text(QStringLiteral("mmo"))
                    .startsWith(QStringLiteral("Port: ") + sim.port()));
    // The port went away (while other tests run, its name may already be another's): the
    // port's own sentence comes before the log, not the causes of a silent device.
    const QString summary = dialogs.seen()[1].text(QStringLiteral("lblSummary"));
    EXPECT_TRUE(summary.contains(sim.port())) << summary.toStdString();
    EXPECT_FALSE(summary.startsWith(QStringLiteral("Nothing answered")));
    EXPECT_EQ(StoredPort(), sim.port());
}

TEST_F(ReadDialogTest, ADeviceThatDoesNotAnswerShowsTheLikelyCausesAboveTheLog) {
    sim.device().addFault(FaultOf("silent:e"));
    TdlgReadFromDC dialog;
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    EXPECT_EQ(ReadWith(dialog, dialogs), mrCancel);
    ASSERT_EQ(dialogs.seen().size(), 2);
    const QString summary = dialogs.seen()[1].text(QStringLiteral("lblSummary"));
    EXPECT_TRUE(summary.startsWith(NoAnswerStart())) << summary.toStdString();
    EXPECT_TRUE(
        summary.endsWith(QStringLiteral("\n3. another program is using %1.").arg(sim.port())));
    // The log is the read-out's own, unchanged.
    const QStringList log = dialogs.seen()[1].text(QStringLiteral("mmo")).split(QLatin1Char('\n'));
    EXPECT_EQ(log.first(), QStringLiteral("Port: ") + sim.port());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Read-out stopped")));
}

// The read runs beside the event loop: the window repaints, the bar moves step by step, and
// neither Escape nor the close button ends the dialog before the read has.
class PacedReadDialogTest : public ReadDialogTest {
protected:
    PacedReadDialogTest() { sim.device().setPaced(true); }
};

TEST_F(PacedReadDialogTest, TheDialogStaysAliveAndCannotBeClosedDuringTheRead) {
    TdlgReadFromDC dialog;
    QList<int> positions;
    QObject::connect(dialog.pbLoading, &QProgressBar::valueChanged,
                     [&](int value) { positions.append(value); });
    int ticks = 0;
    bool buttonsDisabled = true;
    bool stayedOpen = true;
    bool polled = false;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!dialog.IsTransferring())
            return;
        ++ticks;
        buttonsDisabled = buttonsDisabled && !dialog.btnOk->isEnabled() &&
                          !dialog.btnCancel->isEnabled() && !dialog.cmbComPort->isEnabled() &&
                          !dialog.btnFind->isEnabled();
        polled = polled || dialog.IsFollowingPorts();
        dialog.reject();
        dialog.close();
        stayedOpen = stayedOpen && dialog.isVisible();
    });
    ticker.start();
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    EXPECT_EQ(ReadWith(dialog, dialogs), mrOk);
    // About 0.6 s at wire speed for the fingerprint and three banks.
    EXPECT_GT(ticks, 10);
    EXPECT_TRUE(buttonsDisabled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(polled) << "the ports are not listed again while a transfer uses one";
    EXPECT_GE(positions.size(), 4) << "the bar moved only to " << positions.size() << " places";
    EXPECT_TRUE(dialog.btnOk->isEnabled()) << "controls come back after the read";
}

// Find asks every USB serial adapter with the two harmless read commands and selects the one
// where a KELP answered: here one that stays silent, one that answers garbage and a KELP,
// listed twice (under a link too).
TEST(FindTest, SelectsTheKelpAsksNoPortTwiceAndEndsInTime) {
    TempEnv env;
    kelpsim::DeviceOptions options = SimDevice::fastOptions();
    options.faults = {FaultOf("silent:e")};
    SimDevice silent(options);
    options.faults = {FaultOf("garbage:e")};
    SimDevice garbage(options);
    SimDevice kelp(SimDevice::fastOptions(2, 55));
    ASSERT_TRUE(silent.ok() && garbage.ok() && kelp.ok());
    const QString link = env.filePath(QStringLiteral("kelp-link"));
    ASSERT_TRUE(QFile::link(kelp.port(), link));
    const ScopedEnv ports("KELP_EXTRA_PORTS",
                          QStringList{silent.port(), garbage.port(), kelp.port(), link}
                              .join(QLatin1Char(':'))
                              .toUtf8());
    const ScopedEnv usb("KELP_EXTRA_PORTS_ARE_USB", "1");
    ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, silent.port()));

    TdlgReadFromDC dialog;
    ASSERT_EQ(dialog.cmbComPort->Port(), silent.port());
    ModalDialogs dialogs;
    bool followed = true;
    dialogs.then([&](QWidget* progress) {
        EXPECT_EQ(progress->objectName(), QStringLiteral("dlgFindPort"));
        followed = dialog.IsFollowingPorts();
    }); // it closes by itself once every port was asked
    QElapsedTimer timer;
    timer.start();
    dialogs.run([&] { dialog.btnFind->click(); }, 15000);
    const qint64 elapsed = timer.elapsed();
    EXPECT_LE(elapsed, 3 * TPortProbe::AnswerTimeMs + 1000);
    EXPECT_FALSE(followed) << "no listing of ports while Find asks them";
    EXPECT_TRUE(dialog.IsFollowingPorts());

    EXPECT_EQ(dialog.cmbComPort->Port(), kelp.port());
    EXPECT_EQ(dialog.lblFindResult->text(),
              QStringLiteral("A KELP answered on %1: serial number 1234, firmware 2.55.")
                  .arg(kelp.port()));
    EXPECT_FALSE(dialog.lblFindResult->isHidden());
    const auto commands = [](SimDevice& device) {
        std::string list;
        for (const auto& entry : device.device().transcript())
            list += entry.command;
        return list;
    };
    EXPECT_EQ(commands(silent), "e");
    EXPECT_EQ(commands(garbage), "e");
    EXPECT_EQ(commands(kelp), "eg") << "asked once, with reads only";

    // The choice Find made is the user's: reading uses it and stores it.
    dialogs.press(QStringLiteral("btnOk"));
    int result = -1;
    dialogs.run([&] { result = dialog.exec(); }, 20000);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(ReadConfigString(GetConfigFileName(), ConfigKey::Port), kelp.port());
}

TEST(FindTest, CancelEndsWhileAPortIsAskedAndKeepsTheSelection) {
    TempEnv env;
    kelpsim::DeviceOptions options = SimDevice::fastOptions();
    options.faults = {FaultOf("silent:e")};
    options.linkPath = env.filePath(QStringLiteral("a-silent")).toStdString();
    SimDevice silent(options);
    options.faults.clear();
    options.linkPath = env.filePath(QStringLiteral("b-kelp")).toStdString();
    SimDevice kelp(options);
    ASSERT_TRUE(silent.ok() && kelp.ok());
    const QString first = env.filePath(QStringLiteral("a-silent"));
    const ScopedEnv ports(
        "KELP_EXTRA_PORTS",
        (first + QLatin1Char(':') + env.filePath(QStringLiteral("b-kelp"))).toUtf8());
    const ScopedEnv usb("KELP_EXTRA_PORTS_ARE_USB", "1");
    ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, first));
    TdlgReadFromDC dialog;
    ModalDialogs dialogs;
    // Cancel is pressed while the silent port's answer is awaited.
    dialogs.then([](QWidget* progress) {
        QTimer::singleShot(800, progress, [progress] {
            progress->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
    });
    QElapsedTimer timer;
    timer.start();
    dialogs.run([&] { dialog.btnFind->click(); }, 10000);
    EXPECT_LT(timer.elapsed(), 1500) << "not the whole answer time of the port";
    EXPECT_EQ(dialog.lblFindResult->text(), QStringLiteral("Find was cancelled."));
    EXPECT_EQ(dialog.cmbComPort->Port(), first);
    EXPECT_EQ(silent.device().transcript().size(), 1u);
    EXPECT_TRUE(kelp.device().transcript().empty()) << "the next port is not asked";
}

// A cable plugged in while the dialog is open: a virtual device appearing under the name that
// KELP_EXTRA_PORTS offers.
class HotPlugTest : public ::testing::Test {
protected:
    HotPlugTest()
        : link(env.filePath(QStringLiteral("kelp-plugged")))
        , other(env.filePath(QStringLiteral("kelp-other")))
        , ports("KELP_EXTRA_PORTS", (other + QLatin1Char(':') + link).toUtf8()) {}

    void SetUp() override {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(
            WriteConfigString(GetConfigFileName(), ConfigKey::Port, QStringLiteral("none")));
    }

    // Starts a virtual device whose port appears at `link`, then waits until the dialog lists
    // it; the milliseconds that took, or -1 after 3 s.
    int PlugIn(const TTransferDialog& dialog, const TPortComboBox& combo) {
        kelpsim::DeviceOptions options = SimDevice::fastOptions();
        options.linkPath = link.toStdString();
        sim = std::make_unique<SimDevice>(options);
        EXPECT_TRUE(sim->ok());
        QElapsedTimer timer;
        timer.start();
        while (combo.IndexOfPort(link) < 0 && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(dialog.IsFollowingPorts());
        return combo.IndexOfPort(link) < 0 ? -1 : static_cast<int>(timer.elapsed());
    }

    TempEnv env;
    QString link;
    QString other;
    ScopedEnv ports;
    std::unique_ptr<SimDevice> sim;
};

TEST_F(HotPlugTest, APortThatAppearsIsSelectedUnlessTheUserChoseOne) {
    {
        TdlgReadFromDC dialog;
        ASSERT_EQ(dialog.cmbComPort->IndexOfPort(link), -1);
        const int ms = PlugIn(dialog, *dialog.cmbComPort);
        EXPECT_GE(ms, 0);
        EXPECT_LE(ms, 2000);
        EXPECT_EQ(dialog.cmbComPort->Port(), link) << "nothing stored was selected";
        EXPECT_TRUE(dialog.btnOk->isEnabled());

        // Pulled out: it goes away.
        sim.reset();
        QElapsedTimer timer;
        timer.start();
        while (dialog.cmbComPort->IndexOfPort(link) >= 0 && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(dialog.cmbComPort->IndexOfPort(link), -1);
    }
    TdlgReadFromDC dialog;
    // The user picks a port; a port plugged in afterwards does not take its place.
    dialog.cmbComPort->setCurrentIndex(dialog.cmbComPort->IndexOfPort(other));
    emit dialog.cmbComPort->activated(dialog.cmbComPort->currentIndex());
    EXPECT_GE(PlugIn(dialog, *dialog.cmbComPort), 0);
    EXPECT_EQ(dialog.cmbComPort->Port(), other);
}

} // namespace
