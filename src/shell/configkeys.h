#pragma once

#include "shell/constants.h"

#include <QLatin1StringView>

// Every section, key and default of the shared configuration file KELPTools.cfg. Other
// programs of the family read and write the same file, so these names are part of its format
// and must never be spelled anywhere else.

struct ConfigStringKey {
    QLatin1StringView section;
    QLatin1StringView key;
    QLatin1StringView defaultValue;
};

struct ConfigIntegerKey {
    QLatin1StringView section;
    QLatin1StringView key;
    int defaultValue;
};

namespace ConfigSection {
inline constexpr QLatin1StringView KELPConfig{"KELPConfig"};
inline constexpr QLatin1StringView Update{"Update"};
inline constexpr QLatin1StringView File{"FILE"};
inline constexpr QLatin1StringView KELP{"KELP"};
} // namespace ConfigSection

namespace ConfigKey {

// Language code of the custom function definition files.
inline constexpr ConfigStringKey CFLang{ConfigSection::KELPConfig, QLatin1StringView("CFLANG"),
                                        kelp::DefaultCFLanguage};

// Language of the windows of KELPConfig and KELPDump: "auto" (the system's language), "en" or
// the code of a translation built into the programs ("de"). Older versions do not know the key
// and leave it alone; a value this version does not know counts as "auto".
inline constexpr ConfigStringKey ProgramLanguage{
    ConfigSection::KELPConfig, QLatin1StringView("ProgramLanguage"), QLatin1StringView("auto")};

// Yes/no rules (1/0): offer an update when the device's custom function count or firmware
// version differs from the loaded definition file.
inline constexpr ConfigIntegerKey CFDiffCount{ConfigSection::Update,
                                              QLatin1StringView("CFDiffCount"), 1};
inline constexpr ConfigIntegerKey CFDiffVersion{ConfigSection::Update,
                                                QLatin1StringView("CFDiffVersion"), 1};

// Proxy of the updater; the port is kept as text as the user typed it.
inline constexpr ConfigIntegerKey UseProxy{ConfigSection::Update, QLatin1StringView("UseProxy"), 0};
inline constexpr ConfigStringKey ProxyHost{ConfigSection::Update, QLatin1StringView("ProxyHost"),
                                           QLatin1StringView("")};
inline constexpr ConfigStringKey ProxyPort{ConfigSection::Update, QLatin1StringView("ProxyPort"),
                                           QLatin1StringView("")};

// Base URL of the update server, path included (".../download/kelptools/autoupd/"); the
// environment variable KELP_UPDATE_URL overrides it. Empty means the family's own server.
inline constexpr ConfigStringKey UpdateURL{ConfigSection::Update, QLatin1StringView("UpdateURL"),
                                           kelp::DefaultUpdateBaseURL};

// Time limits of the updater in seconds, besides the 30 s a server may stay silent: a request
// ends after RequestDeadline however steadily data arrives, and the check, or the downloads,
// end after UpdateDeadline in all. A value that is no positive number gives the default.
inline constexpr ConfigIntegerKey RequestDeadline{ConfigSection::Update,
                                                  QLatin1StringView("RequestDeadline"), 300};
inline constexpr ConfigIntegerKey UpdateDeadline{ConfigSection::Update,
                                                 QLatin1StringView("UpdateDeadline"), 1800};

// User folders. Their defaults depend on the documents folder, so the folder getters of
// shell/paths.h supply them; an empty default here means "missing".
inline constexpr ConfigStringKey SettingsPath{
    ConfigSection::File, QLatin1StringView("SETTINGSPATH"), QLatin1StringView("")};
inline constexpr ConfigStringKey ProfilesPath{
    ConfigSection::File, QLatin1StringView("PROFILESPATH"), QLatin1StringView("")};
inline constexpr ConfigStringKey BinariesPath{
    ConfigSection::File, QLatin1StringView("BINARIESPATH"), QLatin1StringView("")};

// Folder of KELPDump's last dump; written for the family, read by nobody.
inline constexpr ConfigStringKey DumpBinPath{ConfigSection::File, QLatin1StringView("DUMPBINPATH"),
                                             QLatin1StringView("")};

// Serial port last used, shared by every device dialog and KELPDump.
inline constexpr ConfigStringKey Port{ConfigSection::KELP, QLatin1StringView("PORT"),
                                      QLatin1StringView("none")};

} // namespace ConfigKey
