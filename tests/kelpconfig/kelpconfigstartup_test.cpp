/*
 * Starts KELPConfig in two ways. One runs the built binary as a separate process, in a temporary
 * home on the offscreen platform. The other calls StartKELPConfig inside the MainWindowTest
 * fixture. The process tests can see only outside effects: the exit code, the files the program
 * writes and the folders it creates. The in-process tests look at the splash, the window and its
 * title, and the modal dialogs that ModalDialogs catches. ProgramTest::SetUp must run before
 * Start, because Start uses the environment and folders that SetUp prepares.
 */
#include "kelpconfig/ui/kelpconfigstartup.h"

#include "mainwindowtesting.h"

#include "sets/setfile.h"
#include "shell/ui/dlgsplash.h"
#include "support/applicationtitle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QThread>

namespace {

// KELP_BINARY_DIR is a macro given when the test is compiled, so the test runs the program built
// next to it.
const QString kProgram = QStringLiteral(KELP_BINARY_DIR "/bin/kelpconfig");

// ASSERT_TRUE inside a helper returns only from the helper: a file that cannot be opened fails the
// test, but the caller still goes on.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// The program started as a process in a home of its own, on the offscreen platform.
class ProgramTest : public ::testing::Test {
protected:
    // HOME, APPDATA and XDG_CONFIG_HOME all point into the temporary folder, so the program's
    // config and user folders land there. The offscreen platform lets the program create windows
    // without a display.
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(kProgram)) << "build the kelpconfig target first";
        const QDir root(dir.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("work")) && root.mkpath(QStringLiteral("bin")) &&
                    root.mkpath(QStringLiteral("home")));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        environment.insert(QStringLiteral("APPDATA"), Path(QStringLiteral("home/appdata")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("home")));
    }

    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    void Start(QProcess& process, const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        // The work folder becomes the current directory. It is where the update test puts
        // kelpconfig.bin and where the script writes updater-args.txt.
        process.setWorkingDirectory(Path(QStringLiteral("work")));
        process.start(kProgram, arguments);
        // waitForStarted only confirms that the process began; each test checks how it ran.
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    QTemporaryDir dir;
    QProcessEnvironment environment;
};

// A downloaded update waits beside the program: it is handed to the update program (a stand-in
// on the search path that records its arguments) and the program ends before any window or
// user folder exists.
TEST_F(ProgramTest, HandsAWaitingUpdateOverAndEndsWithoutAWindow) {
    WriteFile(Path(QStringLiteral("work/kelpconfig.bin")), "new program");
    const QString updater = Path(QStringLiteral("bin/kelptupd"));
    // The script writes the argument count and then each argument, each followed by "|", into a
    // temporary file and then renames it, so the test never reads a half-written record. The text
    // 1|kelpconfig| therefore means one argument, the program name.
    WriteFile(updater, "#!/bin/sh\n"
                       "printf '%s|' \"$#\" \"$@\" > args.tmp && mv args.tmp updater-args.txt\n");
    // The script must be executable to be run from the search path.
    ASSERT_TRUE(QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
    // bin comes first on PATH, so kelptupd is found there before any system copy.
    environment.insert(QStringLiteral("PATH"),
                       Path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    QProcess process;
    Start(process, {});
    const bool ended = process.waitForFinished(10000);
    // A program that hangs is killed so that it does not outlive the test.
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended) << "kelpconfig did not end";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString args = Path(QStringLiteral("work/updater-args.txt"));
    QElapsedTimer waited;
    waited.start();
    // The script may still be running after kelpconfig ends, so the test polls for up to five
    // seconds until the renamed file appears.
    while (!QFileInfo::exists(args) && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(FileBytes(args), QByteArray("1|kelpconfig|"));
    // If no Documents/KELPTools folder exists under the test home, the program ended before it set
    // up the user folders.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("home/Documents/KELPTools"))));
}

// The program as users start it, with a set file: it comes up, creates the user folders and
// keeps running until it is closed.
TEST_F(ProgramTest, StartsWithASetFileAndRunsUntilClosed) {
    TKELP_2N image;
    image.ClearSettings();
    const QString set = Path(QStringLiteral("work/mine.kelp"));
    SaveSetFileAs(image, set, 260, QStringLiteral("start"), QDateTime::currentDateTime());
    QProcess process;
    Start(process, {set});
    // Still running after four seconds counts as having started. The error output is printed only
    // if the program ended early.
    EXPECT_FALSE(process.waitForFinished(4000)) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("home/Documents/KELPTools/Settings"))).isDir());
    // terminate asks the program to close, and it must end within five seconds.
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(5000));
}

class StartupTest : public MainWindowTest {
protected:
    // Each in-process start gets its own working folder and a 50 ms splash, so the tests do not
    // wait long.
    TConfigStartOptions StartOptions() {
        TConfigStartOptions options;
        options.programName = QStringLiteral("kelpconfig");
        options.workingFolder = work.path();
        options.splashMs = 50;
        options.window = Options();
        return options;
    }

    QTemporaryDir work;
};

// Searches every top-level widget for a splash; none should remain once StartKELPConfig has
// returned.
bool SplashExists() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TdlgSplash*>(widget))
            return true;
    }
    return false;
}

TEST_F(StartupTest, ShowsTheSplashThenTheWindowWithItsExactTitle) {
    std::unique_ptr<TfrmMain> window;
    ModalDialogs dialogs;
    // StartKELPConfig runs inside dialogs.run so that any modal dialog it opens is caught; a clean
    // start must open none.
    dialogs.run([&] { window = StartKELPConfig(StartOptions()); });
    EXPECT_TRUE(dialogs.seen().isEmpty());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(SplashExists());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - "));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KELP Config"));
    EXPECT_FALSE(ApplicationDisplayNameIsSet());
    // The program's own icon in every size of its desktop entry, which it names.
    EXPECT_TRUE(HasApplicationIdentity(*window, QStringLiteral("example.kelptools.KELPConfig")));
}

TEST_F(StartupTest, AnUnreadableSetFileIsReportedOnceTheWindowIsUp) {
    TConfigStartOptions options = StartOptions();
    const QString missing = env.filePath(QStringLiteral("gone.kelp"));
    options.window.arguments = {missing};
    std::unique_ptr<TfrmMain> window;
    bool visibleWhenTold = false;
    ModalDialogs dialogs;
    // The handler runs while the dialog is open. It records whether the dialog's parent window is
    // already visible, then presses OK so the start can finish.
    dialogs.then([&](QWidget* dialog) {
        visibleWhenTold = QApplication::topLevelWidgets().size() > 0 && dialog->parentWidget() &&
                          dialog->parentWidget()->isVisible();
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    dialogs.run([&] { window = StartKELPConfig(options); });
    // There must be exactly one report, and it must name the missing file. The working image stays
    // cleared because nothing was loaded.
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_TRUE(dialogs.seen()[0].text(QStringLiteral("lblInfo")).contains(missing));
    EXPECT_TRUE(visibleWhenTold);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Banks(window->Document().WorkingImage()), ClearedBanks());
}

} // namespace
