#include "shell/initext.h"

#include "shell/config.h"
#include "shell/inireader.h"
#include "support/files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKelp = QStringLiteral("KELP");
const QString kPort = QStringLiteral("PORT");

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding);
    const QByteArray mark = encoding == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE", 2)
                                                                  : QByteArray("\xFE\xFF", 2);
    return mark + QByteArray(encoder.encode(text));
}

class IniTextTest : public ::testing::Test {
protected:
    QString File() const { return m_dir.filePath(QStringLiteral("KELPTools.cfg")); }
    QTemporaryDir m_dir;
};

// An editor may save the configuration file or a definition file as UTF-16. It is read as
// text, and a write changes the one value and keeps the file in its encoding.
TEST_F(IniTextTest, Utf16FilesAreReadAndWrittenInTheirEncoding) {
    const QString text = QStringLiteral("; \u00dcbersicht\r\n[KELPConfig]\r\nCFLANG=de\r\n"
                                        "[KELP]\r\nPORT=COM3\r\n");
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(encoding == QStringConverter::Utf16LE ? "LE" : "BE");
        ASSERT_TRUE(WriteFileBytes(File(), Utf16(text, encoding)));
        EXPECT_EQ(ReadConfigString(File(), QStringLiteral("KELPConfig"), QStringLiteral("CFLANG"),
                                   QStringLiteral("en")),
                  QStringLiteral("de"));
        ASSERT_TRUE(WriteConfigString(File(), kKelp, kPort, QStringLiteral("/dev/ttyUSB0")));
        EXPECT_EQ(FileBytes(File()), Utf16(QString(text).replace(QStringLiteral("COM3"),
                                                                 QStringLiteral("/dev/ttyUSB0")),
                                           encoding));
    }
}

// Bytes that are no text (NUL bytes: a binary file, UTF-16 without a byte-order mark) would
// read as empty, so every value would silently take its default; the reader says why, and a
// write leaves such a file alone.
TEST_F(IniTextTest, AFileThatIsNoTextIsNotTakenAndNotRewritten) {
    struct Case {
        const char* title;
        QByteArray bytes;
        QString problem;
    };
    for (const Case& c :
         {Case{"NUL byte", QByteArray("[KELP]\nPORT=COM3\0\n", 18),
               QStringLiteral("it is not readable text (a NUL byte at offset 16)")},
          Case{"UTF-16 without a mark", QByteArray("[\0K\0]\0", 6),
               QStringLiteral("it is not readable text (a NUL byte at offset 1)")},
          Case{"UTF-16 cut in a character", QByteArray("\xFF\xFE[\0K\0]", 7),
               QStringLiteral("it is not readable text (UTF-16 that does not decode cleanly)")}}) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(WriteFileBytes(File(), c.bytes));
        const TIniReader reader(File());
        EXPECT_EQ(reader.Problem(), QStringLiteral("File \"%1\": ").arg(File()) + c.problem)
            << reader.Problem().toStdString();
        EXPECT_FALSE(WriteConfigString(File(), kKelp, kPort, QStringLiteral("COM4")));
        EXPECT_EQ(FileBytes(File()), c.bytes);
    }
    EXPECT_TRUE(TIniReader(m_dir.filePath(QStringLiteral("missing.cfg"))).Problem().isEmpty());

    // Nor does a write turn a single-byte file into one that begins like UTF-16.
    const QByteArray bytes("[CFTAB1]\nTitle=x\n\xFE\xFF\n[CF_GUI]\nCF_NUMBEROFTABS=1\n");
    ASSERT_TRUE(WriteFileBytes(File(), bytes));
    EXPECT_FALSE(WriteConfigValues(File(), {QStringLiteral("CFTAB1")}, {}));
    EXPECT_EQ(FileBytes(File()), bytes);
}

// A section line without its closing bracket is no section for the reader or for the writer:
// the keys after it stay in the section before it, so a value written there is read back.
// (The reader would otherwise take the name of such a section from the next line on.)
TEST_F(IniTextTest, ABrokenSectionLineIsNoSectionForReaderAndWriter) {
    for (const QByteArray& start : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        ASSERT_TRUE(WriteFileBytes(File(), start + "[KELP]\nPORT=COM3\n[Update\nUseProxy=1\n"));
        EXPECT_EQ(ReadConfigString(File(), kKelp, QStringLiteral("UseProxy"), QString()),
                  QStringLiteral("1"));
        ASSERT_TRUE(
            WriteConfigString(File(), kKelp, QStringLiteral("UseProxy"), QStringLiteral("0")));
        EXPECT_EQ(FileBytes(File()), start + "[KELP]\nPORT=COM3\n[Update\nUseProxy=0\n");
        EXPECT_EQ(ReadConfigString(File(), kKelp, QStringLiteral("UseProxy"), QString()),
                  QStringLiteral("0"));
    }
    // A first line of nothing but "[" after the mark: the section written after it is found.
    ASSERT_TRUE(WriteFileBytes(File(), "\xEF\xBB\xBF["));
    ASSERT_TRUE(WriteConfigString(File(), kKelp, kPort, QStringLiteral("COM4")));
    EXPECT_EQ(ReadConfigString(File(), kKelp, kPort, QString()), QStringLiteral("COM4"));
    // A value of nothing but a byte-order mark is empty and reads as the default.
    ASSERT_TRUE(WriteFileBytes(File(), "[KELP]\nPORT=\xEF\xBB\xBF\n"));
    EXPECT_EQ(ReadConfigString(File(), kKelp, kPort, QStringLiteral("none")),
              QStringLiteral("none"));
}

#ifdef Q_OS_UNIX
// A configuration file kept as a link to a file that does not exist yet reads as empty, and
// the first write creates the file the link names, as before.
TEST_F(IniTextTest, ALinkToAFileNotYetCreatedIsWrittenThrough) {
    const QString target = m_dir.filePath(QStringLiteral("real.cfg"));
    ASSERT_TRUE(QFile::link(target, File()));
    const TIniReader reader(File());
    EXPECT_TRUE(reader.Problem().isEmpty()) << reader.Problem().toStdString();
    ASSERT_TRUE(WriteConfigString(File(), kKelp, kPort, QStringLiteral("COM4")));
    EXPECT_TRUE(QFileInfo(File()).isSymLink());
    EXPECT_EQ(FileBytes(target), QByteArray("[KELP]\nPORT=COM4\n"));
}
#endif

} // namespace
