/*
 * Builds a made-up status-and-profile memory. generate() starts from an erased profile with status
 * bytes, newestDives() builds records with makeDive() from the newest dive number downward until
 * the ring capacity is used, and place() writes them back from the ring end so that the newest
 * wraps to the ring start. Every record byte outside the marker pairs is kept off the three marker
 * values by safeWord(), safeByte() or the 0xEF cap on random header bytes. All randomness comes
 * from the shared Random reference.
 */
#include "kelpsim/profilegenerator.h"

#include "kelpsim/memorylayout.h"
#include "kelpsim/random.h"

#include <algorithm>

namespace kelpsim {

namespace {

constexpr std::uint8_t kStartMarker = 0xFA;
constexpr std::uint8_t kHeaderEndMarker = 0xFB;
constexpr std::uint8_t kEndMarker = 0xFD;
constexpr std::size_t kSecondsOffset = 47;
constexpr std::size_t kSampleSize = 3;         // depth in cm (u16), temperature in degrees
constexpr int kSampleInterval = 10;            // seconds
constexpr std::size_t kMaxRecordOverhead = 61; // 55-byte header, markers, seconds field
// At least four samples per dive, even when the ring share is smaller.
constexpr std::size_t kMinSampleBytes = 4 * kSampleSize;
constexpr std::size_t kMaxSampleBytes = 2400;
constexpr std::size_t kFreeSpace = 32; // erased bytes between the newest and the oldest dive

// A record is found by its marker pairs, so no other byte of it may be a marker byte.
bool isMarkerByte(int byte) {
    return byte == kStartMarker || byte == kHeaderEndMarker || byte == kEndMarker;
}

// 0xF9 is no marker byte, so a depth byte of 0xFA is stored as 0xF9, a 1 cm change.
std::uint8_t safeByte(int byte) {
    const int value = byte & 0xFF;
    return static_cast<std::uint8_t>(isMarkerByte(value) ? 0xF9 : value);
}

// The nearest value at or above `value` whose two bytes are no marker bytes.
int safeWord(int value) {
    // Example: 0x01FA and 0x01FB both hold a marker byte, so 0x01FC is returned.
    while (isMarkerByte(value & 0xFF) || isMarkerByte((value >> 8) & 0xFF))
        ++value;
    return value;
}

// Little-endian: low byte first; offset + 1 must lie inside the vector.
void putWord(Bytes& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Days since 1970-01-01 and back (proleptic Gregorian calendar).
int daysFromCivil(int year, int month, int day) {
    // Counts years from March, so that the leap day falls at the end of a year; 2024-01-01 gives
    // 19723.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int days, int& year, int& month, int& day) {
    // Shifts the epoch to 0000-03-01, the inverse of the shift in daysFromCivil().
    days += 719468;
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

ProfileGenerator::ProfileGenerator(int firmwareMajor, int firmwareMinor, Random& random)
    : m_major(firmwareMajor)
    , m_minor(firmwareMinor)
    , m_random(random) {}

Bytes ProfileGenerator::emptyProfile(int batteryMilliVolts) const {
    Bytes profile(profileSize(m_major * 100 + m_minor), 0xFF);
    // Zeroes positions 1-266, the status area in front of the ring; the ring stays 0xFF.
    std::fill(profile.begin(), profile.begin() + (kRingStart - 1), std::uint8_t{0});
    // Battery at positions 263-264, firmware major at 265 and minor at 266 (index 265).
    putWord(profile, kBatteryPosition - 1, batteryMilliVolts);
    profile[kStatusFirmwarePosition - 1] = static_cast<std::uint8_t>(m_major);
    profile[kStatusFirmwarePosition] = static_cast<std::uint8_t>(m_minor);
    return profile;
}

Bytes ProfileGenerator::generate(int totalDives, std::vector<GeneratedDive>* dives) {
    Bytes profile = emptyProfile(m_random.between(3750, 4150));
    // Ring bytes from position 267 to the end, less 32 erased ones; for 65802 bytes: 65802 - 266 -
    // 32 = 65504.
    const std::size_t capacity = profile.size() - (kRingStart - 1) - kFreeSpace;
    std::vector<Dive> newestFirst = newestDives(totalDives, capacity);
    place(newestFirst, profile);
    // Reversed so the caller gets the oldest dive first, the order of the ring.
    if (dives) {
        dives->clear();
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
            dives->push_back(it->info);
    }
    return profile;
}

std::vector<ProfileGenerator::Dive> ProfileGenerator::newestDives(int totalDives,
                                                                  std::size_t capacity) {
    std::vector<Dive> dives;
    if (totalDives <= 0)
        return dives;
    // Share the ring among the dives; with very many dives the oldest fall out of the ring,
    // as they do on the device.
    const std::size_t share = capacity / static_cast<std::size_t>(totalDives);
    // Ten dives in 65504 bytes: share 6550, less 61 is 6489, clamped to 2400; 5000 dives: share
    // 13, budget 0, clamped up to 12.
    const std::size_t sampleBudget =
        std::clamp(share > kMaxRecordOverhead ? share - kMaxRecordOverhead : 0, kMinSampleBytes,
                   kMaxSampleBytes);
    // The newest dive falls within 300 days after 2024-01-01; each older one lies 1 to 5 days
    // earlier.
    int day = daysFromCivil(2024, 1, 1) + m_random.between(0, 300);
    std::size_t used = 0;
    // Even numbers get format 0x20 and odd ones 0x21, so neighbouring dives alternate.
    for (int number = totalDives; number >= 1; --number) {
        // Firmware updates changed the header length over the years: both formats occur.
        Dive dive = makeDive(day, number % 2 == 0 ? 0x20 : 0x21, sampleBudget);
        // The first dive that no longer fits ends the loop; it and all older dives are left out.
        if (used + dive.record.size() > capacity)
            break;
        used += dive.record.size();
        dives.push_back(std::move(dive));
        day -= m_random.between(1, 5);
    }
    return dives;
}

ProfileGenerator::Dive ProfileGenerator::makeDive(int dayNumber, int format,
                                                  std::size_t sampleBudget) {
    Dive dive;
    GeneratedDive& info = dive.info;
    info.format = format;
    const std::size_t headerLength = format == 0x21 ? 55 : 45;
    civilFromDays(dayNumber, info.year, info.month, info.day);
    info.hour = m_random.between(8, 19);
    info.minute = m_random.between(0, 59);
    // Between 15 and 90 minutes plus up to 59 seconds; safeWord() may add a few seconds, and
    // minutes is derived afterwards so both fields agree.
    info.seconds = safeWord(m_random.between(15, 90) * 60 + m_random.between(0, 59));
    info.minutes = info.seconds / 60;
    // 8 to 65 metres, in centimetres.
    info.depthCm = safeWord(m_random.between(800, 6500));

    const Bytes sampleBytes = samples(info.depthCm, info.seconds, sampleBudget);
    // Format 0x20 keeps the seconds field after its header end marker, in front of the samples.
    const std::size_t samplesOffset = headerLength + 2 + (format == 0x20 ? 2 : 0);
    Bytes& record = dive.record;
    record.assign(samplesOffset + sampleBytes.size() + 2, 0);
    record[0] = kStartMarker;
    record[1] = kStartMarker;
    record[2] = static_cast<std::uint8_t>(format);
    record[3] = static_cast<std::uint8_t>(info.month);
    record[4] = static_cast<std::uint8_t>(info.day);
    // Year as an offset from 2000, one byte.
    record[5] = static_cast<std::uint8_t>(info.year - 2000);
    record[6] = static_cast<std::uint8_t>(info.hour);
    record[7] = static_cast<std::uint8_t>(info.minute);
    putWord(record, 8, info.depthCm);
    putWord(record, 10, info.minutes);
    // Capped at 0xEF, below every marker value.
    for (std::size_t offset = 12; offset < headerLength; ++offset)
        record[offset] = static_cast<std::uint8_t>(m_random.between(0, 0xEF));
    record[headerLength] = kHeaderEndMarker;
    record[headerLength + 1] = kHeaderEndMarker;
    putWord(record, kSecondsOffset, info.seconds);
    std::copy(sampleBytes.begin(), sampleBytes.end(),
              record.begin() + static_cast<long>(samplesOffset));
    record[record.size() - 2] = kEndMarker;
    record[record.size() - 1] = kEndMarker;
    info.length = record.size();
    return dive;
}

Bytes ProfileGenerator::samples(int depthCm, int seconds, std::size_t sampleBudget) {
    // One sample per 10 seconds, clamped to the budget: 3000 s gives 300 samples (900 bytes) when
    // the budget allows.
    const std::size_t count = std::clamp(static_cast<std::size_t>(seconds / kSampleInterval),
                                         kMinSampleBytes / kSampleSize, sampleBudget / kSampleSize);
    Bytes bytes;
    bytes.reserve(count * kSampleSize);
    const int waterTemperature = m_random.between(8, 26);
    for (std::size_t k = 0; k < count; ++k) {
        // Descend over the first sixth, ascend over the last quarter, wander at the bottom.
        const double t = static_cast<double>(k + 1) / static_cast<double>(count);
        double fraction = 1.0;
        if (t < 1.0 / 6.0)
            fraction = t * 6.0;
        else if (t > 0.75)
            fraction = (1.0 - t) * 4.0;
        int depth = static_cast<int>(fraction * depthCm);
        if (fraction >= 1.0)
            depth -= m_random.between(0, depthCm / 10);
        depth = std::max(depth, 0);
        bytes.push_back(safeByte(depth));
        bytes.push_back(safeByte(depth >> 8));
        // Temperature falls one degree per 15 m.
        bytes.push_back(safeByte(waterTemperature - depth / 1500));
    }
    return bytes;
}

void ProfileGenerator::place(std::vector<Dive>& newestFirst, Bytes& profile) {
    if (newestFirst.empty())
        return;
    const std::size_t size = profile.size();
    auto write = [&](std::size_t start, const Bytes& record) {
        std::size_t position = start;
        for (std::uint8_t byte : record) {
            profile[position - 1] = byte;
            // After the last position the ring goes on at 267, skipping the status area.
            position = position == size ? kRingStart : position + 1;
        }
    };
    // The newest record breaks over the end of the ring inside its samples, so that no marker
    // pair straddles the end.
    Dive& newest = newestFirst.front();
    const std::size_t headerLength = newest.info.format == 0x21 ? 55 : 45;
    // The bounds keep the start and header-end marker pairs before the end of the ring and the end
    // pair after it.
    const auto beforeEnd = static_cast<std::size_t>(m_random.between(
        static_cast<int>(headerLength + 3), static_cast<int>(newest.record.size() - 3)));
    // Size 65802 with beforeEnd 100 gives start 65703: positions 65703-65802 hold 100 bytes.
    std::size_t start = size - beforeEnd + 1;
    for (Dive& dive : newestFirst) {
        if (&dive != &newest)
            start -= dive.record.size();
        dive.info.startPosition = start;
        // Only the newest record can be true here.
        dive.info.wraps = start + dive.record.size() - 1 > size;
        write(start, dive.record);
    }
}

} // namespace kelpsim
