/*
 * Shapes one command's answer according to its faults. pass may be called repeatedly; it keeps the
 * running byte count and the hung-up state across calls, so the short and hang-up limits apply to
 * the total sent.
 */
#include "kelpsim/answergate.h"

#include "kelpsim/random.h"

namespace kelpsim {

namespace {

// Returns the bytes still allowed under a limit, never below zero: a limit of 10 with 6 sent
// leaves 4.
std::size_t remaining(int limit, std::size_t sent) {
    const auto allowed = static_cast<std::size_t>(limit);
    return allowed > sent ? allowed - sent : 0;
}

} // namespace

AnswerGate::AnswerGate(const CommandFaults& faults, Random* random)
    : m_silent(faults.silent)
    , m_garbage(faults.garbage)
    , m_shortCount(faults.shortCount)
    , m_hangupCount(faults.hangupCount)
    , m_delayMs(faults.delayMs)
    , m_random(random) {}

AnswerGate::Passed AnswerGate::pass(const Bytes& answer) {
    Passed passed;
    if (m_hungUp)
        return passed;
    if (m_first) {
        passed.delayMs = m_delayMs;
        m_first = false;
    }
    if (!m_silent)
        passed.bytes = answer;
    if (m_garbage && m_random) {
        for (std::uint8_t& byte : passed.bytes)
            byte = m_random->byte();
    }
    if (m_shortCount)
        passed.bytes.resize(std::min(passed.bytes.size(), remaining(*m_shortCount, m_sent)));
    if (m_hangupCount) {
        const std::size_t allowed = remaining(*m_hangupCount, m_sent);
        // An answer that exactly reaches the limit also hangs up, and pass returns empty answers
        // afterwards.
        if (passed.bytes.size() >= allowed) {
            passed.bytes.resize(allowed);
            passed.hangup = true;
            m_hungUp = true;
        }
    }
    m_sent += passed.bytes.size();
    return passed;
}

} // namespace kelpsim
