/*
 * Checks CheckFolder, which makes sure a folder exists. A missing folder is created silently,
 * while one that cannot be created, or a drive that does not exist, gives an error dialog and
 * false. ModalDialogs runs each call, records the dialogs shown and presses their buttons, and env
 * is the fixture's scratch folder.
 */
#include "shell/ui/checkfolder.h"

#include "support/modaldialogs.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using CheckFolderTest = TempEnvTest;

TEST_F(CheckFolderTest, CreatesAMissingFolderWithoutAMessage) {
    // Three missing levels at once, given with a final slash, must all be created.
    const QString path = env.filePath(QStringLiteral("docs/KELPTools/Profiles/"));
    ModalDialogs dialogs;
    bool ok = false;
    dialogs.run([&] { ok = CheckFolder(nullptr, path); });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(dialogs.seen().isEmpty());
}

TEST_F(CheckFolderTest, ReportsAFolderThatCannotBeCreated) {
    QFile file(env.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A regular file inside the path makes the folder impossible to create.
    const QString path = file.fileName() + QStringLiteral("/Settings/");
    ModalDialogs dialogs;
    // Queued so that the error dialog closes and the modal call can return.
    dialogs.press(QStringLiteral("btnOk"));
    bool ok = true;
    dialogs.run([&] { ok = CheckFolder(nullptr, path); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgError"));
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblInfo")),
              QStringLiteral("Path %1 does not exist and cannot be created.").arg(path));
}

#ifndef Q_OS_WIN
TEST_F(CheckFolderTest, ReportsAMissingDriveAndCreatesNothing) {
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk"));
    bool ok = true;
    const QString cwd = QDir::currentPath();
    // With the scratch folder as current directory, a path taken as a relative name would show up
    // there as a new entry.
    ASSERT_TRUE(QDir::setCurrent(env.path()));
    dialogs.run([&] { ok = CheckFolder(nullptr, QStringLiteral("Q:\\x")); });
    const QStringList created = QDir(env.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Restored before the checks, because a failing ASSERT returns at once and would leave the
    // process in the scratch folder.
    QDir::setCurrent(cwd);
    EXPECT_FALSE(ok);
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblInfo")),
              QStringLiteral("Drive Q: does not exist."));
    EXPECT_FALSE(created.contains(QStringLiteral("Q:\\x")));
}
#endif

} // namespace
