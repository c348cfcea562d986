#pragma once

#include <QString>

// The hand-over of a downloaded program update to the family's update program: the download
// waits as <program>.bin in the working folder, and the update program, started with the
// program's base name, replaces the program file while the program is not running.

// True when workingFolder holds programName + ".bin".
bool UpdateIsPending(const QString& workingFolder, const QString& programName);

// Starts the update program "kelptupd" (found on the search path) with programName as its
// only argument, in the current working folder, without waiting for it. False when it could
// not be started.
bool StartUpdateProgram(const QString& programName);
