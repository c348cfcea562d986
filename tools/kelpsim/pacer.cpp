/*
 * Converts between byte counts and time on the paced line; due() and dueCount() both measure from
 * the fixed start, so each is the inverse of the other.
 */
#include "kelpsim/pacer.h"

namespace kelpsim {

namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000LL;

} // namespace

Pacer::Pacer(Clock::time_point start)
    : m_start(start) {}

std::chrono::nanoseconds Pacer::wireTime(std::size_t bytes) {
    return std::chrono::nanoseconds(static_cast<long long>(bytes) * kBitsPerByte *
                                    kNanosecondsPerSecond / kBaud);
}

Pacer::Clock::time_point Pacer::due(std::size_t index) const {
    return m_start + std::chrono::duration_cast<Clock::duration>(wireTime(index));
}

std::size_t Pacer::dueCount(Clock::time_point now) const {
    if (now < m_start)
        return 0;
    const long long elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now - m_start).count();
    // Rounds down, then adds one because byte 0 is due at the start: 50 µs elapsed gives 50000 *
    // 115200 / 10^10 = 0, so one byte is due.
    return static_cast<std::size_t>(elapsed * kBaud / (kBitsPerByte * kNanosecondsPerSecond)) + 1;
}

} // namespace kelpsim
