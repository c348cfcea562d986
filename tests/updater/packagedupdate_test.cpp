// A package-managed installation: the package manager owns the program files, so the update
// only reports a newer program and puts new definition files into the user's folder.
#include "support/modaldialogs.h"
#include "updater/ui/dlgupdatekelptools.h"
#include "updater/updater.h"
#include "updatertesting.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class PackagedUpdate : public UpdaterFixture {
protected:
    void SetUp() override {
        Install(QStringLiteral("kelpconfig"), QStringLiteral("1.1.0.1"));
        Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
        // One program body serves both program offers, so both sha256 values would match a
        // download; the tests then show that neither file is requested.
        const QByteArray program = ProgramBytes(QStringLiteral("1.2.0.0"));
        // kelptupd is not part of a package: its offer concerns nobody here.
        ServeDescription(DescriptionXml(
            {{QStringLiteral("kelpconfig"), QStringLiteral("1002000"), QStringLiteral("kelpconfig"),
              Sha256Text(program)},
             {QStringLiteral("kelpdump"), QStringLiteral("1001000"), QStringLiteral("kelpdump")},
             {QStringLiteral("kelptupd"), QStringLiteral("1002000"), QStringLiteral("kelptupd"),
              Sha256Text(program)}},
            {{QStringLiteral("en"), {QStringLiteral("cf_en_221.cfg")}}}));
        server.serve(QStringLiteral("kelpconfig"), program);
        server.serve(QStringLiteral("kelptupd"), program);
        server.serve(QStringLiteral("cf_en_221.cfg"), DefinitionFileBytes());
    }

    TUpdateSettings PackagedSettings() const {
        TUpdateSettings settings = Settings();
        // With packageManaged set, newer programs are only reported. userCFFolder ends in a slash
        // and names a subfolder that does not exist yet, so the download has to create it.
        settings.packageManaged = true;
        settings.userCFFolder = userFolder.path() + QStringLiteral("/kelptools/cf/");
        return settings;
    }

    QTemporaryDir userFolder;
};

// The offer 1002000 appears as "1.2.0". Only kelpconfig is named, because kelpdump's offer equals
// its installed version and kelptupd's result is expected to be "No".
const QString Note =
    QStringLiteral("KELPConfig 1.2.0 is available; install it through your package manager");

TEST_F(PackagedUpdate, ReportsANewerProgramAndPutsDefinitionsIntoTheUsersFolder) {
    const QByteArray installed = FileBytes(InFolder(QStringLiteral("kelpconfig")));
    TUpdater updater(PackagedSettings());
    ASSERT_TRUE(updater.Check());
    EXPECT_EQ(updater.PackageManagerNotes(), QStringList{Note});
    // A newer program gets the result "package manager" instead of "Yes", and it does not make
    // NeedUpdateKELPTools true.
    EXPECT_EQ(updater.Program(TUpdater::KELPConfig).resultText, QStringLiteral("package manager"));
    EXPECT_EQ(updater.Program(TUpdater::KELPTUpd).resultText, QStringLiteral("No"));
    EXPECT_FALSE(updater.NeedUpdateKELPTools());

    EXPECT_TRUE(updater.Download(false, false)) << updater.Log().join('\n').toStdString();
    EXPECT_TRUE(updater.Log().contains(Note));
    // The program folder keeps exactly its two installed files, and kelpconfig's bytes are
    // unchanged.
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpconfig"))), installed);
    EXPECT_EQ(FilesIn(folder.path()),
              (QStringList{QStringLiteral("kelpconfig"), QStringLiteral("kelpdump")}));
    // The user's folder is made for the file.
    EXPECT_EQ(FileBytes(userFolder.path() + QStringLiteral("/kelptools/cf/cf_en_221.cfg")),
              DefinitionFileBytes());
    EXPECT_EQ(updater.DefinitionFilesDownloaded(), 1);
    // Neither a program nor the signature that would allow one was asked for.
    const QString base = QUrl(server.baseUrl()).path();
    // Requests are recorded as paths, so the base URL's path prefixes each expected entry. The
    // order is the description first, then the definition file.
    EXPECT_EQ(server.requests(), (QStringList{base + QStringLiteral("kelptools.xml"),
                                              base + QStringLiteral("cf_en_221.cfg")}));
}

TEST_F(PackagedUpdate, TheDialogNamesThePackageManagerAndAsksNobodyToStopThePrograms) {
    const QByteArray installed = FileBytes(InFolder(QStringLiteral("kelpconfig")));
    TdlgUpdateKELPTools dialog(PackagedSettings());
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblPackageManager"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), Note);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblOkKELPConfig"))->text(),
              QStringLiteral("package manager"));

    ModalDialogs dialogs;
    // The OK click runs inside dialogs.run so that any modal dialog it opens is caught. seen() is
    // expected to stay empty, meaning no error log was shown.
    dialogs.run([&] { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    EXPECT_TRUE(dialogs.seen().isEmpty()) << "no error log";
    EXPECT_FALSE(dialog.NeedUpdateKELPTools());
    EXPECT_TRUE(dialog.DefinitionsDownloaded());
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("kelpconfig"))), installed);
}

// Settings() leaves packageManaged as the fixture sets it, and the note label is then expected
// hidden.
TEST_F(PackagedUpdate, AnInstallationThatIsNotPackagedHidesTheNote) {
    TdlgUpdateKELPTools dialog(Settings());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblPackageManager"))->isHidden());
}

} // namespace
