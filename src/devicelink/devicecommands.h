#pragma once

#include "devicemodel/kelpconstants.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The dive computer's one-byte commands and the sizes of its answers.
namespace DeviceCommand {
constexpr quint8 Fingerprint = 0x65; // 'e'
constexpr quint8 ReadBank0 = 0x67;   // 'g'
constexpr quint8 ReadBank1 = 0x6A;   // 'j'
constexpr quint8 ReadBank2 = 0x6D;   // 'm'
constexpr quint8 ReadProfile = 0x61; // 'a'
constexpr quint8 WriteBank0 = 0x64;  // 'd'
constexpr quint8 WriteBank1 = 0x69;  // 'i'
constexpr quint8 WriteBank2 = 0x6E;  // 'n'
constexpr quint8 SetClock = 0x62;    // 'b'
constexpr quint8 ResetDeco = 0x68;   // 'h'
} // namespace DeviceCommand

namespace DeviceSizes {
constexpr int Fingerprint = kelp::FingerprintSize;
constexpr int Bank = kelp::BankSize;
constexpr int FirstWrittenPosition = 5; // positions 1-4 (serial number, dive count) stay
} // namespace DeviceSizes

// What the protocol depends on in the firmware version (major * 100 + minor).
namespace DeviceFirmware {
inline bool HasBank2(int version) {
    return version > kelp::LastFirmwareWithoutBank2;
}
inline int ProfileLength(int version) {
    return version <= kelp::LastOldProfileFirmware ? kelp::OldProfileSize : kelp::ProfileSize;
}
} // namespace DeviceFirmware

// A byte as two upper-case hexadecimal digits, as the transfer logs show it.
QString HexByte(int value);

// Optional progress report of a transfer: the position on a scale the caller knows.
using ProgressFn = std::function<void(int)>;
