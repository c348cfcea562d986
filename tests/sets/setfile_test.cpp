/*
 * Tests loading and saving set files. A file starts with a little-endian version word. The 67-byte
 * header then continues with a reserved byte, a firmware word, created and updated stamps (month,
 * day, two-digit year, hour, minute, second) and a 50-byte comment. Each of the banks follows
 * behind its own length word. Helpers build such files byte by byte. Each test then calls
 * LoadSetFile, SaveSetFile or SaveSetFileAs on a TKELP_2N bound to a FixedClock and checks both
 * the file bytes and the image. The refusal tests take an ImageSnapshot first and require the
 * image to equal it afterwards.
 */
#include "sets/setfile.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/setfileinfo.h"
#include "sets/unknownsetversionerror.h"
#include "settestsupport.h"
#include "support/bytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

namespace {

const QDateTime kNewYearsEve(QDate(2014, 12, 31), QTime(15, 30, 5));
const QDateTime kLater(QDate(2024, 6, 2), QTime(9, 41, 7));
const QDateTime kClock(QDate(2024, 3, 9), QTime(14, 25, 36));

// Values above 127 wrap into a signed char, so 0xFA still compares equal to the stored byte.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// A header as another program of the family could have stored it: reserved byte 7, firmware
// 2.31, created 17.05.2023 08:09:10, updated 01.05.2023 11:12:13, comment "Wreck".
QByteArray Header(int version) {
    return Word(version) + Bytes({7}) + Word(231) + Bytes({5, 17, 23, 8, 9, 10}) +
           Bytes({5, 1, 23, 11, 12, 13}) + QByteArray("Wreck").leftJustified(50, ' ');
}

// Each bank is preceded by its own length as a word, so banks of any size, including empty ones,
// can be written.
QByteArray SetFile(int version, const std::vector<QByteArray>& banks) {
    QByteArray bytes = Header(version);
    for (const QByteArray& bank : banks)
        bytes += Word(static_cast<int>(bank.size())) + bank;
    return bytes;
}

const std::vector<QByteArray> kBanks = {Pattern(256, 1), Pattern(256, 2), Pattern(256, 3)};

class SetFileTest : public ::testing::Test {
protected:
    // Files live in the fixture's temporary directory, which is removed with the fixture.
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        WriteFile(Path(name), bytes);
        return Path(name);
    }
    // Gives the image a loaded set and some fingerprint and profile bytes, so that a refused
    // operation has something to destroy.
    void PrepareImage() {
        LoadSetFile(image, Write(QStringLiteral("before.kelp"),
                                 SetFile(110, {Pattern(10, 7), Pattern(20, 8), Pattern(30, 9)})));
        image.Fingerprint().SetData(Pattern(18, 10));
        image.Profile().SetByte(300, 0x42);
    }

    QTemporaryDir m_dir;
    // Declared before image, so the clock is constructed first and is already alive when the image
    // is built with it.
    FixedClock clock{kClock};
    TKELP_2N image{clock};
};

// Three banks of 256 bytes give 67 + 3 × (2 + 256) = 841 bytes. The lengths (0, 1) stand for 256,
// low byte first.
TEST_F(SetFileTest, SaveAsWritesTheVersion110LayoutStampedToTheSecond) {
    for (int i = 0; i < 3; ++i)
        image.Bank(i).SetData(kBanks[i]);
    image.SetReservedByte(7);
    const QString path = Path(QStringLiteral("KELP1412311530.kelp"));

    // The extra 999 ms is dropped: seconds stay 5 in both stamps.
    SaveSetFileAs(image, path, 250, QStringLiteral("abc"), kNewYearsEve.addMSecs(999));

    const QByteArray bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 841);
    EXPECT_EQ(bytes.mid(0, 2), Bytes({110, 0}));
    // The image's reserved byte 7 is written as 0 by SaveSetFileAs.
    EXPECT_EQ(bytes.at(2), 0) << "reserved byte";
    // Firmware 250 is 0xFA, low byte first.
    EXPECT_EQ(bytes.mid(3, 2), Bytes({0xFA, 0}));
    EXPECT_EQ(bytes.mid(5, 6), Bytes({12, 31, 14, 15, 30, 5})) << "created";
    EXPECT_EQ(bytes.mid(11, 6), Bytes({12, 31, 14, 15, 30, 5})) << "updated";
    EXPECT_EQ(bytes.mid(17, 50), QByteArray("abc").leftJustified(50, ' '));
    EXPECT_EQ(bytes.mid(67, 2), Bytes({0, 1}));
    EXPECT_EQ(bytes.mid(69, 256), kBanks[0]);
    EXPECT_EQ(bytes.mid(325, 2), Bytes({0, 1}));
    EXPECT_EQ(bytes.mid(327, 256), kBanks[1]);
    EXPECT_EQ(bytes.mid(583, 2), Bytes({0, 1}));
    EXPECT_EQ(bytes.mid(585, 256), kBanks[2]);

    EXPECT_EQ(image.GetFileName(), path);
    // After saving, the image's header holds exactly the 67 bytes written.
    EXPECT_EQ(image.Header().Data(), bytes.left(67));
    const TSetFileInfo info = DescribeSetFile(image);
    EXPECT_EQ(info.created, QStringLiteral("31.12.2014 15:30:05"));
    EXPECT_EQ(info.updated, QStringLiteral("31.12.2014 15:30:05"));
    EXPECT_EQ(info.fileVersion, QStringLiteral("1.1"));
    EXPECT_EQ(info.firmwareVersion, QStringLiteral("250"));
}

TEST_F(SetFileTest, CommentIsStoredInTheDeviceCodePageInFiftyBytesAndReadBackTrimmed) {
    // Comments longer than 50 bytes are cut, shorter ones are padded with spaces, and u-umlaut is
    // stored as the single byte 0xFC. The literal is split after \xfc so that "be" is not read as
    // further hex digits. Spaces are kept in the file and trimmed on reading.
    const struct {
        QString comment;
        QByteArray stored;
        QString readBack;
    } rows[] = {
        {QString(60, QLatin1Char('x')), QByteArray(50, 'x'), QString(50, QLatin1Char('x'))},
        {QStringLiteral("abc"), QByteArray("abc") + QByteArray(47, ' '), QStringLiteral("abc")},
        {QStringLiteral("  Wrack \u00fcber 40 m  "),
         QByteArray("  Wrack \xfc"
                    "ber 40 m  ")
             .leftJustified(50, ' '),
         QStringLiteral("Wrack \u00fcber 40 m")},
        {QString(), QByteArray(50, ' '), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment.toStdString());
        const QString path = Path(QStringLiteral("comment.kelp"));
        SaveSetFileAs(image, path, 250, row.comment, kNewYearsEve);
        EXPECT_EQ(ReadFile(path).mid(17, 50), row.stored);

        TKELP_2N loaded(clock);
        LoadSetFile(loaded, path);
        EXPECT_EQ(loaded.GetComment(), row.readBack);
    }
}

// Banks of 10, 0 and 300 bytes are taken as the file gives them. The fingerprint and profile are
// not part of the file and stay as they were.
TEST_F(SetFileTest, LoadTakesHeaderAndBankLengthsFromTheFileAndNothingElse) {
    image.Fingerprint().SetData(Pattern(18, 10));
    image.Profile().SetByte(300, 0x42);
    const ImageSnapshot before(image);
    const std::vector<QByteArray> banks = {Pattern(10, 1), QByteArray(), Pattern(300, 3)};
    const QByteArray file = SetFile(110, banks);
    const QString path = Write(QStringLiteral("odd.kelp"), file);

    // The returned value is the number of bytes read, here the whole file.
    EXPECT_EQ(LoadSetFile(image, path), file.size());

    EXPECT_EQ(image.Header().Data(), file.left(67));
    EXPECT_EQ(image.Bank0().Data(), banks[0]);
    EXPECT_EQ(image.Bank1().Size(), 0);
    EXPECT_EQ(image.Bank2().Data(), banks[2]);
    EXPECT_EQ(image.GetFileName(), path);
    EXPECT_EQ(image.Fingerprint().Data(), before.fingerprint);
    EXPECT_EQ(image.Profile().Data(), before.profile);

    // Saved again, the banks keep their lengths.
    SaveSetFileAs(image, Path(QStringLiteral("copy.kelp")), 231, QStringLiteral("Wreck"),
                  kNewYearsEve);
    // Only the banks are compared, since the save writes new stamps into the header.
    EXPECT_EQ(ReadFile(Path(QStringLiteral("copy.kelp"))).mid(67), file.mid(67));
}

TEST_F(SetFileTest, Version100LoadsWithBank2ZeroAndIsSavedBackAsVersion110) {
    image.Bank2().SetData(QByteArray(256, '\xAA'));
    // Two banks: 67 + 2 × 258 = 583 bytes.
    const QByteArray old = SetFile(100, {kBanks[0], kBanks[1]});
    ASSERT_EQ(old.size(), 583);
    const QString path = Write(QStringLiteral("old.kelp"), old);

    EXPECT_EQ(LoadSetFile(image, path), 583);
    EXPECT_EQ(image.GetFileVersion(), 100);
    EXPECT_EQ(image.Bank0().Data(), kBanks[0]);
    EXPECT_EQ(image.Bank1().Data(), kBanks[1]);
    // Bank 2 is not in a version 100 file and is reset to 256 zero bytes, replacing the 0xAA bytes
    // set before.
    EXPECT_EQ(image.Bank2().Data(), QByteArray(256, '\0'));

    // SaveSetFile writes to the loaded path as version 110 and keeps the reserved byte, firmware,
    // created stamp and comment from the file.
    SaveSetFile(image, kLater);

    const QByteArray saved = ReadFile(path);
    ASSERT_EQ(saved.size(), 841);
    EXPECT_EQ(saved.mid(0, 2), Bytes({110, 0}));
    EXPECT_EQ(saved.mid(2, 9), old.mid(2, 9)) << "reserved byte, firmware, created";
    EXPECT_EQ(saved.mid(11, 6), Bytes({6, 2, 24, 9, 41, 7})) << "updated";
    EXPECT_EQ(saved.mid(17, 566), old.mid(17)) << "comment, banks 0 and 1";
    EXPECT_EQ(saved.mid(583), Bytes({0, 1}) + QByteArray(256, '\0'));
}

// Collects every differing byte, so any unexpected change to the header or the other banks fails.
TEST_F(SetFileTest, SaveAfterOpenChangesOnlyTheUpdatedStampBesidesTheEditedBank) {
    const QByteArray original = SetFile(110, kBanks);
    const QString path = Write(QStringLiteral("dive.kelp"), original);
    LoadSetFile(image, path);
    image.Bank1().SetByte(10, 0x55);

    SaveSetFile(image, kLater);

    const QByteArray saved = ReadFile(path);
    ASSERT_EQ(saved.size(), original.size());
    std::set<int> changed;
    for (int i = 0; i < saved.size(); ++i) {
        if (saved.at(i) != original.at(i))
            changed.insert(i);
    }
    EXPECT_EQ(changed, (std::set<int>{11, 12, 13, 14, 15, 16, 327 + 9}));
    EXPECT_EQ(saved.mid(11, 6), Bytes({6, 2, 24, 9, 41, 7}));
    EXPECT_EQ(image.GetFileName(), path);
}

TEST_F(SetFileTest, ShortFileIsRefusedNamingWhatIsMissingAndLeavesTheImage) {
    const QByteArray full = SetFile(110, kBanks);
    struct Row {
        QByteArray bytes;
        QString missing;
    };
    std::vector<Row> rows;
    // Each cut names the first piece that is incomplete: bytes 0 to 1 are the version, 2 to 66 the
    // header, then per bank a two-byte length followed by 256 data bytes.
    const std::pair<int, const char*> cuts[] = {
        {0, "the file version"},
        {1, "the file version"},
        {2, "the header"},
        {40, "the header"},
        {66, "the header"},
        {67, "the length of bank 0"},
        {68, "the length of bank 0"},
        {69, "bank 0 (256 bytes)"},
        {324, "bank 0 (256 bytes)"},
        {325, "the length of bank 1"},
        {326, "the length of bank 1"},
        {327, "bank 1 (256 bytes)"},
        {582, "bank 1 (256 bytes)"},
        {583, "the length of bank 2"},
        {584, "the length of bank 2"},
        {585, "bank 2 (256 bytes)"},
        {840, "bank 2 (256 bytes)"},
    };
    for (const auto& [cut, missing] : cuts)
        rows.push_back({full.left(cut), QString::fromLatin1(missing)});
    // A version 100 file ending inside bank 1, and a stored length larger than what follows.
    rows.push_back({SetFile(100, {kBanks[0], kBanks[1]}).left(500), QStringLiteral("bank 1")});
    // A length word of 300 at 583 makes bank 2 need bytes 585 to 884 of an 841-byte file.
    QByteArray overlong = full;
    overlong.replace(583, 2, Word(300));
    rows.push_back({overlong, QStringLiteral("bank 2 (300 bytes) needs bytes 585 to 884")});

    PrepareImage();
    const ImageSnapshot before(image);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes.size());
        const QString path = Write(QStringLiteral("short.kelp"), row.bytes);
        try {
            LoadSetFile(image, path);
            ADD_FAILURE() << "a short file was loaded";
        } catch (const UnknownSetVersionError& error) {
            ADD_FAILURE() << error.message().toStdString();
        } catch (const FormatError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(row.missing)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(
                QStringLiteral("the file has only %1 bytes").arg(row.bytes.size())))
                << error.message().toStdString();
        }
        // Checked after every row, so no refused load may change any part of the image.
        EXPECT_TRUE(ImageSnapshot(image) == before);
    }
}

TEST_F(SetFileTest, UnknownVersionIsReportedWithTheVersionFoundAndChangesNothing) {
    PrepareImage();
    const ImageSnapshot before(image);
    // The values sit on both sides of the known versions 100 and 110 and include the largest word.
    for (int version : {0, 99, 101, 111, 65535}) {
        SCOPED_TRACE(version);
        QByteArray bytes = SetFile(110, kBanks);
        bytes.replace(0, 2, Word(version));
        const QString path = Write(QStringLiteral("unknown.kelp"), bytes);
        try {
            LoadSetFile(image, path);
            ADD_FAILURE() << "loaded";
        } catch (const UnknownSetVersionError& error) {
            EXPECT_EQ(error.version(), version);
            EXPECT_EQ(error.fileName(), path);
            EXPECT_TRUE(error.message().contains(QStringLiteral("not a KELP settings file")));
            EXPECT_TRUE(error.message().contains(QStringLiteral("version %1").arg(version)));
        }
        EXPECT_TRUE(ImageSnapshot(image) == before);
    }
    // The version decides before the length: two bytes of an unknown version are not "short".
    EXPECT_THROW(LoadSetFile(image, Write(QStringLiteral("tiny.kelp"), Word(111))),
                 UnknownSetVersionError);
}

TEST_F(SetFileTest, MissingFileIsAnOpenErrorNamingItAndChangesNothing) {
    PrepareImage();
    const ImageSnapshot before(image);
    const QString path = Path(QStringLiteral("missing.kelp"));
    try {
        LoadSetFile(image, path);
        ADD_FAILURE() << "loaded";
    } catch (const FileOpenError& error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
    }
    EXPECT_TRUE(ImageSnapshot(image) == before);
}

#ifdef Q_OS_UNIX
TEST_F(SetFileTest, FailedSaveLeavesTheOldFileAndTheImageAsTheyWere) {
    const QByteArray original = SetFile(110, kBanks);
    const QString path = Write(QStringLiteral("dive.kelp"), original);
    LoadSetFile(image, path);
    image.Bank0().SetByte(1, 0x99);
    const ImageSnapshot before(image);
    const QString other = Write(QStringLiteral("other.kelp"), "previous content");
    {
        // The inner block limits the lifetime of FileSizeLimit, so it ends before the files are
        // read back. Both saves must fail with an 841-byte set.
        const FileSizeLimit limit(500);
        EXPECT_THROW(SaveSetFile(image, kLater), FileCreateError);
        EXPECT_THROW(SaveSetFileAs(image, other, 250, QStringLiteral("new"), kLater),
                     FileCreateError);
    }
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(ReadFile(other), QByteArray("previous content"));
    // No file is left behind by the failed saves: the directory holds only the two original files.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("dive.kelp"), QStringLiteral("other.kelp")}));
    EXPECT_TRUE(ImageSnapshot(image) == before);
}
#endif

TEST_F(SetFileTest, SavesThatCannotBeWrittenAreRefusedBeforeTheImageChanges) {
    PrepareImage();
    const QString blocker = Write(QStringLiteral("plain.txt"), "x");

    // The parent of the target is a file.
    const ImageSnapshot before(image);
    // A path below a plain file cannot be created, and the error names that path.
    const QString target = blocker + QStringLiteral("/set.kelp");
    try {
        SaveSetFileAs(image, target, 250, QStringLiteral("new"), kLater);
        ADD_FAILURE() << "saved";
    } catch (const FileCreateError& error) {
        EXPECT_TRUE(error.message().contains(target)) << error.message().toStdString();
    }
    EXPECT_TRUE(ImageSnapshot(image) == before);

    // A bank longer than a length word can say would be stored with a wrong length.
    image.Bank1().SetSize(70000);
    const ImageSnapshot large(image);
    EXPECT_THROW(SaveSetFileAs(image, Path(QStringLiteral("large.kelp")), 250, QString(), kLater),
                 FormatError);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("large.kelp"))));
    EXPECT_TRUE(ImageSnapshot(image) == large);

    // A fresh image has no file name, so SaveSetFile has no target and throws FileCreateError.
    TKELP_2N unsaved(clock);
    EXPECT_THROW(SaveSetFile(unsaved, kLater), FileCreateError);
}

} // namespace
