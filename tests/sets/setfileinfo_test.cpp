/*
 * Checks DescribeSetFile, which turns a TKELP_2N image into the display strings of TSetFileInfo:
 * whether the set is saved, its file name, comment, creation and update stamps, and versions. Each
 * test builds an image, using a FixedClock where the creation stamp must be known. It then sets
 * the file name, versions, comment or header bytes and compares the fields.
 */
#include "sets/setfileinfo.h"

#include "devicemodel/kelp_2n.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kCreated(QDate(2024, 3, 9), QTime(14, 25, 36));

TEST(SetFileInfo, UnsavedSetShowsNotYetSavedAndNoStamps) {
    const FixedClock clock(kCreated);
    TKELP_2N image(clock);
    // The comment is set but must not show, because a set without a file name counts as unsaved
    // and its comment and stamps stay empty.
    image.SetComment(QStringLiteral("hidden"));

    const TSetFileInfo info = DescribeSetFile(image);
    EXPECT_FALSE(info.saved);
    EXPECT_EQ(info.fileName, QStringLiteral("not yet saved"));
    EXPECT_TRUE(info.comment.isEmpty());
    EXPECT_TRUE(info.created.isEmpty());
    EXPECT_TRUE(info.updated.isEmpty());
    EXPECT_EQ(info.fileVersion, QStringLiteral("1.1"));
}

TEST(SetFileInfo, SavedSetShowsItsStampsAndNoDateAsFirstOfJanuary1900) {
    const FixedClock clock(kCreated);
    TKELP_2N image(clock);
    image.SetFileName(QStringLiteral("/sets/dive.kelp"));
    image.SetFileVersion(100);
    image.SetHeaderFirmwareVersion(231);
    image.SetComment(QStringLiteral("  Wreck "));
    image.Header().SetByte(13, 0); // updated day 0: no date

    const TSetFileInfo info = DescribeSetFile(image);
    EXPECT_TRUE(info.saved);
    EXPECT_EQ(info.fileName, QStringLiteral("/sets/dive.kelp"));
    // Blanks around the stored comment are trimmed.
    EXPECT_EQ(info.comment, QStringLiteral("Wreck"));
    EXPECT_EQ(info.created, QStringLiteral("09.03.2024 14:25:36"));
    // Day 0 is not reported as invalid but shown as the fixed date 01.01.1900 00:00:00.
    EXPECT_EQ(info.updated, QStringLiteral("01.01.1900 00:00:00"));
    // A stored file version of 100 shows as 1.0, while the firmware number is shown as stored.
    EXPECT_EQ(info.fileVersion, QStringLiteral("1.0"));
    EXPECT_EQ(info.firmwareVersion, QStringLiteral("231"));
}

TEST(SetFileInfo, StampsThatAreNoCalendarValuesShowTheStoredBytes) {
    TKELP_2N image;
    image.SetFileName(QStringLiteral("/sets/odd.kelp"));
    image.Header().SetByte(6, 13);  // created month 13
    image.Header().SetByte(15, 25); // updated hour 25
    // Byte 13 is the updated day, as marked above. Setting it nonzero keeps the updated stamp out
    // of the no-date case, so the hour 25 alone makes it invalid.
    image.Header().SetByte(12, 1);
    image.Header().SetByte(13, 1);

    const TSetFileInfo info = DescribeSetFile(image);
    // Only the start is fixed, since the other created bytes are whatever a default image holds,
    // but the stored month 13 must come first.
    EXPECT_TRUE(info.created.startsWith(QStringLiteral("invalid (stored 13 ")))
        << info.created.toStdString();
    EXPECT_EQ(info.updated, QStringLiteral("invalid (stored 1 1 0 25 0 0)"));
}

} // namespace
