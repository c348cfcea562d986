#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelpsim {

// What the host sent: each command byte with the bytes that belong to it (the 252 data
// bytes of a write, the six clock bytes); bytes the device ignores get an entry of their own.
struct TranscriptEntry {
    char command = 0;
    std::vector<std::uint8_t> bytes;
};

using Transcript = std::vector<TranscriptEntry>;

// One line per entry: the command character, a colon, the bytes in hex.
std::string formatTranscript(const Transcript& transcript);

} // namespace kelpsim
