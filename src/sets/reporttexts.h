#pragma once

#include <QString>

// Translatable texts of the parameter lists, dumps and comparisons (context "KelpTexts").
// Texts with %d take a number (FormatNumbered in sets/reportformat.h); rslstminimumlength
// is the label width of the List as a number, so a translation can widen the column.

QString rslstlisttitle();
QString rslstlisttitletechnical();
QString rslstminimumlength();
QString rslston();
QString rslstoff();
QString rslstyes();
QString rslstno();
QString rslstactive();
QString rslstinactive();
QString rslstvalue();
QString rslstnumeric();
QString rslsthex();
QString rslstbinarie();
QString rslstcfdefault();
QString rslstcfactual();
QString rslstcustomfunctionprefix();
QString rslstdone();
QString rslstserial();
QString rslsttotaldives();
QString rslstgas();
QString rslstactual();
QString rslstdefault();
QString rslstchangedepth();
QString rslstactivegas();
QString rslstfirstgas();
QString rslstsalinity();
QString rslstuseo2sensincc();
QString rslstdecotype();
QString rslstsetpoint1();
QString rslstsetpoint2();
QString rslstsetpoint3();
QString rslstdebugmode();
QString rslstcurrentbattvolt();
QString rslstlowbattvoltmv();
QString rslstlowbattvoltv();
QString rslstlowbattvoltdate();
QString rslstlowbattvolttemp();
QString rslstlastcompcharge();
QString rslsttotchargecycles();
QString rslsttotcomplchargecycles();
QString rslsttempextrmin();
QString rslsttempextrmindate();
QString rslsttempextrmax();
QString rslsttempextrmaxdate();
QString rslstcustomtextactive();
QString rslstcustomtext();
QString rslstdimoledindivemode();
QString rslststandarddateformat();
QString rslstnumberofcfinfirmware();
QString rslstfirmwareversionbank1();
QString rslstlastselviewsurfacemode();
QString rslstlastselviewdivemode();
QString rslstcustomfunctions();
QString rslstdiluent();
QString rslstfirstdiluent();
QString rslsteeprombank0();
QString rslsteeprombank1();
QString rslsteeprombank2();
QString rslststatusandprofile();
QString rslstbyte();
QString rslsthexpraefix();

// Captions of the list window.
QString rsdlglistsettings();
QString rsdlglisttechnical();
QString rsdlglistdumpsettings();
QString rsdlglistdumpprofile();
QString rsdlglistdiffsettings();
QString rsdlglistcomparesettings();
QString rsdlglistdumpcomparesettings();
QString rsdlglistdumpdiffsettings();

// Titles of the open dialogs of the comparisons.
QString rsdlgopensettingfilediff();
QString rsdlgopensettingfilecomp();
QString rsdlgopensettingfiledumpcomp();
QString rsdlgopensettingfiledumpdiff();
