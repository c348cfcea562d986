#pragma once

#include <QString>

// Where the family keeps its configuration file and the user's own files. Nothing is cached:
// each call asks the environment and the configuration file afresh. Folder texts end with a
// path delimiter unless said otherwise.

// $APPDATA/KELPTools/ when APPDATA is set, else the platform's configuration folder
// (~/.config/KELPTools/ on Linux). Created when missing; a failure is not reported.
QString GetAppDataFolder();

// The shared configuration file KELPTools.cfg in the application data folder.
QString GetConfigFileName();

// The user's documents folder as the platform reports it.
QString GetDocumentsFolder();

// Documents/KELPTools/Settings (without a final delimiter), .../Profiles/ and .../Binaries/.
QString GetDefaultSettingsPath();
QString GetDefaultProfilesPath();
QString GetDefaultBinariesPath();

// The folders stored in the configuration file (FILE section), else the defaults above. The
// stored text is returned as stored, with or without a final delimiter. Not created here.
QString GetSettingsPath();
QString GetProfilesPath();
QString GetBinariesPath();

// Store a folder in the configuration file; false when the write failed.
bool SetSettingsPath(const QString& path);
bool SetProfilesPath(const QString& path);
bool SetBinariesPath(const QString& path);

// False when path starts with a drive letter ("Q:") that does not exist; a path without a
// drive letter (Unix paths, network paths "\\server\...") passes. Where paths carry no drive
// letters no drive exists, so a Windows drive path is refused there rather than created as a
// relative folder named "Q:\x".
bool DriveExists(const QString& path);

// Creates path with every missing parent (one retry when the creation fails); true when the
// folder exists afterwards. False at once when its drive does not exist.
bool EnsureFolder(const QString& path);

// path with a final delimiter added when missing (either delimiter counts on Windows).
QString IncludeTrailingPathDelimiter(const QString& path);
