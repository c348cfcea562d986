/*
 * Runs the kelptool command-line program on files in a test directory and checks its convert and
 * info commands end to end. Bank and profile dumps are filled with a seeded byte pattern,
 * converted to a set file, inspected with info, and converted back. Each step's output can then be
 * compared byte for byte with what went in. A second test damages a converted set and points
 * convert at missing input, checking for exit code 1 and the reason reported.
 */
#include "kelptoolrunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives repeatable filler: byte i is (seed * 31 + i * 7) & 0xFF, so seed 1 starts 31, 38, 45.
// Different seeds give different contents, so each bank can be told apart after a round trip.
QByteArray Pattern(int size, int seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((seed * 31 + i * 7) & 0xFF);
    return bytes;
}

class KelptoolSetTest : public KelptoolTest {};

TEST_F(KelptoolSetTest, DumpBecomesASetAndTheSetBecomesTheSameBankFiles) {
    Write(QStringLiteral("dump.bb0"), Pattern(256, 1));
    Write(QStringLiteral("dump.bb1"), Pattern(256, 2));
    Write(QStringLiteral("dump.bb2"), Pattern(256, 3));
    Write(QStringLiteral("dump.bsp"), Pattern(33034, 4));

    const ToolRun toSet = Kelptool({QStringLiteral("convert"), QStringLiteral("dump.bsp"),
                                    QStringLiteral("reef.kelp"), QStringLiteral("--comment"),
                                    QStringLiteral("Reef \u00fcber 40 m"),
                                    QStringLiteral("--firmware"), QStringLiteral("2.50")});
    ASSERT_EQ(toSet.exitCode, 0) << toSet.err.toStdString();
    const QByteArray set = Read(QStringLiteral("reef.kelp"));
    // 841 is a 67-byte header followed by three banks, each a 2-byte length word plus 256 bytes:
    // 67 + 3 * 258. The 33034-byte profile is not stored in the set.
    ASSERT_EQ(set.size(), 841);
    // Bytes 3 and 4 hold the firmware as a little-endian word: 2.50 is 250, stored as 0xFA 0x00.
    EXPECT_EQ(set.mid(3, 2), QByteArray("\xFA\x00", 2));
    // Bank 0 starts at offset 69, right after the header and its length word.
    EXPECT_EQ(set.mid(69, 256), Pattern(256, 1));

    const ToolRun info = Kelptool({QStringLiteral("info"), QStringLiteral("reef.kelp")});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    // The literal is split after \xBC because a hex escape runs on through every following hex
    // digit; without the split, "be" would be read as part of the escape.
    for (const char* line : {"File version: 110 (1.1)", "Firmware version: 250 (2.50)",
                             "Comment: Reef \xC3\xBC"
                             "ber 40 m",
                             "Bank 0: 256 bytes", "Bank 2: 256 bytes", "Loads: yes"})
        EXPECT_TRUE(info.out.contains(QString::fromUtf8(line))) << line << "\n"
                                                                << info.out.toStdString();

    const ToolRun back =
        Kelptool({QStringLiteral("convert"), QStringLiteral("reef.kelp"), QStringLiteral("back")});
    ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(Read(QStringLiteral("back.bb0")), Pattern(256, 1));
    EXPECT_EQ(Read(QStringLiteral("back.bb1")), Pattern(256, 2));
    EXPECT_EQ(Read(QStringLiteral("back.bb2")), Pattern(256, 3));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("back.bsp")))) << "a set holds no profile";
}

TEST_F(KelptoolSetTest, InfoSaysWhyAFileWouldNotLoad) {
    Write(QStringLiteral("dump.bb0"), Pattern(256, 1));
    Write(QStringLiteral("dump.bb1"), Pattern(256, 2));
    ASSERT_EQ(
        Kelptool({QStringLiteral("convert"), QStringLiteral("dump"), QStringLiteral("full.kelp")})
            .exitCode,
        0);
    // Cutting the set to 600 bytes leaves it shorter than its banks need. Raising byte 0, the low
    // byte of the version word, turns version 110 into 111.
    Write(QStringLiteral("short.kelp"), Read(QStringLiteral("full.kelp")).left(600));
    QByteArray unknown = Read(QStringLiteral("full.kelp"));
    unknown[0] = 111;
    Write(QStringLiteral("unknown.kelp"), unknown);

    const ToolRun shortInfo = Kelptool({QStringLiteral("info"), QStringLiteral("short.kelp")});
    EXPECT_EQ(shortInfo.exitCode, 1);
    EXPECT_TRUE(shortInfo.out.contains(QStringLiteral("Loads: no - ")));
    EXPECT_TRUE(shortInfo.out.contains(QStringLiteral("only 600 bytes")))
        << shortInfo.out.toStdString();

    const ToolRun unknownInfo = Kelptool({QStringLiteral("info"), QStringLiteral("unknown.kelp")});
    EXPECT_EQ(unknownInfo.exitCode, 1);
    EXPECT_TRUE(
        unknownInfo.out.contains(QStringLiteral("not a KELP settings file (file version 111")))
        << unknownInfo.out.toStdString();

    // Convert with a base name whose .bb0 file is absent must fail before it creates the output
    // file.
    const ToolRun missing =
        Kelptool({QStringLiteral("convert"), QStringLiteral("none"), QStringLiteral("x.kelp")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.bb0 does not exist")))
        << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x.kelp"))));
}

} // namespace
