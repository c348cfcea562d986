#pragma once

#include <optional>
#include <string>

namespace kelpsim {

enum class FaultKind {
    Silent,  // silent:C       no answer to command C
    Short,   // short:C:N      answer only N bytes
    Hangup,  // hangup:C:N     hang up the line after N bytes of the answer
    Garbage, // garbage:C      random bytes of the right length
    Echo,    // echo:B:P:V     echo V instead of the byte written at bank B position P
    NoAck,   // noack:B        no acknowledgement to the write command of bank B
    Delay,   // delay:C:MS     wait MS milliseconds before answering C
};

// One injected fault. A spec prefixed with "once:" fires on the next matching command only.
struct Fault {
    FaultKind kind = FaultKind::Silent;
    char command = 0; // the command character (for Echo and NoAck: the write command of the bank)
    int count = 0;    // N of short/hangup, MS of delay
    int bank = 0;     // echo
    int position = 0; // echo: 1-based bank position (5..256)
    int value = 0;    // echo
    bool once = false;

    static std::optional<Fault> parse(const std::string& spec, std::string* error = nullptr);
};

} // namespace kelpsim
