#pragma once

#include "kelpsim/devicememory.h"

#include <array>

namespace kelpsim {

class Random;

// The settings of a plausible, well-used device: gases, diluents, setpoints, battery and
// temperature statistics and custom function words that all differ from what a cleared
// device holds, so that a test can tell an image read from the device from a fresh one.
class BankGenerator {
public:
    BankGenerator(int firmwareMajor, int firmwareMinor, int serial, int totalDives);

    // Fills the fingerprint and the three banks.
    void fill(DeviceMemory& memory, Random& random) const;

    // The fingerprint of a device: firmware major and minor, then bytes that identify the
    // unit (derived from the serial number so that they stay the same across runs).
    static Bytes fingerprint(int firmwareMajor, int firmwareMinor, int serial);

    // How many of the 96 custom function slots the firmware uses.
    static int customFunctionCount(int firmwareVersion);

private:
    struct Word {
        int defaultValue = 0;
        int actualValue = 0;
    };
    using Words = std::array<Word, 96>;

    int version() const { return m_major * 100 + m_minor; }
    Bytes bank0(Random& random) const;
    Bytes bank1() const;
    Bytes bank2() const;
    Words customFunctions(Random& random) const;
    void placeCustomFunctions(const Words& words, DeviceMemory& memory) const;

    int m_major;
    int m_minor;
    int m_serial;
    int m_totalDives;
};

} // namespace kelpsim
