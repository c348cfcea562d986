#pragma once

#include <chrono>
#include <cstddef>

namespace kelpsim {

// The schedule of a serial line at 115200 baud with 10 bits a byte (start, 8 data, stop):
// byte i of an answer is due at start + i byte times. Deadlines are computed from the start,
// never by adding up sleeps, so the pace does not drift.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr long long kBaud = 115200;
    static constexpr long long kBitsPerByte = 10;

    explicit Pacer(Clock::time_point start);

    Clock::time_point due(std::size_t index) const;
    // How many bytes are due at `now` (at least the first one).
    std::size_t dueCount(Clock::time_point now) const;

    static std::chrono::nanoseconds wireTime(std::size_t bytes);

private:
    Clock::time_point m_start;
};

} // namespace kelpsim
