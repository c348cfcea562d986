#pragma once

#include <QString>

// Translatable texts of the application shell.

// Folder check: %1 is the drive letter.
QString rsfolderdrivemissing();
// Folder check: %1 is the folder.
QString rsfoldercannotcreate();

// Main window of KELPConfig.
// The program's title; the about box's name.
QString rsmaintitle();
// Window caption: %1 the program version text, %2 the set file's name without folder (empty without
// a set file).
QString rsmaincaption();
QString rsmaindevicepage();
QString rsmainsettings();
QString rsmaincustomfunctions();

// Status bar panels; %1 is a number of bytes, the version of the custom function definitions.
QString rsstatusbank0();
QString rsstatusbank1();
QString rsstatusprofile();
QString rsstatuscfversion();

// Tool button hints.
QString rshintopen();
QString rshintsave();
QString rshintundo();
QString rshintdownload();
QString rshintupload();
QString rshintclock();

// Menus.
QString rsmnufile();
QString rsmnufileopen();
QString rsmnufilesave();
QString rsmnufilesaveas();
QString rsmnufileloaddefault();
QString rsmnufilesetdefault();
QString rsmnufileexport();
QString rsmnufileimport();
QString rsmnubinset();
QString rsmnuexportbank0();
QString rsmnuexportbank1();
QString rsmnuexportbank2();
QString rsmnuimportbank0();
QString rsmnuimportbank1();
QString rsmnuimportbank2();
QString rsmnubinprofile();
QString rsmnufileexit();
QString rsmnudevice();
QString rsmnudeviceread();
QString rsmnudevicewrite();
QString rsmnudeviceclock();
QString rsmnudeviceextract();
QString rsmnudevicedeco();
QString rsmnuedit();
QString rsmnueditclear();
QString rsmnueditundo();
QString rsmnueditlist();
QString rsmnueditlisttechnical();
QString rsmnueditdumpsettings();
QString rsmnueditdumpprofile();
QString rsmnueditdifference();
QString rsmnueditcompare();
QString rsmnueditdumpdifference();
QString rsmnueditdumpcompare();
QString rsmnuoptions();
QString rsmnuoptoptions();
QString rsmnuoptcustomize();
QString rsmnuoptupdate();
QString rsmnuhelp();
QString rsmnuhelpabout();

// Start-up.
// %1 the update program, %2 the program's title.
QString rsupdatestartfailed();
// %1 the reason, naming the file.
QString rsmainsetfilefailed();

// Options dialog.
QString rsoptcaption();
QString rsoptglobal();
QString rsoptpaths();
QString rsoptupdate();
QString rsoptcflanguage();
QString rsoptprogramlanguage();
// The language choice's first entry: the system's language.
QString rsoptlanguageautomatic();
// Under the language choice: when a new choice shows.
QString rsoptlanguagenextstart();
QString rsoptbinaries();
QString rsoptsettings();
QString rsoptprofiles();
QString rsoptbrowse();
QString rsoptselectpath();
QString rsoptproxy();
QString rsoptuseproxy();
QString rsoptproxyhost();
QString rsoptproxyport();
QString rsoptcfupdate();
QString rsoptcfdiffnum();
QString rsoptcfdifffw();
QString rsoptok();
QString rsoptcancel();
// %1 the configuration file.
QString rsoptsavefailed();
