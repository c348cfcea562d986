/*
 * Tests the file-level side of an image: header fields stamped from an injected clock, the 50-byte
 * comment, copying and comparing images, and loading single bank or profile files or a default set
 * from a folder. Each test changes one part, such as the header, a bank or the profile, and checks
 * that the other parts stay as they were. FixedClock pins the creation moment, so created dates
 * and times can be compared exactly. Failed loads are expected to throw and leave the maps
 * untouched.
 */
#include "devicemodel/kelp_2n_com.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One fixed creation moment that the clock-driven tests hand to FixedClock and then compare
// against the stored created date and time.
const QDateTime kCreated(QDate(2024, 3, 9), QTime(14, 25, 36));

// Compares the map's bytes with a zero-filled array of the map's own current size, so it holds for
// a map of any length.
bool allZero(const TBinMap& map) {
    return map.Data() == QByteArray(map.Size(), '\0');
}

} // namespace

// A fresh image has a 67-byte header, no file name and version 110. Its created stamp comes from
// the clock, and its updated stamp is 1900-01-01 00:00, which stands for "never updated".
TEST(KELP2NCom, FreshImageHasACleanHeaderStampedByTheClock) {
    const FixedClock clock(kCreated);
    const TKELP_2N image(clock);

    EXPECT_TRUE(image.GetFileName().isEmpty());
    EXPECT_EQ(image.GetFileVersion(), 110);
    EXPECT_EQ(image.Header().Size(), 67);
    // The first 17 header bytes hold the version and the stamps; the remaining 50 are the comment
    // field, padded with spaces.
    EXPECT_EQ(image.Header().Data().mid(17), QByteArray(50, ' '));
    EXPECT_EQ(image.GetComment(), QString());
    EXPECT_EQ(image.GetHeaderFirmwareVersion(), 0);
    EXPECT_EQ(image.GetCreatedDate(), kCreated.date());
    EXPECT_EQ(image.GetCreatedTime(), kCreated.time());
    EXPECT_EQ(image.GetUpdatedDate(), QDate(1900, 1, 1));
    EXPECT_EQ(image.GetUpdatedTime(), QTime(0, 0));

    EXPECT_EQ(image.Fingerprint().Size(), 18);
    EXPECT_EQ(image.Bank0().Size(), 256);
    EXPECT_EQ(image.Bank2().Size(), 256);
    EXPECT_EQ(image.Profile().Size(), 65802);
    // Each map's name goes into the failure message, so a non-zero map can be told apart from the
    // others.
    for (const TBinMap* map :
         {&image.Fingerprint(), &image.Bank0(), &image.Bank1(), &image.Bank2(), &image.Profile()})
        EXPECT_TRUE(allZero(*map)) << map->Name().toStdString();
}

// ResetHeader rebuilds the header from the clock as it reads at reset time. It also clears the
// file name, firmware version, updated stamp and comment, but leaves every map alone.
TEST(KELP2NCom, ResetHeaderTakesTheClockAndLeavesTheMaps) {
    FixedClock clock(kCreated);
    TKELP_2N image(clock);
    image.SetFileName(QStringLiteral("/sets/dive.kelp"));
    image.SetHeaderFirmwareVersion(250);
    image.SetUpdated(kCreated);
    image.SetComment(QStringLiteral("old"));
    image.Bank1().SetByte(2, 2);

    const QDateTime later(QDate(2025, 1, 2), QTime(3, 4, 5));
    // The clock moves only after construction, so a created stamp equal to `later` proves the
    // stamp is taken at reset, not when the image was built.
    clock.set(later);
    image.ResetHeader();

    EXPECT_TRUE(image.GetFileName().isEmpty());
    EXPECT_EQ(image.GetCreatedDate(), later.date());
    EXPECT_EQ(image.GetCreatedTime(), later.time());
    EXPECT_EQ(image.GetHeaderFirmwareVersion(), 0);
    EXPECT_EQ(image.GetUpdatedDate(), QDate(1900, 1, 1));
    EXPECT_EQ(image.GetComment(), QString());
    EXPECT_EQ(image.Bank1().GetByte(2), 2);
}

// The comment is cut to 50 bytes when written. Whitespace and control characters at either end are
// kept in storage and stripped only when read.
TEST(KELP2NCom, CommentIsFiftyWindows1252BytesTrimmedOnRead) {
    TKELP_2N image;
    image.SetComment(QString(60, QLatin1Char('x')));
    EXPECT_EQ(image.GetComment(), QString(50, QLatin1Char('x')));

    image.SetComment(QStringLiteral(" \tTauchgang Übersee\x01 "));
    EXPECT_EQ(image.GetComment(), QStringLiteral("Tauchgang Übersee"));
    // The leading space and tab are stored, so Ü is comment byte 12 (header offset 29). It is held
    // as the single Windows-1252 byte 0xDC.
    EXPECT_EQ(static_cast<quint8>(image.Header().Data().at(17 + 12)), 0xDC); // Ü
    // The text is only 20 characters, so the last header byte is still padding.
    EXPECT_EQ(image.Header().Data().right(1), QByteArray(" "));
}

// CopyFrom takes the header, fingerprint, banks and profile from the source, including their
// sizes. It clears the target's own file name rather than taking the source's. Bytes set on the
// target beforehand are overwritten.
TEST(KELP2NCom, CopyFromCopiesEverythingButTheFileName) {
    TKELP_2N other;
    other.SetFileName(QStringLiteral("/sets/other.kelp"));
    other.SetComment(QStringLiteral("other"));
    other.Fingerprint().SetByte(18, 0x42);
    other.Bank0().SetSize(200);
    other.Bank0().SetByte(200, 1);
    other.Bank2().SetByte(256, 2);
    other.Profile().SetSize(33034);
    other.Profile().SetByte(33034, 3);

    TKELP_2N image;
    image.Bank1().SetByte(5, 9);
    image.SetFileName(QStringLiteral("/sets/mine.kelp"));
    image.CopyFrom(other);

    EXPECT_TRUE(image.GetFileName().isEmpty());
    EXPECT_TRUE(image.Header().SameAs(other.Header()));
    EXPECT_TRUE(image.Fingerprint().SameAs(other.Fingerprint()));
    EXPECT_TRUE(image.BanksEqual(other));
    EXPECT_EQ(image.Bank0().Size(), 200);
    EXPECT_TRUE(image.Profile().SameAs(other.Profile()));
    EXPECT_EQ(image.Bank1().GetByte(5), 0);
    EXPECT_EQ(image.GetComment(), QStringLiteral("other"));

    // Copying an image onto itself keeps its content.
    image.CopyFrom(image);
    // After copying the image onto itself, the banks still match `other` and the profile keeps its
    // last byte at position 33034.
    EXPECT_TRUE(image.BanksEqual(other));
    EXPECT_EQ(image.Profile().GetByte(33034), 3);
}

// BanksEqual looks only at banks 0-2, so differences in the header, fingerprint or profile do not
// count.
TEST(KELP2NCom, BanksEqualComparesOnlyTheThreeBanks) {
    TKELP_2N a;
    TKELP_2N b;
    b.SetComment(QStringLiteral("header differs"));
    b.Fingerprint().SetByte(1, 1);
    b.Profile().SetByte(300, 1);
    EXPECT_TRUE(a.BanksEqual(b));

    b.Bank1().SetByte(256, 1);
    EXPECT_FALSE(a.BanksEqual(b));
    b.Bank1().SetByte(256, 0);

    // A shorter bank with the same leading bytes is not equal.
    b.Bank2().SetSize(200);
    // Checked from both sides, so a shorter bank is unequal whichever image holds it.
    EXPECT_FALSE(a.BanksEqual(b));
    EXPECT_FALSE(b.BanksEqual(a));
}

// Loading a file resizes the target map to the file's length and returns that length. Saving
// writes exactly the map's current size. A load that cannot open its file throws FileOpenError and
// leaves the map's size as it was.
TEST(KELP2NCom, BankFilesGiveTheMapTheFileLength) {
    QTemporaryDir dir;
    const QString bsp = dir.filePath(QStringLiteral("dump.bsp"));
    ASSERT_TRUE(WriteFileBytes(bsp, QByteArray(33034, '\x11')));
    TKELP_2N image;
    EXPECT_EQ(image.LoadProfileFile(bsp), 33034);
    EXPECT_EQ(image.Profile().Size(), 33034);

    const QString exported = dir.filePath(QStringLiteral("export.bsp"));
    image.Profile().SaveToFile(exported);
    EXPECT_EQ(QFileInfo(exported).size(), 33034);

    const QString bb2 = dir.filePath(QStringLiteral("dump.bb2"));
    ASSERT_TRUE(WriteFileBytes(bb2, QByteArray(100, '\x22')));
    EXPECT_EQ(image.LoadBank2File(bb2), 100);
    EXPECT_EQ(image.Bank2().Size(), 100);
    EXPECT_EQ(image.Bank0().Size(), 256);

    EXPECT_THROW(image.LoadBank0File(dir.filePath(QStringLiteral("none.bb0"))), FileOpenError);
    EXPECT_EQ(image.Bank0().Size(), 256);
}

// LoadDefaultSet reads kelp2def.bb0, .bb1 and .bb2 from the given folder. It applies the banks
// that exist and returns true only once all three are present. The profile and the file name are
// not touched.
TEST(KELP2NCom, LoadDefaultSetLoadsTheBanksThatExist) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        WriteFileBytes(dir.filePath(QStringLiteral("kelp2def.bb1")), QByteArray(256, '\x01')));
    ASSERT_TRUE(
        WriteFileBytes(dir.filePath(QStringLiteral("kelp2def.bb2")), QByteArray(128, '\x02')));

    TKELP_2N image;
    image.SetFileName(QStringLiteral("/sets/kept.kelp"));
    image.Bank0().SetByte(1, 0x55);
    image.Profile().SetByte(1, 0x66);
    // With bb0 absent the call returns false, yet bb1 and bb2 are still applied, and bank 0 keeps
    // its earlier byte.
    EXPECT_FALSE(image.LoadDefaultSet(dir.path()));
    EXPECT_EQ(image.Bank0().GetByte(1), 0x55);
    EXPECT_EQ(image.Bank1().Data(), QByteArray(256, '\x01'));
    EXPECT_EQ(image.Bank2().Data(), QByteArray(128, '\x02'));
    EXPECT_EQ(image.Profile().GetByte(1), 0x66);
    EXPECT_EQ(image.GetFileName(), QStringLiteral("/sets/kept.kelp"));

    ASSERT_TRUE(
        WriteFileBytes(dir.filePath(QStringLiteral("kelp2def.bb0")), QByteArray(256, '\x03')));
    EXPECT_TRUE(image.LoadDefaultSet(dir.path()));
    EXPECT_EQ(image.Bank0().GetByte(1), 3);
}

// When one file exists but cannot be read, the call throws before applying anything, so even the
// readable bb0 leaves bank 0 all zero.
TEST(KELP2NCom, LoadDefaultSetAppliesNothingWhenAFileCannotBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        WriteFileBytes(dir.filePath(QStringLiteral("kelp2def.bb0")), QByteArray(256, '\x03')));
    QDir(dir.path()).mkdir(QStringLiteral("kelp2def.bb1")); // exists, but cannot be read

    TKELP_2N image;
    EXPECT_THROW(image.LoadDefaultSet(dir.path()), FileOpenError);
    EXPECT_TRUE(allZero(image.Bank0()));
}

// Bank(n) returns the same map object as Bank0, Bank1 or Bank2 for n from 0 to 2, and throws
// RangeError for any other number.
TEST(KELP2NCom, BankByNumber) {
    TKELP_2N image;
    image.Bank(2).SetByte(1, 7);
    EXPECT_EQ(image.Bank2().GetByte(1), 7);
    EXPECT_EQ(&image.Bank(0), &image.Bank0());
    EXPECT_THROW(image.Bank(3), RangeError);
    EXPECT_THROW(image.Bank(-1), RangeError);
}
