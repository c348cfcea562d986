/*
 * Exercises TBinMap, a byte map addressed from position 1: SetWord(1, …) lands at Data()[0], and
 * GetByte(0) is out of range. The tests cover resizing, comparison from an offset, little-endian
 * numbers, month-day-short-year dates and times, space-padded Windows-1252 text with encoding
 * detection on read, renderers with a position prefix, range and conversion errors that leave the
 * map unchanged, and file and stream input and output, including failures that must leave files as
 * they were. Small helpers build maps from byte lists and read whole files.
 */
#include "devicemodel/binmap.h"

#include "devicemodel/kelperror.h"
#include "support/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// Each int is cast to char, so values 128 to 255 become the byte of that value.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Builds a map whose size and bytes are exactly those given.
TBinMap mapOf(const QByteArray& bytes) {
    TBinMap map;
    map.SetData(bytes);
    return map;
}

// Gives an empty array when the file cannot be opened, so comparisons against real content then
// fail.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Growing zero-fills the new bytes, and shrinking drops the tail. Clear zeroes every byte and
// returns the map's size, 2 here. A negative size throws RangeError.
TEST(BinMap, SizingKeepsBytesAndZeroFills) {
    TBinMap empty(0);
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_EQ(empty.Clear(), 0);

    TBinMap map = mapOf(bytesOf({1, 2, 3}));
    map.SetSize(3);
    EXPECT_EQ(map.Data(), bytesOf({1, 2, 3}));
    map.SetSize(5);
    EXPECT_EQ(map.Data(), bytesOf({1, 2, 3, 0, 0}));
    map.SetSize(2);
    EXPECT_EQ(map.Data(), bytesOf({1, 2}));
    EXPECT_EQ(map.Clear(), 2);
    EXPECT_EQ(map.Data(), bytesOf({0, 0}));
    EXPECT_THROW(map.SetSize(-1), RangeError);
}

// The offset counts leading bytes to skip, so offset 1 ignores the first byte. Sizes must match in
// every case, even when the offset is past the end, where no bytes are compared.
TEST(BinMap, SameAsComparesSizeAndBytesFromOffset) {
    struct Case {
        QByteArray a, b;
        int offset;
        bool same;
    };
    const Case cases[] = {
        {{}, {}, 0, true},
        {bytesOf({1, 2}), bytesOf({1, 2, 3}), 0, false}, // a prefix is not the same map
        {bytesOf({1, 2, 3}), bytesOf({1, 2, 3}), 0, true},
        {bytesOf({9, 2, 3}), bytesOf({1, 2, 3}), 0, false},
        {bytesOf({9, 2, 3}), bytesOf({1, 2, 3}), 1, true},  // difference before the offset
        {bytesOf({1, 2, 9}), bytesOf({1, 2, 3}), 1, false}, // difference after it
        {bytesOf({9, 9, 9}), bytesOf({1, 2, 3}), 3, true},  // offset past the end
        {bytesOf({9}), bytesOf({1, 2}), 5, false},          // sizes still count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapOf(c.a).SameAs(mapOf(c.b), c.offset), c.same)
            << c.a.toHex().constData() << " vs " << c.b.toHex().constData() << " from " << c.offset;
    }
}

// Position p is Data() index p-1. Words are little-endian: 0x1234 is stored as 34 12. GetWord
// reads FF FF unsigned as 65535, while GetSmallInt reads it signed as -1. -300 is 0xFED4, stored
// as D4 FE. Setters keep only the low 8 or 16 bits, so 0x1AB stores AB.
TEST(BinMap, NumbersAreLittleEndianAndSigned) {
    TBinMap map(8);
    map.SetWord(1, 0x1234);
    EXPECT_EQ(map.Data().left(2), bytesOf({0x34, 0x12}));
    EXPECT_EQ(map.GetWord(1), 0x1234);

    map.SetByte(3, 0xFF);
    map.SetByte(4, 0xFF);
    EXPECT_EQ(map.GetWord(3), 65535);
    EXPECT_EQ(map.GetSmallInt(3), -1);

    map.SetSmallInt(3, -300);
    EXPECT_EQ(map.Data().mid(2, 2), bytesOf({0xD4, 0xFE}));
    EXPECT_EQ(map.GetSmallInt(3), -300);
    map.SetSmallInt(3, 32767);
    EXPECT_EQ(map.GetSmallInt(3), 32767);

    map.SetLongWord(5, 0xFEDCBA98u);
    EXPECT_EQ(map.Data().mid(4, 4), bytesOf({0x98, 0xBA, 0xDC, 0xFE}));
    EXPECT_EQ(map.GetLongWord(5), 0xFEDCBA98u);

    map.SetByte(1, 0x1AB); // only the low 8 bits
    EXPECT_EQ(map.GetByte(1), 0xAB);
    map.SetWord(1, 0x12345); // only the low 16 bits
    EXPECT_EQ(map.GetWord(1), 0x2345);
}

// The three bytes are month, day and year. A zero month or day reads as 1900-01-01, meaning no
// date. Otherwise the year byte is added to 2000, so 24 gives 2024 and 255 gives 2255.
TEST(BinMap, DatesReadNoDateAndCurrentCentury) {
    struct Case {
        QByteArray bytes;
        QDate date;
    };
    const Case cases[] = {
        {bytesOf({0, 5, 10}), QDate(1900, 1, 1)}, // month 0: no date
        {bytesOf({5, 0, 10}), QDate(1900, 1, 1)}, // day 0: no date
        {bytesOf({0, 0, 0}), QDate(1900, 1, 1)},    {bytesOf({1, 1, 0}), QDate(2000, 1, 1)},
        {bytesOf({2, 29, 24}), QDate(2024, 2, 29)}, {bytesOf({12, 31, 255}), QDate(2255, 12, 31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapOf(c.bytes).GetDate(1), c.date) << c.bytes.toHex().constData();
}

// Only the last two digits of the year are stored, so 1999 stores 99 and reads back as 2099. An
// invalid QDate throws ConversionError.
TEST(BinMap, DatesStoreMonthDayAndShortYear) {
    struct Case {
        QDate stored;
        QByteArray bytes;
        QDate readBack;
    };
    const Case cases[] = {
        {QDate(2024, 2, 29), bytesOf({2, 29, 24}), QDate(2024, 2, 29)},
        {QDate(2000, 1, 1), bytesOf({1, 1, 0}), QDate(2000, 1, 1)},
        // Years before 2000 lose their century.
        {QDate(1999, 12, 31), bytesOf({12, 31, 99}), QDate(2099, 12, 31)},
        {QDate(1900, 1, 1), bytesOf({1, 1, 0}), QDate(2000, 1, 1)},
    };
    for (const Case& c : cases) {
        TBinMap map(3);
        map.SetDate(1, c.stored);
        EXPECT_EQ(map.Data(), c.bytes) << c.stored.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(map.GetDate(1), c.readBack);
    }
    TBinMap map(3);
    EXPECT_THROW(map.SetDate(1, QDate()), ConversionError);
}

// SetTime stores hour, minute and second and drops milliseconds. GetTimeHM reads only hour and
// minute, so seconds come back as 0. SetDateTime at position 2 fills positions 2 to 7 with month,
// day, year, hour, minute and second.
TEST(BinMap, TimesAndDateTime) {
    TBinMap map(8);
    map.SetTime(1, QTime(23, 59, 58, 999));
    EXPECT_EQ(map.Data().left(3), bytesOf({23, 59, 58}));
    EXPECT_EQ(map.GetTime(1), QTime(23, 59, 58));
    EXPECT_EQ(map.GetTimeHM(1), QTime(23, 59, 0));

    map.SetDateTime(2, QDateTime(QDate(2023, 7, 14), QTime(9, 5, 3)));
    EXPECT_EQ(map.Data().mid(1, 6), bytesOf({7, 14, 23, 9, 5, 3}));
}

// A stored value that makes no valid date or time throws ConversionError. Its message starts with
// the map's name and gives the bytes read and the start position. Day 29 of month 2 with year byte
// 23 is 2023, which has no leap day. The map's bytes stay as they were.
TEST(BinMap, InvalidStoredDatesAndTimesRaiseConversionError) {
    struct Case {
        QByteArray bytes;
        std::function<void(const TBinMap&)> read;
        QString expectedPart;
    };
    const auto date = [](const TBinMap& m) { m.GetDate(2); };
    const auto time = [](const TBinMap& m) { m.GetTime(2); };
    const auto timeHM = [](const TBinMap& m) { m.GetTimeHM(2); };
    const Case cases[] = {
        {bytesOf({0, 13, 1, 20}), date, QStringLiteral("13, 1, 20 at position 2")},
        {bytesOf({0, 2, 30, 23}), date, QStringLiteral("2, 30, 23 at position 2")},
        {bytesOf({0, 2, 29, 23}), date, QStringLiteral("2, 29, 23")}, // 2023 is no leap year
        {bytesOf({0, 24, 0, 0}), time, QStringLiteral("24, 0, 0 at position 2")},
        {bytesOf({0, 12, 60, 0}), time, QStringLiteral("12, 60, 0")},
        {bytesOf({0, 12, 0, 60}), time, QStringLiteral("12, 0, 60")},
        {bytesOf({0, 12, 60}), timeHM, QStringLiteral("12, 60 at position 2")},
    };
    for (const Case& c : cases) {
        TBinMap map = mapOf(c.bytes);
        map.SetName(QStringLiteral("Bank0"));
        try {
            c.read(map);
            ADD_FAILURE() << "no error for " << c.bytes.toHex().constData();
        } catch (const ConversionError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Bank0: "))) << e.what();
            EXPECT_TRUE(e.message().contains(c.expectedPart)) << e.what();
        }
        EXPECT_EQ(map.Data(), c.bytes);
    }
}

// The field is padded with spaces up to its length and cut beyond it. Bytes outside the field,
// position 1 and position 7 here, are not touched.
TEST(BinMap, TextsArePaddedWithSpacesAndCut) {
    TBinMap map(7);
    map.SetByte(7, 0x55);
    map.SetText(2, QStringLiteral("AB"), 5);
    EXPECT_EQ(map.Data(), QByteArray("\0AB   \x55", 7));
    EXPECT_EQ(map.GetText(2, 5), QStringLiteral("AB   "));

    map.SetText(2, QStringLiteral("ABCDEFGH"), 5);
    EXPECT_EQ(map.Data(), QByteArray("\0ABCDE\x55", 7));

    // Device texts are Windows-1252.
    map.SetText(1, QStringLiteral("Zürich€"), 7);
    // In Windows-1252, ü is FC and € is 80, so the seven characters fit exactly into seven bytes.
    EXPECT_EQ(map.Data(), QByteArray("Z\xFCrich\x80"));
    EXPECT_EQ(map.GetText(1, 7), QStringLiteral("Zürich€"));
}

// Valid UTF-8 is read as UTF-8 with any BOM dropped, and FF FE or FE FF marks UCS-2. A cut
// sequence such as "ab\xC3" is not valid UTF-8, so it falls back to Windows-1252 and reads as
// "abÃ".
TEST(BinMap, GetTextDetectsTheEncoding) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"Windows-1252", QByteArray("Z\xFCrich "), QStringLiteral("Zürich ")},
        {"Windows-1252 like cut-off UTF-8", QByteArray("ab\xC3"), QStringLiteral("abÃ")},
        {"UTF-8", QByteArray("Z\xC3\xBCrich"), QStringLiteral("Zürich")},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBFZ\xC3\xBCrich"), QStringLiteral("Zürich")},
        {"UCS-2 LE with BOM", QByteArray("\xFF\xFEZ\0\xFC\0", 6), QStringLiteral("Zü")},
        {"UCS-2 BE with BOM", QByteArray("\xFE\xFF\0Z\0\xFC", 6), QStringLiteral("Zü")},
        {"UCS-2 LE", QByteArray("A\0B\0", 4), QStringLiteral("AB")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapOf(c.bytes).GetText(1, static_cast<int>(c.bytes.size())), c.text) << c.what;
}

// The position is right-aligned in three characters inside parentheses. Positions above 999 show
// only their last three digits, so 1234 shows as (234).
TEST(BinMap, RenderersStartWithThePositionPrefix) {
    TBinMap map(1300);
    map.SetByte(5, 10);
    map.SetByte(117, 10);
    map.SetByte(1234, 10);
    EXPECT_EQ(map.ByteText(5, TBinMap::Numeric), QStringLiteral("(  5) 10"));
    EXPECT_EQ(map.ByteText(5, TBinMap::Hex), QStringLiteral("(  5) 0A"));
    EXPECT_EQ(map.ByteText(5, TBinMap::Binary), QStringLiteral("(  5) 00001010"));
    EXPECT_EQ(map.ByteText(117, TBinMap::Numeric), QStringLiteral("(117) 10"));
    EXPECT_EQ(map.ByteText(1234, TBinMap::Numeric), QStringLiteral("(234) 10"));
}

// Word renderers show the two stored bytes in storage order, not the word's value: 0x1234 shows as
// "34 12" in hex and "52 18" in decimal. BytesText(9, 3) shows positions 9 to 11, where position 9
// is the date's year byte 24 (18 in hex). Renderers disagree on spacing and on unknown kinds, and
// DateText then drops the prefix.
TEST(BinMap, RenderersShowStoredBytesInEachKind) {
    TBinMap map(12);
    map.SetWord(5, 0x1234);
    map.SetDate(7, QDate(2024, 12, 3));
    map.SetByte(10, 255);
    struct Case {
        QString line;
        QString expected;
    };
    const Case cases[] = {
        {map.WordText(5, TBinMap::Hex), QStringLiteral("(  5) 34 12")},
        {map.WordText(5, TBinMap::Numeric), QStringLiteral("(  5) 52 18")},
        {map.SmallIntText(5, TBinMap::Binary), QStringLiteral("(  5) 00110100 00010010")},
        {map.DateText(7, TBinMap::Numeric), QStringLiteral("(  7) m:12 d:3 y:24")},
        {map.DateText(7, TBinMap::Hex), QStringLiteral("(  7) m:0C d:03 y:18")},
        {map.BytesText(9, 3, TBinMap::Hex), QStringLiteral("(  9)  18 FF 00")},
        {map.BytesText(9, 0, TBinMap::Hex), QStringLiteral("(  9) ")},
        {map.ByteText(10, TBinMap::Binary), QStringLiteral("( 10) 11111111")},
        // Unknown kinds: each renderer has its own form.
        {map.ByteText(5, 3), QStringLiteral("(  5) WRONG TYPE")},
        {map.WordText(5, -1), QStringLiteral("(  5) WRONG TYPE")},
        {map.SmallIntText(5, 3), QStringLiteral("(  5)  WRONG TYPE")},
        {map.BytesText(5, 2, 3), QStringLiteral("(  5)  WRONG TYPE")},
        {map.DateText(7, 3), QStringLiteral("WRONG TYPE")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

// Position 200 is the last valid byte. The error names the first position outside the map:
// SetWord(200) needs positions 200 and 201, so it reports 201. GetText(230, 2) starts outside, so
// it reports 230. DateText with the unknown kind 3 still raises the range error. The bytes
// compared afterwards show that nothing was partly written.
TEST(BinMap, AccessOutsideTheMapThrowsAndChangesNothing) {
    TBinMap map(200, QStringLiteral("Bank1"));
    map.SetByte(200, 7);
    const QByteArray before = map.Data();
    struct Case {
        std::function<void(TBinMap&)> access;
        int position;
    };
    const Case cases[] = {
        {[](TBinMap& m) { m.GetByte(201); }, 201},
        {[](TBinMap& m) { m.GetByte(0); }, 0},
        {[](TBinMap& m) { m.SetWord(200, 0x1234); }, 201},
        {[](TBinMap& m) { m.SetLongWord(198, 1); }, 201},
        {[](TBinMap& m) { m.SetDate(199, QDate(2020, 1, 1)); }, 201},
        {[](TBinMap& m) { m.SetDateTime(196, QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3))); }, 201},
        {[](TBinMap& m) { m.SetText(190, QStringLiteral("x"), 20); }, 201},
        {[](TBinMap& m) { m.GetText(230, 2); }, 230},
        {[](TBinMap& m) { m.BytesText(199, 5, 0); }, 201},
        {[](TBinMap& m) { m.DateText(200, 3); }, 201},
    };
    for (const Case& c : cases) {
        try {
            c.access(map);
            ADD_FAILURE() << "no error for position " << c.position;
        } catch (const RangeError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Bank1: position %1 is outside the 200 bytes of the map")
                          .arg(c.position));
        }
        EXPECT_EQ(map.Data(), before);
    }
}

// LoadFromFile resizes the map to the file's length, 65802 down to 33034, and returns that length.
// Saving a 10-byte map over the longer file leaves a file of exactly 10 bytes.
TEST(BinMap, FilesRoundTripAndTakeTheFileLength) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.bsp"));
    TBinMap source(33034);
    source.SetWord(33033, 0xBEEF);
    source.SaveToFile(path);
    EXPECT_EQ(QFileInfo(path).size(), 33034);

    TBinMap map(65802);
    EXPECT_EQ(map.LoadFromFile(path), 33034);
    EXPECT_EQ(map.Size(), 33034);
    EXPECT_TRUE(map.SameAs(source));

    // Saving over a longer file leaves nothing of it behind.
    TBinMap shorter(10);
    shorter.SaveToFile(path);
    EXPECT_EQ(readFile(path), QByteArray(10, '\0'));
}

// A missing path and a folder both throw FileOpenError, and the map keeps its three bytes.
TEST(BinMap, LoadFromFileFailsBeforeChangingTheMap) {
    QTemporaryDir dir;
    TBinMap map = mapOf(bytesOf({1, 2, 3}));
    const QString missing = dir.filePath(QStringLiteral("missing.bb0"));
    try {
        map.LoadFromFile(missing);
        ADD_FAILURE() << "no error";
    } catch (const FileOpenError& e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.what();
    }
    EXPECT_THROW(map.LoadFromFile(dir.path()), FileOpenError); // a folder
    EXPECT_EQ(map.Data(), bytesOf({1, 2, 3}));
}

// Creating a file below a regular file fails with FileCreateError naming the target, and the
// regular file keeps its content.
TEST(BinMap, SaveToFileThatCannotBeCreatedThrows) {
    QTemporaryDir dir;
    const QString regular = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(WriteFileBytes(regular, "x"));
    // The parent "folder" is a regular file, so nothing can be created there (even as root).
    const QString target = regular + QStringLiteral("/bank.bb0");
    try {
        TBinMap(4).SaveToFile(target);
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError& e) {
        EXPECT_TRUE(e.message().contains(target)) << e.what();
    }
    EXPECT_EQ(readFile(regular), QByteArray("x"));
}

#ifdef Q_OS_UNIX
// A write that fails half-way (here: the file size limit, which binds root as well, standing in
// for a full disk) must leave the previous file exactly as it was.
TEST(BinMap, FailedSaveLeavesThePreviousFileIntact) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.bb0"));
    ASSERT_TRUE(WriteFileBytes(path, "previous content"));

    // Saves the current limit so it can be restored after the save attempt.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, writing past the size limit makes the write fail instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // A 64 KiB soft limit is well below the 256 KiB map, so the save cannot finish.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool threw = false;
    try {
        TBinMap(256 * 1024).SaveToFile(path);
    } catch (const FileCreateError&) {
        threw = true;
    }
    // Restores the limit and the handler before the checks, so later tests write without the
    // limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(readFile(path), QByteArray("previous content"));
    // Only set.bb0 is left in the folder, so a failed save leaves no other file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("set.bb0")});
}
#endif

// WriteToStream appends after the "ab" already written, at the current position. Reading three
// bytes from position 1 gives 'b', 1, 2 and grows the map from 2 to 3 bytes. From position 4 only
// the byte 3 is left, yet the count 4 is returned: the map becomes 3, 7, 0, 0. Writing to a
// read-only buffer throws FileCreateError.
TEST(BinMap, StreamsReadAndWriteAtTheCurrentPosition) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("ab");
    mapOf(bytesOf({1, 2, 3})).WriteToStream(buffer);
    EXPECT_EQ(buffer.data(), QByteArray("ab\x01\x02\x03"));

    buffer.seek(1);
    TBinMap map = mapOf(bytesOf({9, 9}));
    EXPECT_EQ(map.ReadFromStream(buffer, 3), 3);
    EXPECT_EQ(map.Data(), bytesOf({'b', 1, 2}));

    // A short stream still reports the full count; unread bytes keep their value, new ones 0.
    buffer.seek(4);
    TBinMap longer = mapOf(bytesOf({7, 7}));
    EXPECT_EQ(longer.ReadFromStream(buffer, 4), 4);
    EXPECT_EQ(longer.Data(), bytesOf({3, 7, 0, 0}));

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(mapOf(bytesOf({1})).WriteToStream(readOnly), FileCreateError);
}
