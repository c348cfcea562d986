#include "dumptool/ui/dumpstartup.h"

#include "dumptesting.h"

#include "dumptool/ui/amain.h"
#include "shell/ui/frmdumpsplash.h"
#include "support/applicationtitle.h"
#include "support/modaldialogs.h"
#include "support/tempenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

bool SplashExists() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TfrmDumpSplash*>(widget))
            return true;
    }
    return false;
}

// The program itself, started in a folder where a downloaded update waits: it must hand the
// update to the update program (a stand-in on the search path that records its arguments)
// and end at once, before any window or user folder exists.
TEST(DumpStartupProgram, HandsAWaitingUpdateOverAndEndsWithoutAWindow) {
    const QString program = QStringLiteral(KELP_BINARY_DIR "/bin/kelpdump");
    ASSERT_TRUE(QFileInfo::exists(program)) << "build the kelpdump target first";
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("work")) && root.mkpath(QStringLiteral("bin")) &&
                root.mkpath(QStringLiteral("home")));
    const QString work = root.filePath(QStringLiteral("work"));
    WriteFile(work + QStringLiteral("/kelpdump.bin"), "new program");
    const QString updater = root.filePath(QStringLiteral("bin/kelptupd"));
    WriteFile(updater, "#!/bin/sh\n"
                       "printf '%s|' \"$#\" \"$@\" > args.tmp && mv args.tmp updater-args.txt\n");
    ASSERT_TRUE(QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ExeGroup |
                                                   QFile::ExeOther | QFile::ReadOther));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       root.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("APPDATA"), root.filePath(QStringLiteral("home/appdata")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(5000));
    // A normal start never ends on its own: it shows the splash and runs the window's loop.
    const bool ended = process.waitForFinished(10000);
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended) << "kelpdump did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QString args = work + QStringLiteral("/updater-args.txt");
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(args) && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(FileBytes(args), QByteArray("1|kelpdump|"));
    // The window would have created the user folders on its start.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("home/Documents/KELPTools"))));
}

class DumpStartupTest : public TempEnvTest {
protected:
    TDumpStartOptions Options() const {
        TDumpStartOptions options;
        options.programName = QStringLiteral("kelpdump");
        options.workingFolder = work.path();
        options.splashMs = 50;
        options.clock = &clock;
        return options;
    }

    ProgramVersion version;
    QTemporaryDir work;
    FixedClock clock{DumpMoment()};
};

TEST_F(DumpStartupTest, WithoutAnUpdateShowsTheSplashThenTheWindow) {
    std::unique_ptr<TaMain> window;
    ModalDialogs dialogs;
    dialogs.run([&] { window = StartKELPDump(Options()); });
    EXPECT_TRUE(dialogs.seen().isEmpty());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Dump - R 1.1.0"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KELP Dump"));
    // A display name would be appended to every title bar ("... - R 1.1.0 — KELP Dump").
    EXPECT_FALSE(ApplicationDisplayNameIsSet());
    EXPECT_FALSE(SplashExists());
    // The program's own icon in every size of its desktop entry, which it names.
    EXPECT_TRUE(HasApplicationIdentity(*window, QStringLiteral("example.kelptools.KELPDump")));
}

// Ending here would keep the program from ever starting while the download waits, so the user
// is told and the program starts without the update.
TEST_F(DumpStartupTest, AnUpdateProgramThatCannotStartIsReportedAndTheWindowStillComes) {
    WriteFile(work.filePath(QStringLiteral("kelpdump.bin")), "new program");
    QTemporaryDir emptyBin;
    const ScopedEnv path("PATH", emptyBin.path().toUtf8());
    std::unique_ptr<TaMain> window;
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    dialogs.run([&] { window = StartKELPDump(Options()); });
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgError"));
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblInfo")),
              QStringLiteral("A downloaded update is waiting, but the update program kelptupd "
                             "could not be started. KELP Dump starts without the update."));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
