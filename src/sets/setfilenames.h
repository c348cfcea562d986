#pragma once

#include "devicemodel/clock.h"

#include <QDateTime>
#include <QString>

// Names the programs propose for the files they write.

// "KELP" + yymmddhhnn of dateTime, e.g. KELP1412311530 for 31 December 2014 15:30.
QString MakeSetFileName(const QDateTime& dateTime);

// yymmddhhnn of the clock's current time, the proposed base name of exported bank files.
QString MakeBinaryFileName(const Clock& clock = systemClock());

// The file name rule of the save dialog: unless the name already ends in "kelp" (any case),
// "kelp" is appended to a name ending in "." and ".kelp" to any other, so "" becomes ".kelp",
// "settings." "settings.kelp", and "Mykelp" and "a.KELP" stay as they are.
QString CompleteSetFileName(const QString& fileName);
