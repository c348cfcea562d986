/*
 * Fills a simulated device's memory: a fingerprint from firmware version and serial, three EEPROM
 * banks of settings, and the custom function words in the banks' upper parts. fill builds the
 * banks first and places the custom functions last, because each bank assignment replaces a whole
 * bank and would wipe the words at positions 129 and up. Positions given to put and put16 are
 * 1-based, and 16-bit values go low byte first. The Random passed in drives the gas mixes,
 * statistics and adjusted settings.
 */
#include "kelpsim/bankgenerator.h"

#include "kelpsim/memorylayout.h"
#include "kelpsim/random.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kelpsim {

namespace {

// The default words the firmware ships for custom functions 0-63 (a cleared device holds
// them as both default and actual value).
constexpr std::array<int, 64> kFirmwareDefaults = {
    100, 30, 240, 120, 5,  7,   1160, 1080, 20,  20,  45, 110,   90,  60,  100, 10,
    10,  19, 160, 150, 10, 6,   6,    0,    0,   0,   0,  20,    0,   3,   10,  0,
    30,  90, 199, 255, 62, 224, 0,    0,    1,   1,   1,  13000, 101, 101, 161, 15,
    42,  0,  0,   1,   0,  0,   0,    0,    200, 200, 0,  0,     0,   0,   0,   0};

// Writes the low byte of value at a 1-based position, so position 1 is bank[0]; higher bits drop,
// e.g. 300 stores 44.
void put(Bytes& bank, std::size_t position, int value) {
    bank[position - 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// Stores the low 16 bits little-endian at position and position + 1: serial 1234 (0x04D2) gives D2
// 04, and -5 gives FB FF.
void put16(Bytes& bank, std::size_t position, int value) {
    put(bank, position, value);
    put(bank, position + 1, value >> 8);
}

// Writes three bytes in month, day, year-since-2000 order: 15 March 2022 becomes 3, 15, 22.
void putDate(Bytes& bank, std::size_t position, int year, int month, int day) {
    put(bank, position, month);
    put(bank, position + 1, day);
    put(bank, position + 2, year - 2000);
}

// A changed actual value near the default, the way a diver adjusts a setting.
int adjusted(int defaultValue, Random& random) {
    // A default of 0 becomes 1 and a default of 1 becomes 0.
    if (defaultValue <= 1)
        return 1 - defaultValue;
    const int limit = defaultValue < 256 ? 255 : 32767;
    // The step is a fifth of the default, at least 1: a default of 100 moves up or down by
    // between(1, 20).
    const int step = std::max(1, defaultValue / 5);
    int value =
        defaultValue + (random.chance(50) ? random.between(1, step) : -random.between(1, step));
    value = std::clamp(value, 0, limit);
    // Clamping can land back on the default, e.g. 255 raised and clamped to 255, so the result is
    // then one less; an adjusted value thus always differs from its default.
    return value == defaultValue ? defaultValue - 1 : value;
}

} // namespace

BankGenerator::BankGenerator(int firmwareMajor, int firmwareMinor, int serial, int totalDives)
    : m_major(firmwareMajor)
    , m_minor(firmwareMinor)
    , m_serial(serial)
    , m_totalDives(totalDives) {}

void BankGenerator::fill(DeviceMemory& memory, Random& random) const {
    memory.fingerprint = fingerprint(m_major, m_minor, m_serial);
    memory.bank[0] = bank0(random);
    memory.bank[1] = bank1();
    memory.bank[2] = bank2();
    placeCustomFunctions(customFunctions(random), memory);
}

// Bytes 0 and 1 hold major and minor, bytes 2-3 the serial low byte first. The rest come from a
// generator seeded by the serial alone, drawing nothing from the caller's Random.
Bytes BankGenerator::fingerprint(int firmwareMajor, int firmwareMinor, int serial) {
    Bytes bytes(kFingerprintSize, 0);
    bytes[0] = static_cast<std::uint8_t>(firmwareMajor);
    bytes[1] = static_cast<std::uint8_t>(firmwareMinor);
    bytes[2] = static_cast<std::uint8_t>(serial & 0xFF);
    bytes[3] = static_cast<std::uint8_t>((serial >> 8) & 0xFF);
    Random unit(0x4B454C50ULL ^ static_cast<std::uint64_t>(serial));
    for (std::size_t i = 4; i < bytes.size(); ++i)
        bytes[i] = unit.byte();
    return bytes;
}

// Firmware 260 and newer offer 74 functions, exactly 220 offers 61, and any other version offers
// 64.
int BankGenerator::customFunctionCount(int firmwareVersion) {
    if (firmwareVersion >= 260)
        return 74;
    if (firmwareVersion == 220)
        return 61;
    return 64;
}

Bytes BankGenerator::bank0(Random& random) const {
    // Positions nothing writes keep 0xFF.
    Bytes bank(kBankSize, 0xFF);
    put16(bank, 1, m_serial);
    put16(bank, 3, m_totalDives);

    // Trimix gases with their change depths; the actual mixes are what the diver analysed,
    // a little off the planned default.
    struct Gas {
        int o2, he, depth;
    };
    const std::array<Gas, 5> gases = {
        {{18, 45, 66}, {21, 35, 57}, {35, 25, 33}, {50, 15, 21}, {80, 10, 9}}};
    int activeFlags = 0;
    // Gas g takes positions 4g+1 to 4g+4 (planned O2, planned He, actual O2, actual He), so gas 1
    // fills 5-8 and gas 5 fills 21-24. Change depths go to 29-33.
    for (int g = 1; g <= 5; ++g) {
        const Gas& gas = gases[static_cast<std::size_t>(g - 1)];
        const auto base = static_cast<std::size_t>(4 * g);
        put(bank, base + 1, gas.o2);
        put(bank, base + 2, gas.he);
        put(bank, base + 3, gas.o2 + random.between(0, 2));
        put(bank, base + 4, gas.he - random.between(0, 3));
        put(bank, 28 + static_cast<std::size_t>(g), gas.depth);
        // Bit g-1 marks gas g active. Gases 1-4 always are, and gas 5 only when chance(50) holds,
        // so position 28 holds 15 or 31.
        if (g != 5 || random.chance(50))
            activeFlags |= 1 << (g - 1);
    }
    put(bank, 25, 30); // gas 6
    put(bank, 26, 30);
    put(bank, 27, 100 + random.between(1, 4)); // salinity index 1-4
    put(bank, 28, activeFlags);
    put(bank, 34, 2);  // first gas
    put(bank, 35, 4);  // ZH-L16-GF OC
    put(bank, 36, 1);  // O2 sensor module used in CC modes
    put(bank, 37, 70); // setpoints 0.70, 1.20, 1.40 bar
    put(bank, 38, 120);
    put(bank, 39, 140);
    put(bank, 40, 0); // debug mode off

    // Battery and temperature statistics.
    put16(bank, 41, random.between(3300, 3550));
    putDate(bank, 43, 2022, random.between(1, 12), random.between(1, 28));
    put16(bank, 46, random.between(40, 180));
    putDate(bank, 48, 2024, random.between(1, 12), random.between(1, 28));
    const int cycles = random.between(60, 400);
    put16(bank, 51, cycles);
    // The second count stays below the first by between(10, 50).
    put16(bank, 53, cycles - random.between(10, 50));
    // A negative value, which put16 stores in two's complement.
    put16(bank, 55, -random.between(5, 60));
    putDate(bank, 57, 2021, random.between(1, 3), random.between(1, 28));
    put16(bank, 60, random.between(280, 420));
    putDate(bank, 62, 2023, random.between(6, 8), random.between(1, 28));

    put(bank, 65, 1); // custom text shown
    // The text starts at bank index 65, position 66, right after the flag at position 65. It is
    // blank-padded or cut to 25 bytes, filling positions 66-90: serial 42 gives "KELP #42}" and 16
    // blanks.
    const std::string text = "KELP #" + std::to_string(m_serial) + "}";
    std::memset(&bank[65], ' ', 25);
    std::memcpy(&bank[65], text.data(), std::min<std::size_t>(text.size(), 25));
    put(bank, 91, 0); // OLED not dimmed
    put(bank, 92, 2); // YYMMDD
    // Stores the highest custom function number, e.g. 73 when 74 exist.
    put(bank, 93, customFunctionCount(version()) - 1);
    put(bank, 94, 3); // surface view: surface interval (offered in every mode but apnoea)
    put(bank, 95, 5); // dive view: average depth (always offered)

    // Positions 96-128 hold the diluents; what lies between them is kept as the device has it.
    for (std::size_t p = 96; p <= 128; ++p)
        put(bank, p, 0xFF);
    // These zeros survive because the diluents written below end at position 115 or 106.
    for (std::size_t p = 119; p <= 123; ++p)
        put(bank, p, 0);
    const std::array<std::array<int, 2>, 5> diluents = {
        {{18, 45}, {12, 60}, {21, 35}, {10, 70}, {15, 55}}};
    for (int d = 1; d <= 5; ++d) {
        const auto& mix = diluents[static_cast<std::size_t>(d - 1)];
        // From 260 on, each diluent takes four bytes at 4d+92 (planned O2 and He, then actual,
        // with diluent 1's O2 one lower), filling 96-115. Older firmware uses two bytes at 2d+95,
        // filling 97-106.
        if (version() >= 260) {
            const auto base = static_cast<std::size_t>(4 * d + 92);
            put(bank, base, mix[0]);
            put(bank, base + 1, mix[1]);
            put(bank, base + 2, mix[0] - (d == 1 ? 1 : 0));
            put(bank, base + 3, mix[1]);
        } else {
            const auto base = static_cast<std::size_t>(2 * d + 95);
            put(bank, base, mix[0]);
            put(bank, base + 1, mix[1]);
        }
    }
    put(bank, version() >= 260 ? 117 : 107, 3); // first diluent
    return bank;
}

// Positions 1-4 become 0, major, minor, 0; the rest stays 0xFF.
Bytes BankGenerator::bank1() const {
    Bytes bank(kBankSize, 0xFF);
    put(bank, 1, 0);
    put(bank, 2, m_major);
    put(bank, 3, m_minor);
    put(bank, 4, 0);
    return bank;
}

Bytes BankGenerator::bank2() const {
    // Older firmware has no bank 2: its EEPROM area is erased.
    return Bytes(kBankSize, 0xFF);
}

BankGenerator::Words BankGenerator::customFunctions(Random& random) const {
    // The array is value-initialised, so words past the firmware's count stay zero, yet
    // placeCustomFunctions still writes them, e.g. words 61-63 of a 220 device.
    Words words{};
    const int count = customFunctionCount(version());
    for (int n = 0; n < count; ++n) {
        Word& word = words[static_cast<std::size_t>(n)];
        word.defaultValue =
            n < 64 ? kFirmwareDefaults[static_cast<std::size_t>(n)] : random.between(0, 3);
        word.actualValue =
            random.chance(60) ? adjusted(word.defaultValue, random) : word.defaultValue;
    }
    // The device counts its dives in custom function 28.
    words[kDiveCountFunction].actualValue = m_totalDives;
    return words;
}

void BankGenerator::placeCustomFunctions(const Words& words, DeviceMemory& memory) const {
    // Each bank holds 32 words, so two banks carry functions 0-63 and a third carries 64-95.
    const int banks = hasBank2(version()) ? 3 : 2;
    for (int n = 0; n < 32 * banks; ++n) {
        Bytes& bank = memory.bank[n / 32];
        // Word n sits in bank n/32 at position 129 + 4·(n%32), default first and actual next: word
        // 33 lands in bank 1 at 133-136, and a bank's last word ends at 256.
        const auto position = static_cast<std::size_t>(129 + 4 * (n % 32));
        const Word& word = words[static_cast<std::size_t>(n)];
        put16(bank, position, word.defaultValue);
        put16(bank, position + 2, word.actualValue);
    }
}

} // namespace kelpsim
