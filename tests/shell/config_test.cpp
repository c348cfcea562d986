/*
 * Checks the configuration file helpers: reading strings and integers with defaults from the key
 * table, writing single values, erasing sections, and writing a batch. ConfigTest gives each test
 * a KELPTools.cfg path in its own temporary folder, plus helpers that store raw bytes and read
 * them back, so cases start from exact contents and compare results byte for byte. Every read goes
 * to the file as it is at that moment. A write changes only its own lines, since other programs of
 * the family share the file.
 */
#include "shell/config.h"
#include "shell/configkeys.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ConfigTest : public ::testing::Test {
protected:
    // Only a path: the file exists once a test stores it or a write creates it.
    QString fileName() const { return m_dir.filePath(QStringLiteral("KELPTools.cfg")); }

    // Replaces the whole file with exactly these bytes. An ASSERT failure inside this void helper
    // ends only the helper, not the test.
    void store(const QByteArray& bytes) const {
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray stored() const {
        QFile file(fileName());
        // A missing file reads as empty bytes, so a test can tell when nothing was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removed with its contents when the fixture is destroyed, so no test sees another test's
    // file.
    QTemporaryDir m_dir;
};

TEST_F(ConfigTest, MissingAndEmptyFilesGiveTheTableDefaults) {
    // Run twice, first with no file and then with an empty one, which must give the same defaults.
    auto expectDefaults = [this] {
        EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::CFLang), QStringLiteral("en"));
        EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::CFDiffCount), 1);
        EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::CFDiffVersion), 1);
        EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::UseProxy), 0);
        EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::ProxyHost), QString());
        EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::Port), QStringLiteral("none"));
    };
    expectDefaults();
    EXPECT_FALSE(QFile::exists(fileName())) << "reading never creates the file";
    store("");
    expectDefaults();
}

TEST_F(ConfigTest, StoredValuesAndTheirDefaults) {
    struct Case {
        const char* file;
        QString lang;
        int diffCount;
        int useProxy;
        QString port;
    };
    // Keys belong to fixed sections: CFLANG to KELPConfig, UseProxy and CFDiffCount to Update, and
    // PORT to KELP. Each row gives the file and then the expected CFLang, CFDiffCount, UseProxy
    // and PORT.
    const Case cases[] = {
        // Empty values count as missing; text where a number belongs gives the default.
        {"[KELPConfig]\nCFLANG=\n[Update]\nUseProxy=abc\nCFDiffCount=abc\n", "en", 1, 0, "none"},
        {"[KELPConfig]\nCFLANG=de\n[Update]\nUseProxy=1\nCFDiffCount=0\n[KELP]\nPORT=COM3\n", "de",
         0, 1, "COM3"},
        // Names in any letter case, blanks around names and values.
        {"[kelpconfig]\ncflang = fr \n[UPDATE]\n  useproxy= 7\ncfdiffcount =0\n[kelp]\nport=/dev/"
         "ttyUSB0\n",
         "fr", 0, 7, "/dev/ttyUSB0"},
        // A key of the wrong section, comments and a key-less line are not taken.
        {"[Update]\nCFLANG=de\n[KELPConfig]\n;CFLANG=it\nCFLANG\n[KELP]\nPORT=\n", "en", 1, 0,
         "none"},
        // A number with a sign, and one that does not fit an int.
        {"[Update]\nUseProxy=-2\nCFDiffCount=99999999999\n", "en", 1, -2, "none"},
    };
    // The file is overwritten for each row, so each row stands on its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        store(c.file);
        EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::CFLang), c.lang);
        EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::CFDiffCount), c.diffCount);
        EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::UseProxy), c.useProxy);
        EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::Port), c.port);
    }
}

TEST_F(ConfigTest, WriteChangesOnlyTheValueAndKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    // Foreign sections, comments (also at the end), odd spacing and missing final line ends
    // belong to other programs of the family and must survive untouched.
    const QByteArray foreign = "; KELPProfile settings\n"
                               "[KELPProfile]\n"
                               "Window = 10,20,300,200\n"
                               "\n"
                               "# the last port\n";
    // In the first row the existing name spelling and the blanks around the equals sign stay, but
    // trailing blanks after the value go. CR LF stays CR LF. A new key goes right after the
    // section's last key, ahead of a comment that leads into the next section. A missing final
    // line end is added before new text. A new section is appended after one blank line.
    const Case cases[] = {
        {"existing key, name in another case", foreign + "[update]\nuseproxy = 0  \nProxyHost=h\n",
         foreign + "[update]\nuseproxy = 1\nProxyHost=h\n"},
        {"CR LF file", "[Other]\r\nA=1\r\n\r\n[Update]\r\nUseProxy=0\r\n; end\r\n",
         "[Other]\r\nA=1\r\n\r\n[Update]\r\nUseProxy=1\r\n; end\r\n"},
        {"new key goes after the section's last key",
         "[Update]\nProxyHost=h\n; comment of the next section\n[KELP]\nPORT=COM1\n",
         "[Update]\nProxyHost=h\nUseProxy=1\n; comment of the next section\n[KELP]\nPORT=COM1\n"},
        {"new key in a section without keys, file without final line end", "[Update]",
         "[Update]\nUseProxy=1\n"},
        {"new section at the end", foreign + "; trailing comment",
         foreign + "; trailing comment\n\n[Update]\nUseProxy=1\n"},
        {"same key twice: both change, whichever a reader takes",
         "[Update]\nUseProxy=0\n[KELP]\n[Update]\nUseProxy=0\n",
         "[Update]\nUseProxy=1\n[KELP]\n[Update]\nUseProxy=1\n"},
        {"byte-order mark", "\xEF\xBB\xBF[Update]\nUseProxy=0\n",
         "\xEF\xBB\xBF[Update]\nUseProxy=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.before);
        // Each row is a single UseProxy=1 write, followed by an exact byte comparison and a
        // read-back.
        ASSERT_TRUE(WriteConfigInteger(fileName(), ConfigKey::UseProxy, 1));
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::UseProxy), 1);
    }
}

TEST_F(ConfigTest, FirstWriteCreatesTheFile) {
    ASSERT_TRUE(WriteConfigString(fileName(), ConfigKey::Port, QStringLiteral("COM4")));
    ASSERT_TRUE(WriteConfigInteger(fileName(), ConfigKey::CFDiffCount, 0));
    // Sections appear in write order, separated by one blank line, with LF line ends when no file
    // existed before.
    EXPECT_EQ(stored(), QByteArray("[KELP]\nPORT=COM4\n\n[Update]\nCFDiffCount=0\n"));
}

TEST_F(ConfigTest, EachReadSeesTheLatestWriteOfAnyWriter) {
    ASSERT_TRUE(WriteConfigString(fileName(), ConfigKey::Port, QStringLiteral("COM1")));
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::Port), QStringLiteral("COM1"));
    // Another program of the family rewrites the file between two reads.
    store("[KELP]\nPORT=COM7\n");
    // The read returns COM7, the value another writer stored, not the value this program wrote
    // earlier.
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::Port), QStringLiteral("COM7"));
    // Section and key are given in lower case and still reach the [KELP] PORT entry, because names
    // match in any case.
    ASSERT_TRUE(WriteConfigString(fileName(), QStringLiteral("kelp"), QStringLiteral("port"),
                                  QStringLiteral("COM9")));
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::Port), QStringLiteral("COM9"));
}

// Keys in lower case, blanks around the equals sign and CR LF ends must all be read. Backslashes
// are not escapes, and UTF-8 text is decoded.
TEST_F(ConfigTest, WindowsPathsOfAFileWrittenByPythonConfigparserReadBackUnchanged) {
    // Written by Python's configparser (default options, so the keys came out in lower case)
    // with Windows line ends.
    store("[KELPConfig]\r\ncflang = de\r\n\r\n[FILE]\r\nsettingspath = "
          "C:\\Users\\J\xc3\xbcrgen\\Documents\\KELPTools\\Settings\r\nprofilespath = "
          "D:\\Tauchen\\Profile\\\r\nbinariespath = \\\\nas\\dive\\bin\\\r\n\r\n[KELP]\r\nport = "
          "COM3\r\n\r\n[Update]\r\nuseproxy = 1\r\nproxyhost = proxy.example\r\nproxyport = "
          "8080\r\n\r\n");
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::SettingsPath),
              QStringLiteral("C:\\Users\\J\u00fcrgen\\Documents\\KELPTools\\Settings"));
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::ProfilesPath),
              QStringLiteral("D:\\Tauchen\\Profile\\"));
    // A path starting with two backslashes keeps both.
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::BinariesPath),
              QStringLiteral("\\\\nas\\dive\\bin\\"));
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::CFLang), QStringLiteral("de"));
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::ProxyPort), QStringLiteral("8080"));
    EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::UseProxy), 1);
}

TEST_F(ConfigTest, PathValuesRoundTripRawAndOlderSingleByteValuesAreConverted) {
    // Backslash pairs that look like escapes, quotes and a semicolon must all be stored and read
    // back literally, together with a non-ASCII letter.
    const QString path = QStringLiteral("C:\\Daten\\T\u00e4uchen\\n\\t\\\"x\" ;not a comment");
    ASSERT_TRUE(WriteConfigString(fileName(), ConfigKey::SettingsPath, path));
    EXPECT_TRUE(stored().contains(path.toUtf8())) << "stored as UTF-8 without escapes";
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::SettingsPath), path);

    // An older program wrote the value in Windows-1252.
    store("[FILE]\nSETTINGSPATH=C:\\J\xfcrgen\\\x80\n");
    // Bytes that are not valid UTF-8 are read as Windows-1252, so the old value comes back as the
    // same characters.
    EXPECT_EQ(ReadConfigString(fileName(), ConfigKey::SettingsPath),
              QStringLiteral("C:\\J\u00fcrgen\\\u20ac"));
}

TEST_F(ConfigTest, FailedWritesReturnFalseAndLeaveTheFileAsItWas) {
    const QByteArray before = "[Update]\nUseProxy=0\n[Other]\nA=1\n";
    store(before);
    // Values and names that would break the line syntax, e.g. inject a section.
    EXPECT_FALSE(WriteConfigString(fileName(), ConfigKey::ProxyHost,
                                   QStringLiteral("h\n[Update]\nUseProxy=1")));
    // A lone CR also counts as a line break and is refused.
    EXPECT_FALSE(WriteConfigString(fileName(), ConfigKey::ProxyHost, QStringLiteral("h\rx")));
    // A closing bracket in a section name or an equals sign in a key would change how the line is
    // parsed, and an empty key is refused as well.
    EXPECT_FALSE(WriteConfigString(fileName(), QStringLiteral("Upd]ate"), QStringLiteral("K"),
                                   QStringLiteral("v")));
    EXPECT_FALSE(WriteConfigString(fileName(), QStringLiteral("Update"), QStringLiteral("K=L"),
                                   QStringLiteral("v")));
    EXPECT_FALSE(
        WriteConfigString(fileName(), QStringLiteral("Update"), QString(), QStringLiteral("v")));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(ReadConfigInteger(fileName(), ConfigKey::UseProxy), 0);

    // The folder is missing, or a file stands where the folder should be.
    const QString missing = m_dir.filePath(QStringLiteral("missing/KELPTools.cfg"));
    // The missing folder is not created either.
    EXPECT_FALSE(WriteConfigInteger(missing, ConfigKey::UseProxy, 1));
    EXPECT_FALSE(QFile::exists(missing));
    // A path running through a regular file fails, and that file keeps its bytes.
    const QString underFile = fileName() + QStringLiteral("/KELPTools.cfg");
    EXPECT_FALSE(WriteConfigInteger(underFile, ConfigKey::UseProxy, 1));
    EXPECT_EQ(stored(), before);
    // A folder in place of the file.
    EXPECT_FALSE(WriteConfigInteger(m_dir.path(), ConfigKey::UseProxy, 1));
}

TEST_F(ConfigTest, EraseSectionKeepsEveryOtherSectionAndTheNextSectionsComment) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    // The first row traces the erased range. It runs from the blank line before [CFTAB1] through
    // its last key, including the comment inside. The comment after the last key and the blank
    // line that follows stay with [B]. Every section of that name goes, in any letter case, and
    // the lines that remain keep their own line ends.
    const Case cases[] = {
        {"middle section; the comment after its last key introduces the next one",
         "; head\n[A]\nx=1\n\n[CFTAB1]\n; inside\nTitle=t\nCFNO1=3\n; about B\n\n[B]\ny=2\n",
         "; head\n[A]\nx=1\n; about B\n\n[B]\ny=2\n"},
        {"every section of the name, in any case, at the end without line end",
         "[cftab1]\nA=1\n[Keep]\nk=v\r\n[CFTAB1]\nB=2", "[Keep]\nk=v\r\n"},
        {"a section without keys", "[A]\nx=1\n[CFTAB1]\n[B]\n", "[A]\nx=1\n[B]\n"},
        {"no such section", "[A]\nx=1\n", "[A]\nx=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.before);
        ASSERT_TRUE(EraseConfigSection(fileName(), QStringLiteral("CFTAB1")));
        EXPECT_EQ(stored(), c.after);
    }
    QFile::remove(fileName());
    // Erasing from a missing file succeeds.
    EXPECT_TRUE(EraseConfigSection(fileName(), QStringLiteral("CFTAB1")));
    EXPECT_FALSE(QFile::exists(fileName())) << "nothing to erase creates no file";
}

TEST_F(ConfigTest, WriteConfigValuesIsOneStableReplace) {
    store("; layout\n[CF_GUI]\nCF_NUMBEROFTABS=2\n\n[CFTAB1]\nTitle=Old\n\n[CFTAB2]\nTitle=Old 2\n"
          "\n[Window]\nPos=1\n");
    const QStringList erase = {QStringLiteral("CFTAB1"), QStringLiteral("CFTAB2")};
    const QList<ConfigValue> values = {
        {QStringLiteral("CF_GUI"), QStringLiteral("CF_NUMBEROFTABS"), QStringLiteral("1")},
        {QStringLiteral("CFTAB1"), QStringLiteral("Title"), QStringLiteral("New")},
        {QStringLiteral("CFTAB1"), QStringLiteral("CFNO1"), QStringLiteral("4")},
    };
    // The sections to erase go first: CFTAB1 and CFTAB2, each with the blank line before it. Then
    // CF_GUI's key changes in place, and CFTAB1 comes back as a new section at the end, after one
    // blank line.
    ASSERT_TRUE(WriteConfigValues(fileName(), erase, values));
    const QByteArray expected = "; layout\n[CF_GUI]\nCF_NUMBEROFTABS=1\n\n[Window]\nPos=1\n"
                                "\n[CFTAB1]\nTitle=New\nCFNO1=4\n";
    EXPECT_EQ(stored(), expected);
    // The same batch again changes nothing (no blank lines pile up).
    ASSERT_TRUE(WriteConfigValues(fileName(), erase, values));
    EXPECT_EQ(stored(), expected);

    // One value the line syntax cannot carry refuses the whole batch.
    EXPECT_FALSE(WriteConfigValues(
        fileName(), erase,
        {{QStringLiteral("CFTAB1"), QStringLiteral("Title"), QStringLiteral("two\nlines")}}));
    // A bad name among the sections to erase also refuses the batch, even when there are no
    // values.
    EXPECT_FALSE(WriteConfigValues(fileName(), {QStringLiteral("bad]name")}, {}));
    EXPECT_EQ(stored(), expected);
}

} // namespace
