/*
 * Tests TUpdater against the fixture's local HTTP server. Check fetches and reads the description
 * and fills the per-program states, the definition-file texts, the download list and the log.
 * Download then fetches what Check found and checks each file's name, checksum and content before
 * installing it. Each test builds a fresh TUpdater from Settings() and calls Check before
 * Download. As the tests use it, Download's first flag fetches every installed definition file
 * again and its second restricts the run to definition files.
 */
#include "updater/updater.h"

#include "shell/installation.h"
#include "updater/downloadnames.h"
#include "updatertesting.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using UpdaterCheck = UpdaterFixture;

TEST_F(UpdaterCheck, ComparesEachProgramWithItsOffer) {
    Install(QStringLiteral("kelpconfig"), QStringLiteral("1.1.0.1"));
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
    Install(QStringLiteral("kelptupd"), QStringLiteral("1.0.0.0"));
    // kelptupd's version "new" is not a decimal number, so its offer cannot be read.
    ServeDescription(DescriptionXml(
        {{QStringLiteral("kelpconfig"), QStringLiteral("1002000"),
          QStringLiteral("kelpconfig-1.2.0")},
         {QStringLiteral("kelpdump"), QStringLiteral("1001000"), QStringLiteral("kelpdump-1.1.0")},
         {QStringLiteral("kelpprofile"), QStringLiteral("1000005"),
          QStringLiteral("kelpprofile-1.0.5")},
         {QStringLiteral("kelptupd"), QStringLiteral("new"), QStringLiteral("kelptupd-x")}}));
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    struct Row {
        const char* installed;
        const char* offered;
        const char* result;
        bool update;
    };
    const Row rows[TUpdater::ProgramCount] = {
        {"1.1.0", "1.2.0", "Yes", true},
        // The same version is no update, whatever the other programs are offered.
        {"1.1.0", "1.1.0", "No", false},
        // Not installed: any offer is an update.
        {"n.a", "1.0.5", "Yes", true},
        // An offer that cannot be read is no update.
        {"1.0.0", "n.a", "No", false},
    };
    for (int i = 0; i < TUpdater::ProgramCount; ++i) {
        const TProgramState& program = updater.Program(i);
        EXPECT_EQ(program.installedText, QString::fromLatin1(rows[i].installed)) << i;
        EXPECT_EQ(program.offeredText, QString::fromLatin1(rows[i].offered)) << i;
        EXPECT_EQ(program.resultText, QString::fromLatin1(rows[i].result)) << i;
        EXPECT_EQ(program.update, rows[i].update) << i;
    }
    // True because kelpconfig and kelpprofile are updates, even though kelptupd's offer failed.
    EXPECT_TRUE(updater.NeedUpdateKELPTools());
    EXPECT_TRUE(updater.Log().contains(QStringLiteral("Cannot fetch kelptupd version")));
    // No customfunctions element: nothing offered for the user's language.
    EXPECT_TRUE(updater.Log().contains(QStringLiteral("Cannot fetch en cfs!")));
    // With no definition file offered for "en" the offered text is "0.00en", and nothing needs
    // fetching.
    EXPECT_EQ(updater.OfferedCFText(), QStringLiteral("0.00en"));
    EXPECT_EQ(updater.CFResultText(), QStringLiteral("not neccessary"));
}

TEST_F(UpdaterCheck, OffersTheDefinitionFilesThatAreNotInstalled) {
    // The English file is installed and the German one is not, so only the German one is to be
    // downloaded.
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({}, {{QStringLiteral("en"), {QStringLiteral("cf_en_221.cfg")}},
                                     {QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}}));
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    EXPECT_EQ(updater.DownloadList(), QStringList{QStringLiteral("cf_de_221.cfg")});
    // Both texts show "2.21en", the 221 of the English file's name with the user's language. The
    // German offer does not enter the offered text.
    EXPECT_EQ(updater.InstalledCFText(), QStringLiteral("2.21en"));
    EXPECT_EQ(updater.OfferedCFText(), QStringLiteral("2.21en"));
    EXPECT_EQ(updater.CFResultText(), QStringLiteral("recommended"));
    const QStringList& log = updater.Log();
    // The log lines trace the comparison: each offered file is searched among the installed ones.
    // Position -1 marks a file that is not installed, which is then appended to the download list.
    for (const char* line :
         {"en 221", "0 cf_en_221.cfg", "XML Language: 0 en", "XML: en No: 0 cf_en_221.cfg",
          "Searching: cf_en_221.cfg found in Pos: 0 AllCF:1", "XML Language: 1 de",
          "Searching: cf_de_221.cfg found in Pos: -1 AllCF:1",
          "Appending: cf_de_221.cfg Pos: -1 AllCF:1"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line;
    // Missing definition files alone do not call for a tools update.
    EXPECT_FALSE(updater.NeedUpdateKELPTools());
}

// A definition file that an update put into the user's definition folder counts as installed
// like one beside the program.
TEST_F(UpdaterCheck, DefinitionFilesInTheUsersFolderCountAsInstalled) {
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    // The German file is put straight into the user's definition folder, which has to be created
    // first.
    QDir().mkpath(GetUserCFFolder());
    WriteBytes(GetUserCFFolder() + QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());
    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({}, {{QStringLiteral("en"), {QStringLiteral("cf_en_221.cfg")}},
                                     {QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}}));
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    // The installed list merges both folders and is sorted by name, so the German file comes
    // first.
    EXPECT_EQ(updater.InstalledCFFiles(),
              QStringList({QStringLiteral("cf_de_221.cfg"), QStringLiteral("cf_en_221.cfg")}));
    EXPECT_TRUE(updater.DownloadList().isEmpty());
    EXPECT_EQ(updater.CFResultText(), QStringLiteral("not neccessary"));
}

TEST_F(UpdaterCheck, AnUnreachableServerShowsOnlyTheInstalledVersions) {
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
    TUpdateSettings settings = Settings();
    // Nothing listens on the discard port of the loopback address.
    settings.baseUrl = QStringLiteral("http://127.0.0.1:9/download/kelptools/autoupd/");
    TUpdater updater(settings);
    // Check returns false, and the last two log lines name the failure and the advice.
    EXPECT_FALSE(updater.Check());
    const QStringList& log = updater.Log();
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.at(log.size() - 2), QStringLiteral("Cannot fetch XML!"));
    EXPECT_EQ(log.last(), QStringLiteral("Check your internet connection settings."));
    // The installed version is still read from disk, while offer and result stay empty.
    EXPECT_EQ(updater.Program(TUpdater::KELPDump).installedText, QStringLiteral("1.1.0"));
    EXPECT_TRUE(updater.Program(TUpdater::KELPDump).offeredText.isEmpty());
    EXPECT_TRUE(updater.Program(TUpdater::KELPDump).resultText.isEmpty());
    EXPECT_TRUE(updater.CFResultText().isEmpty());
    EXPECT_FALSE(updater.NeedUpdateKELPTools());
}

// The proxy double answers by path: a server name that exists nowhere shows that the check and
// the downloads went through the proxy.
TEST_F(UpdaterCheck, WithAProxyEveryRequestGoesThroughIt) {
    // The proxy is a second test server; the fixture's own server must receive nothing.
    HttpTestServer proxy;
    proxy.serve(QStringLiteral("kelptools.xml"),
                DescriptionXml({}, {{QStringLiteral("en"), {QStringLiteral("cf_en_221.cfg")}}}));
    proxy.serve(QStringLiteral("cf_en_221.cfg"), DefinitionFileBytes());
    TUpdateSettings settings = Settings();
    settings.baseUrl =
        QStringLiteral("http://update.kelptools.example/download/kelptools/autoupd/");
    // proxyPort is held as text, hence QString::number.
    settings.http.useProxy = true;
    settings.http.proxyHost = QStringLiteral("127.0.0.1");
    settings.http.proxyPort = QString::number(proxy.port());
    TUpdater updater(settings);
    ASSERT_TRUE(updater.Check());
    EXPECT_TRUE(updater.Download(false, false));
    // Requests through a proxy carry the full URL, so the expected entries are baseUrl plus file
    // name rather than paths.
    EXPECT_EQ(proxy.requests(), (QStringList{settings.baseUrl + QStringLiteral("kelptools.xml"),
                                             settings.baseUrl + QStringLiteral("cf_en_221.cfg")}));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("cf_en_221.cfg")});
}

TEST_F(UpdaterCheck, AnXmlThatDoesNotParseCountsAsNotFetched) {
    // A truncated description fails like an unreachable server, ending with the same advice line.
    server.serve(QStringLiteral("kelptools.xml"), "<kelptools><kelpdump>");
    TUpdater updater(Settings());
    EXPECT_FALSE(updater.Check());
    EXPECT_EQ(updater.Log().last(), QStringLiteral("Check your internet connection settings."));
}

using UpdaterDownload = UpdaterFixture;

TEST_F(UpdaterDownload, AFailedDownloadIsLoggedAndTheOthersStillRun) {
    // Only the French file is served, so fetching the German one fails.
    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({}, {{QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}},
                                     {QStringLiteral("fr"), {QStringLiteral("cf_fr_221.cfg")}}}));
    server.serve(QStringLiteral("cf_fr_221.cfg"), DefinitionFileBytes());
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    // Download returns false after one failure but still installs the French file, and only it is
    // counted.
    EXPECT_FALSE(updater.Download(false, false));
    EXPECT_TRUE(updater.Log().contains(QStringLiteral("Error: cannot fetch cf_de_221.cfg from ") +
                                       server.baseUrl()));
    EXPECT_TRUE(updater.Log().contains(QStringLiteral("Downloading: cf_fr_221.cfg To ") +
                                       Settings().programFolder + QStringLiteral("cf_fr_221.cfg")));
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("cf_fr_221.cfg")});
    EXPECT_EQ(updater.DefinitionFilesDownloaded(), 1);
}

TEST_F(UpdaterDownload, ADefinitionFileMustLoadAndMatchItsChecksum) {
    const QByteArray good = DefinitionFileBytes();
    const QString xml = QString::fromUtf8(
        DescriptionXml({}, {{QStringLiteral("en"),
                             {QStringLiteral("cf_en_221.cfg"), QStringLiteral("cf_en_250.cfg"),
                              QStringLiteral("cf_en_260.cfg"), QStringLiteral("cf_en_190.cfg")}}}));
    // The elements replaced here belong to cf_en_250.cfg (a wrong sha256) and cf_en_260.cfg (the
    // right sha256 in capitals), as the expected result below shows.
    QString tagged = xml;
    tagged.replace(QStringLiteral("<f1>"),
                   QStringLiteral("<f1 sha256=\"%1\">").arg(Sha256Text("other bytes")));
    tagged.replace(QStringLiteral("<f2>"),
                   QStringLiteral("<f2 sha256=\"%1\">").arg(Sha256Text(good).toUpper()));
    server.serve(QStringLiteral("kelptools.xml"), tagged.toUtf8());
    // cf_en_221.cfg is an HTML page, and cf_en_190.cfg is also rejected, so both fail to load.
    server.serve(QStringLiteral("cf_en_221.cfg"), "<html>Welcome to the portal</html>");
    server.serve(QStringLiteral("cf_en_250.cfg"), good);
    server.serve(QStringLiteral("cf_en_260.cfg"), good);
    server.serve(QStringLiteral("cf_en_190.cfg"), QByteArray("[CF_GUI]\nCF_NUMBEROFCFS=5000\n"));
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    EXPECT_FALSE(updater.Download(false, false));
    // Only the file that loads and carries the right checksum (in either letter case) stays.
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("cf_en_260.cfg")});
    const QString log = updater.Log().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("cf_en_221.cfg is not a custom function definition")));
    EXPECT_TRUE(log.contains(QStringLiteral("does not match the description's")));
    EXPECT_EQ(updater.DefinitionFilesDownloaded(), 1);
}

TEST_F(UpdaterDownload, HostileFileNamesAreRefused) {
    QTemporaryDir outside;
    const QString outsideName = outside.filePath(QStringLiteral("x"));
    // The names test a path into the parent, an absolute path, a subfolder, and a slash inside a
    // definition file name.
    const QStringList hostile = {QStringLiteral("../x"), outsideName, QStringLiteral("a/b"),
                                 QStringLiteral("cf_en_2/1.cfg")};
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        // The program folder inside a folder of its own, so that "../x" is known to be absent.
        QTemporaryDir parent;
        ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("programs")));
        const QDir programs(parent.filePath(QStringLiteral("programs")));
        // Each hostile name is offered both as kelpprofile's file, with a sha256, and as an
        // English definition file.
        ServeDescription(DescriptionXml(
            {{QStringLiteral("kelpprofile"), QStringLiteral("1000001"), name, Sha256Text("x")}},
            {{QStringLiteral("en"), {name}}}));
        server.serve(name, "payload");
        TUpdateSettings settings = Settings();
        settings.programFolder = programs.path() + QLatin1Char('/');
        TUpdater updater(settings);
        ASSERT_TRUE(updater.Check());
        // The name is refused during Check already, so it never reaches the download list.
        // Download still fails, logging both "Refusing" and "refused file name".
        EXPECT_TRUE(updater.DownloadList().isEmpty());
        EXPECT_FALSE(updater.Download(false, false));
        EXPECT_TRUE(
            updater.Log().join(QLatin1Char('\n')).contains(QStringLiteral("Refusing: \"") + name));
        EXPECT_TRUE(updater.Log()
                        .join(QLatin1Char('\n'))
                        .contains(QStringLiteral("refused file name \"") + name));
        // Nothing may appear in the program folder, at the absolute path, or in the parent that
        // "../x" would reach.
        EXPECT_TRUE(FilesIn(programs.path()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(outsideName));
        EXPECT_FALSE(QFileInfo::exists(parent.filePath(QStringLiteral("x"))));
    }
    // Nothing but the description and its signature was ever asked for.
    for (const QString& request : server.requests())
        EXPECT_TRUE(request.contains(QStringLiteral("kelptools.xml"))) << request.toStdString();
}

TEST_F(UpdaterDownload, ReloadAllWithoutInstalledFilesDownloadsNoDefinitions) {
    server.serve(QStringLiteral("kelptools.xml"),
                 DescriptionXml({}, {{QStringLiteral("en"), {QStringLiteral("cf_en_221.cfg")}}}));
    server.serve(QStringLiteral("cf_en_221.cfg"), DefinitionFileBytes());
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    // With nothing installed the download list holds one file. Reload-all still fetches no
    // definition, and only the description is requested.
    EXPECT_EQ(updater.DownloadList().size(), 1);
    EXPECT_TRUE(updater.Download(true, false));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty());

    // With installed files, all of them are fetched again and replace the old ones.
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    // The installed file gets an extra trailing comment, so the test can see reload-all replace it
    // with the served bytes.
    WriteBytes(InFolder(QStringLiteral("cf_en_221.cfg")), DefinitionFileBytes() + "\n; old\n");
    TUpdater again(Settings());
    ASSERT_TRUE(again.Check());
    EXPECT_TRUE(again.Download(true, false));
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("cf_en_221.cfg"))), DefinitionFileBytes());
}

TEST_F(UpdaterDownload, InstallsNewerProgramsAndKeepsTheOldOnes) {
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.0.0.0"));
    // Owner and group permissions are set unusually here, so the test can see that the new program
    // inherits them.
    ASSERT_TRUE(QFile::setPermissions(InFolder(QStringLiteral("kelpdump")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup));
    Install(QStringLiteral("kelpconfig"), QStringLiteral("1.1.0.1"));
    const QByteArray dump = ProgramBytes(QStringLiteral("1.1.0.1"));
    const QByteArray profile = ProgramBytes(QStringLiteral("1.0.5.0"));
    ServeDescription(
        DescriptionXml({{QStringLiteral("kelpconfig"), QStringLiteral("1001000"),
                         QStringLiteral("kelpconfig-1.1.0"), Sha256Text("x")},
                        {QStringLiteral("kelpdump"), QStringLiteral("1001000"),
                         QStringLiteral("kelpdump-1.1.0"), Sha256Text(dump)},
                        {QStringLiteral("kelpprofile"), QStringLiteral("1000005"),
                         QStringLiteral("kelpprofile.bin"), Sha256Text(profile)},
                        {QStringLiteral("kelptupd"), QStringLiteral("1000009"),
                         QStringLiteral("kelptupd-1"), Sha256Text("something else")}}));
    server.serve(QStringLiteral("kelpdump-1.1.0"), dump);
    server.serve(QStringLiteral("kelpprofile.bin"), profile);
    server.serve(QStringLiteral("kelptupd-1"), "tampered");
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    EXPECT_TRUE(updater.Log().contains(QStringLiteral("The update description is signed.")));
    EXPECT_FALSE(updater.Download(false, false)); // kelptupd's checksum fails

    // kelpdump keeps a backup, and kelpprofile, which was not installed, gets none. kelptupd never
    // appears because its checksum failed.
    EXPECT_EQ(FilesIn(folder.path()),
              (QStringList{QStringLiteral("kelpconfig"), QStringLiteral("kelpdump"),
                           QStringLiteral("kelpdump.sav"), QStringLiteral("kelpprofile")}));
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpdump"))), dump);
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpdump.sav"))),
              ProgramBytes(QStringLiteral("1.0.0.0")));
    // The new program keeps the old one's permissions; a new one is runnable by everybody.
    EXPECT_EQ(QFile::permissions(InFolder(QStringLiteral("kelpdump"))).toInt() & 0x7077,
              QFile::permissions(InFolder(QStringLiteral("kelpdump.sav"))).toInt() & 0x7077);
    EXPECT_TRUE(QFile::permissions(InFolder(QStringLiteral("kelpprofile"))) & QFile::ExeOther);
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpprofile"))), profile);
    EXPECT_TRUE(updater.Log().contains(QStringLiteral("Error: cannot fetch kelptupd-1 from ") +
                                       server.baseUrl()));
    EXPECT_TRUE(updater.Log().join('\n').contains(QStringLiteral("does not match")));
    // kelpconfig was not newer and was not asked for.
    for (const QString& request : server.requests())
        EXPECT_FALSE(request.contains(QStringLiteral("kelpconfig"))) << request.toStdString();
}

TEST_F(UpdaterDownload, CustomFunctionsOnlyFetchesNoProgram) {
    const QByteArray profile = ProgramBytes(QStringLiteral("1.0.5.0"));
    ServeDescription(DescriptionXml({{QStringLiteral("kelpprofile"), QStringLiteral("1000005"),
                                      QStringLiteral("kelpprofile.bin"), Sha256Text(profile)}}));
    server.serve(QStringLiteral("kelpprofile.bin"), profile);
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    // With the second flag Download succeeds although a newer program is offered, and the program
    // is left pending.
    EXPECT_TRUE(updater.Download(false, true));
    // The description and its signature.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(updater.NeedUpdateKELPTools());
}

TEST_F(UpdaterDownload, AProgramWithoutAFileNameIsAnError) {
    // The offer has a version but no file element, so Check succeeds and the missing name surfaces
    // only in Download.
    ServeDescription("<k><kelpprofile><en><version>1000005</version></en></kelpprofile></k>");
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    EXPECT_FALSE(updater.Download(false, false));
    EXPECT_TRUE(updater.Log().contains(
        QStringLiteral("Error: cannot fetch filename for kelpprofile from xml")));
}

} // namespace
