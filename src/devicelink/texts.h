#pragma once

#include <QString>

// Translatable texts of the device dialogs.

// Device dialogs: the port row, shared by every dialog.
QString rsdevcomport();
// Shown instead of the port list when the system offers no serial port.
QString rsdevnoport();
QString rsdevcancel();

// Read dialog.
QString rsdlgreadcaption();
QString rsdlgreadwithprofile();
QString rsdlgreadstart();

// Write dialog.
QString rsdlgwritecaption();
QString rsdlgwritebank0();
QString rsdlgwritebank1();
QString rsdlgwritebank2();
QString rsdlgwriteoverwrite();
QString rsdlgwritestart();

// Clock dialog.
QString rsdlgclockcaption();
QString rsdlgclockdate();
QString rsdlgclocktime();
QString rsdlgclockautodate();
QString rsdlgclockautotime();
QString rsdlgclockset();
QString rsdlgclockclose();
// A day the month does not have: %1 day, %2 month, %3 year.
QString rsdlgclockinvaliddate();
// A year the device cannot keep (it stores year - 2000 in one byte).
QString rsdlgclockinvalidyear();

// Deco reset dialog.
QString rsdlgdecocaption();
QString rsdlgdecowarning1();
QString rsdlgdecowarning2();
QString rsdlgdecoreset();
QString rsdlgdecodone();

// Port list: Find asks each USB serial adapter whether a KELP answers.
QString rsdevfind();
QString rsdevaskotherports();
QString rsdevfindcaption();
// %1 the port, %2 its number, %3 the number of ports asked.
QString rsdevfindasking();
QString rsdevfindcancelling();
// %1 the port, %2 the serial number, %3 the firmware ("2.60").
QString rsdevfindfound();
// %1 the number of ports asked.
QString rsdevfindnone();
QString rsdevfindnoadapter();
QString rsdevfindcancelled();
// One port's answer: %1 serial number, %2 firmware.
QString rsdevprobekelp();
// A KELP whose bank 0 did not come in time: %1 firmware.
QString rsdevprobekelpnoserial();
QString rsdevprobenoanswer();
QString rsdevprobeother();
// %1 why the port could not be opened.
QString rsdevprobenotopened();

// Before the log of a transfer that failed on the line, one cause a line: %1 the port, %2 the
// adapters present.
QString rsdevnoanswer();
// %1 the USB serial adapters present besides the port, separated by commas.
QString rsdevotheradapters();
QString rsdevnootheradapter();
// %1 the port; when the reason can no longer be found out.
QString rsdevportnotopened();

// Before the log of a failed write: what the device holds and how to go back.
QString rswritebrokeoff();
// %1 the bank.
QString rswritebankcomplete();
QString rswritebanknotwritten();
// %1 the bank, %2 the last byte confirmed, %3 the uncertain byte, %4 the first untouched one.
QString rswritebankpartly();
// %1 the bank, %2 the first byte written (5): the write stopped at it.
QString rswritebankpartlyfirst();
// %1 the bank, %2 the last byte confirmed (255), %3 the uncertain last byte (256).
QString rswritebankpartlylast();
// Followed by the backup set file on a line of its own.
QString rswritebackupat();
QString rswriterestore();
QString rswritenobackup();
QString rswritenothing();
