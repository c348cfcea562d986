#pragma once

#include <QString>

// Translatable texts of the settings pages (context "KelpTexts").

// Page tabs of the settings.
QString rssettabinfo();
QString rssettabview();
QString rssettabgassetup();
QString rssettabdiluent();
QString rssettabdeco();
QString rssettabccr();
QString rssettabbattery();
QString rssettabtemperature();

// Info page.
QString rssetinfoserial();
QString rssetinfofirmware();
QString rssetinfototaldives();
QString rssetinfocfcount();
QString rssetfilebox();
QString rssetfilename();
QString rssetfilecomment();
QString rssetfilecreated();
QString rssetfileupdated();
QString rssetfileversion();
QString rssetfilefirmware();

// View page.
QString rssetviewcustomtext();
QString rssetviewshowcustomtext();
QString rssetviewdateformat();
QString rssetviewdimoled();
QString rssetviewsalinity();
QString rssetviewdebugmode();
QString rssetviewlsvsurface();
QString rssetviewlsvdive();

// Gas and diluent pages; %1 is the gas or diluent number.
QString rssetgasfirst();
QString rssetdiluentfirst();
QString rssetactual();
QString rssetdefault();
QString rssetO2();
QString rssetHe();
QString rssetslash();
QString rssetchangedepth();
QString rssetactiv();
QString rssetmod();
QString rssetend();
QString rssetead();
QString rssetgasrow();
QString rssetdiluentrow();
QString rssetppo2();

// Units shown next to their fields.
QString rssetunitmetre();
QString rssetunitbar();
QString rssetunitvolt();
QString rssetunitcelsius();

// Deco Model and CCR pages.
QString rssetdecomode();
QString rssetuseo2sensor();
QString rssetsetpoint();

// Battery and Temperature pages.
QString rssetlowestbattery();
QString rssetlbvon();
QString rssetlbvat();
QString rssetlastcharge();
QString rssettotalcycles();
QString rssettotalcompletecycles();
QString rssetallowedit();
QString rssettempmin();
QString rssettempmax();
QString rssettempseenat();
