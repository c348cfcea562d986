#pragma once

#include <QString>

// Translatable texts of KELPDump.

// The program's title; also the window caption's start and the about box's name.
QString rsdumptitle();
// Window caption: %1 is the program version text ("R 1.1.0").
QString rsdumpcaption();
QString rsdumpdevicetype();
QString rsdumppath();
QString rsdumpcomport();
QString rsdumpbrowse();
QString rsdumpstart();
QString rsdumpabout();
// Beside COM Port while no port is chosen (the configuration file keeps "none").
QString rsdumpportnone();

// Result lines. The labels are padded to one width so the file names line up.
QString rsdumpfirmware();
QString rsdumpbank0();
QString rsdumpbank1();
QString rsdumpbank2();
QString rsdumpprofile();
QString rsdumpsize();
// %1 is the number of bytes.
QString rsdumpbytes();
// After the line of a block that arrived short: %1 bytes arrived of %2 expected.
QString rsdumpincomplete();

// Why a dump wrote nothing. %1 is the sentence that names the port and the likely causes.
QString rsdumpnoanswer();
// %1 the port, %2 the bytes that arrived, %3 the fingerprint's length.
QString rsdumpshortfingerprint();
// No port chosen yet (the stored port is still "none").
QString rsdumpnoport();
// %1 is the port's problem, a sentence without its final full stop.
QString rsdumpportproblem();
// %1 is the error, which names the file and the reason.
QString rsdumpwritefailed();

// Port selection dialog.
QString rsselportcaption();
QString rsselportok();
QString rsselportcancel();
QString rsselportnone();
