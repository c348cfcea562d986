/*
 * Exercises ExtractDives, which reads the dive records in a device image's profile ring, writes
 * each new one as a .dive file into a per-device folder under the profiles path, and reports
 * counts, written paths and problems in a summary. The fixture gives a TKELP_2N image serial
 * number 815 and a dive count, places made-up records one after another in its profile ring, and
 * extracts into the test environment's folder. The tests cover recognising stored dives across
 * runs, deriving dive numbers from the device count and existing file numbers, skipping records
 * with unreadable dates, naming the folder from the serial number, a generated ring that wraps,
 * and unreadable stored entries.
 */
#include "dives/diveextraction.h"

#include "devicemodel/kelp_2n.h"
#include "ringbuilder.h"
#include "support/tempenv.h"

#include "kelpsim/devicememory.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Returns the names of regular .dive files only, with folders left out, sorted by name. The
// zero-padded numbers make that the dive-number order.
QStringList DiveFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.dive")}, QDir::Files, QDir::Name);
}

class DiveExtractionTest : public TempEnvTest {
protected:
    void SetUp() override {
        // Word 1 of bank 0 holds the serial number; 815 gives the folder "0815".
        image.Bank0().SetWord(1, 815); // serial number
        SetDeviceCount(0);
    }
    QString profiles() const { return env.path() + QStringLiteral("/Profiles"); }
    // Keeps the trailing slash so that it matches the paths reported in TExtractResult::files.
    QString folder() const { return profiles() + QStringLiteral("/0815/"); }
    // This count is what extraction uses to number the dives it finds.
    void SetDeviceCount(int count) { image.SetCFActual(DiveCountFunction, count, true); }
    // Records one after the other from position 1000 on.
    void PutRecords(const std::vector<RecordFields>& records) {
        int p = 1000;
        for (const RecordFields& fields : records) {
            const QByteArray record = MakeRecord(fields);
            PutInRing(image.Profile(), p, record);
            // Records sit back to back, so the n-th record starts at 1000 plus n - 1 record sizes.
            // The skipped-dive test relies on that.
            p += static_cast<int>(record.size());
        }
    }
    TExtractResult Extract() { return ExtractDives(image, profiles()); }

    TKELP_2N image;
};

TEST_F(DiveExtractionTest, ASecondExtractionSavesNothingEvenUnderOtherNumbers) {
    // The third record uses header format 0x21 and is extracted like the others.
    PutRecords({{.day = 1, .seed = 1}, {.day = 2, .seed = 2}, {.format = 0x21, .day = 3}});
    SetDeviceCount(5);
    TExtractResult result = Extract();
    EXPECT_EQ(result.SummaryText(), QStringLiteral("3 of 3 profiles saved."));
    // A count of 5 with three dives found makes the newest dive 5, so numbering runs 3, 4, 5.
    const QStringList names = {QStringLiteral("00003_01-07-2012_023m_045min.dive"),
                               QStringLiteral("00004_02-07-2012_023m_045min.dive"),
                               QStringLiteral("00005_03-07-2012_023m_045min.dive")};
    EXPECT_EQ(DiveFiles(folder()), names);
    EXPECT_EQ(result.files,
              QStringList({folder() + names[0], folder() + names[1], folder() + names[2]}));

    // The second run finds all three records already stored and saves none; files lists only what
    // this run wrote.
    result = Extract();
    EXPECT_EQ(result.SummaryText(), QStringLiteral("0 of 3 profiles saved."));
    EXPECT_TRUE(result.files.isEmpty());

    // The device count changed: the same records are still recognised.
    SetDeviceCount(9);
    // With other counts the same records would get other numbers, yet they are still recognised by
    // their content and nothing is saved.
    EXPECT_EQ(Extract().saved, 0);
    SetDeviceCount(0);
    EXPECT_EQ(Extract().saved, 0);
    EXPECT_EQ(DiveFiles(folder()), names);
}

TEST_F(DiveExtractionTest, NewDivesAreNumberedAboveTheHighestFileNumber) {
    // A stored dive 7 that is not in the ring any more.
    {
        TKELP_2N old;
        // One dive at the ring start with count 7 is stored as dive 7, from an image that is then
        // discarded.
        PutInRing(old.Profile(), 267, MakeRecord({.day = 1, .seed = 9}));
        old.Bank0().SetWord(1, 815);
        old.SetCFActual(DiveCountFunction, 7, true);
        ASSERT_EQ(ExtractDives(old, profiles()).saved, 1);
    }
    PutRecords({{.day = 2, .seed = 2}, {.day = 3, .seed = 3}});
    // The count of 8 would number the two new dives 7 and 8, but file 00007 already exists. The
    // new dives therefore go above the highest file number, as 8 and 9.
    SetDeviceCount(8); // numbers 7 and 8
    const TExtractResult result = Extract();
    EXPECT_EQ(result.saved, 2);
    EXPECT_EQ(DiveFiles(folder()),
              QStringList({QStringLiteral("00007_01-07-2012_023m_045min.dive"),
                           QStringLiteral("00008_02-07-2012_023m_045min.dive"),
                           QStringLiteral("00009_03-07-2012_023m_045min.dive")}));
}

// A device count below the number of dives found (a reset counter) must not give numbers
// that wrap around the 16-bit field (65535, 65534, ...).
TEST_F(DiveExtractionTest, ADeviceCountBelowTheDivesFoundStillNumbersFromOne) {
    PutRecords({{.day = 1, .seed = 1}, {.day = 2, .seed = 2}, {.day = 3, .seed = 3}});
    // Count 1 with three dives found would give count - found + 1 = -1 for the first dive, so
    // numbering starts at 1 instead.
    SetDeviceCount(1);
    EXPECT_EQ(Extract().saved, 3);
    EXPECT_EQ(DiveFiles(folder()),
              QStringList({QStringLiteral("00001_01-07-2012_023m_045min.dive"),
                           QStringLiteral("00002_02-07-2012_023m_045min.dive"),
                           QStringLiteral("00003_03-07-2012_023m_045min.dive")}));
}

TEST_F(DiveExtractionTest, DivesWithInvalidDateOrTimeAreSkippedAndNamed) {
    PutRecords({{.day = 1, .seed = 1},
                {.month = 13, .seed = 2},
                {.day = 3, .seed = 3},
                {.hour = 24, .seed = 4},
                {.day = 5, .seed = 5}});
    // Count 20 with five records numbers them 16 to 20. The second (month 13) and fourth (hour 24)
    // keep their numbers 17 and 19 but are not saved, so the saved files jump 16, 18, 20.
    SetDeviceCount(20);
    const TExtractResult result = Extract();
    // This assumes every record here has the size of MakeRecord({}), whatever its fields.
    const int second = 1000 + static_cast<int>(MakeRecord({}).size());
    const int fourth = 1000 + 3 * static_cast<int>(MakeRecord({}).size());
    // The summary counts all five as found and three as saved, and names each skipped dive by
    // number and ring position.
    EXPECT_EQ(result.SummaryText(),
              QStringLiteral("3 of 5 profiles saved.\nNot saved, because their date, time or "
                             "header cannot be read: dive 17 (position %1), dive 19 (position "
                             "%2).")
                  .arg(second)
                  .arg(fourth));
    EXPECT_EQ(DiveFiles(folder()),
              QStringList({QStringLiteral("00016_01-07-2012_023m_045min.dive"),
                           QStringLiteral("00018_03-07-2012_023m_045min.dive"),
                           QStringLiteral("00020_05-07-2012_023m_045min.dive")}));
}

TEST_F(DiveExtractionTest, DeviceFolderUsesTheLastFourDigitsOfTheSerialNumber) {
    // The base path gets one slash, and the serial number keeps its last four digits, zero-padded:
    // 12345 gives "2345".
    EXPECT_EQ(DeviceFolder(QStringLiteral("/p"), 0), QStringLiteral("/p/0000/"));
    EXPECT_EQ(DeviceFolder(QStringLiteral("/p/"), 123), QStringLiteral("/p/0123/"));
    EXPECT_EQ(DeviceFolder(QStringLiteral("/p"), 12345), QStringLiteral("/p/2345/"));

    // Serial 0 still gets its folder "0000", created even though the ring holds no dive.
    image.Bank0().SetWord(1, 0);
    const TExtractResult result = Extract();
    EXPECT_EQ(result.SummaryText(), QStringLiteral("0 of 0 profiles saved."));
    EXPECT_TRUE(QFileInfo(profiles() + QStringLiteral("/0000")).isDir());
}

// The virtual device's ring, newest dive wrapping over the end: every dive becomes a file with
// its name and record bytes (a wrapped record without its last byte).
TEST_F(DiveExtractionTest, EveryDiveOfAGeneratedRingBecomesAFile) {
    const int total = 40;
    // The device folder below is "4711", so the image's serial number comes from this generator.
    const kelpsim::DeviceMemory memory = kelpsim::DeviceMemory::generate(2, 60, 4711, total);
    // Without at least one wrapping dive, the copy of a wrapped record without its last byte would
    // go unchecked.
    ASSERT_TRUE(std::any_of(memory.dives.begin(), memory.dives.end(),
                            [](const kelpsim::GeneratedDive& dive) { return dive.wraps; }));
    auto bytes = [](const kelpsim::Bytes& b) {
        return QByteArray(reinterpret_cast<const char*>(b.data()),
                          static_cast<qsizetype>(b.size()));
    };
    // The banks and profile are copied byte for byte, so the serial number, dive count and ring
    // all come from the generated memory.
    image.Bank0().SetData(bytes(memory.bank[0]));
    image.Bank1().SetData(bytes(memory.bank[1]));
    image.Bank2().SetData(bytes(memory.bank[2]));
    image.Profile().SetData(bytes(memory.profile));

    const TExtractResult result = Extract();
    const int count = static_cast<int>(memory.dives.size());
    EXPECT_EQ(result.saved, count);
    EXPECT_EQ(result.found, count);
    const QString device = profiles() + QStringLiteral("/4711/");
    for (int d = 0; d < count; ++d) {
        const kelpsim::GeneratedDive& dive = memory.dives[static_cast<size_t>(d)];
        // Whole metres, an exact half going to the even neighbour.
        const int metres = (dive.depthCm + 50) / 100 - ((dive.depthCm % 200) == 50 ? 1 : 0);
        const QString name = QStringLiteral("%1_%2-%3-%4_%5m_%6min.dive")
                                 .arg(total - count + d + 1, 5, 10, QLatin1Char('0'))
                                 .arg(dive.day, 2, 10, QLatin1Char('0'))
                                 .arg(dive.month, 2, 10, QLatin1Char('0'))
                                 .arg(dive.year)
                                 .arg(metres, 3, 10, QLatin1Char('0'))
                                 .arg(dive.minutes, 3, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        const QByteArray file = FileBytes(device + name);
        ASSERT_FALSE(file.isEmpty());
        // A record that wraps over the ring end is stored without its last byte.
        const int length = static_cast<int>(dive.length) - (dive.wraps ? 1 : 0);
        const QByteArray record =
            RingBytes(image.Profile(), static_cast<int>(dive.startPosition), length);
        // The file is a 256-byte file header, then the dive twice; each copy is a 200-byte dive
        // header plus the record bytes.
        EXPECT_EQ(file.size(), 256 + 2 * (200 + length));
        EXPECT_EQ(file.mid(256 + 200, length), record);
        EXPECT_EQ(file.mid(256 + 200 + length + 200), record);
    }
}

#ifdef Q_OS_UNIX
// One entry of the device folder that cannot be read (a broken link, a folder or a pipe of a
// dive file's name, a header whose section lies beyond the file and any dive) once made every
// extraction fail; now each is named in the summary, and the new dives are still saved.
TEST_F(DiveExtractionTest, UnreadableStoredEntriesAreReportedAndNewDivesStillSaved) {
    PutRecords({{.day = 1, .seed = 1}});
    // The first run stores the day-1 dive as 00001.
    ASSERT_EQ(Extract().saved, 1);
    ASSERT_TRUE(
        QFile::link(QStringLiteral("gone.dive"), folder() + QStringLiteral("00002_a.dive")));
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("00003_b.dive")));
    ASSERT_EQ(
        mkfifo(QFile::encodeName(folder() + QStringLiteral("00004_c.dive")).constData(), 0600), 0);
    QByteArray corrupt(256, '\0');
    corrupt[0] = 100;
    // A 256-byte header with first byte 100, a first section length of 0 and a second section
    // length of 0xFFFFFFFF, with no bytes after it.
    corrupt[252] = corrupt[253] = corrupt[254] = corrupt[255] = '\xFF';
    QFile file(folder() + QStringLiteral("00005_d.dive"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(corrupt);
    file.close();

    // The day-1 dive is found again and recognised. The entries raise the highest file number to
    // 5, so the new day-2 dive becomes 6.
    PutRecords({{.day = 1, .seed = 1}, {.day = 2, .seed = 2}});
    const TExtractResult result = Extract();

    EXPECT_EQ(result.saved, 1) << "the stored dive is still recognised";
    EXPECT_EQ(result.files,
              QStringList{folder() + QStringLiteral("00006_02-07-2012_023m_045min.dive")});
    // Each unreadable entry adds its own line to the summary, in the order of the entry names.
    const QString cannot =
        QStringLiteral("\nStored dive file left out: Cannot open dive file \"%1");
    EXPECT_EQ(
        result.SummaryText(),
        QStringLiteral("1 of 2 profiles saved.") +
            cannot.arg(folder() + QStringLiteral("00002_a.dive\": No such file or directory")) +
            cannot.arg(folder() +
                       QStringLiteral("00003_b.dive\": it is a folder, not a regular file")) +
            cannot.arg(folder() +
                       QStringLiteral("00004_c.dive\": it is a named pipe, not a regular file")) +
            QStringLiteral("\nStored dive file left out: Dive file \"%1\" names a section of "
                           "4294967295 bytes but holds only 0 more bytes")
                .arg(folder() + QStringLiteral("00005_d.dive")));
}
#endif

} // namespace
