#include "updatertesting.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class KelptupdProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(Program())) << "build the kelptupd target first";
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("programs")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("appdata")));
    }
    static QString Program() { return QStringLiteral(KELP_BINARY_DIR "/bin/kelptupd"); }
    QString Programs() const { return QDir(root.path()).filePath(QStringLiteral("programs")); }
    QString At(const QString& name) const { return QDir(Programs()).filePath(name); }
    QString LogText() const {
        return QString::fromUtf8(FileBytes(
            QDir(root.path()).filePath(QStringLiteral("appdata/KELPTools/kelptupd.log"))));
    }

    // Runs kelptupd in the program folder, as the program's start-up hands the update over.
    int Run(const QStringList& arguments, qint64* elapsed = nullptr) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("APPDATA"),
                           QDir(root.path()).filePath(QStringLiteral("appdata")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Programs());
        QElapsedTimer clock;
        clock.start();
        process.start(Program(), arguments);
        if (!process.waitForFinished(20000))
            return -1;
        if (elapsed)
            *elapsed = clock.elapsed();
        return process.exitCode();
    }

    QTemporaryDir root;
};

// The old program is a real program file (a copy of sleep) that still runs when kelptupd
// starts; the new one is a script that records its start beside itself.
TEST_F(KelptupdProgram, WaitsForTheProgramReplacesItAndStartsTheNewOne) {
    const QString old = At(QStringLiteral("kelpprofile"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), old));
    QProcess running;
    running.start(old, {QStringLiteral("1")});
    ASSERT_TRUE(running.waitForStarted(5000));
    WriteBytes(At(QStringLiteral("kelpprofile.bin")),
               "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.txt\"\n");

    qint64 elapsed = 0;
    EXPECT_EQ(Run({QStringLiteral("kelpprofile")}, &elapsed), 0) << LogText().toStdString();
    running.waitForFinished(5000);
    EXPECT_GE(elapsed, 600) << "did not wait for the running program";

    EXPECT_EQ(FileBytes(At(QStringLiteral("kelpprofile.sav"))),
              FileBytes(QStringLiteral("/bin/sleep")));
    EXPECT_FALSE(QFileInfo::exists(At(QStringLiteral("kelpprofile.bin"))));
    EXPECT_TRUE(QFileInfo(old).isExecutable());
    QElapsedTimer waited;
    waited.start();
    // The shell creates the file before it writes the line.
    while (FileBytes(At(QStringLiteral("started.txt"))) != "started\n" && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(FileBytes(At(QStringLiteral("started.txt"))), QByteArray("started\n"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("installed ") + old)) << LogText().toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("started ") + old));
}

TEST_F(KelptupdProgram, OnlyReplacesProgramsOfTheFamily) {
    WriteBytes(At(QStringLiteral("other")), "old");
    WriteBytes(At(QStringLiteral("other.bin")), "new");
    EXPECT_EQ(Run({QStringLiteral("other"), QStringLiteral("--no-start")}), 1);
    EXPECT_EQ(Run({QStringLiteral("../programs/other"), QStringLiteral("--no-start")}), 1);
    EXPECT_EQ(FileBytes(At(QStringLiteral("other"))), QByteArray("old"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("\"../programs/other\" is not a program")));
}

// A download that cannot become the program is moved aside, so that the program's next start
// is not handed over again, and the old program stays and starts.
TEST_F(KelptupdProgram, ADownloadThatCannotBeInstalledIsSetAside) {
    WriteBytes(At(QStringLiteral("kelpdump")), "old");
    ASSERT_TRUE(QDir(Programs()).mkpath(QStringLiteral("kelpdump.bin/x")));
    EXPECT_EQ(Run({QStringLiteral("kelpdump"), QStringLiteral("--no-start")}), 1);
    EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(At(QStringLiteral("kelpdump.bin"))));
    EXPECT_TRUE(QFileInfo::exists(At(QStringLiteral("kelpdump.bin.failed"))));
}

} // namespace
