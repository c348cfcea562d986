#pragma once

#include "devicelink/linkfailure.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Sets the device clock: command 'b' and six bytes hour, minute, second, month, day,
// year - 2000 (low 8 bits). The device does not answer the clock command, so it is first asked
// for its fingerprint (a read that changes nothing): where nothing answers, the clock bytes
// are not sent. Returns how many of the six bytes were sent (0 or 6). Device problems never
// throw.
int SetClock(const QString& port, int hour, int minute, int second, int month, int day,
             int yearByte);

// The same for a date and time.
int SetClock(const QString& port, const QDateTime& moment);

// The same, appending what was tried to log: the port, the time sent, the port's status after
// each step and how many bytes left; failure, when given, tells whether the port could not be
// opened or nothing answered.
int SetClock(const QString& port, const QDateTime& moment, QStringList& log,
             LinkFailure* failure = nullptr);

// Resets the device's decompression data (remaining saturation): command 'h', one reply
// byte. Appends every step to log; true when the device answered without a port error.
// failure, when given, tells whether the port could not be opened or nothing answered.
bool ResetDecoData(const QString& port, QStringList& log, LinkFailure* failure = nullptr);
