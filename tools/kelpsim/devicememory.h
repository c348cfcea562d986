#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelpsim {

using Bytes = std::vector<std::uint8_t>;

// One dive record the generator wrote into the profile ring (for tests that check extraction).
struct GeneratedDive {
    std::size_t startPosition = 0; // 1-based position of the start marker in the profile memory
    std::size_t length = 0;        // record bytes from the start marker through the end marker
    int format = 0x20;             // 0x20: 45-byte header, 0x21: 55-byte header
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    int depthCm = 0, minutes = 0, seconds = 0;
    bool wraps = false; // runs over the end of the ring to position 267
};

// The memory of the virtual device: fingerprint, three settings banks and the status-and-
// profile memory, as raw bytes in device order (index 0 = position 1).
struct DeviceMemory {
    Bytes fingerprint;                // 18 bytes; [0], [1] = firmware major and minor
    Bytes bank[3];                    // 256 bytes each
    Bytes profile;                    // 33034 bytes up to firmware 1.90, else 65802
    std::vector<GeneratedDive> dives; // what generate() wrote, oldest first; empty after load()

    int firmwareVersion() const; // major * 100 + minor, from the fingerprint

    // A plausible device: serial number, dive count, gases, setpoints, statistics and custom
    // function values that differ from a cleared device, and a ring of `dives` valid records,
    // the newest wrapping over the end of the ring.
    static DeviceMemory generate(int firmwareMajor, int firmwareMinor, int serial, int dives);

    // BASE.bb0, .bb1, .bb2, .bsp; .bb2 and .bsp are optional on load.
    bool load(const std::string& base, std::string* error);
    bool save(const std::string& base, std::string* error) const;
};

} // namespace kelpsim
