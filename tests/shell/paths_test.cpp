/*
 * Checks where the shell's path functions put the application data folder, the configuration file
 * and the user folders, using the TempEnvTest fixture and its env member. Results are read back
 * through the Get... functions and through the file system. Inside a test the order of steps
 * matters, because a Set... call changes what the following Get... returns.
 */
#include "shell/paths.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class PathsTest : public TempEnvTest {
protected:
    // Builds a path below <env>/home, so home("Documents/") gives <env>/home/Documents/; the
    // expectations rely on the environment placing the user's home there.
    QString home(const QString& relative) const {
        return QDir(env.filePath(QStringLiteral("home"))).filePath(relative);
    }
};

TEST_F(PathsTest, AppDataFolderComesFromAPPDATAAndIsCreated) {
    const QString expected = env.appData() + QStringLiteral("/KELPTools/");
    // The folder must be absent at first, so the isDir check that follows shows that
    // GetAppDataFolder itself created it.
    EXPECT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(GetAppDataFolder(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // The configuration file sits directly inside the application data folder.
    EXPECT_EQ(GetConfigFileName(), expected + QStringLiteral("KELPTools.cfg"));

    // A trailing delimiter in APPDATA is not doubled.
    qputenv("APPDATA", (env.appData() + QStringLiteral("/")).toUtf8());
    EXPECT_EQ(GetAppDataFolder(), expected);
}

TEST_F(PathsTest, WithoutAPPDATATheConfigurationFolderOfThePlatformIsUsed) {
    // Without APPDATA the folder falls back to .config below the home folder and is still created.
    qunsetenv("APPDATA");
    const QString expected = home(QStringLiteral(".config/KELPTools/"));
    EXPECT_EQ(GetAppDataFolder(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST_F(PathsTest, UserFoldersDefaultBelowTheDocumentsFolderAndFollowTheConfiguration) {
    EXPECT_EQ(GetDocumentsFolder(), home(QStringLiteral("Documents/")));
    const QString family = home(QStringLiteral("Documents/KELPTools/"));
    // Settings has no final delimiter while Profiles and Binaries do, and the defaults keep
    // exactly those forms.
    EXPECT_EQ(GetSettingsPath(), family + QStringLiteral("Settings"));
    EXPECT_EQ(GetProfilesPath(), family + QStringLiteral("Profiles/"));
    EXPECT_EQ(GetBinariesPath(), family + QStringLiteral("Binaries/"));
    // While nothing is stored, the default binaries path equals the current one.
    EXPECT_EQ(GetDefaultBinariesPath(), family + QStringLiteral("Binaries/"));
    EXPECT_FALSE(QFileInfo::exists(family)) << "the getters create nothing";

    // Stored folders come back as stored, with or without a final delimiter.
    ASSERT_TRUE(SetSettingsPath(QStringLiteral("C:\\KELP\\S\u00e4tze")));
    ASSERT_TRUE(SetProfilesPath(QStringLiteral("/data/profiles")));
    ASSERT_TRUE(SetBinariesPath(QStringLiteral("/data/bin/")));
    EXPECT_EQ(GetSettingsPath(), QStringLiteral("C:\\KELP\\S\u00e4tze"));
    EXPECT_EQ(GetProfilesPath(), QStringLiteral("/data/profiles"));
    EXPECT_EQ(GetBinariesPath(), QStringLiteral("/data/bin/"));
    // Reading the configuration file under ConfigKey::ProfilesPath shows that the setter wrote the
    // value to the file named by GetConfigFileName.
    EXPECT_EQ(ReadConfigString(GetConfigFileName(), ConfigKey::ProfilesPath),
              QStringLiteral("/data/profiles"));

    // An empty stored value counts as missing.
    ASSERT_TRUE(SetProfilesPath(QString()));
    EXPECT_EQ(GetProfilesPath(), family + QStringLiteral("Profiles/"));
}

TEST(DriveExistsTest, PathsWithoutDriveLetterPass) {
    // None of these starts with a letter, a colon and a delimiter, so none names a drive; a digit
    // before the colon does not count as a drive letter.
    for (const char* path : {"/home/diver", "\\\\server\\share\\x", "relative/x", "", "1:\\x"})
        EXPECT_TRUE(DriveExists(QString::fromLatin1(path))) << path;
#ifndef Q_OS_WIN
    // No drive letters exist here; "Q:\x" would otherwise become a relative folder.
    EXPECT_FALSE(DriveExists(QStringLiteral("Q:\\x")));
    // A forward slash after the colon still makes a drive path, and a lower-case letter is
    // recognized as a drive letter.
    EXPECT_FALSE(DriveExists(QStringLiteral("c:/x")));
#endif
}

TEST_F(PathsTest, EnsureFolderCreatesMissingParentsOrFails) {
    const QString nested = env.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(EnsureFolder(nested));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(EnsureFolder(nested + QStringLiteral("/"))) << "an existing folder passes";

    // Below a regular file nothing can be created (this holds for root as well).
    QFile file(env.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A path where a regular file already stands fails rather than passing as an existing folder.
    EXPECT_FALSE(EnsureFolder(file.fileName()));
    EXPECT_FALSE(EnsureFolder(file.fileName() + QStringLiteral("/sub")));
    // An empty path fails as well.
    EXPECT_FALSE(EnsureFolder(QString()));
}

} // namespace
