/*
 * Tests LoadFileChecked, which reads a whole file only when it is a regular file no larger than
 * the given limit. Otherwise it throws FileOpenError with the message "Cannot open <kind>
 * "<path>": <reason>". On Unix each refusal case is set up in a temporary folder and timed, to
 * show that nothing blocks or runs without end.
 */
#include "devicemodel/loadfile.h"

#include "devicemodel/kelperror.h"
#include "support/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

TEST(LoadFileChecked, ReadsARegularFileUpToItsLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bb0"));
    // A file of exactly the limit is read whole, and an empty file gives an empty array.
    ASSERT_TRUE(WriteFileBytes(path, QByteArray(300, 'x')));
    EXPECT_EQ(LoadFileChecked(path, 300), QByteArray(300, 'x'));
    ASSERT_TRUE(WriteFileBytes(path, QByteArray()));
    EXPECT_EQ(LoadFileChecked(path, 300), QByteArray());
}

#ifdef Q_OS_UNIX
// Each refusal names the file and what is wrong, and comes at once: a pipe without a writer
// and an endless device are never read.
TEST(LoadFileChecked, RefusesAnythingButARegularFileOfItsSize) {
    QTemporaryDir dir;
    auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(WriteFileBytes(path("big.bsp"), QByteArray(301, 'x')));
    ASSERT_TRUE(QDir().mkpath(path("folder.bb0")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.bb0")).constData(), 0600), 0);
    // The link leads to an endless device, and the reason still says "device", so the link is
    // followed before the check.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.kelp")));
    // The dangling link exists as a directory entry, as checked below, yet it gets the same reason
    // as a file that is missing outright.
    ASSERT_TRUE(QFile::link(path("gone"), path("dangling.dive")));
    struct Case {
        QString file;
        QString reason;
    };
    for (const Case& c :
         {Case{path("big.bsp"), QStringLiteral("it is too large (301 bytes; a bank file has at "
                                               "most 300 bytes)")},
          Case{path("folder.bb0"), QStringLiteral("it is a folder, not a regular file")},
          Case{path("pipe.bb0"), QStringLiteral("it is a named pipe, not a regular file")},
          Case{path("zero.kelp"), QStringLiteral("it is a device, not a regular file")},
          Case{path("dangling.dive"), QStringLiteral("No such file or directory")},
          Case{path("missing.bb1"), QStringLiteral("No such file or directory")}}) {
        SCOPED_TRACE(c.file.toStdString());
        QElapsedTimer timer;
        timer.start();
        try {
            LoadFileChecked(c.file, 300, QStringLiteral("bank file"));
            ADD_FAILURE() << "read";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Cannot open bank file \"%1\": %2").arg(c.file, c.reason));
        }
        // The one-second bound catches a read that waits on the pipe or keeps reading the device.
        EXPECT_LT(timer.elapsed(), 1000);
    }
    EXPECT_TRUE(EntryExists(path("dangling.dive")));
    EXPECT_FALSE(EntryExists(path("missing.bb1")));
}
#endif

} // namespace
