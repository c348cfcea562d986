#pragma once

#include <QString>

// Translatable texts of the custom function windows (context "KelpTexts").

// Tab customisation dialog.
QString rscftabcaption();
QString rscftabfile();
QString rscftabdefinedtabs();
QString rscftabadd();
QString rscftabrename();
QString rscftabdelete();
QString rscftabup();
QString rscftabdown();
QString rscftabshowall();
QString rscftabcfadd();
QString rscftabcfremove();
QString rscftabsave();
QString rscftabexit();

// The save question; %1 is the definition version (the spelling is the program's own).
QString rscftabchanged();

// Tab name dialog.
QString rscftabnewcaption();
QString rscftabrenamecaption();
QString rscftabdeletecaption();
QString rscftabname();
QString rscftabok();
QString rscftabcancel();
