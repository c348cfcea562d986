/*
 * Checks TIniReader, which parses a configuration file once, against ReadConfigInteger and
 * ReadConfigString, which read the file on each call. A table of section/key pairs is asked of
 * both, with defaults -1 and "d". Any difference in case folding, empty values, numbers too big
 * for int or repeated keys then shows up as a mismatch. It also checks section lookup, section
 * order and loading a file that does not exist.
 */
#include "shell/inireader.h"

#include "shell/config.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The parsed document must answer exactly as the per-call configuration readers do.
TEST(IniReaderTest, ReadsAsTheConfigurationFunctionsDo) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("defs.cfg"));
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file mixes a comment line, a value with trailing blanks, an empty value, a byte
        // outside ASCII in a title, a number too big for int and a repeated key.
        file.write("; comment\n[CF_GUI]\nCF_NUMBEROFCFS = 64 \nEmpty=\nText=abc\n"
                   "[cf001]\ntitle=Tiefe \xfc\x62\x65r Grund\nNumber=-12\nBig=99999999999\n"
                   "Twice=1\nTwice=2\n[Other]\nA=x\n");
    }
    const TIniReader reader(fileName);
    const struct {
        const char* section;
        const char* key;
        int number;       // ReadInteger with default -1
        const char* text; // ReadString with default "d"
    } cases[] = {
        {"CF_GUI", "CF_NUMBEROFCFS", 64, "64"},
        {"cf_gui", "cf_numberofcfs", 64, "64"},
        {"CF_GUI", "Empty", -1, "d"},
        {"CF_GUI", "Text", -1, "abc"},
        {"CF_GUI", "Missing", -1, "d"},
        {"Missing", "Text", -1, "d"},
        {"CF001", "Number", -12, "-12"},
        {"CF001", "Big", -1, "99999999999"},
        {"CF001", "Twice", 2, "2"},
        {"CF001", "Title", -1, "Tiefe \u00fcber Grund"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const QString section = QString::fromLatin1(c.section);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(reader.ReadInteger(section, key, -1), c.number);
        EXPECT_EQ(ReadConfigInteger(fileName, section, key, -1), c.number);
        EXPECT_EQ(reader.ReadString(section, key, QStringLiteral("d")), QString::fromUtf8(c.text));
        EXPECT_EQ(ReadConfigString(fileName, section, key, QStringLiteral("d")),
                  QString::fromUtf8(c.text));
        // FindInteger must give a value exactly where ReadInteger did not fall back to -1, so no
        // case may expect -1 as a real value.
        EXPECT_EQ(reader.FindInteger(section, key).has_value(), c.number != -1);
    }
    EXPECT_TRUE(reader.HasSection(QStringLiteral("cf_GUI")));
    EXPECT_FALSE(reader.HasSection(QStringLiteral("CF002")));
    // The names keep the spelling and order they have in the file.
    EXPECT_EQ(reader.SectionNames(), QStringList({QStringLiteral("CF_GUI"), QStringLiteral("cf001"),
                                                  QStringLiteral("Other")}));

    // A missing file is an empty document.
    TIniReader missing;
    EXPECT_FALSE(missing.Load(dir.filePath(QStringLiteral("none.cfg"))));
    EXPECT_EQ(missing.ReadInteger(QStringLiteral("CF_GUI"), QStringLiteral("CF_NUMBEROFCFS"), 7),
              7);
    EXPECT_TRUE(missing.SectionNames().isEmpty());
}

} // namespace
