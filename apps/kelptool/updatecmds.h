#pragma once

#include <QStringList>

// kelptool update: the update check and downloads of KELPConfig's update dialog, without
// windows, for scripts and machines without a display.
int RunUpdate(const QStringList& arguments);

// kelptool sign-update: signs an update description with a private key file, for whoever
// publishes updates.
int RunSignUpdate(const QStringList& arguments);
