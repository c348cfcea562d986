/*
 * Checks the helpers for definition files named like cf_en_250.cfg, with a two-letter language and
 * a three-digit firmware. They find such files in a folder, list their languages, take the highest
 * firmware of a language, and read a number from digits. Folder tests fill a QTemporaryDir with
 * empty files, while list tests call the helpers on name lists. Each output list starts holding
 * stale, to show that the helpers replace it rather than add to it.
 */
#include "shell/cffiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// English comes first, so first-appearance order gives en then de, whereas sorted order would give
// de then en.
const QStringList Names = {QStringLiteral("cf_en_221.cfg"), QStringLiteral("cf_de_221.cfg"),
                           QStringLiteral("cf_en_250.cfg")};

TEST(CFFilesTest, FindsDefinitionFilesByName) {
    QTemporaryDir dir;
    for (const char* name : {"cf_en_250.cfg", "cf_de_221.cfg", "cf_en_221.cfg",
                             // not definition files: layout file, wrong lengths, other type
                             "cf_250.cfg", "cf_en_25.cfg", "cf_eng_250.cfg", "cf_en_250.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with a matching name is not a definition file, and it serves below as a folder that
    // holds none.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cf_fr_300.cfg"))); // a folder

    QStringList files = {QStringLiteral("stale")};
    EXPECT_TRUE(FindCFFiles(dir.path(), files));
    // Sorted by name, not in the order the files were created.
    EXPECT_EQ(files, QStringList({QStringLiteral("cf_de_221.cfg"), QStringLiteral("cf_en_221.cfg"),
                                  QStringLiteral("cf_en_250.cfg")}));

    QStringList languages = {QStringLiteral("stale")};
    EXPECT_TRUE(FindCFLanguages(dir.path(), languages));
    // Each language appears once and sorted, although en has two files.
    EXPECT_EQ(languages, QStringList({QStringLiteral("de"), QStringLiteral("en")}));

    // A missing folder and one without definition files: false and empty lists.
    for (const QString& folder :
         {dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("cf_fr_300.cfg"))}) {
        files = {QStringLiteral("stale")};
        languages = {QStringLiteral("stale")};
        EXPECT_FALSE(FindCFFiles(folder, files));
        EXPECT_TRUE(files.isEmpty());
        EXPECT_FALSE(FindCFLanguages(folder, languages));
        EXPECT_TRUE(languages.isEmpty());
    }
}

TEST(CFFilesTest, LanguagesInOrderOfFirstAppearance) {
    QStringList languages = {QStringLiteral("stale")};
    EXPECT_TRUE(GetCFLanguages(Names, languages));
    EXPECT_EQ(languages, QStringList({QStringLiteral("en"), QStringLiteral("de")}));

    // Duplicates are compared with letter case, so en and EN both remain.
    EXPECT_TRUE(GetCFLanguages({QStringLiteral("cf_en_221.cfg"), QStringLiteral("cf_EN_250.cfg")},
                               languages));
    EXPECT_EQ(languages, QStringList({QStringLiteral("en"), QStringLiteral("EN")}));
    // An empty list succeeds with an empty result, unlike a folder that has no definition files.
    EXPECT_TRUE(GetCFLanguages({}, languages));
    EXPECT_TRUE(languages.isEmpty());
}

TEST(CFFilesTest, HighestFirmwareOfALanguage) {
    EXPECT_EQ(GetHighestCFFirmware(Names, QStringLiteral("en")), 250);
    EXPECT_EQ(GetHighestCFFirmware(Names, QStringLiteral("de")), 221);
    EXPECT_EQ(GetHighestCFFirmware(Names, QStringLiteral("fr")), 0);
    // A firmware part with a non-digit counts as no firmware, so 2x1 gives 0 rather than 21 and
    // 190 wins beside it.
    EXPECT_EQ(GetHighestCFFirmware({QStringLiteral("cf_en_2x1.cfg")}, QStringLiteral("en")), 0);
    EXPECT_EQ(
        GetHighestCFFirmware({QStringLiteral("cf_en_2x1.cfg"), QStringLiteral("cf_en_190.cfg")},
                             QStringLiteral("en")),
        190);
}

TEST(CFFilesTest, NumberFromDigitsReadsTheDigitsOfTheFirstFiveCharacters) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"2.21", 221}, {"V1.0", 10},     {"abc", 0},        {"", 0},
                 {"2.5", 25},   {"1.2.3.4", 123}, {"123456", 12345}, {"abcde9", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFromDigits(QString::fromLatin1(c.text)), c.number) << c.text;
}

} // namespace
