#pragma once

#include <QDialog>

// Results that the shell's dialogs return from exec(). OK and Cancel coincide with Qt's
// Accepted and Rejected, so Escape and closing the window read as Cancel and callers that only
// ask "accepted?" keep working; Yes and No follow for the three-way save question.
enum TModalResult : int {
    mrCancel = QDialog::Rejected,
    mrOk = QDialog::Accepted,
    mrYes = 2,
    mrNo = 3,
};
