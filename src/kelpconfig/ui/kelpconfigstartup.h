#pragma once

#include "kelpconfig/ui/frmmain.h"

#include <memory>

// How KELPConfig starts; the program's main fills it from the running process.
struct TConfigStartOptions {
    QString programName;   // base name of the program file, "kelpconfig"
    QString workingFolder; // where a downloaded update waits
    int splashMs = 2000;   // how long the splash stays while events are handled
    TMainWindowOptions window = TMainWindowOptions::FromProcess();

    static TConfigStartOptions FromProcess();
};

// Starts KELPConfig: sets the program's title and scales for the screen; when a downloaded
// update waits, hands it to the update program and returns null (the program ends without a
// window). Otherwise shows the splash, creates the main window, keeps the splash for splashMs
// while events are handled, shows the window and tells the user when the set file named on the
// command line could not be loaded. When the update program cannot be started the user is told
// and the program starts as usual.
std::unique_ptr<TfrmMain> StartKELPConfig(const TConfigStartOptions& options);
