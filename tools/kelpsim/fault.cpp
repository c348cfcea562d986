/*
 * Parses a fault spec such as "once:short:m:10" into a Fault. A spec is an optional once: prefix,
 * a kind from the table, and exactly as many colon-separated arguments as that kind needs. Echo
 * and noack take a bank, from which the write command follows. The other kinds take a
 * one-character command and, for short, hangup and delay, a count.
 */
#include "kelpsim/fault.h"

#include <charconv>
#include <vector>

namespace kelpsim {

namespace {

// Indexed by bank number; FaultSet::add maps banks to the same letters.
constexpr char kWriteCommands[] = {'d', 'i', 'n'};

// Keeps empty parts and always returns at least one: "a::b" gives a, "", b, and text without a
// colon gives itself, so parts[0] is always there.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t colon = text.find(':', begin);
        parts.push_back(
            text.substr(begin, colon == std::string::npos ? std::string::npos : colon - begin));
        if (colon == std::string::npos)
            return parts;
        begin = colon + 1;
    }
}

// Decimal, or hexadecimal with a 0x prefix; the whole text must be the number.
std::optional<int> number(const std::string& text, int low, int high) {
    int base = 10;
    std::size_t skip = 0;
    // The prefix counts only with a digit after it: "0x1F" gives 31, while "0x" alone is read as
    // decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        skip = 2;
    }
    int value = 0;
    const char* first = text.data() + skip;
    const char* last = text.data() + text.size();
    const auto [end, status] = std::from_chars(first, last, value, base);
    // first == last rejects an empty number; a leading minus passes from_chars but fails the
    // range, since every low used here is 0 or more.
    if (first == last || status != std::errc() || end != last || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<Fault> fail(std::string* error, const std::string& spec, const std::string& why) {
    if (error)
        *error = "fault '" + spec + "': " + why;
    return std::nullopt;
}

} // namespace

std::optional<Fault> Fault::parse(const std::string& spec, std::string* error) {
    Fault fault;
    std::string rest = spec;
    if (rest.rfind("once:", 0) == 0) {
        fault.once = true;
        rest = rest.substr(5);
    }
    const std::vector<std::string> parts = split(rest);
    const std::string& kind = parts[0];

    struct KindInfo {
        const char* name;
        FaultKind kind;
        std::size_t arguments;
    };
    static constexpr KindInfo kinds[] = {
        {"silent", FaultKind::Silent, 1}, {"short", FaultKind::Short, 2},
        {"hangup", FaultKind::Hangup, 2}, {"garbage", FaultKind::Garbage, 1},
        {"echo", FaultKind::Echo, 3},     {"noack", FaultKind::NoAck, 1},
        {"delay", FaultKind::Delay, 2}};
    const KindInfo* info = nullptr;
    for (const KindInfo& candidate : kinds) {
        if (kind == candidate.name)
            info = &candidate;
    }
    if (!info)
        return fail(error, spec, "unknown kind '" + kind + "'");
    // "echo:1:16" has two of the three arguments echo needs and fails here.
    if (parts.size() != info->arguments + 1)
        return fail(error, spec,
                    "expected " + std::to_string(info->arguments) + " argument(s) after '" + kind +
                        "'");
    fault.kind = info->kind;

    if (fault.kind == FaultKind::Echo || fault.kind == FaultKind::NoAck) {
        const std::optional<int> bank = number(parts[1], 0, 2);
        if (!bank)
            return fail(error, spec, "bank must be 0, 1 or 2");
        fault.bank = *bank;
        // "echo:1:0x10:255" gives bank 1, command 'i', position 16 and value 255.
        fault.command = kWriteCommands[fault.bank];
        if (fault.kind == FaultKind::Echo) {
            const std::optional<int> position = number(parts[2], 5, 256);
            const std::optional<int> value = number(parts[3], 0, 255);
            if (!position)
                return fail(error, spec, "position must be 5 to 256");
            if (!value)
                return fail(error, spec, "value must be 0 to 255");
            fault.position = *position;
            fault.value = *value;
        }
        return fault;
    }

    if (parts[1].size() != 1)
        return fail(error, spec, "the command must be one character");
    fault.command = parts[1][0];
    if (info->arguments == 2) {
        // Delays may reach 600000 ms; short and hangup counts may reach 1000000.
        const int high = fault.kind == FaultKind::Delay ? 600000 : 1000000;
        const std::optional<int> count = number(parts[2], 0, high);
        if (!count)
            return fail(error, spec,
                        "'" + parts[2] + "' is not a count from 0 to " + std::to_string(high));
        fault.count = *count;
    }
    return fault;
}

} // namespace kelpsim
