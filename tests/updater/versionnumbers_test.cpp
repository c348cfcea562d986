#include "updater/versionnumbers.h"

#include "updatertesting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VersionNumbers, TextsOfVersions) {
    EXPECT_EQ(VersionNumberText(1001001), QStringLiteral("1.1.1"));
    EXPECT_EQ(VersionNumberText(1000000), QStringLiteral("1.0.0"));
    EXPECT_EQ(VersionNumberText(12034005), QStringLiteral("12.34.5"));
    EXPECT_EQ(VersionNumberText(0), QStringLiteral("0.0.0"));
}

TEST(VersionNumbers, HighestCFVersionOfOneLanguage) {
    const QStringList files = {QStringLiteral("cf_en_221.cfg"), QStringLiteral("cf_de_260.cfg"),
                               QStringLiteral("cf_en_250.cfg"), QStringLiteral("cf_en_2x9.cfg"),
                               QStringLiteral("cf_en_26")};
    EXPECT_EQ(HighestCFVersion(files, QStringLiteral("en")), 250);
    EXPECT_EQ(HighestCFVersion(files, QStringLiteral("de")), 260);
    EXPECT_EQ(HighestCFVersion(files, QStringLiteral("fr")), 0);
    // The digits among the version characters count on their own: 2x9 reads as 29.
    EXPECT_EQ(HighestCFVersion({QStringLiteral("cf_en_2x9.cfg")}, QStringLiteral("en")), 29);
    // Eight characters or fewer are no definition file name.
    EXPECT_EQ(HighestCFVersion({QStringLiteral("cf_en_99")}, QStringLiteral("en")), 0);
}

TEST(FileVersionNumber, ReadsTheMarkerOfTheBuiltPrograms) {
    for (const char* program : {KELP_BINARY_DIR "/bin/kelpconfig", KELP_BINARY_DIR "/bin/kelpdump",
                                KELP_BINARY_DIR "/bin/kelptupd"}) {
        quint32 version = 0;
        ASSERT_TRUE(FileVersionNumber(QString::fromUtf8(program), version)) << program;
        EXPECT_EQ(VersionNumberText(version), QStringLiteral("1.1.0")) << program;
        EXPECT_EQ(QStringLiteral(KELP_PROGRAM_VERSION), QStringLiteral("1.1.0.1"));
    }
}

TEST(FileVersionNumber, MissingFileOrMarkerGivesZero) {
    QTemporaryDir dir;
    quint32 version = 7;
    EXPECT_FALSE(FileVersionNumber(dir.filePath(QStringLiteral("kelpprofile")), version));
    EXPECT_EQ(version, 0u);
    const QString plain = dir.filePath(QStringLiteral("plain"));
    WriteBytes(plain, QByteArray(5000, 'x'));
    version = 7;
    EXPECT_FALSE(FileVersionNumber(plain, version));
    EXPECT_EQ(version, 0u);
}

TEST(FileVersionNumber, FindsAValidMarkerAnywhereInTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program"));
    const QByteArray marker = VersionMarker(QStringLiteral("2.3.45.6"));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        // A marker prefix without a version (as the searching code's own text could be) is
        // passed over.
        {"after a bare prefix", marker.left(marker.indexOf(':') + 1) + "x\0" + marker},
        // Read in blocks of 1 MiB: a marker across the first block's end is still found.
        {"across a block end", QByteArray((1 << 20) - 10, 'a') + marker + QByteArray(100, 'b')},
        {"at the very end", QByteArray(3 << 19, 'a') + marker},
        {"without a build number", VersionMarker(QStringLiteral("2.3.45"))},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        quint32 version = 0;
        EXPECT_TRUE(FileVersionNumber(path, version)) << c.what;
        EXPECT_EQ(version, 2003045u) << c.what;
    }
    // Minor and revision above 999 would read as another version.
    WriteBytes(path, VersionMarker(QStringLiteral("1.1000.0.1")));
    quint32 version = 0;
    EXPECT_FALSE(FileVersionNumber(path, version));
}

} // namespace
