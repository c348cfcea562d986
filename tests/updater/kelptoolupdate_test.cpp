/*
 * Runs the built kelptool binary as a child process for its update and sign-update commands and
 * checks exit codes, printed tables, messages and the files left behind. Each run gets the test
 * server's address through KELP_UPDATE_URL and a private home and application-data folder, so it
 * reads none of the user's settings. The cases cover a check-only table, a full update, an
 * unreachable or incomplete server, an unsigned description, signing with good and bad keys and
 * inputs, and a description too large to parse within a memory bound.
 */
#include "updater/downloadnames.h"
#include "updater/updatesignature.h"
#include "updatertesting.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// Kelptool runs the update command on the fixture's program folder; Run passes its arguments
// unchanged, as sign-update needs.
class KelptoolUpdate : public UpdaterFixture {
protected:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Result Kelptool(const QStringList& arguments, const QString& url) const {
        return Run(QStringList{QStringLiteral("update"), QStringLiteral("--program-folder"),
                               folder.path()} +
                       arguments,
                   url);
    }

    // Returns exit code -1 and empty output when the process does not finish within 30 s, so a
    // hang fails the expectations instead of stalling the suite.
    Result Run(const QStringList& arguments, const QString& url) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KELP_UPDATE_URL"), url);
        // HOME and APPDATA both point into the temporary home, so whatever the program stores
        // there is thrown away with the test.
        environment.insert(QStringLiteral("APPDATA"), home.filePath(QStringLiteral("appdata")));
        environment.insert(QStringLiteral("HOME"), home.path());
        process.setProcessEnvironment(environment);
        // KELP_BINARY_DIR is fixed at build time, so the test always runs the kelptool built
        // beside it.
        process.start(QStringLiteral(KELP_BINARY_DIR "/bin/kelptool"), arguments);
        Result result;
        if (!process.waitForFinished(30000))
            return result;
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Private home deleted with the fixture; sign-update's description and signatures are written
    // here too.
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

    // --check-only prints the table without downloading, so cf_de_221.cfg must still be missing
    // afterwards.
    const Result check = Kelptool({QStringLiteral("--check-only")}, server.baseUrl());
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    // Installed and offered versions both print as 1.1.0, so no update is proposed; the columns
    // are separated by one or more spaces.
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
    // The test assumes nothing answers on port 9 of the loopback address, so the description
    // cannot be fetched and stderr ends with the two-line message.
    const Result unreachable =
        Kelptool({}, QStringLiteral("http://127.0.0.1:9/download/kelptools/autoupd/"));
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_TRUE(unreachable.err.endsWith(
        QStringLiteral("Cannot fetch XML!\nCheck your internet connection settings.\n")))
        << unreachable.err.toStdString();

    // The description offers cf_de_221.cfg but the server never serves it, so the error names both
    // the file and the base address.
    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({}, {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}}));
    const Result missing = Kelptool({}, server.baseUrl());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Error: cannot fetch cf_de_221.cfg from ") +
                                     server.baseUrl()))
        << missing.err.toStdString();
}

// kelptool trusts the built-in key, which did not sign the tests' description.
TEST_F(KelptoolUpdate, AnUnsignedProgramIsReportedAndDefinitionFilesStillCome) {
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
    const QByteArray program = ProgramBytes(QStringLiteral("1.2.0.0"));
    ServeDescription(DescriptionXml({{QStringLiteral("kelpdump"), QStringLiteral("1002000"),
                                      QStringLiteral("kelpdump-1.2.0"), Sha256Text(program)}},
                                    {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}}));
    server.serve(QStringLiteral("kelpdump-1.2.0"), program);
    server.serve(QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());
    const QString notSigned = QStringLiteral("the update description is not signed: the signature "
                                             "does not match the description");

    const Result check = Kelptool({QStringLiteral("--check-only")}, server.baseUrl());
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    // The check still succeeds, but marks the newer program not signed instead of offering it, and
    // says why.
    EXPECT_TRUE(check.out.contains(
        QRegularExpression(QStringLiteral("KELPDump: +1.1.0 +1.2.0 +not signed"))))
        << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(
        QStringLiteral("Newer programs are offered but will not be installed: ") + notSigned));

    const Result update = Kelptool({}, server.baseUrl());
    // The refused program makes the update end with 1, yet the installed program keeps its bytes
    // and the definition file still arrives.
    EXPECT_EQ(update.exitCode, 1);
    EXPECT_TRUE(update.err.contains(
        QStringLiteral("kelpdump 1.2.0 is offered but not installed: ") + notSigned))
        << update.err.toStdString();
    EXPECT_FALSE(update.out.contains(QStringLiteral("Programs downloaded")));
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpdump"))),
              ProgramBytes(QStringLiteral("1.1.0.1")));
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("cf_de_221.cfg"))), DefinitionFileBytes());
}

TEST_F(KelptoolUpdate, SignUpdateWritesTheSignatureBesideTheDescription) {
    const QString description = home.filePath(QStringLiteral("kelptools.xml"));
    const QByteArray xml =
        DescriptionXml({}, {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}});
    WriteBytes(description, xml);
    const QString key = QStringLiteral(KELP_SOURCE_DIR "/tests/data/keys/test-update-private.pem");
    const Result made =
        Run({QStringLiteral("sign-update"), QStringLiteral("--key"), key, description}, {});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains(QStringLiteral("trust another key"))) << made.out.toStdString();
    // The .sig written beside the description must verify against the matching public test key,
    // which the empty problem text confirms.
    EXPECT_TRUE(UpdateSignatureProblem(xml, FileBytes(description + QStringLiteral(".sig")),
                                       TestKey(QStringLiteral("test-update.pem")))
                    .isEmpty());

    struct Case {
        const char* what;
        QByteArray xml;
        QString key;
        const char* error;
    };
    // A public key cannot sign, and a description nested 100 deep exceeds the 32-level limit, so
    // sign-update refuses rather than signing what the programs would reject.
    const Case cases[] = {
        {"a public key", xml, QStringLiteral(KELP_SOURCE_DIR "/tests/data/keys/test-update.pem"),
         "cannot sign with this key"},
        {"a description the programs refuse", QByteArray("<a>").repeated(100), key,
         "nested deeper than its limit of 32 levels"},
    };
    for (const Case& c : cases) {
        // The same output path serves every case; each refusal must leave no signature file there.
        const QString out = home.filePath(QStringLiteral("refused.sig"));
        WriteBytes(description, c.xml);
        const Result refused = Run({QStringLiteral("sign-update"), QStringLiteral("--key"), c.key,
                                    QStringLiteral("--out"), out, description},
                                   {});
        EXPECT_EQ(refused.exitCode, 1) << c.what;
        EXPECT_TRUE(refused.err.contains(QString::fromLatin1(c.error)))
            << c.what << ": " << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << c.what;
    }
}

// 25 MB of empty elements once took 1.8 GB. The peak of the largest child this test waited
// for is kelptool's (the test starts no other).
TEST_F(KelptoolUpdate, AHugeDescriptionIsRefusedWithoutFillingTheMemory) {
    QByteArray xml = "<kelptools>";
    // Three million empty elements, about 12 MB; the check must fail with a message naming a
    // limit.
    xml += QByteArray("<a/>").repeated(3 * 1000 * 1000);
    xml += "</kelptools>";
    server.serve(QStringLiteral("kelptools.xml"), xml);
    const Result check = Kelptool({QStringLiteral("--check-only")}, server.baseUrl());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.err.contains(QStringLiteral("limit"))) << check.err.toStdString();
    // RUSAGE_CHILDREN reports the largest peak among waited-for children, in kilobytes on Linux,
    // so 150 * 1024 bounds kelptool at about 150 MB.
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 150 * 1024) << "peak kB";
}

} // namespace
