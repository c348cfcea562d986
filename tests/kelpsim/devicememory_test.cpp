/*
 * Checks the device memory that DeviceMemory::generate builds, and the save and load calls that
 * move it to and from files. The profile is walked the way a host would. Positions are 1-based,
 * the ring starts at 267 and wraps from the last byte back to 267. A dive is found by a doubled
 * 0xFA, a known format byte and a doubled 0xFB at the end of its header. expectValidRecords ties
 * each GeneratedDive to the bytes at its position. The other tests cover bank 0's counters and
 * custom functions, determinism, and file errors.
 */
#include "kelpsim/devicememory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using kelpsim::DeviceMemory;
using kelpsim::GeneratedDive;

namespace {

// First 1-based position of the dive ring. The bytes before it include the firmware version at
// 0-based indices 264 and 265.
constexpr std::size_t kRingStart = 267;

int word(const kelpsim::Bytes& bytes, std::size_t position) {
    // Reads a little-endian word at a 1-based position. For example, word(bank, 1) takes bytes[0]
    // as the low byte and bytes[1] as the high byte.
    return bytes[position - 1] | (bytes[position] << 8);
}

// The ring as the host's walker sees it: 1-based positions, the one after the last is 267.
struct Ring {
    const kelpsim::Bytes& profile;
    std::size_t next(std::size_t position, std::size_t delta = 1) const {
        std::size_t p = position + delta;
        // Wraps by the length of the ring, not of the whole profile. With a 65802-byte profile,
        // position 65802 plus 1 gives 65803 - 65802 + 266 = 267.
        while (p > profile.size())
            p = p - profile.size() + kRingStart - 1;
        return p;
    }
    std::uint8_t at(std::size_t position) const { return profile[position - 1]; }
    bool pair(std::size_t position, std::uint8_t marker) const {
        // The second byte of a pair sits at the ring start when the first byte is the last byte of
        // the profile.
        return at(position) == marker && at(next(position)) == marker;
    }
    kelpsim::Bytes record(std::size_t start, std::size_t length) const {
        kelpsim::Bytes bytes;
        for (std::size_t k = 0, p = start; k < length; ++k, p = next(p))
            bytes.push_back(at(p));
        return bytes;
    }
};

std::size_t headerLength(int format) {
    // Returns 0 for an unknown format, so callers can reject a start marker followed by any other
    // byte.
    return format == 0x21 ? 55 : format == 0x20 ? 45 : 0;
}

// Every start of a dive a host would find: a start marker, a known format and the header end
// marker at the header length.
std::vector<std::size_t> findDiveStarts(const Ring& ring) {
    std::vector<std::size_t> starts;
    for (std::size_t p = kRingStart; p < ring.profile.size(); ++p) {
        // The format byte follows the two start markers, and the header end pair sits one header
        // length past the start.
        const std::size_t length = headerLength(ring.at(ring.next(p, 2)));
        if (ring.pair(p, 0xFA) && length != 0 && ring.pair(ring.next(p, length), 0xFB))
            starts.push_back(p);
    }
    return starts;
}

void expectValidRecords(const DeviceMemory& memory) {
    const Ring ring{memory.profile};
    std::set<std::size_t> covered;
    std::vector<std::size_t> starts;
    int wrapping = 0;
    for (const GeneratedDive& dive : memory.dives) {
        SCOPED_TRACE("dive at " + std::to_string(dive.startPosition));
        starts.push_back(dive.startPosition);
        const kelpsim::Bytes record = ring.record(dive.startPosition, dive.length);
        const std::size_t header = headerLength(dive.format);
        ASSERT_NE(header, 0u);
        // Checked before indexing, so the header and trailer offsets below stay inside the record.
        ASSERT_GT(record.size(), header + 6);
        EXPECT_EQ(record[0], 0xFA);
        EXPECT_EQ(record[1], 0xFA);
        EXPECT_EQ(record[2], dive.format);
        EXPECT_EQ(record[header], 0xFB);
        EXPECT_EQ(record[header + 1], 0xFB);
        EXPECT_EQ(record[record.size() - 2], 0xFD);
        EXPECT_EQ(record[record.size() - 1], 0xFD);
        EXPECT_EQ(record[3], dive.month);
        EXPECT_EQ(record[4], dive.day);
        EXPECT_EQ(record[5], dive.year - 2000);
        EXPECT_EQ(record[6], dive.hour);
        EXPECT_EQ(record[7], dive.minute);
        // The fields after the format byte are the date and time as single bytes, with the year
        // less 2000. Then come little-endian words: depth in centimetres, minutes, and at offset
        // 47 seconds.
        EXPECT_EQ(record[8] | (record[9] << 8), dive.depthCm);
        EXPECT_EQ(record[10] | (record[11] << 8), dive.minutes);
        EXPECT_EQ(record[47] | (record[48] << 8), dive.seconds);
        // minutes is the whole-minute part of seconds, so 125 seconds must be stored as 2 minutes.
        EXPECT_EQ(dive.minutes, dive.seconds / 60);
        EXPECT_TRUE(dive.month >= 1 && dive.month <= 12 && dive.day >= 1 && dive.day <= 31);
        EXPECT_TRUE(dive.hour <= 23 && dive.minute <= 59);
        // No marker pair other than the record's own three.
        for (std::size_t k = 2; k + 3 < record.size(); ++k) {
            if (k == header)
                continue;
            const bool pair = record[k] == record[k + 1] &&
                              (record[k] == 0xFA || record[k] == 0xFB || record[k] == 0xFD);
            EXPECT_FALSE(pair) << "marker pair at record offset " << k;
        }
        if (dive.wraps) {
            ++wrapping;
            EXPECT_GT(dive.startPosition + dive.length - 1, memory.profile.size());
        }
        for (std::size_t k = 0, p = dive.startPosition; k < dive.length; ++k, p = ring.next(p))
            EXPECT_TRUE(covered.insert(p).second) << "records overlap at " << p;
    }
    // Exactly one dive wraps whenever there are any dives.
    EXPECT_EQ(wrapping, memory.dives.empty() ? 0 : 1);
    std::sort(starts.begin(), starts.end());
    // Sorting makes the comparison independent of dive order. Equality means the host's scan finds
    // no starts besides the real ones.
    EXPECT_EQ(findDiveStarts(ring), starts);
    for (std::size_t p = kRingStart; p <= memory.profile.size(); ++p) {
        // Every ring byte that no record covers must be erased to 0xFF.
        if (!covered.count(p)) {
            ASSERT_EQ(ring.at(p), 0xFF) << "ring byte outside the dives at " << p;
        }
    }
}

struct RingCase {
    int major, minor, dives;
    // profileSize is the expected profile length for the firmware. dives is the requested count,
    // which may exceed what the ring holds.
    std::size_t profileSize;
};

class GeneratedRing : public ::testing::TestWithParam<RingCase> {};

} // namespace

TEST_P(GeneratedRing, HoldsValidDivesWithTheNewestWrappingToTheRingStart) {
    const RingCase& c = GetParam();
    const DeviceMemory memory = DeviceMemory::generate(c.major, c.minor, 4711, c.dives);
    ASSERT_EQ(memory.profile.size(), c.profileSize);
    EXPECT_EQ(memory.profile[264], c.major);
    EXPECT_EQ(memory.profile[265], c.minor);
    EXPECT_GT(word(memory.profile, 263), 3000);

    ASSERT_LE(memory.dives.size(), static_cast<std::size_t>(c.dives));
    // All requested dives must fit when there are at most 40. For larger requests only the upper
    // bound above is checked.
    if (c.dives > 0 && c.dives <= 40) {
        EXPECT_EQ(memory.dives.size(), static_cast<std::size_t>(c.dives));
    }
    expectValidRecords(memory);
    if (memory.dives.empty())
        return;

    const GeneratedDive& newest = memory.dives.back();
    EXPECT_TRUE(newest.wraps);
    // tail counts the record bytes that wrapped to the ring start. Example: a 200-byte record
    // starting at 65700 in a 65802-byte profile ends at 65899. Then tail is 97, and stepping 103
    // positions from 65700 must land exactly on 267.
    const std::size_t tail = newest.startPosition + newest.length - 1 - memory.profile.size();
    EXPECT_EQ(Ring{memory.profile}.next(newest.startPosition, newest.length - tail), kRingStart);
    if (memory.dives.size() >= 2) {
        std::set<int> formats;
        for (const GeneratedDive& dive : memory.dives)
            formats.insert(dive.format);
        // Two or more dives must use both header formats, 0x20 and 0x21.
        EXPECT_EQ(formats, (std::set<int>{0x20, 0x21}));
        // Oldest first: each dive ends before the next one.
        for (std::size_t i = 1; i < memory.dives.size(); ++i) {
            const GeneratedDive& a = memory.dives[i - 1];
            const GeneratedDive& b = memory.dives[i];
            // Tuple order compares year, then month, then day. So dates must strictly increase,
            // and no two dives share a day.
            EXPECT_LT(std::tie(a.year, a.month, a.day), std::tie(b.year, b.month, b.day));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Firmware, GeneratedRing,
                         ::testing::Values(RingCase{2, 60, 25, 65802}, RingCase{1, 91, 1, 65802},
                                           RingCase{1, 90, 25, 33034}, RingCase{2, 21, 0, 65802},
                                           RingCase{1, 90, 3000, 33034}));

TEST(DeviceMemory, CountsItsDivesInBankZeroAndCustomFunction28) {
    for (int dives : {0, 25, 3000}) {
        const DeviceMemory memory = DeviceMemory::generate(2, 60, 1234, dives);
        // Bank 0 starts with the serial word and then the dive count. The count includes every
        // requested dive, even when the ring keeps fewer.
        EXPECT_EQ(word(memory.bank[0], 1), 1234);
        EXPECT_EQ(word(memory.bank[0], 3), dives);
        // The value of custom function n is the word at 1-based position 129 + 4n + 2 with bit 15
        // masked off. For function 28 that position is 243.
        const std::size_t cf28Actual = 129 + 4 * 28 + 2;
        EXPECT_EQ(memory.bank[0][cf28Actual - 1] | ((memory.bank[0][cf28Actual] & 0x7F) << 8),
                  dives);
        EXPECT_GE(dives, static_cast<int>(memory.dives.size()));
    }
}

TEST(DeviceMemory, DiffersFromAClearedDevice) {
    const DeviceMemory memory = DeviceMemory::generate(2, 60, 1234, 25);
    const kelpsim::Bytes& bank0 = memory.bank[0];
    // Position and the value a cleared device holds there.
    const std::pair<std::size_t, int> cleared[] = {
        {5, 21},   {6, 0},    {27, 100}, {28, 0}, {29, 0}, {34, 1},   {35, 0},
        {37, 100}, {38, 100}, {39, 100}, {41, 0}, {43, 1}, {51, 0},   {55, 0},
        {60, 0},   {65, 0},   {66, '}'}, {91, 1}, {92, 1}, {94, 255}, {95, 255}};
    // Each listed 1-based position must hold something other than its cleared value.
    for (const auto& [position, value] : cleared)
        EXPECT_NE(bank0[position - 1], value) << "bank 0 position " << position;
    EXPECT_EQ(memory.bank[1][1], 2);
    EXPECT_EQ(memory.bank[1][2], 60);
    EXPECT_EQ(bank0[92], 73); // 74 custom functions

    const int clearedWords[64] = {100, 30,  240, 120, 5,     7,   1160, 1080, 20,  20,  45, 110, 90,
                                  60,  100, 10,  10,  19,    160, 150,  10,   6,   6,   0,  0,   0,
                                  0,   20,  0,   3,   10,    0,   30,   90,   199, 255, 62, 224, 0,
                                  0,   1,   1,   1,   13000, 101, 101,  161,  15,  42,  0,  0,   1,
                                  0,   0,   0,   0,   200,   200, 0,    0,    0,   0,   0,  0};
    int changed = 0;
    for (int n = 0; n < 64; ++n) {
        // Functions 0 to 31 live in bank 0 and 32 to 63 in bank 1, each four bytes wide from
        // position 129. Function 33, for instance, is read from bank 1 at position 135.
        const kelpsim::Bytes& bank = memory.bank[n / 32];
        const std::size_t actual = 129 + 4 * static_cast<std::size_t>(n % 32) + 2;
        if ((bank[actual - 1] | ((bank[actual] & 0x7F) << 8)) != clearedWords[n])
            ++changed;
    }
    // At least 20 of the 64 values must differ from a cleared device.
    EXPECT_GE(changed, 20);
}

TEST(DeviceMemory, GenerationDependsOnlyOnItsArguments) {
    const DeviceMemory a = DeviceMemory::generate(2, 60, 1234, 25);
    const DeviceMemory b = DeviceMemory::generate(2, 60, 1234, 25);
    const DeviceMemory other = DeviceMemory::generate(2, 60, 1235, 25);
    EXPECT_EQ(a.fingerprint, b.fingerprint);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.bank[i], b.bank[i]);
    EXPECT_EQ(a.profile, b.profile);
    // Changing only the serial changes both the ring and the fingerprint.
    EXPECT_NE(a.profile, other.profile);
    EXPECT_NE(a.fingerprint, other.fingerprint);
}

TEST(DeviceMemory, SavesAndLoadsABinarySet) {
    QTemporaryDir dir;
    const std::string base = QDir(dir.path()).filePath(QStringLiteral("set")).toStdString();
    const DeviceMemory saved = DeviceMemory::generate(2, 50, 777, 10);
    std::string error;
    ASSERT_TRUE(saved.save(base, &error)) << error;
    EXPECT_EQ(QFile(QString::fromStdString(base + ".bsp")).size(), 65802);

    DeviceMemory loaded;
    ASSERT_TRUE(loaded.load(base, &error)) << error;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.bank[i], saved.bank[i]);
    EXPECT_EQ(loaded.profile, saved.profile);
    EXPECT_EQ(loaded.firmwareVersion(), 250); // from bank 1
    ASSERT_EQ(loaded.fingerprint.size(), 18u);
}

TEST(DeviceMemory, LoadsASetWithoutBankTwoAndProfile) {
    QTemporaryDir dir;
    const std::string base = QDir(dir.path()).filePath(QStringLiteral("set")).toStdString();
    // Saving writes one file per bank plus one for the profile. The next lines remove the .bb2 and
    // .bsp files.
    ASSERT_TRUE(DeviceMemory::generate(1, 90, 5, 4).save(base, nullptr));
    QFile::remove(QString::fromStdString(base + ".bb2"));
    QFile::remove(QString::fromStdString(base + ".bsp"));
    DeviceMemory loaded;
    std::string error;
    ASSERT_TRUE(loaded.load(base, &error)) << error;
    EXPECT_EQ(loaded.bank[2], kelpsim::Bytes(256, 0xFF));
    ASSERT_EQ(loaded.profile.size(), 33034u); // firmware 1.90
    // Without a .bsp file, a profile is built with the length that bank 1's firmware calls for,
    // with the version at its usual place.
    EXPECT_EQ(loaded.profile[264], 1);
    EXPECT_EQ(loaded.profile[265], 90);
    EXPECT_EQ(loaded.profile[266], 0xFF); // erased ring
}

TEST(DeviceMemory, RefusesMissingOrMisSizedFilesAndKeepsItsContent) {
    QTemporaryDir dir;
    const std::string base = QDir(dir.path()).filePath(QStringLiteral("set")).toStdString();
    DeviceMemory memory = DeviceMemory::generate(2, 60, 1, 1);
    const kelpsim::Bytes before = memory.bank[0];
    std::string error;
    EXPECT_FALSE(memory.load(base, &error));
    EXPECT_NE(error.find("set.bb0"), std::string::npos) << error;

    // This set uses serial 2 while memory holds serial 1. Any partial load would therefore show up
    // as a changed bank 0 at the end.
    ASSERT_TRUE(DeviceMemory::generate(2, 60, 2, 1).save(base, nullptr));
    QFile bank1(QString::fromStdString(base + ".bb1"));
    ASSERT_TRUE(bank1.resize(200));
    EXPECT_FALSE(memory.load(base, &error));
    EXPECT_NE(error.find("200 bytes, expected 256"), std::string::npos) << error;

    ASSERT_TRUE(bank1.resize(256));
    QFile profile(QString::fromStdString(base + ".bsp"));
    ASSERT_TRUE(profile.resize(1000));
    EXPECT_FALSE(memory.load(base, &error));
    EXPECT_NE(error.find("1000 bytes"), std::string::npos) << error;
    // None of the three failed loads touched the memory.
    EXPECT_EQ(memory.bank[0], before);
}
