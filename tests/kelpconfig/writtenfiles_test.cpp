// Files the programs write are read by other programs, by older versions and by the family's
// other tools: none of their bytes may come from the language or the locale of the windows.

#include "customfunctions/cflist.h"
#include "devicelink/writebackup.h"
#include "devicemodel/kelp_2n.h"
#include "dives/diveextraction.h"
#include "sets/binaryset.h"
#include "sets/defaultset.h"
#include "sets/setfile.h"
#include "support/languagescope.h"
#include "support/tempenv.h"

#include "kelpsim/devicememory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

QByteArray Bytes(const kelpsim::Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Every file below folder by its relative path.
std::map<QString, QByteArray> Files(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// A set, the backup before a write, the default set, the bank files, the dive files and a tab
// layout, written once in English and once in German.
std::map<QString, QByteArray> WriteEverything(const QString& language) {
    const TempEnv env;
    const LanguageScope scope(language);
    const kelpsim::DeviceMemory memory = kelpsim::DeviceMemory::generate(2, 60, 4711, 5);
    TKELP_2N image;
    image.Fingerprint().SetData(Bytes(memory.fingerprint));
    image.Bank0().SetData(Bytes(memory.bank[0]));
    image.Bank1().SetData(Bytes(memory.bank[1]));
    image.Bank2().SetData(Bytes(memory.bank[2]));
    image.Profile().SetData(Bytes(memory.profile));

    const QString out = env.filePath(QStringLiteral("out"));
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_TRUE(QDir().mkpath(out + QStringLiteral("/Default")));
    EXPECT_TRUE(QDir().mkpath(out + QStringLiteral("/Binaries")));
    SaveSetFileAs(image, out + QStringLiteral("/dive.kelp"), 260, QStringLiteral("Riff"), moment);
    SaveWriteBackup(image, 260, out + QStringLiteral("/Settings/"), moment);
    SaveDefaultSet(image, out + QStringLiteral("/Default/"));
    ExportBinarySet(image, out + QStringLiteral("/Binaries/dive"));
    const TExtractResult extracted = ExtractDives(image, out + QStringLiteral("/Profiles"));
    EXPECT_EQ(extracted.saved, 5);
    TCFList layout(QStringLiteral(KELP_SOURCE_DIR "/data/cf"), 64, QStringLiteral("de"), 260,
                   out + QStringLiteral("/Layout"));
    layout.SaveLayout();
    return Files(out);
}

TEST(WrittenFilesTest, AreByteForByteTheSameInEveryProgramLanguage) {
    const std::map<QString, QByteArray> english = WriteEverything(QStringLiteral("en"));
    const std::map<QString, QByteArray> german = WriteEverything(QStringLiteral("de"));
    EXPECT_EQ(english.size(), 15u);
    ASSERT_EQ(english.size(), german.size());
    for (const auto& [name, bytes] : english) {
        ASSERT_TRUE(german.count(name)) << name.toStdString();
        EXPECT_EQ(german.at(name), bytes) << name.toStdString();
    }
}

} // namespace
