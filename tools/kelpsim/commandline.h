#pragma once

#include "kelpsim/virtualdevice.h"

#include <optional>
#include <string>
#include <vector>

namespace kelpsim {

// The options of the kelpsim program.
class CommandLine {
public:
    DeviceOptions options;
    bool help = false;
    bool version = false;

    // `arguments` without the program name. Empty with a message on a bad option.
    static std::optional<CommandLine> parse(const std::vector<std::string>& arguments,
                                            std::string* error);
    static std::string usage();

    // "2.60" -> 2 and 60; the minor number has two digits, as the device shows it.
    static bool parseFirmware(const std::string& text, int* major, int* minor);
};

} // namespace kelpsim
