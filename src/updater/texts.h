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

// The result of a newer program that may not be installed (the description is not signed).
QString rsupdnotsigned();

// Time limits of a request: which server did not answer, and for how long.
QString rsupdnodata(const QString& server, const QString& seconds);
QString rsupdnotcomplete(const QString& server, const QString& seconds);
QString rsupdupdatetimelimit(const QString& server, const QString& seconds);
// The run stops after a server time-out; what it then leaves out.
QString rsupdstopped(const QString& reason);
QString rsupdskipped(const QString& file);

// Storing a download.
QString rsupdtoolarge(qint64 limit);
QString rsupdcannotstore(const QString& reason);
QString rsupdcannotcreate(const QString& folder, const QString& reason);
QString rsupdcannotplace(const QString& fileName, const QString& reason);
QString rsupdsha256mismatch(const QString& found, const QString& expected);
QString rsupdsha256invalid(const QString& text);

// The update description and its limits, each in one line.
QString rsupddescnotxml(qint64 line, qint64 column, const QString& message);
QString rsupddescentities();
QString rsupddesclimitbytes(qint64 limit);
QString rsupddesclimitelements(int limit);
QString rsupddesclimitdepth(int limit);
QString rsupddesclimitlanguages(int limit);
QString rsupddesclimitfiles(int limit);

// Its signature.
QString rsupdsignatureinvalid();
QString rsupdsignaturenotchecked();
QString rsupdsignatureform(qint64 size);
QString rsupdsignaturenokey(const QString& reason);
QString rsupdunsigned(const QString& reason);
QString rsupdsigned();

// Why a downloaded program is not installed.
QString rsupdprogramrefused(const QString& name, const QString& version, const QString& reason);
// A package-managed installation: a newer program is the package manager's to install.
QString rsupdpackagemanager();
QString rsupdcannotmakefolder(const QString& folder);
QString rsupdpackageavailable(const QString& title, const QString& version);
QString rsupdnosha256(const QString& name);
QString rsupdnotaprogram();
QString rsupdwrongmachine();
QString rsupdnomarker();
QString rsupdwrongversion(const QString& found, const QString& offered);
