#pragma once

#include <QString>

// Translatable texts of the application shell.

// Folder check: %1 is the drive letter.
QString rsfolderdrivemissing();
// Folder check: %1 is the folder.
QString rsfoldercannotcreate();
