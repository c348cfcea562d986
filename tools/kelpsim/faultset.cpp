/*
 * Holds the injected faults and, for each command, merges every matching fault into one
 * CommandFaults, then drops the once faults it used.
 */
#include "kelpsim/faultset.h"

#include <algorithm>

namespace kelpsim {

void FaultSet::add(Fault fault) {
    // A fault built in code may name only the bank; the command follows from it.
    if ((fault.kind == FaultKind::Echo || fault.kind == FaultKind::NoAck) && fault.bank >= 0 &&
        fault.bank <= 2)
        fault.command = "din"[fault.bank];
    m_faults.push_back(fault);
}

void FaultSet::clear() {
    m_faults.clear();
}

CommandFaults FaultSet::take(char command) {
    CommandFaults faults;
    for (const Fault& fault : m_faults) {
        if (fault.command != command)
            continue;
        switch (fault.kind) {
        case FaultKind::Silent:
            faults.silent = true;
            break;
        case FaultKind::Short:
            // value_or makes the first match its own minimum; with short counts 10 and 4,
            // shortCount becomes 4.
            faults.shortCount = std::min(faults.shortCount.value_or(fault.count), fault.count);
            break;
        case FaultKind::Hangup:
            faults.hangupCount = std::min(faults.hangupCount.value_or(fault.count), fault.count);
            break;
        case FaultKind::Garbage:
            faults.garbage = true;
            break;
        case FaultKind::Echo:
            faults.echoes.push_back(fault);
            break;
        case FaultKind::NoAck:
            faults.noAck = true;
            break;
        case FaultKind::Delay:
            // Delays add up: 100 and 250 give 350 ms.
            faults.delayMs += fault.count;
            break;
        }
    }
    // Removal runs after the merge, so a once fault still applies to this command; faults of other
    // commands are kept.
    std::erase_if(m_faults,
                  [command](const Fault& fault) { return fault.once && fault.command == command; });
    return faults;
}

} // namespace kelpsim
