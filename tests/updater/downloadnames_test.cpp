/*
 * Checks the name rules the updater applies to what a server offers: which names may be written
 * into the program folder, which count as definition files or as programs of the family, how
 * FindInList searches and logs, and how sha256 digests are written and recognised as text.
 */
#include "updater/downloadnames.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadNames, OnlyPlainNamesReachTheProgramFolder) {
    // Letters, digits, underscore, hyphen and inner dots pass; the refused list covers an empty
    // name, dot-led names, either slash, a drive colon, a space, a double dot, a non-ASCII letter
    // and a line end.
    for (const char* name : {"cf_en_221.cfg", "kelpconfig-1.2.0", "KELPDUMP.bin", "a_b-c.d"})
        EXPECT_TRUE(IsSafeFileName(QString::fromLatin1(name))) << name;
    for (const char* name : {"", "../x", "..", ".", ".hidden", "/tmp/x", "a/b", "a\\b", "c:x",
                             "a b", "x..y", "caf\xc3\xa9", "name\n"})
        EXPECT_FALSE(IsSafeFileName(QString::fromUtf8(name))) << name;
}

TEST(DownloadNames, DefinitionAndProgramFileNames) {
    EXPECT_TRUE(IsDefinitionFileName(QStringLiteral("cf_de_260.cfg")));
    EXPECT_TRUE(IsDefinitionFileName(QStringLiteral("CF_EN_221.CFG")));
    // Case does not matter for definition names, but the shape does: four digits, a missing
    // prefix, a slash in the language or a leading letter all fail.
    for (const char* name : {"cf_en_2210.cfg", "kelpconfig", "cf_e/_221.cfg", "xcf_en_221.cfg"})
        EXPECT_FALSE(IsDefinitionFileName(QString::fromLatin1(name))) << name;
    for (const char* name : {"kelpconfig", "kelpdump", "kelpprofile", "kelptupd"})
        EXPECT_TRUE(IsFamilyProgram(QString::fromLatin1(name))) << name;
    // Program names match exactly: another case or a suffix fails.
    for (const char* name : {"kelptool", "kelpsim", "KelpDump", "kelpdump.bin", ""})
        EXPECT_FALSE(IsFamilyProgram(QString::fromLatin1(name))) << name;
}

TEST(DownloadNames, FindInListLogsEachComparison) {
    QStringList log;
    const QStringList list = {QStringLiteral("a.cfg"), QStringLiteral("b.cfg"),
                              QStringLiteral("c.cfg")};
    EXPECT_EQ(FindInList(QStringLiteral("b.cfg"), list, log), 1);
    // The log is framed by two lines of 33 asterisks, and the search stops at the first match, so
    // c.cfg is never compared.
    const QString stars(33, QLatin1Char('*'));
    EXPECT_EQ(log, (QStringList{stars, QStringLiteral("Count in SL: 3"), QStringLiteral("Count: 3"),
                                QStringLiteral("Checking 0of3 [a.cfg] with [b.cfg]"),
                                QStringLiteral("Checking 1of3 [b.cfg] with [b.cfg]"),
                                QStringLiteral("FOUND 1 [b.cfg] with [b.cfg]"), stars}));
    log.clear();
    EXPECT_EQ(FindInList(QStringLiteral("B.cfg"), list, log), -1);
    // Matching is case-sensitive, so B.cfg is not found and the log holds the opening stars and
    // two counts, three comparisons and the closing stars.
    EXPECT_EQ(log.size(), 3 + 3 + 1);
}

TEST(DownloadNames, Sha256Texts) {
    EXPECT_EQ(Sha256Text("abc"),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Upper-case hex is accepted, but 63 characters, or a non-hex character in the last place, is
    // not.
    EXPECT_TRUE(IsSha256Text(Sha256Text("x").toUpper()));
    EXPECT_FALSE(IsSha256Text(Sha256Text("x").left(63)));
    EXPECT_FALSE(IsSha256Text(Sha256Text("x").left(63) + QLatin1Char('g')));
}

} // namespace
