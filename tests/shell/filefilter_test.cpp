/*
 * Checks that QtFileFilters turns a filter string of description|pattern pairs into one Qt name
 * filter per pair. A lone pattern passes through unchanged. A description that already lists its
 * patterns in parentheses comes out with them once, space-separated.
 */
#include "shell/filefilter.h"

#include <gtest/gtest.h>

namespace {

TEST(QtFileFiltersTest, TurnsDescriptionPatternPairsIntoQtFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"KELP settings files|*.kelp", {QStringLiteral("KELP settings files (*.kelp)")}},
        {"KELP binary bank0 files (*.bb0)|*.bb0",
         {QStringLiteral("KELP binary bank0 files (*.bb0)")}},
        {"*.b??", {QStringLiteral("*.b??")}},
        {"KELP all binary files (*.bb0, *.bb1, *.bb2, *.bsp)|*.bb0;*.bb1;*.bb2;*.bsp|"
         "KELP binary bank0 files (*.bb0)|*.bb0",
         {QStringLiteral("KELP all binary files (*.bb0 *.bb1 *.bb2 *.bsp)"),
          QStringLiteral("KELP binary bank0 files (*.bb0)")}},
    };
    // Each input is streamed into the failure message, so a mismatch names its case.
    for (const Case& c : cases)
        EXPECT_EQ(QtFileFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

} // namespace
