/*
 * Tests kelpsim's option parsing and the built kelpsim program. The parser tests pass argument
 * lists to CommandLine::parse and check the DeviceOptions it fills, the defaults for an empty
 * list, and that each refused list also yields a message. The program tests start the binary from
 * the build tree, read the pty path from its first output line, and talk to it through the link
 * with HostPort. They then check the exit status, the removal of the link and the transcript after
 * SIGTERM, and the one-line error with exit code 2 on a bad option.
 */
#include "kelpsim/commandline.h"

#include "hostport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kelpsim::CommandLine;

namespace {

// Forwards to CommandLine::parse. The error pointer is optional, so tests that need only the
// result can leave it out.
std::optional<CommandLine> parse(std::vector<std::string> arguments, std::string* error = nullptr) {
    return CommandLine::parse(arguments, error);
}

} // namespace

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // Mixes both value forms, "--serial=4321" and "--dives 7", and repeats --fault to show that
    // faults accumulate in order.
    const std::optional<CommandLine> line =
        parse({"--firmware", "1.90", "--serial=4321", "--dives", "7", "--image", "img", "--persist",
               "per", "--link", "lnk", "--fast", "--transcript", "t.txt", "--fault", "silent:e",
               "--fault", "once:echo:0:17:85", "--no-line-check"},
              &error);
    ASSERT_TRUE(line.has_value()) << error;
    const kelpsim::DeviceOptions& o = line->options;
    EXPECT_EQ(o.firmwareMajor, 1);
    EXPECT_EQ(o.firmwareMinor, 90);
    // An explicit --firmware value, here split at the dot into 1 and 90, marks the firmware as
    // overriding any image.
    EXPECT_TRUE(o.firmwareOverridesImage);
    EXPECT_EQ(o.serial, 4321);
    EXPECT_EQ(o.dives, 7);
    EXPECT_EQ(o.imageBase, "img");
    EXPECT_EQ(o.persistBase, "per");
    EXPECT_EQ(o.linkPath, "lnk");
    EXPECT_EQ(o.transcriptPath, "t.txt");
    // --fast clears paced, which an empty argument list leaves set.
    EXPECT_FALSE(o.paced);
    EXPECT_FALSE(o.checkLineSettings);
    ASSERT_EQ(o.faults.size(), 2u);
    // Only the second fault carried the once: prefix.
    EXPECT_TRUE(o.faults[1].once);

    const std::optional<CommandLine> defaults = parse({});
    ASSERT_TRUE(defaults.has_value());
    EXPECT_TRUE(defaults->options.paced);
    EXPECT_FALSE(defaults->options.firmwareOverridesImage);
}

TEST(CommandLine, RefusesBadOptions) {
    // Each list is refused on its own: "2.6" and "260" as firmware, a missing value, serial 65536
    // (one past 65535), a negative or non-numeric dive count, an unknown fault kind, a value given
    // to the --fast flag, and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--firmware", "2.6"}, {"--firmware", "260"}, {"--firmware"},        {"--serial", "65536"},
        {"--dives", "-1"},     {"--dives", "x"},      {"--fault", "mute:e"}, {"--link"},
        {"--fast=1"},          {"--frobnicate"}};
    for (const auto& arguments : bad) {
        std::string error;
        // arguments[0] labels the failing case, and every refusal must come with a message.
        EXPECT_FALSE(parse(arguments, &error).has_value()) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
    }
}

TEST(KelpsimProgram, ServesTheLinkUntilTerminated) {
    const QString program = QStringLiteral(KELP_BINARY_DIR "/bin/kelpsim");
    ASSERT_TRUE(QFileInfo::exists(program)) << "build the kelpsim target first";
    QTemporaryDir dir;
    const QString link = QDir(dir.path()).filePath(QStringLiteral("kelp"));
    const QString transcript = QDir(dir.path()).filePath(QStringLiteral("transcript.txt"));
    QProcess process;
    process.start(program,
                  {QStringLiteral("--fast"), QStringLiteral("--link"), link,
                   QStringLiteral("--serial"), QStringLiteral("4321"), QStringLiteral("--dives"),
                   QStringLiteral("3"), QStringLiteral("--transcript"), transcript});
    ASSERT_TRUE(process.waitForStarted(5000));
    // The first line the program prints announces the device and the pty it serves.
    ASSERT_TRUE(process.waitForReadyRead(5000));
    const QString printed = QString::fromUtf8(process.readLine()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(
            QStringLiteral(
                "^kelpsim: KELP 2N firmware 2\\.60, serial 4321, 3 dives on (/dev/\\S+)$"))
            .match(printed);
    ASSERT_TRUE(match.hasMatch()) << printed.toStdString();
    // The link given with --link must point at the same pty that the banner names.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), match.captured(1));

    {
        // The host port lives in its own scope, so it is closed before the program is told to
        // stop.
        HostPort host(link);
        ASSERT_TRUE(host.isOpen()) << host.errorString().toStdString();
        const QByteArray fingerprint = host.ask('e', 18);
        ASSERT_EQ(fingerprint.size(), 18);
        // The fingerprint starts with the firmware 2.60 that the banner announced.
        EXPECT_EQ(fingerprint.left(2), QByteArray("\x02\x3C", 2));
    }

    process.terminate(); // SIGTERM
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // On a clean exit the program removes the link it placed.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    QFile file(transcript);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One 'e' command with no data bytes gives the single transcript line "e:".
    EXPECT_EQ(file.readAll(), QByteArray("e:\n"));
}

TEST(KelpsimProgram, ExitsWithOneLineOnABadOption) {
    QProcess process;
    process.start(QStringLiteral(KELP_BINARY_DIR "/bin/kelpsim"),
                  {QStringLiteral("--dives"), QStringLiteral("many")});
    ASSERT_TRUE(process.waitForFinished(5000));
    // A bad option ends the program with exit code 2 and exactly this one line on stderr.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardError(),
              "kelpsim: --dives needs a number from 0 to 32767 (see kelpsim --help)\n");
}
