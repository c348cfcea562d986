/*
 * Installs the build with cmake --install into a temporary DESTDIR under the prefix /usr before
 * each test, then checks the resulting tree. The first test compares the installed files with a
 * list derived from the program family and the source data folders and inspects icons, desktop,
 * MIME and metainfo entries; the second runs external validators where the system has them; the
 * third runs the installed kelptool and kelpconfig to see that they find the shared files relative
 * to their bin folder and prefer a user's own definition file.
 */
#include "installtesting.h"

#include "support/files.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

namespace {

// The files an installation under /usr consists of, relative to the installation root.
QStringList ExpectedFiles() {
    QStringList files;
    for (const QString& program : FamilyPrograms()) {
        files << QStringLiteral("usr/bin/") + program
              << QStringLiteral("usr/share/man/man1/") + program + QStringLiteral(".1.gz");
    }
    // The shipped definition files are read from the source tree, so a new *.cfg in data/cf
    // becomes an expected installed file without changing this list.
    const QDir cf(QStringLiteral(KELP_SOURCE_DIR "/data/cf"));
    for (const QString& name : cf.entryList({QStringLiteral("*.cfg")}, QDir::Files))
        files << QStringLiteral("usr/share/kelptools/cf/") + name;
    // Layout files come from data/cf/layout but install beside cf, into their own layout folder.
    for (const QString& name : QDir(cf.filePath(QStringLiteral("layout")))
                                   .entryList({QStringLiteral("*.cfg")}, QDir::Files))
        files << QStringLiteral("usr/share/kelptools/layout/") + name;
    // Each of the two application ids adds a desktop entry, a metainfo file, a scalable icon and
    // eight PNG icons: eleven files each.
    for (const char* id : {"example.kelptools.KELPConfig", "example.kelptools.KELPDump"}) {
        const QString name = QString::fromLatin1(id);
        files << QStringLiteral("usr/share/applications/") + name + QStringLiteral(".desktop")
              << QStringLiteral("usr/share/metainfo/") + name + QStringLiteral(".metainfo.xml")
              << QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + name +
                     QStringLiteral(".svg");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            files << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(size) + name +
                         QStringLiteral(".png");
    }
    files << QStringLiteral("usr/share/mime/packages/kelptools.xml")
          << QStringLiteral("usr/share/bash-completion/completions/kelptool")
          << QStringLiteral("usr/share/doc/kelptools/copyright")
          << QStringLiteral("usr/share/doc/kelptools/changelog.gz");
    // Sorted so the comparison with InstalledFiles, which sorts too, does not depend on directory
    // order.
    files.sort();
    return files;
}

// The build installed into a temporary DESTDIR, as a package build does.
class InstallTest : public ProgramTestBase {
protected:
    // gtest calls SetUp before each test, so every test installs afresh into its own m_root.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // DESTDIR is put in front of every installed path, so the /usr prefix lands in m_root/usr
        // rather than the system's /usr.
        environment.insert(QStringLiteral("DESTDIR"), m_root.path());
        install.setProcessEnvironment(environment);
        install.start(QStringLiteral(KELP_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(KELP_BINARY_DIR),
                       QStringLiteral("--prefix"), QStringLiteral("/usr")});
        // waitForFinished returns false after the two-minute limit, failing the test instead of
        // hanging it.
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }

    QString Installed(const QString& relative) const {
        // The argument must be relative to the installation root, as in "usr/bin/kelptool".
        return m_root.path() + QLatin1Char('/') + relative;
    }

    QStringList InstalledFiles() const {
        QStringList files;
        // Only files are listed, hidden ones included, so an empty folder left by the install is
        // not compared.
        QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_root.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // Runs a validator when it is installed; false when it is not.
    bool Validate(const char* tool, QStringList arguments, ProgramRun& run) const {
        // Searched in the test process's PATH; a tool that is absent there skips its check rather
        // than failing it.
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (program.isEmpty())
            return false;
        run = RunProgram(program, arguments, Environment());
        return true;
    }

    QTemporaryDir m_root;
};

TEST_F(InstallTest, InstallsTheProgramsAndTheirDesktopFilesAndNothingElse) {
    // Exact equality: any extra file as well as any missing one fails.
    EXPECT_EQ(InstalledFiles(), ExpectedFiles());
    for (const QString& program : FamilyPrograms())
        EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("usr/bin/") + program)).isExecutable());

    // Each icon has the size of its folder.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // A missing or unreadable PNG gives a null image of size 0x0, which fails the size check
        // like a wrong size does.
        const QImage icon(Installed(
            QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/example.kelptools.KELPConfig.png")
                .arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size));
    }

    // KELPConfig opens set files: its entry names the MIME type that the MIME package defines.
    const QString desktop = QString::fromUtf8(FileBytes(
        Installed(QStringLiteral("usr/share/applications/example.kelptools.KELPConfig.desktop"))));
    // The newlines on both sides require Exec to be a whole line of its own; %f passes one file
    // name.
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=kelpconfig %f\n")));
    // This MIME type must be the one the MIME package at the next lines declares, which ties it to
    // the *.kelp glob.
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nMimeType=application/x-kelp-settings;\n")));
    const QString mime = QString::fromUtf8(
        FileBytes(Installed(QStringLiteral("usr/share/mime/packages/kelptools.xml"))));
    EXPECT_TRUE(mime.contains(QStringLiteral("type=\"application/x-kelp-settings\"")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.kelp\"/>")));
    // The metainfo's release must carry the version the build was made with.
    EXPECT_TRUE(
        QString::fromUtf8(FileBytes(Installed(QStringLiteral(
                              "usr/share/metainfo/example.kelptools.KELPConfig.metainfo.xml"))))
            .contains(QStringLiteral("<release version=\"" KELP_PROGRAM_VERSION "\"")));
}

// desktop-file-validate and appstreamcli, where installed, find neither errors nor warnings.
TEST_F(InstallTest, TheDesktopFilesPassTheirValidators) {
    ProgramRun run;
    const QStringList desktopFiles = {
        Installed(QStringLiteral("usr/share/applications/example.kelptools.KELPConfig.desktop")),
        Installed(QStringLiteral("usr/share/applications/example.kelptools.KELPDump.desktop"))};
    // Both desktop files are checked in one run; any output at all, even a hint, fails the
    // empty-output check.
    if (Validate("desktop-file-validate", desktopFiles, run)) {
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out + run.err, QString());
    }
    const QStringList metainfo = {
        QStringLiteral("validate"), QStringLiteral("--no-net"),
        Installed(QStringLiteral("usr/share/metainfo/example.kelptools.KELPConfig.metainfo.xml")),
        Installed(QStringLiteral("usr/share/metainfo/example.kelptools.KELPDump.metainfo.xml"))};
    // --no-net keeps appstreamcli from checks that need the network.
    if (Validate("appstreamcli", metainfo, run)) {
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        // Lines starting, after optional whitespace, with "E: " or "W: " are errors or warnings;
        // lines with any other prefix pass.
        static const QRegularExpression problem(QStringLiteral("^\\s*[EW]: "),
                                                QRegularExpression::MultilineOption);
        EXPECT_FALSE(problem.match(run.out + run.err).hasMatch()) << run.out.toStdString();
    }
    for (const QString& page : QDir(Installed(QStringLiteral("usr/share/man/man1")))
                                   .entryList({QStringLiteral("*.gz")}, QDir::Files)) {
        const QString file = Installed(QStringLiteral("usr/share/man/man1/")) + page;
        // gzip -t only tests each compressed page's integrity; it writes nothing.
        if (Validate("gzip", {QStringLiteral("-t"), file}, run)) {
            EXPECT_EQ(run.exitCode, 0) << page.toStdString();
        }
    }
}

// The installed programs find the shipped files through ../share/kelptools from their bin
// folder, after the user's own definition files, and need no display to tell their version.
TEST_F(InstallTest, TheInstalledProgramsFindTheSharedFilesFromTheirOwnFolder) {
    const QString kelptool = Installed(QStringLiteral("usr/bin/kelptool"));
    const QString share = Installed(QStringLiteral("usr/share/kelptools/"));
    // The definition file name is built from the language and the firmware: "en" and 260 give
    // cf/cf_en_260.cfg under the shared folder.
    ProgramRun run =
        RunProgram(kelptool,
                   {QStringLiteral("cf"), QStringLiteral("--firmware"), QStringLiteral("260"),
                    QStringLiteral("--lang"), QStringLiteral("en")},
                   Environment());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Definition file: ") + share +
                                 QStringLiteral("cf/cf_en_260.cfg (found)\n")))
        << run.out.toStdString();
    // 74 is the function count the shipped cf_en_260.cfg gives.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Functions: 74 in the file")));

    // The example layout name has no language: firmware 260 gives layout/cf_260.cfg.
    run = RunProgram(kelptool,
                     {QStringLiteral("cf"), QStringLiteral("--firmware"), QStringLiteral("260"),
                      QStringLiteral("--lang"), QStringLiteral("en"),
                      QStringLiteral("--example-layout")},
                     Environment());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Layout file: ") + share +
                                 QStringLiteral("layout/cf_260.cfg (found)\n")))
        << run.out.toStdString();

    // No example layout was shipped for 2.21.
    run = RunProgram(kelptool,
                     {QStringLiteral("cf"), QStringLiteral("--firmware"), QStringLiteral("221"),
                      QStringLiteral("--lang"), QStringLiteral("en"),
                      QStringLiteral("--example-layout")},
                     Environment());
    // A missing layout exits with 1, not the 2 of a usage error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(
        QStringLiteral("kelptool cf: no example layout for definition version 221 in ")))
        << run.err.toStdString();

    // A definition file in the user's folder (where updates put them) comes first.
    const QString user = Home() + QStringLiteral("/.local/share/kelptools/cf/cf_en_260.cfg");
    // Environment sets XDG_DATA_HOME to the temporary home's .local/share, so this path is where
    // the program looks for the user's files.
    ASSERT_TRUE(WriteFileBytes(user, "[CF_GUI]\nCF_NUMBEROFCFS=80\n"));
    run = RunProgram(kelptool,
                     {QStringLiteral("cf"), QStringLiteral("--firmware"), QStringLiteral("260"),
                      QStringLiteral("--lang"), QStringLiteral("en")},
                     Environment());
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("Definition file: ") + user + QStringLiteral(" (found)\n")))
        << run.out.toStdString();
    // 80 is the CF_NUMBEROFCFS written just above, so the user file's content was read, not only
    // its path reported.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Functions: 80 in the file")));

    // kelpconfig must answer --version even though Environment removes DISPLAY, WAYLAND_DISPLAY
    // and QT_QPA_PLATFORM.
    run = RunProgram(Installed(QStringLiteral("usr/bin/kelpconfig")), {QStringLiteral("--version")},
                     Environment());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("kelpconfig " KELP_PROGRAM_VERSION "\n"));
}

} // namespace
