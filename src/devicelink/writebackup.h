#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class TKELP_2N;

// Before a write changes the dive computer, its settings as they were are kept as a
// configuration set file, so that nothing the device held is lost: opening that file and
// writing it puts them back. The files live below the settings folder, one folder per device:
//   <settings>/Backups/<serial>/<serial>_before-write_<yyyyMMdd-HHmmss>[_n].kelp
// with the serial number as four digits, as the dive folders are named. A second backup in the
// same second gets the suffix _2, _3, ... instead of replacing the first.

// How many backups of one device are kept; older ones go once a new one was written.
inline constexpr int KeptWriteBackups = 50;

// <settingsFolder>/Backups/<last four digits of the serial number, zero-padded>/
QString WriteBackupFolder(const QString& settingsFolder, int serialNumber);

// Saves the banks of deviceImage (as the preliminary read brought them) as a version 110 set
// file stamped `moment`, with the comment "Before write <yyyy-MM-dd hh:mm:ss>" and the
// device's firmware version, through the atomic writer, creating the folder when missing.
// Returns the file written. Throws FileCreateError naming the folder (or the file) when the
// folder cannot be created or the file cannot be written; nothing is left behind then.
QString SaveWriteBackup(const TKELP_2N& deviceImage, int firmwareVersion,
                        const QString& settingsFolder, const QDateTime& moment);

// The backup files of a device folder, oldest first (by the time in their names, then by
// their suffix). Other files in the folder are not backups and are never touched.
QStringList ListWriteBackups(const QString& deviceBackupFolder);

// Removes the oldest backups of the folder so that at most `keep` remain, never `justWritten`
// (a computer whose clock was set back names its newest backup as if it were the oldest);
// returns the files that could not be removed.
QStringList PruneWriteBackups(const QString& deviceBackupFolder, const QString& justWritten,
                              int keep = KeptWriteBackups);
