/*
 * Tests ReplaceProgram, which is given a folder path ending in a slash, a program name and a log
 * list. It turns "<name>.bin" in that folder into "<name>" and keeps the previous program as
 * "<name>.sav". Each test works in its own temporary folder. The log list is shared by the cases
 * of a test and is expected to stay empty whenever the replacement succeeds.
 */
#include "updater/programinstall.h"

#include "updatertesting.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ProgramInstall : public ::testing::Test {
protected:
    QString At(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString Folder() const { return dir.path() + QLatin1Char('/'); }
    QTemporaryDir dir;
    QStringList log;
};

TEST_F(ProgramInstall, TheDownloadBecomesTheProgramAndTheOldOneTheBackup) {
    struct Case {
        const char* what;
        QStringList before;
        QStringList after;
    };
    // In the first case the current program overwrites the older kelpdump.sav, so only one backup
    // exists afterwards. In the second case no program exists, so no backup is made.
    const Case cases[] = {
        {"installed, with an older backup",
         {"kelpdump", "kelpdump.bin", "kelpdump.sav"},
         {"kelpdump", "kelpdump.sav"}},
        {"not installed yet", {"kelpdump.bin"}, {"kelpdump"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is shared by both cases, so it is emptied before each one.
        for (const QString& name : FilesIn(dir.path()))
            QFile::remove(At(name));
        for (const QString& name : c.before)
            WriteBytes(At(name), "old " + name.toUtf8());
        // The download is written last, so in the first case it overwrites "old kelpdump.bin" with
        // "new".
        WriteBytes(At(QStringLiteral("kelpdump.bin")), "new");
        ASSERT_TRUE(ReplaceProgram(Folder(), QStringLiteral("kelpdump"), log));
        EXPECT_EQ(FilesIn(dir.path()), c.after);
        EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump"))), QByteArray("new"));
        if (c.after.size() > 1) {
            EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump.sav"))), QByteArray("old kelpdump"));
        }
        // The installed program must carry the owner's execute flag.
        EXPECT_TRUE(QFile::permissions(At(QStringLiteral("kelpdump"))) & QFile::ExeOwner);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(ProgramInstall, AMissingDownloadChangesNothing) {
    WriteBytes(At(QStringLiteral("kelpdump")), "old");
    // Without a download the call returns false and leaves the old program as the only file, with
    // no backup made.
    EXPECT_FALSE(ReplaceProgram(Folder(), QStringLiteral("kelpdump"), log));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("kelpdump")});
}

// Links in the folder are names to be moved or refused, never files to be written or made
// runnable.
TEST_F(ProgramInstall, LinksAreNeverFollowed) {
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    WriteBytes(target, "outside");
    // The target's permissions are recorded first, which lets the test show that nothing was made
    // runnable through the link.
    const QFileDevice::Permissions before = QFile::permissions(target);

    ASSERT_TRUE(QFile::link(target, At(QStringLiteral("kelpdump.bin"))));
    // A download that is a link is refused with a log line, and the target outside the folder
    // keeps its permissions.
    EXPECT_FALSE(ReplaceProgram(Folder(), QStringLiteral("kelpdump"), log));
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("a link, not a download")));
    EXPECT_EQ(QFile::permissions(target), before);
    QFile::remove(At(QStringLiteral("kelpdump.bin")));

    // A link in the program's place becomes the backup; the new program takes its name.
    ASSERT_TRUE(QFile::link(target, At(QStringLiteral("kelpdump"))));
    WriteBytes(At(QStringLiteral("kelpdump.bin")), "new");
    // The link that stands as the program is renamed to kelpdump.sav and stays a link. The real
    // download takes the program's name, and the target's content and permissions are untouched.
    ASSERT_TRUE(ReplaceProgram(Folder(), QStringLiteral("kelpdump"), log));
    EXPECT_FALSE(QFileInfo(At(QStringLiteral("kelpdump"))).isSymLink());
    EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump"))), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(At(QStringLiteral("kelpdump.sav"))).isSymLink());
    EXPECT_EQ(FileBytes(target), QByteArray("outside"));
    EXPECT_EQ(QFile::permissions(target), before);
}

} // namespace
