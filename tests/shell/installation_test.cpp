#include "shell/installation.h"

#include "shell/cffiles.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class InstallationTest : public TempEnvTest {
protected:
    QString path(const QString& relative) const { return env.filePath(relative); }
    void touch(const QString& relative) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
    }
};

// The user's folder under the XDG data home, the program's folder, then share/kelptools
// beside the program's bin folder: a program installed under any prefix finds its files.
TEST_F(InstallationTest, SearchPathsRunFromTheUserToTheInstalledShareFolder) {
    const QString data = path(QStringLiteral("home/.local/share"));
    const QString bin = path(QStringLiteral("prefix/bin"));
    EXPECT_EQ(GetUserDataFolder(), data + QStringLiteral("/kelptools/"));
    EXPECT_EQ(GetUserCFFolder(), data + QStringLiteral("/kelptools/cf/"));
    EXPECT_EQ(CFSearchPath(bin + QLatin1Char('/')),
              QStringList({data + QStringLiteral("/kelptools/cf/"), bin + QLatin1Char('/'),
                           path(QStringLiteral("prefix/share/kelptools/cf/"))}));
    EXPECT_EQ(
        ExampleLayoutSearchPath(bin),
        QStringList({data + QStringLiteral("/kelptools/layout/"), bin + QStringLiteral("/layout/"),
                     path(QStringLiteral("prefix/share/kelptools/layout/"))}));

    // XDG_DATA_HOME moves the user's folder; a program folder that is the user's folder is
    // searched once.
    qputenv("XDG_DATA_HOME", path(QStringLiteral("elsewhere")).toUtf8());
    const QString user = path(QStringLiteral("elsewhere/kelptools/cf/"));
    EXPECT_EQ(CFSearchPath(user).size(), 2);
    EXPECT_EQ(CFSearchPath(user).constFirst(), user);
    // Without a program folder only the user's folder is left.
    EXPECT_EQ(CFSearchPath(QString()), QStringList({user}));
}

TEST_F(InstallationTest, TheFirstFolderHoldingANameWins) {
    for (const char* file : {"a/cf_en_250.cfg", "b/cf_en_250.cfg", "b/cf_de_260.cfg",
                             "c/cf_en_221.cfg", "c/notes.txt"})
        touch(QString::fromLatin1(file));
    QDir().mkpath(path(QStringLiteral("a/cf_en_221.cfg"))); // a folder is no file
    const QStringList folders = {path(QStringLiteral("missing")), path(QStringLiteral("a")),
                                 path(QStringLiteral("b")), path(QStringLiteral("c"))};

    EXPECT_EQ(FindInSearchPath(folders, QStringLiteral("cf_en_250.cfg")),
              path(QStringLiteral("a/cf_en_250.cfg")));
    EXPECT_EQ(FindInSearchPath(folders, QStringLiteral("cf_en_221.cfg")),
              path(QStringLiteral("c/cf_en_221.cfg")));
    EXPECT_TRUE(FindInSearchPath(folders, QStringLiteral("cf_fr_260.cfg")).isEmpty());
    EXPECT_TRUE(FindInSearchPath(folders, QString()).isEmpty());

    // Every name once, in name order, from all folders together.
    QStringList files;
    EXPECT_TRUE(FindCFFiles(folders, files));
    EXPECT_EQ(files, QStringList({QStringLiteral("cf_de_260.cfg"), QStringLiteral("cf_en_221.cfg"),
                                  QStringLiteral("cf_en_250.cfg")}));
    QStringList languages;
    EXPECT_TRUE(FindCFLanguages(folders, languages));
    EXPECT_EQ(languages, QStringList({QStringLiteral("de"), QStringLiteral("en")}));
    EXPECT_FALSE(FindCFFiles(QStringList{path(QStringLiteral("missing"))}, files));
    EXPECT_TRUE(files.isEmpty());
}

} // namespace
