/*
 * Exercises TKELPDiveList::LoadFolder, which reads the .dive files of a device folder, orders the
 * dives by the number stored in each file, and returns the highest number found in the file names.
 * Three dives are saved through TKELPDiveFile, one file is renamed so that its name and stored
 * number differ, and files of other kinds are added to show they are ignored.
 */
#include "dives/kelpdivelist.h"

#include "ringbuilder.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class KELPDiveListTest : public TempEnvTest {};

TEST_F(KELPDiveListTest, LoadFolderSortsByDiveNumberAndReturnsTheHighestFileNumber) {
    const QString folder = env.path() + QStringLiteral("/0001/");
    QDir().mkpath(folder);
    TKELP2NMap profile(kelp::ProfileSize);
    const QByteArray record = MakeRecord({});
    PutInRing(profile, 267, record);
    for (int number : {3, 12, 5}) {
        auto dive = std::make_unique<TKELPDive>(0, 1);
        dive->CopyFromRing(profile, 267, 267 + static_cast<int>(record.size()));
        dive->SetNumber(number);
        TKELPDiveFile(std::move(dive)).SaveToFolder(folder);
    }
    // The file name counts for the highest number, the stored number for the order.
    QFile::rename(folder + QStringLiteral("00005_15-07-2012_023m_045min.dive"),
                  folder + QStringLiteral("00020_15-07-2012_023m_045min.dive"));
    // Files moved aside and other files are not dives.
    QFile(folder + QStringLiteral("00099_x.0001")).open(QIODevice::WriteOnly);
    QFile(folder + QStringLiteral("00098.txt")).open(QIODevice::WriteOnly);

    TKELPDiveList list;
    // The renamed file gives 20, even though the number stored in it is 5.
    EXPECT_EQ(list.LoadFolder(folder), 20);
    ASSERT_EQ(list.Count(), 3);
    // Positions count from 1 and follow the stored numbers from highest to lowest: 12, 5, 3.
    EXPECT_EQ(list.ExtractedOf(1).Number(), 12);
    EXPECT_EQ(list.ExtractedOf(2).Number(), 5);
    EXPECT_EQ(list.CurrentOf(3).Number(), 3);
    EXPECT_EQ(list.CurrentOf(3).Size(), 200 + record.size());

    TKELPDiveList empty;
    // A missing folder gives 0 and an empty list rather than an error.
    EXPECT_EQ(empty.LoadFolder(env.path() + QStringLiteral("/missing")), 0);
    EXPECT_EQ(empty.Count(), 0);
}

} // namespace
