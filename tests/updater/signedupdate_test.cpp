// Programs are installed only from a description signed with the trusted key; definition
// files are installed whatever the signature, as they are checked by loading them.
#include "updater/updater.h"

#include "updater/downloadnames.h"
#include "updatertesting.h"

#include <gtest/gtest.h>

namespace {

using SignedUpdate = UpdaterFixture;

// Builds a description with one kelpdump offer (1002000, the given file name and that program's
// sha256) and one German definition file. The definition file lets each case check definition
// downloads apart from the program.
QByteArray Offer(const QByteArray& program, const QString& file) {
    return DescriptionXml(
        {{QStringLiteral("kelpdump"), QStringLiteral("1002000"), file, Sha256Text(program)}},
        {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}});
}

TEST_F(SignedUpdate, OnlyAValidSignatureInstallsPrograms) {
    const QByteArray genuine = ProgramBytes(QStringLiteral("1.2.0.0"));
    // Another program of the same version, which the signed description does not name.
    const QByteArray forged = ProgramBytes(QStringLiteral("1.2.0.0")) + "forged";
    // The changed description differs from the signed one only in file name and checksum. Its case
    // reuses the signature made over signedXml, so verification must fail.
    const QByteArray signedXml = Offer(genuine, QStringLiteral("kelpdump-1.2.0"));
    const QByteArray changedXml = Offer(forged, QStringLiteral("kelpdump-forged"));
    server.serve(QStringLiteral("kelpdump-1.2.0"), genuine);
    server.serve(QStringLiteral("kelpdump-forged"), forged);
    server.serve(QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());
    struct Case {
        const char* what;
        QByteArray xml;
        QByteArray signature; // not served when empty
        const char* problem;  // empty: signed
    };
    // The "no signature" case answers the signature request with status 404. The last case serves
    // a page that is not empty but holds no signature, which is a different failure from a missing
    // file.
    const Case cases[] = {
        {"signed", signedXml, TestSignature(signedXml), ""},
        {"no signature", signedXml, {}, "kelptools.xml.sig: HTTP status 404"},
        {"signed with another key", signedXml,
         TestSignature(signedXml, QStringLiteral("other-private.pem")),
         "the signature does not match the description"},
        {"changed after signing", changedXml, TestSignature(signedXml),
         "the signature does not match the description"},
        {"no signature file", signedXml, "<html>Moved</html>", "holds no Ed25519 signature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir programs;
        const QString installed = QDir(programs.path()).filePath(QStringLiteral("kelpdump"));
        WriteBytes(installed, ProgramBytes(QStringLiteral("1.1.0.1")));
        server.serve(QStringLiteral("kelptools.xml"), c.xml);
        if (c.signature.isEmpty())
            server.respond(QStringLiteral("kelptools.xml.sig"), {404, "gone", 0, 0, false, 0});
        else
            server.serve(QStringLiteral("kelptools.xml.sig"), c.signature);
        TUpdateSettings settings = Settings();
        // Only the program folder is redirected; the fixture's other settings, including the
        // server's base URL, are kept.
        settings.programFolder = programs.path() + QLatin1Char('/');
        TUpdater updater(settings);
        ASSERT_TRUE(updater.Check());
        const bool isSigned = QByteArray(c.problem).isEmpty();
        const TProgramState& dump = updater.Program(TUpdater::KELPDump);
        // The offer is newer in every case; the signature alone decides whether it is marked for
        // update. Without a valid signature the result reads "not signed".
        EXPECT_TRUE(dump.newer);
        EXPECT_EQ(dump.update, isSigned);
        EXPECT_EQ(dump.resultText, isSigned ? QStringLiteral("Yes") : QStringLiteral("not signed"));
        EXPECT_EQ(updater.NeedUpdateKELPTools(), isSigned);
        // Download returns true only when the program is installed. The German definition file is
        // expected in the program folder in every case, signed or not.
        EXPECT_EQ(updater.Download(false, false), isSigned);
        EXPECT_EQ(FileBytes(installed),
                  isSigned ? genuine : ProgramBytes(QStringLiteral("1.1.0.1")));
        EXPECT_EQ(FileBytes(QDir(programs.path()).filePath(QStringLiteral("cf_de_221.cfg"))),
                  DefinitionFileBytes());
        const QString log = updater.Log().join(QLatin1Char('\n'));
        if (!isSigned) {
            EXPECT_TRUE(log.contains(QStringLiteral("kelpdump 1.2.0 is offered but not installed: "
                                                    "the update description is not signed: ")));
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.problem))) << log.toStdString();
        }
        // The forged file is never requested, not even in the "changed after signing" case, whose
        // description names it.
        for (const QString& request : server.requests())
            EXPECT_FALSE(request.endsWith(QStringLiteral("forged"))) << request.toStdString();
    }
}

// A signed description must give the program's sha256; without it nothing is fetched.
TEST_F(SignedUpdate, AProgramWithoutSha256IsNotFetched) {
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
    // The offer gives version and file name but no sha256. Check still succeeds, while Download
    // fails, logs the reason and keeps 1.1.0.1.
    ServeDescription(DescriptionXml({{QStringLiteral("kelpdump"), QStringLiteral("1002000"),
                                      QStringLiteral("kelpdump-1.2.0")}}));
    server.serve(QStringLiteral("kelpdump-1.2.0"), ProgramBytes(QStringLiteral("1.2.0.0")));
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    EXPECT_FALSE(updater.Download(false, false));
    EXPECT_TRUE(updater.Log().contains(
        QStringLiteral("kelpdump 1.2.0 is offered but not installed: the description gives no "
                       "sha256 for kelpdump")));
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpdump"))),
              ProgramBytes(QStringLiteral("1.1.0.1")));
    // A program's request ends in its file name, so no request may end with "kelpdump-1.2.0".
    for (const QString& request : server.requests())
        EXPECT_FALSE(request.endsWith(QStringLiteral("kelpdump-1.2.0")));
}

} // namespace
