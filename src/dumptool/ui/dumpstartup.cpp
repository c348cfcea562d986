/*
 * Starts KELPDump. It sets the application's title and identity and hands over to the updater when
 * an update is pending. Otherwise it shows the splash and the main window, and returns the window
 * for the caller to own.
 */
#include "dumptool/ui/dumpstartup.h"

#include "dumptool/texts.h"
#include "dumptool/ui/amain.h"
#include "shell/constants.h"
#include "shell/texts.h"
#include "shell/ui/applicationicon.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/frmdumpsplash.h"
#include "shell/ui/windowhelpers.h"
#include "shell/updatehandover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDumpStartOptions TDumpStartOptions::FromProcess() {
    TDumpStartOptions options;
    options.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    options.workingFolder = QDir::currentPath();
    return options;
}

std::unique_ptr<TaMain> StartKELPDump(const TDumpStartOptions& options) {
    SetApplicationTitle(rsdumptitle());
    SetApplicationIdentity(kelp::DesktopIdKELPDump);

    if (UpdateIsPending(options.workingFolder, options.programName)) {
        // When the updater has started, no window is created and null is returned; if it fails to
        // start, an error is shown and the normal start continues.
        if (StartUpdateProgram(options.programName))
            return nullptr;
        TdlgError error;
        error.SetInfo(rsupdatestartfailed().arg(kelp::ProgramUpdater, rsdumptitle()));
        error.exec();
    }

    auto splash = std::make_unique<TfrmDumpSplash>();
    splash->show();
    auto window = std::make_unique<TaMain>(*options.clock);
    window->show();
    // The splash stays up for splashMs while messages are processed, then closes, leaving the
    // window shown.
    PauseWithMessages(options.splashMs);
    splash.reset();
    return window;
}
