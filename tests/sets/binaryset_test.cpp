/*
 * Tests the functions that move an image's banks and profile to and from separate .bb0, .bb1, .bb2
 * and .bsp files, and the default set kept as kelp2def.bb0 to .bb2 in a folder. The fixture gives
 * a reference image and a working image the same file name, comment, firmware, bank 2 and profile
 * byte. The tests can then see which of these an import overwrites, clears or leaves alone.
 * Imports must change both images together or neither, and exports must write every file of a set
 * or none, leaving earlier files as they were.
 */
#include "sets/binaryset.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/defaultset.h"
#include "settestsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// FixedClock hands out this time, and an import is expected to stamp it as the image's created
// time.
const QDateTime kImported(QDate(2024, 3, 9), QTime(14, 25, 36));

class BinarySetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both images start identical, so after an import the ImageSnapshot comparisons can
        // require them to still match each other.
        for (TKELP_2N* image : {&reference, &working}) {
            image->SetFileName(QStringLiteral("/sets/open.kelp"));
            image->SetComment(QStringLiteral("open set"));
            image->SetHeaderFirmwareVersion(250);
            image->Bank2().SetData(Pattern(256, 22));
            image->Profile().SetByte(1, 0x42);
        }
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // SET.bb0, SET.bb1 and SET.bsp with distinct contents (a short profile, as firmware 1.90
    // and older has it).
    void WriteSet() const {
        WriteFile(Path(QStringLiteral("SET.bb0")), Pattern(256, 1));
        WriteFile(Path(QStringLiteral("SET.bb1")), Pattern(256, 2));
        WriteFile(Path(QStringLiteral("SET.bsp")), Pattern(33034, 3));
    }

    // Each test gets its own empty directory, so directory listings show only the files that the
    // test and the code under test create.
    QTemporaryDir m_dir;
    FixedClock clock{kImported};
    TKELP_2N reference{clock};
    TKELP_2N working{clock};
};

TEST_F(BinarySetTest, ExportAppendsEveryExtensionEvenToANameThatHasOne) {
    working.Bank0().SetData(Pattern(256, 1));
    working.Bank1().SetData(Pattern(256, 2));
    working.Profile().SetData(Pattern(33034, 3));
    const QString base = Path(QStringLiteral("dump.bb0"));

    // The base already ends in .bb0 and still gets .bb0 appended, giving dump.bb0.bb0 and so on.
    // The paths are returned in the order bank 0, bank 1, bank 2, profile.
    const QStringList files = ExportBinarySet(working, base);

    EXPECT_EQ(files, (QStringList{base + QStringLiteral(".bb0"), base + QStringLiteral(".bb1"),
                                  base + QStringLiteral(".bb2"), base + QStringLiteral(".bsp")}));
    EXPECT_EQ(ReadFile(files[0]), Pattern(256, 1));
    EXPECT_EQ(ReadFile(files[1]), Pattern(256, 2));
    // Bank 2 is not set in this test; its contents come from SetUp's Pattern(256, 22).
    EXPECT_EQ(ReadFile(files[2]), Pattern(256, 22));
    EXPECT_EQ(ReadFile(files[3]), Pattern(33034, 3));

    // A single-map export writes one file and returns its path.
    EXPECT_EQ(ExportBinaryMap(working, BinaryMap::Bank1, Path(QStringLiteral("one"))),
              Path(QStringLiteral("one.bb1")));
    EXPECT_EQ(ReadFile(Path(QStringLiteral("one.bb1"))), Pattern(256, 2));
}

#ifdef Q_OS_UNIX
TEST_F(BinarySetTest, FailedExportLeavesTheOldFileAsItWas) {
    const QString file = Path(QStringLiteral("dump.bb0"));
    WriteFile(file, QByteArray("previous content"));
    {
        // The limit lives only in this block, so the reads below run without it.
        const FileSizeLimit limit(100);
        EXPECT_THROW(ExportBinaryMap(working, BinaryMap::Bank0, Path(QStringLiteral("dump"))),
                     FileCreateError);
        EXPECT_THROW(SaveDefaultSet(working, m_dir.path()), FileCreateError);
    }
    // Neither the failed bank export nor the failed default-set save may truncate or replace the
    // existing file. The listing shows that no partial or extra file is left behind.
    EXPECT_EQ(ReadFile(file), QByteArray("previous content"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dump.bb0")});
}
#endif

// The files of a set belong together: when one cannot be written, none is.
TEST_F(BinarySetTest, ASetOrDefaultSetThatCannotBeWrittenWholeChangesNoFile) {
    const QString base = Path(QStringLiteral("dump"));
    WriteFile(base + QStringLiteral(".bb0"), QByteArray("previous bank 0"));
    // A directory named dump.bsp makes that one member impossible to write, while the other three
    // could be written.
    QDir().mkpath(base + QStringLiteral(".bsp"));
    EXPECT_THROW(ExportBinarySet(working, base), FileCreateError);

    // DefaultSetFileName(folder, n) gives kelp2def.bbN, as the listing below shows.
    WriteFile(DefaultSetFileName(m_dir.path(), 0), QByteArray("previous default"));
    QDir().mkpath(DefaultSetFileName(m_dir.path(), 2));
    EXPECT_THROW(SaveDefaultSet(working, m_dir.path()), FileCreateError);

    EXPECT_EQ(ReadFile(base + QStringLiteral(".bb0")), QByteArray("previous bank 0"));
    EXPECT_EQ(ReadFile(DefaultSetFileName(m_dir.path(), 0)), QByteArray("previous default"));
    // Hidden is included so that any leftover hidden file would appear. The listing holds only the
    // two files and two blocking directories created above, so no bank 1 or bank 2 file was
    // written by either call.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("dump.bb0"), QStringLiteral("dump.bsp"),
                           QStringLiteral("kelp2def.bb0"), QStringLiteral("kelp2def.bb2")}));
}

TEST_F(BinarySetTest, SetMembersAreBank0Bank1OrProfileInAnyCase) {
    const QString base = Path(QStringLiteral("SET"));
    // Only bank 0, bank 1 and profile files name a set, and their extension is matched regardless
    // of case. The returned base keeps the case of the path given.
    for (const char* member : {"SET.bb0", "SET.BB1", "SET.bsp", "SET.BSP", "SET.Bsp"})
        EXPECT_EQ(BinarySetBaseName(Path(QLatin1String(member))), base) << member;
    // A .bb2 file, a .kelp file, a name without extension and a name with an extra extension all
    // give a result that tests false.
    for (const char* other : {"SET.bb2", "SET.BB2", "SET.kelp", "SET", "SET.bb0.txt"})
        EXPECT_FALSE(BinarySetBaseName(Path(QLatin1String(other)))) << other;
}

TEST_F(BinarySetTest, ImportThroughUpperCaseMemberLoadsTheLowerCaseFilesIntoBothImages) {
    WriteSet();
    // On a case-sensitive file system the chosen name itself is another file; the members are
    // always taken with lower-case extensions.
    WriteFile(Path(QStringLiteral("SET.BSP")), QByteArray("not a member"));

    // Opening through SET.BSP reads SET.bb0, SET.bb1 and SET.bsp; the upper-case file written
    // above is not read.
    ImportBinarySet(reference, working, Path(QStringLiteral("SET.BSP")));

    for (const TKELP_2N* image : {&reference, &working}) {
        EXPECT_EQ(image->Bank0().Data(), Pattern(256, 1));
        EXPECT_EQ(image->Bank1().Data(), Pattern(256, 2));
        EXPECT_EQ(image->Profile().Data(), Pattern(33034, 3));
        // In both images, the import clears the file name, the comment and the header firmware,
        // and sets the created time from the fixture's clock. With no .bb2 present, bank 2 keeps
        // its SetUp contents.
        EXPECT_EQ(image->Bank2().Data(), Pattern(256, 22)) << "no .bb2: bank 2 unchanged";
        EXPECT_TRUE(image->GetFileName().isEmpty());
        EXPECT_TRUE(image->GetComment().isEmpty());
        EXPECT_EQ(image->GetHeaderFirmwareVersion(), 0);
        EXPECT_EQ(image->GetCreatedTime(), kImported.time());
    }
    EXPECT_TRUE(ImageSnapshot(reference) == ImageSnapshot(working));

    // Once a .bb2 exists it is loaded too, even at 100 bytes and even when the set is opened
    // through bank 1.
    WriteFile(Path(QStringLiteral("SET.bb2")), Pattern(100, 4));
    ImportBinarySet(reference, working, Path(QStringLiteral("SET.bb1")));
    EXPECT_EQ(reference.Bank2().Data(), Pattern(100, 4));
    EXPECT_EQ(working.Bank2().Data(), Pattern(100, 4));
}

TEST_F(BinarySetTest, RefusedOrIncompleteSetChangesNeitherImage) {
    const ImageSnapshot referenceBefore(reference);
    const ImageSnapshot workingBefore(working);
    auto unchanged = [&] {
        EXPECT_TRUE(ImageSnapshot(reference) == referenceBefore);
        EXPECT_TRUE(ImageSnapshot(working) == workingBefore);
    };

    WriteSet();
    WriteFile(Path(QStringLiteral("SET.bb2")), Pattern(256, 4));
    try {
        // A .bb2 cannot open a set: the call fails with a FormatError and neither image is
        // touched.
        ImportBinarySet(reference, working, Path(QStringLiteral("SET.bb2")));
        ADD_FAILURE() << "imported through .bb2";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Open file not part of a set"));
    }
    unchanged();

    // Bank 0 and bank 1 would load before the missing member is found.
    for (const char* missing : {"SET.bb0", "SET.bb1", "SET.bsp"}) {
        SCOPED_TRACE(missing);
        // WriteSet restores the file removed in the previous pass, so each pass misses exactly one
        // member.
        WriteSet();
        const QString path = Path(QLatin1String(missing));
        ASSERT_TRUE(QFile::remove(path));
        try {
            ImportBinarySet(reference, working, Path(QStringLiteral("SET.BB1")));
            ADD_FAILURE() << "imported";
        } catch (const FileOpenError& error) {
            // The error names the full path of the missing file.
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
        unchanged();
    }
}

TEST_F(BinarySetTest, SingleImportLoadsOneMapIntoBothImagesOrNothing) {
    const ImageSnapshot workingBefore(working);
    // A missing file throws FileOpenError before either image changes.
    EXPECT_THROW(
        ImportBinaryMap(reference, working, BinaryMap::Bank2, Path(QStringLiteral("missing.bb2"))),
        FileOpenError);
    EXPECT_TRUE(ImageSnapshot(working) == workingBefore);

    WriteFile(Path(QStringLiteral("short.bb2")), Pattern(100, 5));
    // A 100-byte .bb2 replaces bank 2 in both images. The profile byte set in SetUp stays, and the
    // file name and comment are cleared as in a set import.
    ImportBinaryMap(reference, working, BinaryMap::Bank2, Path(QStringLiteral("short.bb2")));
    for (const TKELP_2N* image : {&reference, &working}) {
        EXPECT_EQ(image->Bank2().Data(), Pattern(100, 5));
        EXPECT_EQ(image->Profile().GetByte(1), 0x42);
        EXPECT_TRUE(image->GetFileName().isEmpty());
        EXPECT_TRUE(image->GetComment().isEmpty());
    }
}

TEST_F(BinarySetTest, DefaultSetHoldsTheThreeBanksAndLoadsBack) {
    const QString folder = m_dir.path();
    // An empty folder holds no default set.
    EXPECT_FALSE(DefaultSetExists(folder));
    working.Bank0().SetData(Pattern(256, 1));
    working.Bank1().SetData(Pattern(256, 2));

    // The default set holds banks 0 to 2 only, with no profile file.
    SaveDefaultSet(working, folder);

    EXPECT_TRUE(DefaultSetExists(folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("kelp2def.bb0"), QStringLiteral("kelp2def.bb1"),
                           QStringLiteral("kelp2def.bb2")}));
    TKELP_2N loaded(clock);
    // LoadDefaultSet returns true once the files exist, and the loaded banks match the saved ones.
    EXPECT_TRUE(loaded.LoadDefaultSet(folder));
    EXPECT_TRUE(loaded.BanksEqual(working));
}

} // namespace
