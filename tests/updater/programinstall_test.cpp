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
        const char* download;
        QStringList before;
    };
    const Case cases[] = {
        {"kelpdump-1.2.0", {"kelpdump", "kelpdump-1.2.0", "kelpdump.bin", "kelpdump.sav"}},
        {"kelpdump.bin", {"kelpdump", "kelpdump.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.download);
        for (const QString& name : FilesIn(dir.path()))
            QFile::remove(At(name));
        for (const QString& name : c.before)
            WriteBytes(At(name), "old " + name.toUtf8());
        WriteBytes(At(QString::fromLatin1(c.download)), "new");
        ASSERT_TRUE(InstallDownloadedProgram(Folder(), QStringLiteral("kelpdump"),
                                             QString::fromLatin1(c.download), log));
        EXPECT_EQ(FilesIn(dir.path()),
                  (QStringList{QStringLiteral("kelpdump"), QStringLiteral("kelpdump.sav")}));
        EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump"))), QByteArray("new"));
        EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump.sav"))), QByteArray("old kelpdump"));
        EXPECT_TRUE(QFile::permissions(At(QStringLiteral("kelpdump"))) & QFile::ExeOwner);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(ProgramInstall, AMissingDownloadChangesNothing) {
    WriteBytes(At(QStringLiteral("kelpdump")), "old");
    EXPECT_FALSE(InstallDownloadedProgram(Folder(), QStringLiteral("kelpdump"),
                                          QStringLiteral("kelpdump-9"), log));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("kelpdump")});
}

// A download that cannot take the name .bin is reported and the program stays as it was.
TEST_F(ProgramInstall, ADownloadThatCannotBeRenamedIsLogged) {
    WriteBytes(At(QStringLiteral("kelpdump")), "old");
    WriteBytes(At(QStringLiteral("kelpdump-2")), "new");
    // A folder in the way of kelpdump.bin cannot be removed as a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kelpdump.bin/inside")));
    EXPECT_FALSE(InstallDownloadedProgram(Folder(), QStringLiteral("kelpdump"),
                                          QStringLiteral("kelpdump-2"), log));
    EXPECT_TRUE(log.contains(QStringLiteral("renaming kelpdump-2 to kelpdump.bin in folder ") +
                             Folder() + QStringLiteral(" fail.")))
        << log.join('\n').toStdString();
    EXPECT_EQ(FileBytes(At(QStringLiteral("kelpdump"))), QByteArray("old"));
}

} // namespace
