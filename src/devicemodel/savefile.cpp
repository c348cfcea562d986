/*
 * Writes files so that a failure leaves the old contents in place, one file through QSaveFile or a
 * group through its own staging. For a group, SaveFilesAtomically resolves and checks every
 * target, then writeTemp writes each member to a reserved temporary beside its target. Next,
 * commit moves every existing target to a backup name and renames every temporary into place. On
 * any failure rollBack walks the group backwards, restoring backups and deleting temporaries; on
 * success the backups are removed. Staged records carry this state between the steps, and the
 * OrThrow variants turn the returned reason into a FileCreateError.
 */
#include "devicemodel/savefile.h"

#include "devicemodel/kelperror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <filesystem>
#include <system_error>

namespace {

// One member of a group write on its way to its target.
struct Staged {
    QString target; // where the bytes go (a link's target)
    QString temp;   // the written bytes, beside the target
    QString backup; // the old target while the group is committed; empty when there was none
    // Set once the temporary has been renamed onto the target, so rollBack knows the target now
    // holds new bytes and must go before the backup returns.
    bool placed = false;
};

// QSaveFile writes to the file a link names, and so does the group.
QString resolvedTarget(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.isSymLink() ? info.symLinkTarget() : fileName;
}

QString checkTarget(const QString& target) {
    const QFileInfo info(target);
    // A missing target passes; only an existing entry that is not a file is refused.
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate(
            "KelpTexts", "it exists and is not a regular file (a folder or a device)");
    // The folder must exist because the temporaries are created beside the target.
    if (!QFileInfo(info.absolutePath()).isDir())
        return QCoreApplication::translate("KelpTexts", "its folder %1 does not exist")
            .arg(info.absolutePath());
    return {};
}

// A new, unique name beside target; the file is created empty to reserve the name.
QString reserveNameBeside(const QString& target, QString& problem) {
    const QFileInfo info(target);
    // QTemporaryFile replaces XXXXXX with unique characters, and the leading dot hides the name.
    // Because the file sits in the target's folder, later renames stay within one file system.
    QTemporaryFile file(info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() +
                                                    QStringLiteral(".XXXXXX")));
    // Otherwise the reserved file would be deleted when file leaves scope, freeing the name again.
    file.setAutoRemove(false);
    if (!file.open()) {
        problem = QCoreApplication::translate("KelpTexts", "cannot create a file beside it: %1")
                      .arg(file.errorString());
        return {};
    }
    return file.fileName();
}

QString writeTemp(Staged& staged, const QByteArray& data) {
    QString problem;
    staged.temp = reserveNameBeside(staged.target, problem);
    if (staged.temp.isEmpty())
        return problem;
    QFile file(staged.temp);
    // Reopens the reserved empty file by name and truncates it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QCoreApplication::translate("KelpTexts", "cannot create it: %1")
            .arg(file.errorString());
    // SyncToDisk runs before close, so the data is on disk before any rename can put it in place.
    if (file.write(data) != data.size() || !file.flush() || !SyncToDisk(file)) {
        return QCoreApplication::translate("KelpTexts",
                                           "only part of its %1 bytes could be written: %2")
            .arg(data.size())
            .arg(file.errorString());
    }
    file.close();
    // The new file gets the old one's permissions, or those QSaveFile gives a new file.
    const QFileInfo old(staged.target);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return {};
}

// Undoes a commit that stopped half-way and removes what is left of the group.
void rollBack(QList<Staged>& group) {
    // Members are undone in reverse order, later ones first.
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        if (it->placed) {
            // Removing the new target frees the name for the backup's rename back.
            QFile::remove(it->target);
            it->placed = false;
        }
        if (!it->backup.isEmpty() && RenameEntry(it->backup, it->target))
            it->backup.clear();
        // A temp still set was never renamed into place.
        if (!it->temp.isEmpty())
            QFile::remove(it->temp);
    }
}

QString failure(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("KelpTexts", "Cannot write file \"%1\": %2")
        .arg(fileName, reason);
}

// Moves each old target aside, then each temporary into its place.
QString commit(QList<Staged>& group, const QList<TFileWrite>& files) {
    // In the first pass, a target that does not exist needs no backup and keeps backup empty.
    for (qsizetype i = 0; i < group.size(); ++i) {
        Staged& staged = group[i];
        if (!QFileInfo::exists(staged.target))
            continue;
        QString problem;
        // The backup name is reserved as an empty file; RenameEntry then replaces that placeholder
        // with the old target.
        staged.backup = reserveNameBeside(staged.target, problem);
        if (staged.backup.isEmpty() || !RenameEntry(staged.target, staged.backup)) {
            // Cleared so rollBack does not rename anything onto the target, which still holds the
            // old bytes.
            staged.backup.clear();
            return failure(files[i].fileName,
                           problem.isEmpty()
                               ? QCoreApplication::translate("KelpTexts", "cannot replace it")
                               : problem);
        }
    }
    // Temporaries are renamed only after every old target is aside. A failure here leaves earlier
    // members placed, which rollBack reverses.
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (!RenameEntry(group[i].temp, group[i].target))
            return failure(files[i].fileName,
                           QCoreApplication::translate("KelpTexts", "cannot replace it"));
        // Clearing temp keeps rollBack from deleting the renamed file under its old name, and
        // placed tells it to remove the target.
        group[i].temp.clear();
        group[i].placed = true;
    }
    return {};
}

} // namespace

bool SyncToDisk(QFile& file) {
#ifdef Q_OS_UNIX
    // Flushes through the QFile's descriptor; other systems skip the flush and report success.
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

bool RenameEntry(const QString& from, const QString& to) {
    // The error_code overload of rename reports failure through error instead of throwing.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    return !error;
}

QString SaveFileAtomically(const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("KelpTexts", "cannot create it: %1")
            .arg(file.errorString());
    if (file.write(data) != data.size() || !file.flush()) {
        // The reason is read before cancelWriting, so the message carries the write's error.
        const QString reason = file.errorString();
        // After cancelWriting, no commit is made, and the temporary is discarded instead of
        // replacing the file.
        file.cancelWriting();
        return QCoreApplication::translate("KelpTexts",
                                           "only part of its %1 bytes could be written: %2")
            .arg(data.size())
            .arg(reason);
    }
    if (!file.commit())
        return QCoreApplication::translate("KelpTexts", "cannot replace it: %1")
            .arg(file.errorString());
    return {};
}

// The message uses the same wording as the group's failure().
void SaveFileOrThrow(const QString& fileName, const QByteArray& data) {
    const QString problem = SaveFileAtomically(fileName, data);
    if (!problem.isEmpty())
        throw FileCreateError(
            QCoreApplication::translate("KelpTexts", "Cannot write file \"%1\": %2")
                .arg(fileName, problem));
}

QString SaveFilesAtomically(const QList<TFileWrite>& files) {
    QList<Staged> group;
    for (const TFileWrite& file : files) {
        // Every target is checked before any temporary is written, so a bad name costs no writes.
        group.append({resolvedTarget(file.fileName), {}, {}, false});
        const QString problem = checkTarget(group.back().target);
        if (!problem.isEmpty())
            return failure(file.fileName, problem);
    }
    for (qsizetype i = 0; i < group.size(); ++i) {
        // group[i] and files[i] describe the same file, since group was appended in the order of
        // files.
        const QString problem = writeTemp(group[i], files[i].data);
        if (!problem.isEmpty()) {
            rollBack(group);
            return failure(files[i].fileName, problem);
        }
    }
    const QString problem = commit(group, files);
    if (!problem.isEmpty()) {
        rollBack(group);
        return problem;
    }
    // Backups are removed only after all renames succeeded; until then they are the way back.
    for (const Staged& staged : group) {
        if (!staged.backup.isEmpty())
            QFile::remove(staged.backup);
    }
    return {};
}

void SaveFilesOrThrow(const QList<TFileWrite>& files) {
    const QString problem = SaveFilesAtomically(files);
    if (!problem.isEmpty())
        throw FileCreateError(problem);
}
