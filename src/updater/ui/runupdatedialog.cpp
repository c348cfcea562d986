/*
 * Runs the update dialog inside RunGuarded. When the dialog was accepted after newer programs were
 * offered, it then shows the restart message.
 */
#include "updater/ui/runupdatedialog.h"

#include "shell/paths.h"
#include "shell/ui/commandguard.h"
#include "updater/texts.h"
#include "updater/ui/dlgupdatekelptools.h"
#include "updater/ui/dlgupdmessage.h"
#include "updater/updatesettings.h"

bool RunUpdateDialog(QWidget* parent) {
    return RunUpdateDialog(parent, TUpdateSettings::FromConfiguration(GetConfigFileName()));
}

bool RunUpdateDialog(QWidget* parent, const TUpdateSettings& settings) {
    bool refresh = false;
    RunGuarded(parent, [&] {
        TdlgUpdateKELPTools dialog(settings, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // This is read before the program check, so downloaded definition files request a refresh
        // even when no program update was offered.
        refresh = dialog.DefinitionsDownloaded();
        if (!dialog.NeedUpdateKELPTools())
            return;
        TDlgUpdMessage message(parent);
        message.SetLine1(rsupdmsgloaded());
        message.SetLine2(rsupdmsgstop());
        message.SetLine3(rsupdmsgperform());
        message.exec();
    });
    return refresh;
}
