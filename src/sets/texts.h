#pragma once

#include <QString>

// Translatable texts of the configuration set commands (context "KelpTexts").

QString rsdlgopensetting();
QString rsfextkelpsettings();
QString rsdlgexportbinarieset();
QString rsdlgexportbinarieeeprom0();
QString rsdlgexportbinarieeeprom1();
QString rsdlgexportbinarieeeprom2();
QString rsdlgexportbinariesnp();
QString rsdlgimportbinaryset();
QString rsdlgimportbinaryeeprom0();
QString rsdlgimportbinaryeeprom1();
QString rsdlgimportbinaryeeprom2();
QString rsdlgimportbinarysnp();
// File dialog filters: description and pattern separated by "|".
QString rsfextkelpbinbank0files();
QString rsfextkelpbinbank1files();
QString rsfextkelpbinbank2files();
QString rsfextkelpbinsnpfiles();
QString rsfextkelpallbinfiles();
QString rserropenfilenotpartofase();
QString rsmsgnotyetsaved();

// Save dialog.
QString rsdlgsavecaption();
QString rsdlgsaveselectpath();
QString rsdlgsavepath();
QString rsdlgsavefilename();
QString rsdlgsavecomment();
QString rsdlgsaveat();
QString rsdlgsavesave();
QString rsdlgsavecancel();
QString rsdlgsavebrowse();

// Default set questions and messages.
QString rsqloaddefaultcaption();
QString rsqloaddefault();
QString rserrnodefaultcaption();
QString rserrnodefault();
QString rsqsetdefaultcaption();
QString rsqsetdefault();
QString rsqdefaultexistscaption();
QString rsqdefaultexists();

// List window.
// Context menu entry and title of the save dialog.
QString rslistsaveas();
QString rslisttextfiles();
QString rslistfind();
QString rslistfindlabel();
QString rslistfindnext();
QString rslistnotfound();
