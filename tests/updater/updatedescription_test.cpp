/*
 * Tests TUpdateDescription::Parse and the ReadOffered readers that query a parsed description.
 * Parse takes the XML bytes, a TDescriptionLimits value and an optional failure text. The helper
 * below wraps it and fails the test on error. Sample covers repeated program elements, languages
 * other than "en", versions that are not decimal or are padded with blanks, markup inside a file
 * name, CDATA, comments and duplicate definition files. The readers return false for an unreadable
 * value and true with an empty or zero result for a program that is not offered.
 */
#include "updater/updatedescription.h"

#include <gtest/gtest.h>

namespace {

// Default limits apply unless a test passes its own, and a parse failure's text becomes the
// assertion message.
TUpdateDescription Parse(const QByteArray& xml, const TDescriptionLimits& limits = {}) {
    TUpdateDescription description;
    QString failure;
    EXPECT_TRUE(description.Parse(xml, limits, &failure)) << failure.toStdString();
    return description;
}

// The root element is named "anything" here and "k" or "kelptools" in other tests; parsing
// succeeds with any of these names.
const char* const Sample = R"(<?xml version="1.0"?>
<anything>
  <kelpconfig><en><version>1002003</version><file sha256="ab12">kelpconfig-1.2.3</file></en>
              <de><version>9999999</version></de></kelpconfig>
  <kelpconfig><en><version>1009000</version></en></kelpconfig>
  <kelpdump><en><version>1.1</version><file>kelpdump<b>.bin</b></file></en></kelpdump>
  <kelpprofile><de><version>1</version></de></kelpprofile>
  <kelptupd><en><version>
      1001000
  </version></en></kelptupd>
  <customfunctions>
    <en><a>cf_en_221.cfg</a><b sha256="cd34">cf_en_250.cfg</b><c>cf_en_221.cfg</c>
        <d> <![CDATA[cf_en_260.cfg]]></d><e><!-- none -->cf_en_190.cfg</e></en>
    <de><x>cf_de_221.cfg</x></de>
    <en><y>cf_en_999.cfg</y></en>
  </customfunctions>
</anything>)";

TEST(UpdateDescription, OfferedVersions) {
    const TUpdateDescription description = Parse(Sample);
    struct Case {
        const char* name;
        bool ok;
        quint32 version;
    };
    const Case cases[] = {
        {"kelpconfig", true, 1002003}, // only "en" and the first element count
        {"kelpdump", false, 0},        // not a decimal number
        {"kelpprofile", false, 0},     // no "en"
        {"kelptupd", true, 1001000},   // surrounding blanks of a formatted file
        {"nothing", true, 0},          // a program that is not offered
    };
    for (const Case& c : cases) {
        // version starts at 77, which shows that every call overwrites it: 0 on failure and also
        // for a program that is not offered.
        quint32 version = 77;
        EXPECT_EQ(ReadOfferedVersion(description, QString::fromLatin1(c.name), version), c.ok)
            << c.name;
        EXPECT_EQ(version, c.version) << c.name;
    }
}

TEST(UpdateDescription, OfferedFileNamesAndChecksums) {
    const TUpdateDescription description = Parse(Sample);
    // file starts as "x" for the same reason; an unoffered program clears it to empty.
    QString file = QStringLiteral("x");
    EXPECT_TRUE(ReadOfferedFileName(description, QStringLiteral("kelpconfig"), file));
    EXPECT_EQ(file, QStringLiteral("kelpconfig-1.2.3"));
    // The whole text of the element, as it stands.
    EXPECT_TRUE(ReadOfferedFileName(description, QStringLiteral("kelpdump"), file));
    EXPECT_EQ(file, QStringLiteral("kelpdump.bin"));
    // kelptupd has a version but no file element, and that counts as a failure.
    EXPECT_FALSE(ReadOfferedFileName(description, QStringLiteral("kelptupd"), file));
    EXPECT_TRUE(ReadOfferedFileName(description, QStringLiteral("nothing"), file));
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(ReadOfferedProgramSha256(description, QStringLiteral("kelpconfig")),
              QStringLiteral("ab12"));
    // kelpdump's file element has no sha256 attribute, so the result is empty. The definition
    // checksum is looked up by file name alone, without a language.
    EXPECT_TRUE(ReadOfferedProgramSha256(description, QStringLiteral("kelpdump")).isEmpty());
    EXPECT_EQ(ReadOfferedCFSha256(description, QStringLiteral("cf_en_250.cfg")),
              QStringLiteral("cd34"));
    EXPECT_TRUE(ReadOfferedCFSha256(description, QStringLiteral("cf_de_221.cfg")).isEmpty());
}

// Each language once, with the files of its first element, each once; a file element's first
// child node names the file (a comment first names none).
TEST(UpdateDescription, OfferedDefinitionFilesAreMergedByName) {
    const TUpdateDescription description = Parse(Sample);
    QStringList languages = {QStringLiteral("kept")};
    // Languages are appended after what the list already holds. The second "en" element adds no
    // second entry.
    ASSERT_TRUE(ReadOfferedCFLanguages(description, languages));
    EXPECT_EQ(languages,
              (QStringList{QStringLiteral("kept"), QStringLiteral("en"), QStringLiteral("de")}));
    QStringList files;
    EXPECT_TRUE(ReadOfferedCFFiles(description, QStringLiteral("en"), files));
    // From the first "en" element, c repeats cf_en_221.cfg and is dropped. The CDATA in d names
    // cf_en_260.cfg, while e, whose first child is a comment, yields an empty name. The y element
    // of the second "en" element is ignored.
    EXPECT_EQ(files, (QStringList{QStringLiteral("cf_en_221.cfg"), QStringLiteral("cf_en_250.cfg"),
                                  QStringLiteral("cf_en_260.cfg"), QString()}));
    EXPECT_FALSE(ReadOfferedCFFiles(description, QStringLiteral("fr"), files));

    const TUpdateDescription none = Parse("<kelptools/>");
    QStringList nothing;
    // Without a customfunctions element the call returns false and leaves the list untouched.
    EXPECT_FALSE(ReadOfferedCFLanguages(none, nothing));
    EXPECT_TRUE(nothing.isEmpty());
}

// Every limit gives up at once with one line that names it, and leaves nothing behind.
TEST(UpdateDescription, ALimitExceededIsOneLineNamingIt) {
    TDescriptionLimits limits;
    // Each case below breaks exactly one limit. "<k>" plus 400 blanks plus "</k>" is 407 bytes,
    // and k plus thirty a elements is 31 elements. The nesting k,a,b,c,d,e is six levels, and a to
    // d under customfunctions is four languages.
    limits.maxBytes = 400;
    limits.maxElements = 30;
    limits.maxDepth = 5;
    limits.maxLanguages = 3;
    limits.maxDefinitionFiles = 4;
    // Used only by the within-limits check after the loop, with "</k>" appended.
    const QByteArray five = "<k><customfunctions><en><a>cf_en_221.cfg</a></en></customfunctions>";
    struct Case {
        QByteArray xml;
        const char* message;
    };
    // The definition-file case names only four distinct files (1 to 4) yet is refused at a limit
    // of 4, so the count does not merge equal names across languages.
    const Case cases[] = {
        {"<k>" + QByteArray(400, ' ') + "</k>",
         "the update description is larger than its limit of 400 bytes"},
        {"<k>" + QByteArray("<a/>").repeated(30) + "</k>",
         "the update description has more than its limit of 30 elements"},
        {"<k><a><b><c><d><e/></d></c></b></a></k>",
         "the update description is nested deeper than its limit of 5 levels"},
        {"<k><customfunctions><a/><b/><c/><d/></customfunctions></k>",
         "the update description offers more than its limit of 3 languages"},
        {"<k><customfunctions><a><f>1</f><f>2</f><f>1</f></a><b><f>1</f><f>3</f><f>4</f></b>"
         "</customfunctions></k>",
         "the update description offers more than its limit of 4 definition files"},
        {"<!DOCTYPE k [<!ENTITY a \"aaaa\">]><k>&a;</k>",
         "the update description declares entities, which it may not"},
        {"<k><kelpdump>", "not an XML document (line 1, column 13: Premature end of document"},
    };
    for (const Case& c : cases) {
        TUpdateDescription description;
        QString failure;
        // On failure Parse returns false with a one-line message and leaves the description empty
        // of languages and bytes, so a failed parse cannot be read as a partial offer.
        EXPECT_FALSE(description.Parse(c.xml, limits, &failure)) << c.message;
        EXPECT_TRUE(failure.startsWith(QString::fromLatin1(c.message))) << failure.toStdString();
        EXPECT_FALSE(failure.contains(QLatin1Char('\n')));
        EXPECT_TRUE(description.Languages().isEmpty());
        EXPECT_TRUE(description.Bytes().isEmpty());
    }
    // Just within every limit.
    TUpdateDescription within;
    // Parse is called without a failure pointer here. Bytes() then returns the input exactly.
    EXPECT_TRUE(within.Parse(five + "</k>", limits));
    EXPECT_EQ(within.Files(QStringLiteral("en")), QStringList{QStringLiteral("cf_en_221.cfg")});
    EXPECT_EQ(within.Bytes(), five + "</k>");
}

} // namespace
