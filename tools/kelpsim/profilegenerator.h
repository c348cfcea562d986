#pragma once

#include "kelpsim/devicememory.h"

#include <vector>

namespace kelpsim {

class Random;

// Builds the status-and-profile memory: the status bytes and a profile ring holding the
// newest of a number of logged dives, laid out as the device logs them: oldest first, one
// record after the other, the newest running over the end of the ring and continuing at its
// start. Ring bytes that hold no dive are erased (0xFF).
class ProfileGenerator {
public:
    ProfileGenerator(int firmwareMajor, int firmwareMinor, Random& random);

    // The memory with as many of the newest of `totalDives` dives as the ring holds; `dives`
    // receives what was written, in ring order.
    Bytes generate(int totalDives, std::vector<GeneratedDive>* dives);

    // Status bytes and an erased ring.
    Bytes emptyProfile(int batteryMilliVolts) const;

private:
    struct Dive {
        GeneratedDive info;
        Bytes record;
    };

    std::vector<Dive> newestDives(int totalDives, std::size_t capacity);
    Dive makeDive(int dayNumber, int format, std::size_t sampleBudget);
    Bytes samples(int depthCm, int seconds, std::size_t sampleBudget);
    void place(std::vector<Dive>& newestFirst, Bytes& profile);

    int m_major;
    int m_minor;
    Random& m_random;
};

} // namespace kelpsim
