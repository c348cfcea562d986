/*
 * Checks the set and binary file names proposed for a moment, and how a name typed in the save
 * dialog gets its .kelp extension.
 */
#include "sets/setfilenames.h"

#include <gtest/gtest.h>

namespace {

TEST(SetFileNames, ProposedNamesCarryTwoDigitsForEachPartUpToTheMinute) {
    const struct {
        QDateTime moment;
        const char* binary;
    } rows[] = {
        {QDateTime(QDate(2014, 12, 31), QTime(15, 30, 5)), "1412311530"},
        {QDateTime(QDate(2024, 3, 5), QTime(7, 8, 59)), "2403050708"},
        {QDateTime(QDate(2100, 1, 1), QTime(0, 0)), "0001010000"},
    };
    // Each part has two digits and seconds are dropped, so 07:08:59 gives 0708 and the year 2100
    // gives 00.
    for (const auto& row : rows) {
        EXPECT_EQ(MakeSetFileName(row.moment), QStringLiteral("KELP") + QLatin1String(row.binary));
        EXPECT_EQ(MakeBinaryFileName(FixedClock(row.moment)), QLatin1String(row.binary));
    }
}

TEST(SetFileNames, SaveDialogRuleAppendsTheExtensionUnlessTheNameEndsInKelp) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ".kelp"},        {"settings.", "settings.kelp"}, {"Mykelp", "Mykelp"},
        {"a.KELP", "a.KELP"}, {"dive", "dive.kelp"},          {"dive.kelp", "dive.kelp"},
        {"kel", "kel.kelp"},  {"dive.bb0", "dive.bb0.kelp"},
    };
    // Only the end of the name is compared, in any letter case and with or without a dot. So
    // Mykelp and a.KELP stay as typed, while kel and dive.bb0 gain .kelp.
    for (const auto& [entered, stored] : rows)
        EXPECT_EQ(CompleteSetFileName(QString::fromLatin1(entered)), QString::fromLatin1(stored))
            << entered;
}

} // namespace
