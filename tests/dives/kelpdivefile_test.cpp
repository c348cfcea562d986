/*
 * Exercises TKELPDiveFile, which holds one extracted dive and names it by number, date, rounded
 * depth and minutes. It saves the dive to a folder as a 256-byte header followed by the dive in
 * two sections, and loads such files back. MakeDive builds each dive by placing a made-up record
 * at the ring start of a profile map and copying it out, so fields not given keep the record's
 * defaults. The folder tests cover keeping an identical file, moving a differing one aside to a
 * numbered copy, refusing to write when no copy name is free, reading short or corrupt files, and
 * entries of the dive's name that are not regular files.
 */
#include "dives/kelpdivefile.h"

#include "ringbuilder.h"
#include "support/files.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <memory>

namespace {

std::unique_ptr<TKELPDive> MakeDive(int number, const RecordFields& fields = {}) {
    TKELP2NMap profile(kelp::ProfileSize);
    const QByteArray record = MakeRecord(fields);
    // Position 267 is the first ring position, so the record never wraps.
    PutInRing(profile, 267, record);
    auto dive = std::make_unique<TKELPDive>(0, 1);
    dive->CopyFromRing(profile, 267, 267 + static_cast<int>(record.size()));
    dive->SetNumber(number);
    return dive;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes the value through TBinMap itself, so the expected header bytes need no assumption about
// byte order.
QByteArray LongWord(quint32 value) {
    TBinMap map(4);
    map.SetLongWord(1, value);
    return map.Data();
}

TEST(KELPDiveFileTest, NameCarriesNumberDateRoundedDepthAndMinutes) {
    struct Case {
        int number;
        RecordFields fields;
        const char* name;
    };
    // Depth rounds to whole metres with exact halves to the even neighbour: 250 cm gives 2, 350
    // gives 4, 2450 gives 24, but 2451 gives 25. Minutes show three digits (1234 shows as 234),
    // and year 99 becomes 2099.
    const Case cases[] = {
        {42, {}, "00042_15-07-2012_023m_045min"},
        {1, {.depthCm = 250, .minutes = 5}, "00001_15-07-2012_002m_005min"},
        {1, {.depthCm = 350, .minutes = 5}, "00001_15-07-2012_004m_005min"},
        {1, {.depthCm = 2450, .minutes = 5}, "00001_15-07-2012_024m_005min"},
        {1, {.depthCm = 2451, .minutes = 5}, "00001_15-07-2012_025m_005min"},
        {65535,
         {.month = 1, .day = 2, .year = 99, .minutes = 1234},
         "65535_02-01-2099_023m_234min"},
        // A zero day or month is the device's "no date".
        {7, {.month = 0}, "00007_01-01-1900_023m_045min"},
    };
    for (const Case& c : cases) {
        const TKELPDiveFile file(MakeDive(c.number, c.fields));
        EXPECT_EQ(file.FileName(), QLatin1String(c.name));
    }
}

class KELPDiveFileFolderTest : public TempEnvTest {
protected:
    QString folder() const { return env.path() + QStringLiteral("/0815/"); }
    void SetUp() override { QDir().mkpath(folder()); }
};

TEST_F(KELPDiveFileFolderTest, SavedFileHoldsHeaderAndTheDiveTwiceAndLoadsBack) {
    TKELPDiveFile file(MakeDive(42));
    const QByteArray dive = file.Extracted().Data();
    const int written = file.SaveToFolder(folder());
    const QString path = folder() + QStringLiteral("00042_15-07-2012_023m_045min.dive");
    const QByteArray bytes = FileBytes(path);
    // The returned count is the size of the file: 256 header bytes plus two copies of the dive.
    EXPECT_EQ(written, 256 + 2 * dive.size());
    ASSERT_EQ(bytes.size(), written);
    // The header starts with the word 100, holds zeros up to 248, then the length of each of the
    // two sections as long words at 248 and 252.
    EXPECT_EQ(bytes.left(2), QByteArray::fromHex("6400"));
    EXPECT_EQ(bytes.mid(2, 246), QByteArray(246, '\0'));
    EXPECT_EQ(bytes.mid(248, 4), LongWord(static_cast<quint32>(dive.size())));
    EXPECT_EQ(bytes.mid(252, 4), LongWord(static_cast<quint32>(dive.size())));
    EXPECT_EQ(bytes.mid(256), dive + dive);

    TKELPDiveFile loaded;
    loaded.LoadFromFile(path);
    // Current is filled from the second section, and Header from the first 256 bytes.
    EXPECT_EQ(loaded.Current().Data(), dive);
    EXPECT_EQ(loaded.Header().Data(), bytes.left(256));
}

TEST_F(KELPDiveFileFolderTest, ExistingFileIsKeptWhenEqualAndMovedAsideWhenNot) {
    const QString base = folder() + QStringLiteral("00042_15-07-2012_023m_045min");
    TKELPDiveFile file(MakeDive(42));
    ASSERT_GT(file.SaveToFolder(folder()), 0);
    const QByteArray first = FileBytes(base + QStringLiteral(".dive"));
    // Saving identical content under the same name writes nothing and returns 0.
    EXPECT_EQ(TKELPDiveFile(MakeDive(42)).SaveToFolder(folder()), 0);

    // Same name, other samples: the old file goes to .0001, then the next one to .0002.
    TKELPDiveFile other(MakeDive(42, {.seed = 2}));
    // Different content under the same name renames the old file to .0001 before the new one is
    // written.
    EXPECT_GT(other.SaveToFolder(folder()), 0);
    EXPECT_EQ(FileBytes(base + QStringLiteral(".0001")), first);
    const QByteArray second = FileBytes(base + QStringLiteral(".dive"));
    EXPECT_NE(second, first);

    TKELPDiveFile third(MakeDive(42, {.seed = 3}));
    // The next differing save takes the next free suffix, .0002, and leaves .0001 untouched.
    EXPECT_GT(third.SaveToFolder(folder()), 0);
    EXPECT_EQ(FileBytes(base + QStringLiteral(".0001")), first);
    EXPECT_EQ(FileBytes(base + QStringLiteral(".0002")), second);
}

TEST_F(KELPDiveFileFolderTest, WhenTheOldFileCannotBeMovedAsideNothingIsWritten) {
    const QString base = folder() + QStringLiteral("00042_15-07-2012_023m_045min");
    ASSERT_GT(TKELPDiveFile(MakeDive(42)).SaveToFolder(folder()), 0);
    const QByteArray original = FileBytes(base + QStringLiteral(".dive"));
    // Occupies every suffix from .0001 to .9999, so no name is left to move the old file to.
    for (int k = 1; k <= 9999; ++k)
        WriteBytes(base + QStringLiteral(".%1").arg(k, 4, 10, QLatin1Char('0')), "x");

    TKELPDiveFile other(MakeDive(42, {.seed = 2}));
    // With no free name, the save throws, and neither the existing .dive nor any copy is changed.
    EXPECT_THROW(other.SaveToFolder(folder()), MoveAsideError);
    EXPECT_EQ(FileBytes(base + QStringLiteral(".dive")), original);
    EXPECT_EQ(FileBytes(base + QStringLiteral(".9999")), "x");
}

TEST_F(KELPDiveFileFolderTest, ShortOrCorruptFilesAreReadAsFarAsTheyGo) {
    const QByteArray dive = MakeDive(42)->Data();
    QByteArray header(256, '\0');
    header[0] = 100;
    const QString path = folder() + QStringLiteral("x.dive");

    // Section 2 ends early: the dive keeps its length, the missing bytes are 0.
    const int length = static_cast<int>(dive.size());
    // Both lengths are valid, but the file ends 50 bytes into the second section.
    WriteBytes(path, header.left(248) + LongWord(length) + LongWord(length) + dive + dive.left(50));
    TKELPDiveFile file;
    file.LoadFromFile(path);
    EXPECT_EQ(file.Current().Data(), dive.left(50) + QByteArray(length - 50, '\0'));

    // Shorter than the header: no sections.
    WriteBytes(path, header.left(100));
    file.LoadFromFile(path);
    EXPECT_EQ(file.Current().Size(), 0);
    EXPECT_EQ(file.Header().Data(), header.left(100) + QByteArray(156, '\0'));

    // Lengths no dive can have are refused before anything is allocated or changed.
    for (const quint32 huge : {0xFFFFFFF0u, quint32(TKELPDiveFile::MaxPaddedSectionSize + 1)}) {
        WriteBytes(path, header.left(248) + LongWord(length) + LongWord(huge) + dive + dive);
        TKELPDiveFile kept(MakeDive(42));
        EXPECT_THROW(kept.LoadFromFile(path), FormatError) << huge;
        EXPECT_EQ(kept.Current().Data(), dive);
        WriteBytes(path, header.left(248) + LongWord(huge) + LongWord(length) + dive);
        EXPECT_THROW(kept.LoadFromFile(path), FormatError) << huge;
    }
    // A path that does not exist throws FileOpenError.
    EXPECT_THROW(file.LoadFromFile(folder() + QStringLiteral("missing.dive")), FileOpenError);
}

#ifdef Q_OS_UNIX
// Whatever holds the new dive's name without being a readable dive file is moved aside, never
// overwritten, and the dive is written.
TEST_F(KELPDiveFileFolderTest, AnUnreadableEntryOfTheSameNameIsMovedAside) {
    for (const char* kind : {"folder", "pipe", "broken link"}) {
        SCOPED_TRACE(kind);
        TKELPDiveFile file(MakeDive(42));
        const QString base = folder() + file.FileName();
        const QString name = base + QStringLiteral(".dive");
        // Each kind of entry starts from an empty folder, so entries left by the previous kind
        // cannot interfere.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        if (qstrcmp(kind, "folder") == 0)
            ASSERT_TRUE(QDir().mkpath(name));
        else if (qstrcmp(kind, "pipe") == 0)
            ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), name));

        // The blocking entry goes to .0001 and the dive is written under its own name.
        EXPECT_GT(file.SaveToFolder(folder()), 0);
        TKELPDiveFile loaded;
        loaded.LoadFromFile(name);
        EXPECT_EQ(loaded.Current().Data(), file.Current().Data());
        const QFileInfo aside(base + QStringLiteral(".0001"));
        // exists() follows the link and is false for a broken one, so isSymLink() is checked as
        // well.
        EXPECT_TRUE(aside.exists() || aside.isSymLink());
    }
}
#endif

} // namespace
