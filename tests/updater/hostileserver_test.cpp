// The updater against an update server that is hostile or broken: what it offers may never take
// another file's place, write through a link, install something that is no program of ours,
// fill the memory, keep the processor busy or hold the update for ever.
#include "updater/updater.h"

#include "updater/downloadnames.h"
#include "updatertesting.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <memory>

#include <gtest/gtest.h>

namespace {

class HostileServer : public UpdaterFixture {
protected:
    // A program folder of its own for each case of a table.
    TUpdateSettings SettingsFor(const QTemporaryDir& programs) const {
        TUpdateSettings settings = Settings();
        settings.programFolder = programs.path() + QLatin1Char('/');
        return settings;
    }
    QString Log(const TUpdater& updater) const { return updater.Log().join(QLatin1Char('\n')); }
    // Offers count definition files that the server sends as response says.
    QStringList OfferDefinitions(int count, HttpTestResponse response) {
        QStringList files;
        response.body = DefinitionFileBytes();
        for (int i = 0; i < count; ++i) {
            files << QStringLiteral("cf_de_%1.cfg").arg(221 + i);
            server.respond(files.last(), response);
        }
        ServeDescription(DescriptionXml({}, {{QStringLiteral("de"), files}}));
        return files;
    }
    // The check, then the downloads under the time limits given, timed.
    struct TimedDownload {
        std::unique_ptr<TUpdater> updater;
        bool ok = false;
        qint64 ms = 0;
    };
    TimedDownload CheckAndDownload(int silenceMs, int requestMs, int updateMs) const {
        TUpdateSettings settings = Settings();
        SetTimeLimits(settings, silenceMs, requestMs, updateMs);
        TimedDownload run{std::make_unique<TUpdater>(settings)};
        EXPECT_TRUE(run.updater->Check());
        QElapsedTimer clock;
        clock.start();
        run.ok = run.updater->Download(false, false);
        run.ms = clock.elapsed();
        return run;
    }
    int RequestsFor(const QString& file) const {
        int count = 0;
        for (const QString& request : server.requests())
            count += request.endsWith(QLatin1Char('/') + file) ? 1 : 0;
        return count;
    }
};

QString ProgramEntry(const QString& name, const QString& version, const QString& file,
                     const QByteArray& body) {
    return QStringLiteral("<%1><en><version>%2</version><file sha256=\"%3\">%4</file></en></%1>")
        .arg(name, version, Sha256Text(body), file);
}

QByteArray Description(const QString& inner) {
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<kelptools>") + inner +
            QStringLiteral("</kelptools>\n"))
        .toUtf8();
}

// The server names other files of the program folder as the downloads of programs: each
// download becomes the program it was offered for, and every other file stays as it was.
TEST_F(HostileServer, AProgramDownloadNeverTakesAnotherFilesPlace) {
    const QStringList others = {QStringLiteral("kelptool"), QStringLiteral("kelpsim"),
                                QStringLiteral("cf_en_260.cfg"), QStringLiteral("KELPTools.cfg"),
                                QStringLiteral("kelpdump")};
    for (const QString& name : others)
        WriteBytes(InFolder(name), "keep " + name.toUtf8());
    Install(QStringLiteral("kelpconfig"), QStringLiteral("1.1.0.1"));
    const QByteArray config = ProgramBytes(QStringLiteral("1.2.0.0"));
    const QByteArray profile = ProgramBytes(QStringLiteral("1.0.5.0"));
    const QByteArray tupd = ProgramBytes(QStringLiteral("1.0.9.0"));
    ServeDescription(
        Description(ProgramEntry(QStringLiteral("kelpconfig"), QStringLiteral("1002000"),
                                 QStringLiteral("kelptool"), config) +
                    ProgramEntry(QStringLiteral("kelpprofile"), QStringLiteral("1000005"),
                                 QStringLiteral("KELPTools.cfg"), profile) +
                    ProgramEntry(QStringLiteral("kelptupd"), QStringLiteral("1000009"),
                                 QStringLiteral("cf_en_260.cfg"), tupd)));
    server.serve(QStringLiteral("kelptool"), config);
    server.serve(QStringLiteral("KELPTools.cfg"), profile);
    server.serve(QStringLiteral("cf_en_260.cfg"), tupd);
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    EXPECT_TRUE(updater.Download(false, false)) << Log(updater).toStdString();
    for (const QString& name : others)
        EXPECT_EQ(FileBytes(InFolder(name)), "keep " + name.toUtf8()) << name.toStdString();
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpconfig"))), config);
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpprofile"))), profile);
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelptupd"))), tupd);
    EXPECT_EQ(FilesIn(folder.path()),
              (QStringList{QStringLiteral("KELPTools.cfg"), QStringLiteral("cf_en_260.cfg"),
                           QStringLiteral("kelpconfig"), QStringLiteral("kelpconfig.sav"),
                           QStringLiteral("kelpdump"), QStringLiteral("kelpprofile"),
                           QStringLiteral("kelpsim"), QStringLiteral("kelptool"),
                           QStringLiteral("kelptupd")}));
}

// Each download matches the description's sha256, so only the check of the program itself can
// refuse it.
TEST_F(HostileServer, OnlyAProgramOfTheFamilyForThisMachineAndTheOfferedVersionIsInstalled) {
    QByteArray otherMachine = ProgramBytes(QStringLiteral("1.2.0.0"));
    otherMachine[18] = static_cast<char>(otherMachine[18] ^ 0x55);
    QByteArray noMarker = ProgramBytes(QStringLiteral("1.2.0.0"));
    noMarker.replace(VersionMarker(QString()), QByteArray(VersionMarker(QString()).size(), 'x'));
    struct Case {
        const char* what;
        QByteArray body;
        const char* reason;
    };
    const Case cases[] = {
        {"an HTML page", "<html><body>Service unavailable</body></html>", "not a program"},
        {"an empty answer", "", "not a program"},
        {"another machine's program", otherMachine, "not a program for this computer"},
        {"no version marker", noMarker, "no KELPTools version"},
        {"another version", ProgramBytes(QStringLiteral("1.1.9.0")), "carries version 1.1.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir programs;
        const QString installed = QDir(programs.path()).filePath(QStringLiteral("kelpconfig"));
        WriteBytes(installed, ProgramBytes(QStringLiteral("1.1.0.1")));
        ServeDescription(
            Description(ProgramEntry(QStringLiteral("kelpconfig"), QStringLiteral("1002000"),
                                     QStringLiteral("kelpconfig-1.2.0"), c.body)));
        server.serve(QStringLiteral("kelpconfig-1.2.0"), c.body);
        TUpdater updater(SettingsFor(programs));
        ASSERT_TRUE(updater.Check());
        EXPECT_FALSE(updater.Download(false, false));
        EXPECT_EQ(FileBytes(installed), ProgramBytes(QStringLiteral("1.1.0.1")));
        EXPECT_EQ(FilesIn(programs.path()), QStringList{QStringLiteral("kelpconfig")});
        EXPECT_TRUE(Log(updater).contains(QString::fromLatin1(c.reason)))
            << Log(updater).toStdString();
    }
}

// 1,000 names in one language element and 1,000 empty elements of the same language made a
// list of a million downloads; the same file offered three times was fetched three times.
TEST_F(HostileServer, OffersAreMergedByNameBeforeAnythingIsFetched) {
    constexpr int Count = 300;
    QString names;
    for (int i = 0; i < Count; ++i)
        names += QStringLiteral("<f>cf_xx_%1.cfg</f>").arg(i, 3, 10, QLatin1Char('0'));
    QString languages = QStringLiteral("<xx>") + names + QStringLiteral("</xx>");
    for (int i = 1; i < Count; ++i)
        languages += QStringLiteral("<xx/>");
    ServeDescription(Description(QStringLiteral("<customfunctions>") + languages +
                                 QStringLiteral("</customfunctions>")));
    TUpdater many(Settings());
    ASSERT_TRUE(many.Check());
    EXPECT_EQ(many.DownloadList().size(), Count);

    ServeDescription(Description(
        QStringLiteral("<customfunctions><de><a>cf_de_221.cfg</a><b>cf_de_221.cfg</b></de>"
                       "<de><c>cf_de_250.cfg</c></de><en><d>cf_de_221.cfg</d></en>"
                       "</customfunctions>")));
    server.serve(QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());
    TUpdater twice(Settings());
    ASSERT_TRUE(twice.Check());
    EXPECT_EQ(twice.DownloadList(), QStringList{QStringLiteral("cf_de_221.cfg")});
    EXPECT_TRUE(twice.Download(false, false)) << Log(twice).toStdString();
    EXPECT_EQ(RequestsFor(QStringLiteral("cf_de_221.cfg")), 1);
    EXPECT_EQ(RequestsFor(QStringLiteral("cf_de_250.cfg")), 0);
}

// 50,000 nested elements (350 KB) kept the processor busy for more than 15 s.
TEST_F(HostileServer, DeepNestingIsRefusedAtOnce) {
    constexpr int Depth = 50000;
    QByteArray xml = "<kelptools>";
    xml += QByteArray("<a>").repeated(Depth);
    xml += QByteArray("</a>").repeated(Depth);
    xml += "</kelptools>";
    ServeDescription(xml);
    QElapsedTimer clock;
    clock.start();
    TUpdater updater(Settings());
    EXPECT_FALSE(updater.Check());
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(Log(updater).contains(QStringLiteral("nested"))) << Log(updater).toStdString();
}

// A server that sends a byte every 50 ms is never silent for long, yet the request ends at its
// deadline.
TEST_F(HostileServer, ARequestEndsAtItsDeadlineHoweverSteadilyDataArrives) {
    const QByteArray xml = QByteArray(400, ' ') + Description(QString());
    server.respond(QStringLiteral("kelptools.xml"), {200, xml, 0, 50, false, 1});
    TUpdateSettings settings = Settings();
    SetTimeLimits(settings, 1000, 1500, 60000);
    QElapsedTimer clock;
    clock.start();
    TUpdater updater(settings);
    EXPECT_FALSE(updater.Check());
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(Log(updater).contains(QStringLiteral("127.0.0.1:%1: not complete after 1.5 s, "
                                                     "abandoned")
                                          .arg(server.port())))
        << Log(updater).toStdString();
}

// Each file arrives within its own deadline, but all of them together take longer than the
// whole update may.
TEST_F(HostileServer, TheWholeUpdateHasADeadlineToo) {
    // In four pieces 200 ms apart: 600 ms each.
    const QStringList files = OfferDefinitions(4, {200, {}, 0, 200, false, 0});
    const TimedDownload run = CheckAndDownload(1000, 1000, 1000);
    EXPECT_FALSE(run.ok);
    EXPECT_LT(run.ms, 2500);
    EXPECT_TRUE(Log(*run.updater).contains(QStringLiteral("time limit of 1 s")))
        << Log(*run.updater).toStdString();
    EXPECT_LT(run.updater->DefinitionFilesDownloaded(), 4);
    EXPECT_EQ(RequestsFor(files.last()), 0);
}

// "Operation canceled" said nothing, and every silent file cost its own time-outs.
TEST_F(HostileServer, ASilentServerIsNamedAndStopsTheRun) {
    // Silent for 20 s before each answer.
    const QStringList files = OfferDefinitions(5, {200, {}, 20000, 0, false, 0});
    const TimedDownload run = CheckAndDownload(300, 60000, 60000);
    EXPECT_FALSE(run.ok);
    // The first file's three attempts, and nothing more.
    EXPECT_LT(run.ms, 2500);
    EXPECT_EQ(RequestsFor(files.first()), 3);
    for (int i = 1; i < files.size(); ++i)
        EXPECT_EQ(RequestsFor(files.at(i)), 0) << i;
    const QString log = Log(*run.updater);
    EXPECT_TRUE(log.contains(
        QStringLiteral("127.0.0.1:%1: no data for 0.3 s, abandoned").arg(server.port())))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Operation canceled")));
}

// Links in the program folder under the names of downloads point outside it: each download
// replaces the link and the files outside keep their bytes and permissions.
TEST_F(HostileServer, ALinkInTheProgramFolderIsReplacedNeverFollowed) {
    QTemporaryDir outside;
    const QStringList victims = {QStringLiteral("definition"), QStringLiteral("download"),
                                 QStringLiteral("bin"), QStringLiteral("program")};
    for (const QString& victim : victims) {
        WriteBytes(outside.filePath(victim), "precious");
        QFile::setPermissions(outside.filePath(victim), QFile::ReadOwner | QFile::WriteOwner);
    }
    const QFileDevice::Permissions before = QFile::permissions(outside.filePath(victims.first()));
    const struct {
        const char* link;
        const char* victim;
    } links[] = {{"cf_de_221.cfg", "definition"},
                 {"kelpprofile-1.0.5", "download"},
                 {"kelpprofile.bin", "bin"},
                 {"kelpprofile", "program"}};
    for (const auto& l : links)
        ASSERT_TRUE(QFile::link(outside.filePath(QString::fromLatin1(l.victim)),
                                InFolder(QString::fromLatin1(l.link))));
    const QByteArray profile = ProgramBytes(QStringLiteral("1.0.5.0"));
    ServeDescription(
        Description(ProgramEntry(QStringLiteral("kelpprofile"), QStringLiteral("1000005"),
                                 QStringLiteral("kelpprofile-1.0.5"), profile) +
                    QStringLiteral("<customfunctions><de><a>cf_de_221.cfg</a></de>"
                                   "</customfunctions>")));
    server.serve(QStringLiteral("kelpprofile-1.0.5"), profile);
    server.serve(QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());
    TUpdater updater(Settings());
    ASSERT_TRUE(updater.Check());
    // The link cf_de_221.cfg counts as an installed definition file: reload it.
    updater.Download(true, false);
    for (const QString& victim : victims) {
        EXPECT_EQ(FileBytes(outside.filePath(victim)), QByteArray("precious"))
            << victim.toStdString();
        EXPECT_EQ(QFile::permissions(outside.filePath(victim)), before) << victim.toStdString();
    }
    EXPECT_FALSE(QFileInfo(InFolder(QStringLiteral("cf_de_221.cfg"))).isSymLink());
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("cf_de_221.cfg"))), DefinitionFileBytes());
    EXPECT_FALSE(QFileInfo(InFolder(QStringLiteral("kelpprofile"))).isSymLink());
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpprofile"))), profile);
}

} // namespace
