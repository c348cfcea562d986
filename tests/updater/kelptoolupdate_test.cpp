#include "updatertesting.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class KelptoolUpdate : public UpdaterFixture {
protected:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Result Kelptool(const QStringList& arguments, const QString& url) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KELP_UPDATE_URL"), url);
        environment.insert(QStringLiteral("APPDATA"), home.filePath(QStringLiteral("appdata")));
        environment.insert(QStringLiteral("HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KELP_BINARY_DIR "/bin/kelptool"),
                      QStringList{QStringLiteral("update"), QStringLiteral("--program-folder"),
                                  folder.path()} +
                          arguments);
        Result result;
        if (!process.waitForFinished(30000))
            return result;
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    QTemporaryDir home;
};

TEST_F(KelptoolUpdate, ChecksAndDownloadsWithoutWindows) {
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({{QStringLiteral("kelpdump"), QStringLiteral("1001000"),
                                  QStringLiteral("kelpdump-1.1.0")}},
                                {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}}));
    server.serve(QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());

    const Result check = Kelptool({QStringLiteral("--check-only")}, server.baseUrl());
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_TRUE(
        check.out.contains(QRegularExpression(QStringLiteral("KELPDump: +1.1.0 +1.1.0 +No"))))
        << check.out.toStdString();
    EXPECT_TRUE(
        check.out.contains(QRegularExpression(QStringLiteral("KELPProfile: +n.a +0.0.0 +No"))));
    EXPECT_TRUE(check.out.contains(
        QRegularExpression(QStringLiteral("Custom Functions: +2.21en +0.00en +recommended"))));
    EXPECT_FALSE(QFileInfo::exists(InFolder(QStringLiteral("cf_de_221.cfg"))));

    const Result update = Kelptool({}, server.baseUrl());
    EXPECT_EQ(update.exitCode, 0) << update.err.toStdString();
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("cf_de_221.cfg"))), DefinitionFileBytes());
}

TEST_F(KelptoolUpdate, FailuresEndWithExitCodeOneAndTheLog) {
    const Result unreachable =
        Kelptool({}, QStringLiteral("http://127.0.0.1:9/download/kelptools/autoupd/"));
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_TRUE(unreachable.err.endsWith(
        QStringLiteral("Cannot fetch XML!\nCheck your internet connection settings.\n")))
        << unreachable.err.toStdString();

    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({}, {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}}));
    const Result missing = Kelptool({}, server.baseUrl());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Error: cannot fetch cf_de_221.cfg from ") +
                                     server.baseUrl()))
        << missing.err.toStdString();
}

} // namespace
