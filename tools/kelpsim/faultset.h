#pragma once

#include "kelpsim/fault.h"

#include <optional>
#include <vector>

namespace kelpsim {

// The faults that apply to one command, gathered from every matching fault.
struct CommandFaults {
    bool silent = false;
    bool garbage = false;
    bool noAck = false;
    std::optional<int> shortCount;  // answer bytes allowed
    std::optional<int> hangupCount; // answer bytes before the line goes down
    int delayMs = 0;
    std::vector<Fault> echoes; // wrong echoes of a write command
};

// The injected faults of a device. A fault matches by command character; a "once" fault is
// used up by the first command it matches.
class FaultSet {
public:
    void add(Fault fault);
    void clear();
    bool empty() const { return m_faults.empty(); }

    CommandFaults take(char command);

private:
    std::vector<Fault> m_faults;
};

} // namespace kelpsim
