/*
 * Checks the report padding helpers and how ListLabelWidth reads the label width from translated
 * text.
 */
#include "sets/reportformat.h"

#include <gtest/gtest.h>

namespace {

// Padding only fills: a text at or beyond the width is returned unchanged.
TEST(ReportFormat, PaddingFillsUpToTheWidthAndKeepsLongerTextsWhole) {
    EXPECT_EQ(PadRight(QStringLiteral("Serial"), 10), QStringLiteral("Serial    "));
    EXPECT_EQ(PadLeft(QStringLiteral("Hex"), 10), QStringLiteral("       Hex"));
    EXPECT_EQ(PadRight(QStringLiteral("Total Dives"), 10), QStringLiteral("Total Dives"));
    EXPECT_EQ(PadLeft(QStringLiteral("32767"), 5), QStringLiteral("32767"));
}

// Surrounding spaces are ignored, any text that is not a number of at least one gives 40, and no
// argument gives 35.
TEST(ReportFormat, ListLabelWidthIsTheTranslatedNumberOrFortyBelowOne) {
    const struct {
        const char* text;
        int width;
    } cases[] = {{"35", 35}, {"12", 12}, {" 50 ", 50}, {"1", 1},
                 {"0", 40},  {"-3", 40}, {"wide", 40}, {"", 40}};
    for (const auto& c : cases)
        EXPECT_EQ(ListLabelWidth(QString::fromLatin1(c.text)), c.width) << c.text;
    EXPECT_EQ(ListLabelWidth(), 35);
}

} // namespace
