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
