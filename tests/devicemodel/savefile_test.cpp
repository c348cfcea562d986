/*
 * Tests writing a group of files as one unit. SaveFilesAtomically returns a message on failure,
 * and SaveFilesOrThrow turns a failure into FileCreateError. On success every target holds its new
 * bytes, a symlink stays a link while its target is rewritten, and new files are created. On
 * failure no target changes, and the folder holds exactly what it held before.
 */
#include "devicemodel/savefile.h"

#include "devicemodel/kelperror.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SaveFilesTest : public ::testing::Test {
protected:
    // Full path of a name inside the temporary folder.
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Lists hidden and system entries as well, sorted by name, so any leftover temporary file
    // changes the list.
    QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }
    QTemporaryDir m_dir;
};

TEST_F(SaveFilesTest, AGroupReplacesEveryFileAndLeavesNothingBehind) {
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("a.bb0")), "old a"));
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("real.bb1")), "old b"));
    // A link is followed to the file it names, as a single save follows it.
    ASSERT_TRUE(QFile::link(QStringLiteral("real.bb1"), Path(QStringLiteral("b.bb1"))));

    // Covers all three target kinds at once: a file to replace, a link to follow and a file that
    // does not yet exist.
    SaveFilesOrThrow({{Path(QStringLiteral("a.bb0")), "new a"},
                      {Path(QStringLiteral("b.bb1")), "new b"},
                      {Path(QStringLiteral("c.bb2")), "new c"}});

    EXPECT_EQ(FileBytes(Path(QStringLiteral("a.bb0"))), QByteArray("new a"));
    EXPECT_EQ(FileBytes(Path(QStringLiteral("real.bb1"))), QByteArray("new b"));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("b.bb1"))).isSymLink());
    EXPECT_EQ(FileBytes(Path(QStringLiteral("c.bb2"))), QByteArray("new c"));
    // Exactly the three targets and the link's target remain, with no temporary files.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("a.bb0"), QStringLiteral("b.bb1"),
                                      QStringLiteral("c.bb2"), QStringLiteral("real.bb1")}));
}

// Whatever stops the group, before or while its files are written, no file changes.
TEST_F(SaveFilesTest, AGroupThatCannotBeWrittenWholeChangesNoFile) {
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("a.bb0")), "old a"));
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("b.bb1")), "old b"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("c.bb2"))));
    const QStringList before = Entries();
    struct Case {
        const char* title;
        QString failing;
        QString reason;
    };
    // The failing target comes last, so the first two would already be written if the group were
    // not handled as a unit.
    for (const Case& c : {Case{"a folder in place of the last file", Path(QStringLiteral("c.bb2")),
                               QStringLiteral("it exists and is not a regular file")},
                          Case{"a missing folder", Path(QStringLiteral("none/c.bb2")),
                               QStringLiteral("does not exist")}}) {
        SCOPED_TRACE(c.title);
        const QString problem = SaveFilesAtomically({{Path(QStringLiteral("a.bb0")), "new a"},
                                                     {Path(QStringLiteral("b.bb1")), "new b"},
                                                     {c.failing, "new c"}});
        // The message names the failing path, followed by the reason.
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Cannot write file \"%1\"").arg(c.failing)))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.reason)) << problem.toStdString();
        EXPECT_EQ(FileBytes(Path(QStringLiteral("a.bb0"))), QByteArray("old a"));
        EXPECT_EQ(FileBytes(Path(QStringLiteral("b.bb1"))), QByteArray("old b"));
        EXPECT_EQ(Entries(), before) << "no temporary file is left behind";
    }
    // The throwing variant reports the same refusal as FileCreateError.
    EXPECT_THROW(SaveFilesOrThrow({{Path(QStringLiteral("c.bb2")), "x"}}), FileCreateError);
}

} // namespace
