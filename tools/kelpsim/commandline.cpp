/*
 * Turns the argument list into a CommandLine. Each option is matched by name, and its value comes
 * either from an inline --name=value or from the next argument. Values are range-checked and
 * stored in the DeviceOptions, and the first bad option ends parsing with a message. Fault specs
 * go to Fault::parse and are collected in order, while any other option given twice keeps its last
 * value.
 */
#include "kelpsim/commandline.h"

#include <charconv>

namespace kelpsim {

namespace {

// Accepts only a decimal integer that fills the whole text and lies in [low, high], and leaves
// *value untouched otherwise. For example, "12a" stops at 'a' and fails the end check, and "70000"
// fails when high is 65535.
bool parseInt(const std::string& text, int low, int high, int* value) {
    int parsed = 0;
    const char* last = text.data() + text.size();
    const auto [end, status] = std::from_chars(text.data(), last, parsed);
    if (text.empty() || status != std::errc() || end != last || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

} // namespace

// Splits at the first dot and requires exactly two characters after it, so "2.60" gives 2 and 60,
// while "2.6" and "2.600" fail before any number is read; major may be 0 to 255 and minor 0 to 99.
bool CommandLine::parseFirmware(const std::string& text, int* major, int* minor) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || text.size() - dot - 1 != 2)
        return false;
    return parseInt(text.substr(0, dot), 0, 255, major) &&
           parseInt(text.substr(dot + 1), 0, 99, minor);
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& arguments,
                                              std::string* error) {
    CommandLine line;
    DeviceOptions& options = line.options;
    // Returns std::nullopt, which converts to an empty optional<CommandLine> at each return; the
    // message is stored only when the caller passed a string.
    auto fail = [error](const std::string& message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only a "--" option is split at '=': "--serial=42" becomes name "--serial" with inline
        // value "42", while "-h=x" keeps its whole text as the name and falls to the
        // unknown-option branch.
        if (const std::size_t equals = name.find('=');
            name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Prefers the inline value; otherwise it consumes the next argument by advancing i,
        // whatever that argument looks like, so it is not read again as an option. At the end of
        // the list it yields nullopt and the option fails.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        // Flags refuse an inline value: "--fast=1" matches no branch and is reported as an unknown
        // option.
        auto takesNoValue = [&]() { return !inlineValue; };

        if (name == "--help" || name == "-h") {
            line.help = true;
        } else if ((name == "--version" || name == "-v") && takesNoValue()) {
            line.version = true;
        } else if (name == "--fast" && takesNoValue()) {
            options.paced = false;
        } else if (name == "--no-line-check" && takesNoValue()) {
            options.checkLineSettings = false;
        } else if (name == "--firmware") {
            const std::optional<std::string> text = value();
            if (!text || !parseFirmware(*text, &options.firmwareMajor, &options.firmwareMinor))
                return fail("--firmware needs a version like 2.60");
            // Marks the version as given on the command line, which the help text says is reported
            // instead of the version in bank 1.
            options.firmwareOverridesImage = true;
        } else if (name == "--serial") {
            const std::optional<std::string> text = value();
            if (!text || !parseInt(*text, 0, 65535, &options.serial))
                return fail("--serial needs a number from 0 to 65535");
        } else if (name == "--dives") {
            const std::optional<std::string> text = value();
            if (!text || !parseInt(*text, 0, 32767, &options.dives))
                return fail("--dives needs a number from 0 to 32767");
        } else if (name == "--image" || name == "--persist" || name == "--link" ||
                   name == "--transcript") {
            const std::optional<std::string> text = value();
            if (!text || text->empty())
                return fail(name + " needs a path");
            // One branch serves all four path options; target binds to the field the name selects,
            // after an empty path has been rejected.
            std::string& target = name == "--image"     ? options.imageBase
                                  : name == "--persist" ? options.persistBase
                                  : name == "--link"    ? options.linkPath
                                                        : options.transcriptPath;
            target = *text;
        } else if (name == "--fault") {
            const std::optional<std::string> text = value();
            if (!text)
                return fail("--fault needs a fault description");
            std::string faultError;
            const std::optional<Fault> fault = Fault::parse(*text, &faultError);
            if (!fault)
                return fail(faultError);
            options.faults.push_back(*fault);
        } else {
            // Quotes the argument as given, including any =value part.
            return fail("unknown option '" + arguments[i] + "'");
        }
    }
    return line;
}

// The Faults list names the same kinds, with the same argument counts, that Fault::parse accepts.
std::string CommandLine::usage() {
    return "Usage: kelpsim [options]\n"
           "A virtual KELP 2N/2C dive computer on a pseudo-terminal. Open the printed port\n"
           "(or the --link path) at 115200 baud, 8N1, without flow control. It runs until\n"
           "it is interrupted or terminated.\n"
           "\n"
           "Options:\n"
           "  --firmware X.YY     firmware version (default 2.60; with --image: reported\n"
           "                      instead of the version in bank 1)\n"
           "  --serial N          serial number of a generated device (default 1234)\n"
           "  --dives N           dives logged by a generated device (default 25)\n"
           "  --image BASE        load BASE.bb0, BASE.bb1 and, when present, BASE.bb2,\n"
           "                      BASE.bsp\n"
           "  --persist BASE      write the memory to BASE.* after every write command\n"
           "  --link PATH         place a symbolic link to the port at PATH\n"
           "  --fast              answer without the pacing of a 115200 baud line\n"
           "  --transcript FILE   record every received byte, one line per command\n"
           "  --no-line-check     answer whatever line settings the host uses\n"
           "  --fault SPEC        inject a fault (see Faults); prefix once: to inject it a\n"
           "                      single time; may be given more than once\n"
           "  -h, --help          show this help\n"
           "  -v, --version       show the version\n"
           "\n"
           "Faults:\n"
           "  silent:C            no answer to command C\n"
           "  short:C:N           answer only N bytes\n"
           "  hangup:C:N          hang up the line after N bytes of the answer\n"
           "  garbage:C           random bytes of the right length\n"
           "  echo:B:P:V          echo V for the byte written to bank B position P\n"
           "  noack:B             ignore a write of bank B (no acknowledgement, no echo,\n"
           "                      nothing stored)\n"
           "  delay:C:MS          wait MS milliseconds before answering C\n";
}

} // namespace kelpsim
