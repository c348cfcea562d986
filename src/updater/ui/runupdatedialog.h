#pragma once

class QWidget;
struct TUpdateSettings;

// The update check and download dialog over parent, with the server, proxy, language and
// program folder of the configuration file. When OK downloaded program updates, the user is
// told to restart the family's programs. True when the caller must refresh its pages: new
// definition files were installed (a list of definitions in use must then be re-read even when
// its version did not change).
bool RunUpdateDialog(QWidget* parent);

// The same with the settings given (tests, other servers).
bool RunUpdateDialog(QWidget* parent, const TUpdateSettings& settings);
