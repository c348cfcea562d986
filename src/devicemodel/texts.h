#pragma once

#include <QString>

// Translatable texts of the device model (context "KelpTexts").

// Decompression modes 0-6.
QString rskelpdecotype0();
QString rskelpdecotype1();
QString rskelpdecotype2();
QString rskelpdecotype3();
QString rskelpdecotype4();
QString rskelpdecotype5();
QString rskelpdecotype6();

// Last selected view in surface mode; the last digit tells variants of one code apart.
QString rskelplsvsurface000();
QString rskelplsvsurface010();
QString rskelplsvsurface020();
QString rskelplsvsurface021();
QString rskelplsvsurface030();
QString rskelplsvsurface040();
QString rskelplsvsurface041();

// Last selected view in dive mode.
QString rskelplsvdive000();
QString rskelplsvdive010();
QString rskelplsvdive020();
QString rskelplsvdive030();
QString rskelplsvdive040();
QString rskelplsvdive050();
QString rskelplsvdive060();
QString rskelplsvdive070();
QString rskelplsvdive090();
QString rskelplsvdive100();
QString rskelplsvdive110();

// Gas names.
QString rskelpgasair();
QString rskelpgasoxygen();
QString rskelpgasean();
QString rskelpgastx();
