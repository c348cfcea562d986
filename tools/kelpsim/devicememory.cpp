/*
 * Builds, loads and saves the byte images of the virtual device. generate() seeds one Random from
 * the serial number, lets BankGenerator fill the fingerprint and banks, then hands the same
 * generator to ProfileGenerator for the profile ring. load() reads a BASE.* set into a temporary
 * and replaces *this only when every file passed. save() writes the four files through writeFile's
 * temporary-and-rename step.
 */
#include "kelpsim/devicememory.h"

#include "kelpsim/bankgenerator.h"
#include "kelpsim/memorylayout.h"
#include "kelpsim/profilegenerator.h"
#include "kelpsim/random.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace kelpsim {

namespace {

constexpr int kLoadedBatteryMilliVolts = 3900;

// The seed depends only on the serial number, so equal serials start from equal seeds.
std::uint64_t seedFor(int serial) {
    return 0x6B656C7073696DULL * 31 + static_cast<std::uint64_t>(serial);
}

std::optional<Bytes> readFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // The extra parentheses keep this from parsing as a function declaration; bad() separates a
    // read error from the normal end of the file.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error)
            *error = path + ": read error";
        return std::nullopt;
    }
    return bytes;
}

bool fileExists(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

// Written to a temporary file first, so that a failed write never destroys the old file.
bool writeFile(const std::string& path, const Bytes& bytes, std::string* error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            if (error)
                *error = temporary + ": " + std::strerror(errno);
            std::remove(temporary.c_str());
            return false;
        }
    }
    // On POSIX, rename replaces an existing file, so the old file stays whole until the new one is
    // complete.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool checkLength(const std::string& path, const Bytes& bytes, std::size_t expected,
                 std::string* error) {
    if (bytes.size() == expected)
        return true;
    if (error)
        *error = path + ": " + std::to_string(bytes.size()) + " bytes, expected " +
                 std::to_string(expected);
    return false;
}

} // namespace

int DeviceMemory::firmwareVersion() const {
    // Firmware 2.60 gives 260; a fingerprint shorter than two bytes gives 0.
    return fingerprint.size() >= 2 ? fingerprint[0] * 100 + fingerprint[1] : 0;
}

DeviceMemory DeviceMemory::generate(int firmwareMajor, int firmwareMinor, int serial, int dives) {
    DeviceMemory memory;
    Random random(seedFor(serial));
    BankGenerator(firmwareMajor, firmwareMinor, serial, dives).fill(memory, random);
    memory.profile =
        ProfileGenerator(firmwareMajor, firmwareMinor, random).generate(dives, &memory.dives);
    return memory;
}

bool DeviceMemory::load(const std::string& base, std::string* error) {
    // Everything goes into loaded first, so an early return leaves *this as it was.
    DeviceMemory loaded;
    const char* required[] = {".bb0", ".bb1"};
    for (int i = 0; i < 2; ++i) {
        const std::string path = base + required[i];
        std::optional<Bytes> bytes = readFile(path, error);
        if (!bytes || !checkLength(path, *bytes, kBankSize, error))
            return false;
        loaded.bank[i] = std::move(*bytes);
    }
    // The fingerprint is rebuilt rather than read from a file. The firmware comes from bank 1
    // positions 2 and 3, and the serial is read low byte first from bank 0 positions 1 and 2, so
    // 0xD2, 0x04 gives 1234.
    const int major = loaded.bank[1][1];
    const int minor = loaded.bank[1][2];
    const int serial = loaded.bank[0][0] | (loaded.bank[0][1] << 8);
    loaded.fingerprint = BankGenerator::fingerprint(major, minor, serial);

    // Bank 2 and the profile are optional: a set from a device without bank 2 has none, and
    // a set saved by the configuration program has no profile.
    const std::string bank2Path = base + ".bb2";
    if (fileExists(bank2Path)) {
        std::optional<Bytes> bytes = readFile(bank2Path, error);
        if (!bytes || !checkLength(bank2Path, *bytes, kBankSize, error))
            return false;
        loaded.bank[2] = std::move(*bytes);
    } else {
        // A missing bank 2 reads as all 0xFF bytes.
        loaded.bank[2] = Bytes(kBankSize, 0xFF);
    }
    const std::string profilePath = base + ".bsp";
    if (fileExists(profilePath)) {
        std::optional<Bytes> bytes = readFile(profilePath, error);
        if (!bytes)
            return false;
        // Either profile length is accepted, whatever firmware bank 1 names.
        if (bytes->size() != kProfileSize && bytes->size() != kProfileSizeOld) {
            if (error)
                *error = profilePath + ": " + std::to_string(bytes->size()) + " bytes, expected " +
                         std::to_string(kProfileSizeOld) + " or " + std::to_string(kProfileSize);
            return false;
        }
        loaded.profile = std::move(*bytes);
    } else {
        // Without a .bsp file the profile is built empty with kLoadedBatteryMilliVolts; dives
        // stays empty either way.
        Random unused(0);
        loaded.profile =
            ProfileGenerator(major, minor, unused).emptyProfile(kLoadedBatteryMilliVolts);
    }
    *this = std::move(loaded);
    return true;
}

bool DeviceMemory::save(const std::string& base, std::string* error) const {
    const std::pair<const char*, const Bytes*> files[] = {
        {".bb0", &bank[0]}, {".bb1", &bank[1]}, {".bb2", &bank[2]}, {".bsp", &profile}};
    // Files are written in this order and the first failure stops; files written before it keep
    // their new contents.
    for (const auto& [extension, bytes] : files) {
        if (!writeFile(base + extension, *bytes, error))
            return false;
    }
    return true;
}

} // namespace kelpsim
