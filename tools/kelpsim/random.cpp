/*
 * Turns one 64-bit state into a repeatable stream; between(), chance() and byte() all draw on
 * next().
 */
#include "kelpsim/random.h"

namespace kelpsim {

Random::Random(std::uint64_t seed)
    : m_state(seed) {}

std::uint64_t Random::next() {
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // Adding one in 64 bits keeps the full int range from overflowing; between(3, 5) gives span 3,
    // so results run from 3 to 5.
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(next() % span);
}

bool Random::chance(int percent) {
    return between(0, 99) < percent;
}

std::uint8_t Random::byte() {
    return static_cast<std::uint8_t>(next() >> 56);
}

} // namespace kelpsim
