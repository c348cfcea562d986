#pragma once

#include <cstdint>

namespace kelpsim {

// A small deterministic generator (splitmix64). The same seed must give the same device on
// every platform and standard library, which the distributions of <random> do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    int between(int low, int high); // inclusive on both ends
    bool chance(int percent);
    std::uint8_t byte();

private:
    std::uint64_t m_state;
};

} // namespace kelpsim
