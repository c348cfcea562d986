/*
 * Checks ProgramVersionText, which turns a dotted version into "R major.minor.revision": parts
 * after the third are dropped and missing parts become 0, so "2.3" gives "R 2.3.0" and "" gives "R
 * 0.0.0".
 */
#include "shell/programversion.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(ProgramVersionTest, ShowsMajorMinorRevisionOfTheProgramVersion) {
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    EXPECT_EQ(ProgramVersionText(), QStringLiteral("R 1.1.0"));
    QCoreApplication::setApplicationVersion(before);

    const struct {
        const char* version;
        const char* text;
    } cases[] = {{"10.20.30.40", "R 10.20.30"}, {"2.3", "R 2.3.0"}, {"", "R 0.0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgramVersionText(QString::fromLatin1(c.version)), QString::fromLatin1(c.text));
}

} // namespace
