#pragma once

#include <QLatin1StringView>

// Names of files and folders that the whole tool family agrees on. Changing one breaks the
// exchange of files with the other programs of the family, so they are fixed here once.
namespace kelp {

// Custom function definition files fall back to English.
inline constexpr QLatin1StringView DefaultCFLanguage{"en"};

// The update server keeps the downloads below this folder; the description names the files.
inline constexpr QLatin1StringView UpdateFolderPath{"/download/kelptools/autoupd/"};
inline constexpr QLatin1StringView UpdateDescriptionFile{"kelptools.xml"};
// The update server's base when neither the configuration nor KELP_UPDATE_URL names one: the
// server's address followed by UpdateFolderPath.
inline constexpr QLatin1StringView DefaultUpdateBaseURL{
    "https://update.kelptools.example/download/kelptools/autoupd/"};

// The family folder holds the shared configuration file (application data) and the user's
// own files (documents).
inline constexpr QLatin1StringView FamilyFolderName{"KELPTools"};
inline constexpr QLatin1StringView ConfigFileName{"KELPTools.cfg"};
inline constexpr QLatin1StringView SettingsFolderName{"Settings"};
inline constexpr QLatin1StringView ProfilesFolderName{"Profiles"};
inline constexpr QLatin1StringView BinariesFolderName{"Binaries"};

// Program base names of the family; the updater hands a waiting download to the last one.
inline constexpr QLatin1StringView ProgramKELPConfig{"kelpconfig"};
inline constexpr QLatin1StringView ProgramKELPDump{"kelpdump"};
inline constexpr QLatin1StringView ProgramKELPProfile{"kelpprofile"};
inline constexpr QLatin1StringView ProgramUpdater{"kelptupd"};

// Bank files: one file per memory area of the device.
inline constexpr QLatin1StringView MaskBank0{"*.bb0"};
inline constexpr QLatin1StringView MaskBank1{"*.bb1"};
inline constexpr QLatin1StringView MaskBank2{"*.bb2"};
inline constexpr QLatin1StringView MaskProfile{"*.bsp"};
inline constexpr QLatin1StringView MaskAnyBank{"*.b??"};
inline constexpr QLatin1StringView ExtBank0{".bb0"};
inline constexpr QLatin1StringView ExtBank1{".bb1"};
inline constexpr QLatin1StringView ExtBank2{".bb2"};
inline constexpr QLatin1StringView ExtProfile{".bsp"};

// Configuration sets. The base name of the default set belongs to the memory image that
// loads it (kelp::DefaultSetBaseName in devicemodel/kelpconstants.h).
inline constexpr QLatin1StringView SetFileExtension{"kelp"};

// Custom function definition files are named cf_<language>_<firmware>.cfg.
inline constexpr QLatin1StringView CFFileMask{"cf_??_???.cfg"};

// The application ids of the two window programs on the desktop: the names of their desktop
// entries, icons and AppStream files (reverse domain name of the family's own domain).
inline constexpr QLatin1StringView DesktopIdKELPConfig{"example.kelptools.KELPConfig"};
inline constexpr QLatin1StringView DesktopIdKELPDump{"example.kelptools.KELPDump"};

// Contact shown in the about box and the splash screens.
inline constexpr QLatin1StringView AuthorName{"The KELPTools developers"};
inline constexpr QLatin1StringView AuthorWebAddress{"https://www.kelptools.example/"};
inline constexpr QLatin1StringView AuthorWebText{"www.kelptools.example"};
inline constexpr QLatin1StringView AuthorEMail{"info@kelptools.example"};
inline constexpr QLatin1StringView AuthorYear{"2024"};

} // namespace kelp
