/*
 * Checks the drive first, then creates or confirms the folder, showing one error dialog at the
 * first failure.
 */
#include "shell/ui/checkfolder.h"

#include "shell/paths.h"
#include "shell/texts.h"
#include "shell/ui/dlgerror.h"

namespace {

void showError(QWidget* parent, const QString& message) {
    TdlgError dialog(parent);
    dialog.SetInfo(message);
    dialog.exec();
}

} // namespace

bool CheckFolder(QWidget* parent, const QString& path) {
    if (!DriveExists(path)) {
        showError(parent, rsfolderdrivemissing().arg(path.left(1)));
        return false;
    }
    // Reached only after the drive check passed, so a missing drive never shows both messages.
    if (!EnsureFolder(path)) {
        showError(parent, rsfoldercannotcreate().arg(path));
        return false;
    }
    return true;
}
