#pragma once

#include <QString>

// True while a process (other than this one) runs the program file programPath. Processes
// this user may not inspect are not seen; where the system offers no process table (no
// /proc), nothing is seen to run.
bool IsProgramRunning(const QString& programPath);

// Waits, checking every pollMs, until programPath no longer runs or timeoutMs passed; true
// when it no longer runs.
bool WaitUntilProgramEnds(const QString& programPath, int timeoutMs, int pollMs = 100);
