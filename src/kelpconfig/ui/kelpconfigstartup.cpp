/*
 * Fills the start options from the running process, then starts the program. The update check and
 * handover run before any window exists, so a successful handover returns before the splash
 * appears.
 */
#include "kelpconfig/ui/kelpconfigstartup.h"

#include "shell/constants.h"
#include "shell/texts.h"
#include "shell/ui/applicationicon.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/dlgsplash.h"
#include "shell/ui/windowhelpers.h"
#include "shell/updatehandover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TConfigStartOptions TConfigStartOptions::FromProcess() {
    TConfigStartOptions options;
    // completeBaseName drops the folder and the last suffix, e.g. "/opt/x/kelpconfig.exe" gives
    // "kelpconfig".
    options.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    options.workingFolder = QDir::currentPath();
    return options;
}

std::unique_ptr<TfrmMain> StartKELPConfig(const TConfigStartOptions& options) {
    SetApplicationTitle(rsmaintitle());
    SetApplicationIdentity(kelp::DesktopIdKELPConfig);
    ScaleAllFormsForDpi(96);

    if (UpdateIsPending(options.workingFolder, options.programName)) {
        if (StartUpdateProgram(options.programName))
            return nullptr;
        TdlgError error;
        error.SetInfo(rsupdatestartfailed().arg(kelp::ProgramUpdater, rsmaintitle()));
        error.exec();
    }

    auto splash = std::make_unique<TdlgSplash>();
    splash->show();
    // Lets the splash paint before building the main window blocks the event loop.
    QCoreApplication::processEvents();
    auto window = std::make_unique<TfrmMain>(options.window);
    QCoreApplication::processEvents();
    splash->repaint();
    PauseWithMessages(options.splashMs);
    // The splash is destroyed before the main window is shown.
    splash.reset();
    window->show();
    window->ReportStartLoadError();
    return window;
}
