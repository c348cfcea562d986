#pragma once

#include <QByteArray>
#include <QString>

// The one way the programs read a whole file they were given. Only a regular file is read
// (a folder, a named pipe or a device is refused before a byte is read, so a FIFO never
// blocks and /dev/zero never fills the memory), and only when it is not larger than the
// largest legal file of its kind, which the caller passes as maxSize.
//
// Throws FileOpenError with a message that names the file and says what is wrong: it cannot
// be opened (missing, no permission, a dangling link), it is no regular file, or it is larger
// than maxSize (with its size). `kind` names the file in the messages in the user's language,
// e.g. "set file"; empty says "file".
QByteArray LoadFileChecked(const QString& fileName, qint64 maxSize, const QString& kind = {});

// True when some directory entry has this name, also a symbolic link whose target is missing
// (which QFileInfo::exists() does not count).
bool EntryExists(const QString& fileName);
