#pragma once

#include "kelpsim/devicememory.h"
#include "kelpsim/faultset.h"

#include <optional>

namespace kelpsim {

class Random;

// The way out for the answer of one command (a reply, or the acknowledgement and echoes of a
// write). Applies the command's faults: silence, a short answer, garbage, a delay before the
// first byte and a hang-up once a number of bytes went out.
class AnswerGate {
public:
    struct Passed {
        int delayMs = 0;
        Bytes bytes;
        bool hangup = false; // hang up after sending `bytes`
    };

    AnswerGate() = default;
    AnswerGate(const CommandFaults& faults, Random* random);

    Passed pass(const Bytes& answer);
    bool hungUp() const { return m_hungUp; }

private:
    bool m_silent = false;
    bool m_garbage = false;
    std::optional<int> m_shortCount;
    std::optional<int> m_hangupCount;
    int m_delayMs = 0;
    Random* m_random = nullptr;
    std::size_t m_sent = 0;
    bool m_first = true;
    bool m_hungUp = false;
};

} // namespace kelpsim
