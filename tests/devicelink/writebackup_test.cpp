/*
 * Tests of the backup saved before a device write: where it is stored and how it is named, what it
 * holds, how backups made in the same second are told apart and ordered, and how old ones are
 * pruned to KeptWriteBackups. The fixture reads the simulated device, edits the image, and writes
 * with a FixedClock. That makes the time stamp in each file name known in advance.
 */
#include "devicelink/writebackup.h"

#include "devicelinktesting.h"

#include "devicelink/readout.h"
#include "devicelink/writeout.h"
#include "devicemodel/kelp_2n.h"
#include "sets/setfile.h"
#include "support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The fixed moment that backup names and comments are built from.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7, 9));

class WriteBackupTest : public SimDeviceTest {
protected:
    // The device's settings with one edit, as the user would write them.
    void EditedImage(TKELP_2N& image) {
        QStringList log;
        ASSERT_TRUE(ReadFromDevice(image, sim.port(), false, log));
        image.SetGasO2(2, false, 32);
    }

    WriteResult Write(const TKELP_2N& image, const QDateTime& moment, QStringList& log) {
        FixedClock clock(moment);
        WriteOptions options;
        options.settingsFolder = m_settings.path();
        options.clock = &clock;
        return WriteToDevice(image, sim.port(), options, log);
    }

    // The per-device folder for serial number 1234. File names are appended to it directly, so it
    // ends with a separator.
    QString DeviceFolder() const { return WriteBackupFolder(m_settings.path(), 1234); }

    QTemporaryDir m_settings;
};

TEST_F(WriteBackupTest, WriteKeepsTheDevicesBanksAsTheyWereBeforeIt) {
    TKELP_2N image;
    EditedImage(image);
    const kelpsim::DeviceMemory before = sim.device().memory();
    QStringList log;
    const WriteResult result = Write(image, kMoment, log);
    ASSERT_TRUE(result.ok) << log.join(QLatin1Char('\n')).toStdString();

    // Name format: serial number, "before-write", then the moment as date digits and time digits
    // joined by a dash.
    const QString expected =
        DeviceFolder() + QStringLiteral("1234_before-write_20240305-140709.kelp");
    EXPECT_EQ(result.backupFile, expected);
    EXPECT_EQ(FilesIn(DeviceFolder()), QStringList{QFileInfo(expected).fileName()});
    EXPECT_EQ(log.count(QStringLiteral("Backup of the device's settings: ") + expected), 1);
    // The backup holds the device's old settings, not what was written.
    EXPECT_NE(Bytes(sim.device().memory().bank[0]), Bytes(before.bank[0]));
    const TSetFileContent backup = ReadSetFile(expected);
    // The three banks in the file equal the device's memory from before the write.
    EXPECT_EQ(backup.version, 110);
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(backup.banks[bank], Bytes(before.bank[bank])) << "bank " << bank;
    TKELP_2N loaded;
    LoadSetFile(loaded, expected);
    EXPECT_EQ(loaded.GetComment().trimmed(), QStringLiteral("Before write 2024-03-05 14:07:09"));
    EXPECT_EQ(loaded.GetHeaderFirmwareVersion(), 260);
    EXPECT_EQ(QDateTime(loaded.GetCreatedDate(), loaded.GetCreatedTime()), kMoment);
}

TEST_F(WriteBackupTest, BackupsOfOneSecondGetSuffixesAndSortInOrder) {
    TKELP_2N image;
    EditedImage(image);
    QStringList files;
    for (int i = 0; i < 11; ++i)
        files.append(SaveWriteBackup(image, 260, m_settings.path(), kMoment));
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("_20240305-140709.kelp")));
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("_20240305-140709_2.kelp")));
    EXPECT_TRUE(files[10].endsWith(QStringLiteral("_20240305-140709_11.kelp")));
    EXPECT_EQ(ListWriteBackups(DeviceFolder()), files); // _11 after _2, not between _1 and _2
}

TEST_F(WriteBackupTest, TheFiftyFirstBackupRemovesTheOldestOnlyAfterItWasWritten) {
    TKELP_2N image;
    EditedImage(image);
    QStringList older;
    // Fills the folder to the limit, one backup per day going back, so older.last() is the oldest.
    for (int i = 0; i < KeptWriteBackups; ++i)
        older.append(SaveWriteBackup(image, 260, m_settings.path(), kMoment.addDays(-i)));
    // Copied from a backup, but its name is outside the pattern, so pruning must leave it.
    const QString notes = DeviceFolder() + QStringLiteral("notes.kelp"); // not a backup
    ASSERT_TRUE(QFile(older.first()).copy(notes));

    QStringList log;
    const WriteResult result = Write(image, kMoment.addSecs(60), log);
    ASSERT_TRUE(result.ok) << log.join(QLatin1Char('\n')).toStdString();
    const QStringList kept = ListWriteBackups(DeviceFolder());
    // The oldest goes only after the new backup exists, which keeps the count at the limit with
    // the new one last.
    ASSERT_EQ(kept.size(), KeptWriteBackups);
    EXPECT_EQ(kept.last(), result.backupFile);
    EXPECT_FALSE(QFileInfo::exists(older.last())); // the oldest: 49 days before
    EXPECT_TRUE(QFileInfo::exists(older[older.size() - 2]));
    EXPECT_TRUE(QFileInfo::exists(notes));
}

TEST_F(WriteBackupTest, BackupOfAClockSetBackIsNotTheOneRemoved) {
    TKELP_2N image;
    EditedImage(image);
    QStringList older;
    for (int i = 0; i < KeptWriteBackups; ++i)
        older.append(SaveWriteBackup(image, 260, m_settings.path(), kMoment.addDays(-i)));
    const QString newest =
        SaveWriteBackup(image, 260, m_settings.path(), kMoment.addYears(-5)); // clock set back
    // Pruning spares the file just written and removes the oldest of the others instead.
    EXPECT_TRUE(PruneWriteBackups(DeviceFolder(), newest).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(newest));
    EXPECT_FALSE(QFileInfo::exists(older.last()));
    EXPECT_EQ(ListWriteBackups(DeviceFolder()).size(), KeptWriteBackups);
}

} // namespace
