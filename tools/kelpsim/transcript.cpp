/*
 * Renders a transcript as text, one line per entry: the command as itself or as \xNN, a colon,
 * then each byte as a space and two uppercase hex digits.
 */
#include "kelpsim/transcript.h"

namespace kelpsim {

namespace {

void appendHex(std::string& out, std::uint8_t byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

} // namespace

std::string formatTranscript(const Transcript& transcript) {
    std::string out;
    for (const TranscriptEntry& entry : transcript) {
        const auto command = static_cast<std::uint8_t>(entry.command);
        // Stray bytes need not be printable.
        if (command > 0x20 && command < 0x7F && command != ':') {
            out += entry.command;
        } else {
            // A colon command is escaped too, so the first colon on a line always ends the
            // command; 0x0A prints as \x0A.
            out += "\\x";
            appendHex(out, command);
        }
        out += ':';
        for (std::uint8_t byte : entry.bytes) {
            out += ' ';
            appendHex(out, byte);
        }
        out += '\n';
    }
    return out;
}

} // namespace kelpsim
