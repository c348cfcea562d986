#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QFile;

// Every file the programs write goes through here. The bytes go to a temporary file that
// replaces the old one only when all of them were written, so a failed save (full disk,
// missing folder, no permission) never destroys the previous file.
//
// QSaveFile alone is not enough: it keeps small writes in its buffer until commit(), and
// commit() does not notice when that last flush wrote only part of them; the explicit flush
// turns a short write into a failure before anything is renamed.

// Empty on success, otherwise the reason.
QString SaveFileAtomically(const QString& fileName, const QByteArray& data);

// The same, throwing FileCreateError with a message naming the file.
void SaveFileOrThrow(const QString& fileName, const QByteArray& data);

// One file of a group that belongs together (the members of a binary set, the default set,
// a dump).
struct TFileWrite {
    QString fileName;
    QByteArray data;
};

// Writes every file of the group or none. Each target is checked first (an existing target
// must be a regular file; a link is followed to the file it names), then every file is written
// to a temporary file beside its target, and only when all were written are the temporaries
// renamed over the targets. When anything fails, the temporaries are removed and every target
// is as it was. Empty on success, otherwise a message that names the file that failed.
QString SaveFilesAtomically(const QList<TFileWrite>& files);

// The same, throwing FileCreateError with that message.
void SaveFilesOrThrow(const QList<TFileWrite>& files);

// Flushes what was written to file to the disk (where the system can), so that a rename that
// puts it in place never leaves an empty file after a power cut. False when that fails.
bool SyncToDisk(QFile& file);

// Renames the directory entry from to to, replacing whatever entry has that name: a link there
// is replaced, its target stays as it was. False when that fails.
bool RenameEntry(const QString& from, const QString& to);
