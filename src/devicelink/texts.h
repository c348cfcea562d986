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
