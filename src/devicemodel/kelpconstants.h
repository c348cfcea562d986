#pragma once

// Sizes, positions and firmware thresholds of the KELP 2N/2C memory and of the set files.
// Firmware versions are major * 100 + minor (2.50 is 250).
namespace kelp {

// Configuration set files (*.kelp) and the header map an image keeps for them.
constexpr int HeaderSize = 67;
constexpr int CommentLength = 50;
constexpr int CommentPos = 18;
constexpr int CurrentSetFileVersion = 110;
constexpr int OldSetFileVersion = 100; // no bank 2 part

// Device memory areas.
constexpr int FingerprintSize = 18;
constexpr int BankSize = 256;
constexpr int BankCount = 3;
constexpr int StatusSize = 266;       // status bytes before the profile ring
constexpr int ProfileRingStart = 267; // first position of the profile ring
constexpr int ProfileRingSize = 65536;
constexpr int ProfileSize = 65802;    // status + ring, firmware above 1.90
constexpr int OldProfileSize = 33034; // status + ring, firmware 1.90 and older
// A bank file holds one map and the map takes the file's length, so a bank file of unexpected
// length has always been accepted. The largest map a device has is the status-and-profile
// memory, so one limit serves all four extensions: it takes every file a device, a dump or an
// export can produce and refuses anything larger before it is read.
constexpr int MaxBankFileSize = ProfileSize;
constexpr int CustomFunctionCount = 96; // 32 per bank, in the upper halves
constexpr int CustomTextLength = 25;

// Firmware thresholds.
constexpr int LastOldProfileFirmware = 190; // up to here the status-and-profile memory is short
constexpr int LastFirmwareWithoutBank2 = 221;
constexpr int LastFirmwareWithoutPSCR = 222; // the pSCR-GF deco mode exists above this
constexpr int FirstFirmwareWithViews = 251;
constexpr int FirstFirmwareWithDiluents = 253;
constexpr int FirstFirmwareWithFirstDiluent = 255;
constexpr int FirstFirmwareWithDefaultDiluents = 260; // four bytes per diluent from here on

// The default set: three raw bank files in the application data folder.
constexpr const char* DefaultSetBaseName = "kelp2def";

} // namespace kelp
