#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Sets the device clock: command 'b' and six bytes hour, minute, second, month, day,
// year - 2000 (low 8 bits). Returns how many of the six bytes were sent (0 or 6); the device
// does not answer. Device problems never throw.
int SetClock(const QString& port, int hour, int minute, int second, int month, int day,
             int yearByte);

// The same for a date and time.
int SetClock(const QString& port, const QDateTime& moment);

// The same, appending what was tried to log: the port, the time sent, the port's status after
// each step and how many bytes left. The device gives no answer, so this log is all a caller
// can show when the clock could not be set.
int SetClock(const QString& port, const QDateTime& moment, QStringList& log);

// Resets the device's decompression data (remaining saturation): command 'h', one reply
// byte. Appends every step to log; true when the device answered without a port error.
bool ResetDecoData(const QString& port, QStringList& log);
