#pragma once

#include <QString>

class QWidget;

// Makes sure path exists as a folder, creating missing parents. When its drive does not
// exist or the folder cannot be created, shows the error dialog (over parent) with the
// reason and returns false; the caller decides what to skip.
bool CheckFolder(QWidget* parent, const QString& path);
