#pragma once

#include <QString>

class QWidget;

// The file dialogs of the main window's commands. Filters are written the family's way,
// "description|pattern" (see shell/filefilter.h), and the first filter is selected.

// A file that must exist; empty when the user cancelled.
QString AskOpenFileName(QWidget* parent, const QString& title, const QString& folder,
                        const QString& filter);

// A file name to write, proposed as proposedName in folder; an existing file is replaced
// without asking and no extension is added. Empty when the user cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& folder,
                        const QString& filter, const QString& proposedName);

// The folder of fileName with a final delimiter, as the folder settings keep it.
QString FolderOf(const QString& fileName);
