/*
 * Runs the built kelptool's dives command on folders of dive files assembled byte by byte, and
 * checks its text table, its CSV output and its error for a missing folder. Put16 and Put32 write
 * little-endian integers, DiveFile lays a Dive out as a dive file, and the fixture's SetUp fills
 * Profiles/0123 before each test. Each test may then add to that folder or remove from it before
 * running the program.
 */
#include "kelptoolrunner.h"

#include <QDate>
#include <QDir>

namespace {

// Writes the low 8 bits of value at offset and the next 8 bits at offset + 1, so 2345 (0x0929)
// becomes 0x29 then 0x09; higher bits are dropped. bytes must already hold offset + 2 bytes.
void Put16(QByteArray& bytes, int offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Also little-endian: the low 16 bits go to offset and the high 16 bits to offset + 2.
void Put32(QByteArray& bytes, int offset, int value) {
    Put16(bytes, offset, value & 0xFFFF);
    Put16(bytes, offset + 2, (value >> 16) & 0xFFFF);
}

struct Dive {
    int number;
    QDate date;
    int hour, minute; // time of the record
    // With 10:05 and 120 the expected start is 10:03:00; with 9:00 and 3599 it is 08:00:01.
    int seconds;      // the record's seconds field: the dive began that long before
    // 2345 is expected as 23.5, 905 as 9.1 and 5 as 0.1, so a half rounds up to one decimal.
    int depth;        // hundredths of a metre
    int minutes;
};

// A dive file as the extraction writes it: the 256-byte file header, then the dive (a 200-byte
// header with its number, then a record) twice.
QByteArray DiveFile(const Dive& d) {
    // The dive is 260 bytes, so a whole file is 256 + 2 × 260 = 776 bytes, the size the cut file's
    // message quotes.
    constexpr int record = 200;
    QByteArray dive(record + 60, '\0');
    Put16(dive, 2, d.number);
    dive[record + 3] = static_cast<char>(d.date.month());
    dive[record + 4] = static_cast<char>(d.date.day());
    // The year takes one byte counted from 2000, so only the years 2000 to 2255 fit.
    dive[record + 5] = static_cast<char>(d.date.year() - 2000);
    dive[record + 6] = static_cast<char>(d.hour);
    dive[record + 7] = static_cast<char>(d.minute);
    Put16(dive, record + 8, d.depth);
    Put16(dive, record + 10, d.minutes);
    Put16(dive, record + 47, d.seconds);
    QByteArray header(256, '\0');
    Put16(header, 0, 100);
    // The cut file's expected message counts 776 bytes, which is 256 plus these two lengths of
    // 260.
    Put32(header, 248, static_cast<int>(dive.size()));
    Put32(header, 252, static_cast<int>(dive.size()));
    return header + dive + dive;
}

class DivesCommandTest : public KelptoolTest {
protected:
    // Profiles/0123 with three dives written out of order and one file cut short.
    void SetUp() override {
        // The base SetUp fails when the binary is missing, and that fatal failure skips the test
        // body.
        KelptoolTest::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Profiles/0123")));
        Write(QStringLiteral("Profiles/0123/00003_c.dive"),
              DiveFile({3, QDate(2012, 7, 16), 9, 0, 3599, 4000, 60}));
        Write(QStringLiteral("Profiles/0123/00001_a.dive"),
              DiveFile({1, QDate(2012, 7, 15), 10, 5, 120, 2345, 45}));
        Write(QStringLiteral("Profiles/0123/00002_x,\"y\".dive"),
              DiveFile({2, QDate(2012, 7, 15), 14, 0, 0, 905, 7}));
        // left(300) keeps the header and only 44 bytes of the first dive, short of the 776 bytes
        // announced, so dive 4 shows no date and the run exits with 1.
        Write(QStringLiteral("Profiles/0123/00004_cut.dive"),
              DiveFile({4, QDate(2012, 7, 17), 8, 0, 0, 1000, 30}).left(300));
    }
};

TEST_F(DivesCommandTest, TableListsTheDivesByNumberAndTheFileThatDoesNotLoad) {
    const ToolRun run = Kelptool({QStringLiteral("dives"), Path(QStringLiteral("Profiles/0123"))});
    // Exit code 1 comes from the one file that does not load; the good dives are still listed.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList expected{
        QStringLiteral(" Dive  Date        Start     Depth m  Minutes  File"),
        QStringLiteral("    1  2012-07-15  10:03:00     23.5       45  00001_a.dive"),
        QStringLiteral("    2  2012-07-15  14:00:00      9.1        7  00002_x,\"y\".dive"),
        QStringLiteral("    3  2012-07-16  08:00:01     40.0       60  00003_c.dive"),
        QStringLiteral("    4  -                                       00004_cut.dive  (not "
                       "loaded: the file ends after 300 of the 776 bytes its header announces)"),
        QString()};
    // The last, empty element comes from the newline that ends the output. Rows follow the dive
    // number, not the order in which SetUp wrote the files.
    EXPECT_EQ(run.out.split(QLatin1Char('\n')), expected) << run.out.toStdString();
}

TEST_F(DivesCommandTest, CsvOfAProfilesFolderQuotesWhatNeedsIt) {
    // Without the cut file every dive loads, so the exit code is 0.
    QFile::remove(Path(QStringLiteral("Profiles/0123/00004_cut.dive")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Profiles/0042")));
    Write(QStringLiteral("Profiles/0042/00001_b.dive"),
          DiveFile({1, QDate(2020, 1, 2), 0, 1, 61, 5, 1}));
    const ToolRun run = Kelptool(
        {QStringLiteral("dives"), QStringLiteral("--csv"), Path(QStringLiteral("Profiles"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Rows end in CRLF and each one ends with an empty error column. Files are named relative to
    // the folder given, and 0042 comes before 0123. The name with a comma and quotes is wrapped in
    // quotes, with each inner quote doubled.
    EXPECT_EQ(run.out,
              QStringLiteral("number,date,start,max_depth_m,duration_min,file,error\r\n"
                             "1,2020-01-02,23:59:59,0.1,1,0042/00001_b.dive,\r\n"
                             "1,2012-07-15,10:03:00,23.5,45,0123/00001_a.dive,\r\n"
                             "2,2012-07-15,14:00:00,9.1,7,\"0123/00002_x,\"\"y\"\".dive\",\r\n"
                             "3,2012-07-16,08:00:01,40.0,60,0123/00003_c.dive,\r\n"));
}

TEST_F(DivesCommandTest, MissingFolderIsAnError) {
    const ToolRun run = Kelptool({QStringLiteral("dives"), Path(QStringLiteral("nowhere"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("does not exist"))) << run.err.toStdString();
}

} // namespace
