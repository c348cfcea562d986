/*
 * Keeps the settings a device held before a write as set files, one folder per device, and trims
 * the oldest of them. SaveWriteBackup builds the folder with WriteBackupFolder, picks a name for
 * the moment's second that is not yet taken, and saves a copy of the image through SaveSetFileAs.
 * ListWriteBackups sees only names that fit BackupName and orders them by stamp, then suffix.
 * PruneWriteBackups deletes from the front of that order, so naming and listing must agree on the
 * same layout.
 */
#include "devicelink/writebackup.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/setfile.h"
#include "shell/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

const QString kBackupsFolder = QStringLiteral("Backups");
const QString kNameMiddle = QStringLiteral("_before-write_");
const QString kExtension = QStringLiteral(".kelp");

// Four digits, as the device folders of the dives: serial 123 is 0123, 12345 is 2345.
QString SerialText(int serialNumber) {
    return (QStringLiteral("0000") + QString::number(serialNumber)).right(4);
}

const QRegularExpression& BackupName() {
    // Capture 1 is the stamp and capture 2 the optional numeric suffix; a file that does not fit
    // exactly is not a backup and is never listed or pruned.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}_before-write_(\\d{8}-\\d{6})(?:_(\\d+))?\\.kelp$"));
    return pattern;
}

// The first name of that second that is not taken: the plain one, then _2, _3, ...
QString FreeBackupName(const QString& folder, const QString& stem) {
    QString name = folder + stem + kExtension;
    // Starts at 2 because the plain name already stands for the first backup of that second; with
    // the plain name and _2 taken, it returns _3.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = folder + stem + QStringLiteral("_%1").arg(n) + kExtension;
    return name;
}

} // namespace

QString WriteBackupFolder(const QString& settingsFolder, int serialNumber) {
    // FreeBackupName appends the file stem directly to this path, so the outer call gives it its
    // closing delimiter.
    return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(settingsFolder) +
                                        kBackupsFolder + QLatin1Char('/') +
                                        SerialText(serialNumber));
}

QString SaveWriteBackup(const TKELP_2N& deviceImage, int firmwareVersion,
                        const QString& settingsFolder, const QDateTime& moment) {
    // Checked before any folder is built, so an empty setting never creates a folder.
    if (settingsFolder.isEmpty())
        throw FileCreateError(QStringLiteral("No settings folder to keep the backup in"));
    const int serial = deviceImage.GetSerialNumber();
    const QString folder = WriteBackupFolder(settingsFolder, serial);
    if (!EnsureFolder(folder)) {
        throw FileCreateError(QStringLiteral("Cannot create the backup folder \"%1\"").arg(folder));
    }
    const QString stem =
        SerialText(serial) + kNameMiddle + moment.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString fileName = FreeBackupName(folder, stem);
    // A copy, so that stamping the set header leaves the caller's image as it was.
    TKELP_2N copy;
    copy.CopyFrom(deviceImage);
    try {
        SaveSetFileAs(copy, fileName, firmwareVersion,
                      QStringLiteral("Before write ") +
                          moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      moment);
    } catch (const FileCreateError& error) {
        // Rethrown with the folder in the message, so the log names where the backup was to go;
        // other exception types pass through unchanged.
        throw FileCreateError(QStringLiteral("Cannot write a backup into the folder \"%1\": %2")
                                  .arg(folder, error.message()));
    }
    return fileName;
}

QStringList ListWriteBackups(const QString& deviceBackupFolder) {
    struct Entry {
        QString stamp;
        int suffix;
        QString path;
    };
    std::vector<Entry> entries;
    const QDir dir(deviceBackupFolder);
    for (const QString& name : dir.entryList({QStringLiteral("*") + kExtension}, QDir::Files)) {
        const QRegularExpressionMatch match = BackupName().match(name);
        if (match.hasMatch()) {
            // A plain name counts as suffix 1, so it sorts before the _2 of the same second.
            const int suffix = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
            entries.push_back({match.captured(1), suffix, dir.filePath(name)});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The stamp is fixed-width digits, so comparing it as text orders by time; the suffix
        // compares as a number, so _10 comes after _9.
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.suffix < b.suffix;
    });
    QStringList files;
    for (const Entry& entry : entries)
        files.append(entry.path);
    return files;
}

QStringList PruneWriteBackups(const QString& deviceBackupFolder, const QString& justWritten,
                              int keep) {
    QStringList files = ListWriteBackups(deviceBackupFolder);
    const QString kept = QFileInfo(justWritten).absoluteFilePath();
    files.removeIf([&](const QString& file) { return QFileInfo(file).absoluteFilePath() == kept; });
    // justWritten was taken out of the list, so when it exists only keep - 1 others stay and the
    // total is keep. Example: keep 50 and 52 backups including the new one leave 51 others; others
    // is 49, so indexes 0 and 1, the two oldest, are removed.
    const qsizetype others = QFileInfo::exists(justWritten) ? keep - 1 : keep;
    QStringList notRemoved;
    for (qsizetype i = 0; i + others < files.size(); ++i) {
        // A file that cannot be removed is reported, and the remaining ones are still tried.
        if (!QFile::remove(files[i]))
            notRemoved.append(files[i]);
    }
    return notRemoved;
}
