#pragma once

#include <cstddef>

namespace kelpsim {

// Sizes and positions of the device memory. Positions are 1-based as the device documents
// them; the byte vectors hold position p at index p - 1.
inline constexpr std::size_t kFingerprintSize = 18;
inline constexpr std::size_t kBankSize = 256;
inline constexpr std::size_t kProfileSizeOld = 33034; // firmware 1.90 and older
inline constexpr std::size_t kProfileSize = 65802;
inline constexpr std::size_t kRingStart = 267;        // first position of the profile ring
inline constexpr std::size_t kFirstWritePosition = 5; // positions 1-4 are never written
inline constexpr std::size_t kWriteDataLength = kBankSize - kFirstWritePosition + 1; // 252
inline constexpr std::size_t kClockDataLength = 6;
inline constexpr std::size_t kBatteryPosition = 263; // status: battery voltage, mV
inline constexpr std::size_t kStatusFirmwarePosition = 265;
inline constexpr int kDiveCountFunction = 28; // custom function holding the dive count

// Firmware version numbers are major * 100 + minor.
inline constexpr bool hasBank2(int firmwareVersion) {
    return firmwareVersion > 221;
}

inline constexpr std::size_t profileSize(int firmwareVersion) {
    return firmwareVersion <= 190 ? kProfileSizeOld : kProfileSize;
}

} // namespace kelpsim
