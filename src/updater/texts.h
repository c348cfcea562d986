#pragma once

#include <QString>

// Translatable texts of the updater.

// Results of the check: a program's "Update possible" column.
QString rsupdyes();
QString rsupdno();
// An installed version that cannot be read (no file, no version marker).
QString rsupdnotavailable();
// The custom function definitions' result.
QString rsupdcfnotnecessary();
QString rsupdcfnecessary();
QString rsupdcfrecommended();

// The update dialog.
QString rsupdcaption();
QString rsupdheadinstalled();
QString rsupdheadavailable();
QString rsupdheadpossible();
QString rsupdkelpconfig();
QString rsupdkelpdump();
QString rsupdkelpprofile();
QString rsupdkelptupd();
QString rsupdcf();
QString rsupdupdateis();
QString rsupdreloadcf();
QString rsupdonlycf();
QString rsupdok();
QString rsupdcancel();

// The message form after a program download.
QString rsupdmsgcaption();
QString rsupdmsgloaded();
QString rsupdmsgstop();
QString rsupdmsgperform();
QString rsupdmsgclose();
