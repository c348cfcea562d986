#include "updater/updatedescription.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomDocument Parse(const char* xml) {
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArray(xml)));
    return document;
}

const char* const Sample = R"(<?xml version="1.0"?>
<anything>
  <kelpconfig><en><version>1002003</version><file sha256="ab12">kelpconfig-1.2.3</file></en>
              <de><version>9999999</version></de></kelpconfig>
  <kelpdump><en><version>1.1</version><file>kelpdump.bin</file></en></kelpdump>
  <kelpprofile><de><version>1</version></de></kelpprofile>
  <kelptupd><en><version>
      1001000
  </version></en></kelptupd>
  <customfunctions>
    <en><a>cf_en_221.cfg</a><b sha256="cd34">cf_en_250.cfg</b></en>
    <de><x>cf_de_221.cfg</x></de>
  </customfunctions>
</anything>)";

TEST(UpdateDescription, OfferedVersions) {
    const QDomDocument document = Parse(Sample);
    struct Case {
        const char* name;
        bool ok;
        quint32 version;
    };
    const Case cases[] = {
        {"kelpconfig", true, 1002003}, // only "en" counts
        {"kelpdump", false, 0},        // not a decimal number
        {"kelpprofile", false, 0},     // no "en"
        {"kelptupd", true, 1001000},   // surrounding blanks of a formatted file
        {"nothing", true, 0},          // a program that is not offered
    };
    for (const Case& c : cases) {
        quint32 version = 77;
        EXPECT_EQ(ReadOfferedVersion(document, QString::fromLatin1(c.name), version), c.ok)
            << c.name;
        EXPECT_EQ(version, c.version) << c.name;
    }
}

TEST(UpdateDescription, OfferedFileNamesAndChecksums) {
    const QDomDocument document = Parse(Sample);
    QString file = QStringLiteral("x");
    EXPECT_TRUE(ReadOfferedFileName(document, QStringLiteral("kelpconfig"), file));
    EXPECT_EQ(file, QStringLiteral("kelpconfig-1.2.3"));
    EXPECT_FALSE(ReadOfferedFileName(document, QStringLiteral("kelptupd"), file));
    EXPECT_TRUE(ReadOfferedFileName(document, QStringLiteral("nothing"), file));
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(ReadOfferedProgramSha256(document, QStringLiteral("kelpconfig")),
              QStringLiteral("ab12"));
    EXPECT_TRUE(ReadOfferedProgramSha256(document, QStringLiteral("kelpdump")).isEmpty());
    EXPECT_EQ(ReadOfferedCFSha256(document, QStringLiteral("cf_en_250.cfg")),
              QStringLiteral("cd34"));
    EXPECT_TRUE(ReadOfferedCFSha256(document, QStringLiteral("cf_de_221.cfg")).isEmpty());
}

TEST(UpdateDescription, OfferedDefinitionFiles) {
    const QDomDocument document = Parse(Sample);
    QStringList languages = {QStringLiteral("kept")};
    ASSERT_TRUE(ReadOfferedCFLanguages(document, languages));
    EXPECT_EQ(languages,
              (QStringList{QStringLiteral("kept"), QStringLiteral("en"), QStringLiteral("de")}));
    QStringList files;
    EXPECT_TRUE(ReadOfferedCFFiles(document, QStringLiteral("en"), files));
    EXPECT_EQ(files,
              (QStringList{QStringLiteral("cf_en_221.cfg"), QStringLiteral("cf_en_250.cfg")}));
    EXPECT_FALSE(ReadOfferedCFFiles(document, QStringLiteral("fr"), files));

    const QDomDocument none = Parse("<kelptools/>");
    QStringList nothing;
    EXPECT_FALSE(ReadOfferedCFLanguages(none, nothing));
    EXPECT_TRUE(nothing.isEmpty());
}

} // namespace
