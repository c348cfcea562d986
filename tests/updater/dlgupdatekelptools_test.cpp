/*
 * Tests the update dialog and the update message box against the test HTTP server of
 * UpdaterFixture. Each test arranges the installed files and what the server offers. It then
 * queues ModalDialogs actions for the dialogs RunUpdateDialog opens in turn: the update dialog
 * first, then a transfer log or the update message. Finally it checks what those dialogs showed,
 * the requests made, the files left in the install folder and the refresh result.
 */
#include "updater/ui/dlgupdatekelptools.h"

#include "support/modaldialogs.h"
#include "updater/downloadnames.h"
#include "updater/ui/dlgupdmessage.h"
#include "updater/ui/runupdatedialog.h"
#include "updatertesting.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class UpdateDialog : public UpdaterFixture {
protected:
    // A signed description unless told otherwise.
    void OfferProfileAndGerman(bool sign = true) {
        // The profile's hash comes from the very bytes served below, so the description and the
        // download agree.
        const QByteArray profile = ProgramBytes(QStringLiteral("1.0.5.0"));
        const QByteArray xml =
            DescriptionXml({{QStringLiteral("kelpprofile"), QStringLiteral("1000005"),
                             QStringLiteral("kelpprofile.bin"), Sha256Text(profile)},
                            {QStringLiteral("kelpdump"), QStringLiteral("1001000"),
                             QStringLiteral("kelpdump-1.1.0")}},
                           {{QStringLiteral("en"), {QStringLiteral("cf_en_221.cfg")}},
                            {QStringLiteral("de"), {QStringLiteral("cf_de_221.cfg")}}});
        // Unsigned: only the description is served, so the request for its signature gets the
        // server's 404.
        if (sign)
            ServeDescription(xml);
        else
            server.serve(QStringLiteral("kelptools.xml"), xml);
        server.serve(QStringLiteral("kelpprofile.bin"), profile);
        // Only the German definitions are served; the English file named in the description would
        // be answered with 404.
        server.serve(QStringLiteral("cf_de_221.cfg"), DefinitionFileBytes());
    }

    // Ticks the boxes named and presses OK.
    static ModalDialogs::Action TickAndPressOK(const QStringList& boxes) {
        // An empty list presses OK with the boxes as the dialog set them.
        return [boxes](QWidget* dialog) {
            for (const QString& box : boxes)
                dialog->findChild<QCheckBox*>(box)->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        };
    }
};

TEST_F(UpdateDialog, ShowsTheCheckInItsLabels) {
    Install(QStringLiteral("kelpdump"), QStringLiteral("1.1.0.1"));
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    OfferProfileAndGerman();
    TdlgUpdateKELPTools dialog(Settings());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update KELPTools"));
    const std::pair<const char*, const char*> labels[] = {
        {"lblVersKELPConfig", "KELPConfig:"},
        {"lblVersKELPDump", "KELPDump:"},
        {"lblVersKELPProfile", "KELPProfile:"},
        {"lblVersKELPTUpd", "KELPProg Upd:"},
        {"lblVersCF", "Custom Functions:"},
        {"lblInstKELPConfig", "n.a"},
        {"lblInstKELPDump", "1.1.0"},
        {"lblAvailKELPDump", "1.1.0"},
        {"lblOkKELPDump", "No"},
        {"lblInstKELPProfile", "n.a"},
        {"lblAvailKELPProfile", "1.0.5"},
        {"lblOkKELPProfile", "Yes"},
        {"lblAvailKELPConfig", "0.0.0"},
        {"lblOkKELPConfig", "No"},
        {"lblInstCF", "2.21en"},
        {"lblAvailCF", "2.21en"},
        {"lblOkCF", "recommended"},
        {"lblUpdateIs", "Update is"},
        {"lblHeadInstalled", "Installed Version"},
        {"lblHeadAvailable", "Availible Version"},
        {"lblHeadPossible", "Update possible"},
    };
    for (const auto& [name, text] : labels) {
        const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromLatin1(text)) << name;
    }
    EXPECT_EQ(dialog.chkReloadCF->text(), QStringLiteral("Reload all Custom Functions"));
    EXPECT_EQ(dialog.chkOnlyCF->text(), QStringLiteral("Update Custom Functions only"));
    EXPECT_EQ(dialog.btnOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(dialog.btnOK->isDefault());
    EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(dialog.NeedUpdateKELPTools());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

// Cancel on the update dialog: only the description and its signature were fetched, nothing was
// installed, and no refresh is asked for.
TEST_F(UpdateDialog, CancelFetchesNothing) {
    OfferProfileAndGerman();
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnCancel"));
    bool refresh = true;
    dialogs.run([&] { refresh = RunUpdateDialog(nullptr, Settings()); });
    EXPECT_FALSE(refresh);
    // The description and its signature.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

// Without a valid signature the newer program shows as not signed and is not installed; the
// definition files still come, and the log says why the program did not.
TEST_F(UpdateDialog, AnUnsignedProgramIsShownAndNotInstalled) {
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    OfferProfileAndGerman(false);
    ModalDialogs dialogs;
    dialogs
        .then([](QWidget* dialog) {
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblOkKELPProfile"))->text(),
                      QStringLiteral("not signed"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        })
        .press(QStringLiteral("btnOk"));
    bool refresh = false;
    dialogs.run([&] { refresh = RunUpdateDialog(nullptr, Settings()); });
    // The update dialog with its not-signed label, then the transfer log that explains why the
    // profile was skipped.
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgTransferError"));
    EXPECT_TRUE(dialogs.seen()[1].contains(
        QStringLiteral("kelpprofile 1.0.5 is offered but not installed: the update description "
                       "is not signed: kelptools.xml.sig: HTTP status 404")));
    EXPECT_TRUE(refresh);
    EXPECT_EQ(FilesIn(folder.path()),
              (QStringList{QStringLiteral("cf_de_221.cfg"), QStringLiteral("cf_en_221.cfg")}));
}

TEST_F(UpdateDialog, AnUnreachableServerShowsTheLogFirst) {
    TUpdateSettings settings = Settings();
    settings.baseUrl = QStringLiteral("http://127.0.0.1:9/download/kelptools/autoupd/");
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnCancel"));
    dialogs.run([&] { RunUpdateDialog(nullptr, settings); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[0].className, QStringLiteral("TdlgTransferError"));
    EXPECT_TRUE(dialogs.seen()[0]
                    .text(QStringLiteral("mmo"))
                    .endsWith(QStringLiteral(
                        "Cannot fetch XML!\nCheck your internet connection settings.")));
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgUpdateKELPTools"));
    EXPECT_EQ(dialogs.seen()[1].text(QStringLiteral("lblOkKELPDump")), QString());
}

// With chkOnlyCF ticked, only definition files are fetched, yet the closing message still asks the
// user to stop the programs.
TEST_F(UpdateDialog, CustomFunctionsOnlyStillTellsAboutOfferedPrograms) {
    InstallDefinition(QStringLiteral("cf_en_221.cfg"));
    OfferProfileAndGerman();
    ModalDialogs dialogs;
    dialogs.then(TickAndPressOK({QStringLiteral("chkOnlyCF")})).press(QStringLiteral("btnClose"));
    bool refresh = false;
    dialogs.run([&] { refresh = RunUpdateDialog(nullptr, Settings()); });
    ASSERT_EQ(dialogs.seen().size(), 2);
    const SeenDialog& message = dialogs.seen()[1];
    EXPECT_EQ(message.className, QStringLiteral("TDlgUpdMessage"));
    EXPECT_EQ(message.caption, QStringLiteral("Update..."));
    EXPECT_EQ(message.text(QStringLiteral("msgLine1")),
              QStringLiteral("KELPTools successful loaded."));
    EXPECT_EQ(message.text(QStringLiteral("msgLine2")),
              QStringLiteral("Please stop all KELPTools programs"));
    EXPECT_EQ(message.text(QStringLiteral("msgLine3")), QStringLiteral("to perform update!"));
    // The German definitions came, the profile program did not; the pages must be rebuilt.
    EXPECT_TRUE(refresh);
    EXPECT_EQ(FilesIn(folder.path()),
              (QStringList{QStringLiteral("cf_de_221.cfg"), QStringLiteral("cf_en_221.cfg")}));
}

TEST_F(UpdateDialog, AFailedDownloadShowsTheLogAndTheDialogStillEndsWithOK) {
    OfferProfileAndGerman();
    // The German definitions answer 404 with a body, no delays and no drop, so only this one
    // download fails.
    server.respond(QStringLiteral("cf_de_221.cfg"), {404, "gone", 0, 0, false, 0});
    ModalDialogs dialogs;
    dialogs.then(TickAndPressOK({}))
        .press(QStringLiteral("btnOk"))
        .press(QStringLiteral("btnClose"));
    bool refresh = true;
    dialogs.run([&] { refresh = RunUpdateDialog(nullptr, Settings()); });
    ASSERT_EQ(dialogs.seen().size(), 3);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgTransferError"));
    EXPECT_TRUE(dialogs.seen()[1].contains(QStringLiteral("Error: cannot fetch cf_de_221.cfg")));
    EXPECT_EQ(dialogs.seen()[2].className, QStringLiteral("TDlgUpdMessage"));
    // The only definition download failed, so unlike the test above no refresh is asked for.
    EXPECT_FALSE(refresh);
    // The profile program was fetched and installed all the same.
    EXPECT_TRUE(QFileInfo(InFolder(QStringLiteral("kelpprofile"))).isExecutable());
}

// The message box on its own: its labels start empty, and reject() through ModalDialogs makes
// exec() return Rejected.
TEST(UpdateMessage, StartsEmptyAndClosesWithCancel) {
    TDlgUpdMessage message;
    for (const QLabel* line : {message.msgLine1, message.msgLine2, message.msgLine3})
        EXPECT_TRUE(line->text().isEmpty());
    EXPECT_EQ(message.btnClose->text(), QStringLiteral("Close"));
    EXPECT_TRUE(message.btnClose->isDefault());
    ModalDialogs dialogs;
    dialogs.reject();
    int result = -1;
    dialogs.run([&] { result = message.exec(); });
    EXPECT_EQ(result, QDialog::Rejected);
}

} // namespace
