#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Where the programs find the files they ship with, however they were put on the machine: in a
// build tree, as a portable copy in a folder of their own, or installed under a prefix (/usr,
// /usr/local, ~/.local) with the shipped files in PREFIX/share/kelptools. Folder texts end with
// a path delimiter; nothing here creates a folder.

// The user's own data folder of the family: kelptools/ under the XDG data home
// (~/.local/share/kelptools/ on Linux). Updates put definition files below it.
QString GetUserDataFolder();

// GetUserDataFolder() + "cf/": definition files fetched by updates.
QString GetUserCFFolder();

// The folder of the running program file.
QString GetProgramFolder();

// The folders searched for custom function definition files, first match wins: the user's
// definition folder (a newer file from an update beats the shipped one of the same name), the
// program folder, then share/kelptools/cf beside the program's bin folder. A folder that the
// list already holds is not repeated.
QStringList CFSearchPath(const QString& programFolder = GetProgramFolder());

// The same for the example tab layouts: the user data folder's layout/, the program folder's
// layout/, then share/kelptools/layout beside the program's bin folder.
QStringList ExampleLayoutSearchPath(const QString& programFolder = GetProgramFolder());

// The path of fileName in the first of folders that holds it as a file; empty when none does.
QString FindInSearchPath(const QStringList& folders, const QString& fileName);

// The names (without folder) matching nameFilters in any of folders, each name once, in name
// order. Missing or unreadable folders add nothing.
QStringList ListSearchPath(const QStringList& folders, const QStringList& nameFilters,
                           QDir::Filters filters);

// True when the programs belong to a package manager (built with KELP_PACKAGED, which
// ./run package sets for the Debian package): they must then never replace their own files,
// and program updates are the package manager's job.
bool IsPackageManaged();
