#pragma once

#include <QByteArray>
#include <QString>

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
