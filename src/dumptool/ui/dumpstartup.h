#pragma once

#include "devicemodel/clock.h"

#include <QString>

#include <memory>

class TaMain;

// How KELPDump starts; the program's main fills it from the running process.
struct TDumpStartOptions {
    QString programName;   // base name of the program file, "kelpdump"
    QString workingFolder; // where a downloaded update waits
    int splashMs = 2000;   // how long the splash stays after the window is shown
    const Clock* clock = &systemClock();

    // The running program's name and the current working folder.
    static TDumpStartOptions FromProcess();
};

// Starts KELPDump: sets the application title; when a downloaded update waits, hands it to
// the update program and returns null (the program ends without a window). Otherwise shows
// the splash, creates and shows the main window, keeps the splash for splashMs while events
// are handled, and returns the window for the caller's event loop. When the update program
// cannot be started the user is told and the program starts as usual, since it would
// otherwise never start again while the download waits.
std::unique_ptr<TaMain> StartKELPDump(const TDumpStartOptions& options);
