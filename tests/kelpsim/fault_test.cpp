/*
 * Parse tests for fault specs. A table of accepted specs lists every field Fault::parse must fill,
 * and a list of refused specs must each come with a message.
 */
#include "kelpsim/fault.h"

#include <gtest/gtest.h>

using kelpsim::Fault;
using kelpsim::FaultKind;

namespace {

struct ValidCase {
    const char* spec;
    FaultKind kind;
    char command;
    int count, bank, position, value;
    bool once;
};

// Kinds that take only a bank get their command from it: echo on bank 0 becomes 'd' and on bank 2
// 'n', and noack on bank 1 becomes 'i'. Values may be hexadecimal, and a once: prefix sets once.
const ValidCase kValid[] = {
    {"silent:e", FaultKind::Silent, 'e', 0, 0, 0, 0, false},
    {"once:short:a:1000", FaultKind::Short, 'a', 1000, 0, 0, 0, true},
    {"hangup:g:0", FaultKind::Hangup, 'g', 0, 0, 0, 0, false},
    {"garbage:j", FaultKind::Garbage, 'j', 0, 0, 0, 0, false},
    {"echo:0:17:0x55", FaultKind::Echo, 'd', 0, 0, 17, 0x55, false},
    {"once:echo:2:256:255", FaultKind::Echo, 'n', 0, 2, 256, 255, true},
    {"noack:1", FaultKind::NoAck, 'i', 0, 1, 0, 0, false},
    {"delay:h:250", FaultKind::Delay, 'h', 250, 0, 0, 0, false},
};

class FaultParseValid : public ::testing::TestWithParam<ValidCase> {};

} // namespace

TEST_P(FaultParseValid, ReadsEveryField) {
    const ValidCase& c = GetParam();
    const std::optional<Fault> fault = Fault::parse(c.spec);
    ASSERT_TRUE(fault.has_value()) << c.spec;
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->command, c.command);
    EXPECT_EQ(fault->count, c.count);
    EXPECT_EQ(fault->bank, c.bank);
    EXPECT_EQ(fault->position, c.position);
    EXPECT_EQ(fault->value, c.value);
    EXPECT_EQ(fault->once, c.once);
}

INSTANTIATE_TEST_SUITE_P(Specs, FaultParseValid, ::testing::ValuesIn(kValid));

TEST(FaultParse, RefusesMalformedSpecsWithAMessage) {
    // Echo positions 4 and 257 and echo value 256 are refused, while the table above accepts
    // position 256 and value 255.
    const char* const bad[] = {
        "",           "silent",      "mute:e",        "silent:ee",  "silent:e:1",   "short:a",
        "short:a:-1", "short:a:12x", "echo:3:17:1",   "echo:0:4:1", "echo:0:257:1", "echo:0:17:256",
        "noack:x",    "once:",       "twice:silent:e"};
    for (const char* spec : bad) {
        std::string error;
        EXPECT_FALSE(Fault::parse(spec, &error).has_value()) << spec;
        EXPECT_FALSE(error.empty()) << spec;
    }
}
