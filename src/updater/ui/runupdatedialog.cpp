#include "updater/ui/runupdatedialog.h"

// Placeholder until the updater lands: nothing is checked, nothing needs a refresh.
bool RunUpdateDialog(QWidget*) {
    return false;
}
