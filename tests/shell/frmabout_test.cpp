/*
 * Tests the about box and the two splash windows through their public widgets. Clicks on the link
 * labels go to QDesktopServices, where UrlCatcher receives them, and the box must stay open.
 * Clicks on the picture or the version label must close it with mrCancel. ModalDialogs runs the
 * box through exec and records its caption and label texts. The splash checks compare each
 * window's frame centre with the centre of the screen's available area and read fixed label texts.
 */
#include "shell/ui/dlgsplash.h"
#include "shell/ui/frmabout.h"
#include "shell/ui/frmdumpsplash.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/picturebox.h"
#include "support/modaldialogs.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Catches the links the about box opens, so no browser or mail program starts.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Registers this object's open slot for each scheme the about box uses, so QDesktopServices
    // hands those URLs here instead of to the desktop. The slot is looked up by its name as a
    // string, so renaming open breaks the routing.
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // QDesktopServices keeps the handlers for the whole process, so they are removed again before
    // this object is gone.
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(AboutTest, ClickOnThePictureOrALabelClosesButALinkOpensInstead) {
    UrlCatcher urls;
    TfrmAbout about;
    about.show();
    QTest::mouseClick(about.sttHomepage, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(about.sttEMail, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    // There are exactly two URLs, one per link click, in click order, which the indexed checks
    // below rely on.
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_EQ(urls.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(urls.opened[0].host(), QStringLiteral("www.kelptools.example"));
    EXPECT_EQ(urls.opened[1].toString(),
              QStringLiteral("mailto:info@kelptools.example?subject=KELPTools"));

    // show is called again each round because the previous click hid the box.
    for (QWidget* target : std::initializer_list<QWidget*>{about.Image1, about.lblVersion}) {
        about.show();
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_FALSE(about.isVisible()) << target->objectName().toStdString();
        EXPECT_EQ(about.result(), mrCancel);
    }
    // The closing clicks must open no URL, so the count stays at two.
    EXPECT_EQ(urls.opened.size(), 2);
}

TEST(AboutTest, ShownModallyItEndsOnAClickIntoThePicture) {
    TfrmAbout about;
    about.lblVersion->setText(QStringLiteral("R 1.1.0"));
    ModalDialogs dialogs;
    // The queued action runs once the dialog is up, and the click on the picture ends exec.
    dialogs.then([&](QWidget*) { QTest::mouseClick(about.Image1, Qt::LeftButton); });
    int result = -1;
    dialogs.run([&] { result = about.exec(); });
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(dialogs.seen().size(), 1);
    EXPECT_EQ(dialogs.seen()[0].caption, QStringLiteral("About"));
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblVersion")), QStringLiteral("R 1.1.0"));
    EXPECT_EQ(dialogs.seen()[0].text(QStringLiteral("lblTitle")), QStringLiteral("KELP Config"));
}

TEST(AboutTest, LinksStrikeOutUnderTheMouse) {
    TfrmAbout about;
    about.show();
    QLabel* link = about.sttHomepage;
    // A synthetic enter event stands in for moving the mouse, so the test needs no real cursor.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->font().strikeOut());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_FALSE(link->font().strikeOut());
    EXPECT_FALSE(about.sttEMail->font().strikeOut());
}

TEST(SplashTest, BorderlessCentredWithTheFamilyNames) {
    TdlgSplash splash;
    splash.show();
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QPoint centre = splash.screen()->availableGeometry().center();
    EXPECT_LE((splash.frameGeometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(splash.lblPrograms1->text(), QStringLiteral("KELPDump  KELPConfig"));
    EXPECT_EQ(splash.lblPrograms2->text(), QStringLiteral("KELPProfile REEFConfig"));

    TfrmDumpSplash dumpSplash;
    dumpSplash.show();
    EXPECT_TRUE(dumpSplash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_LE((dumpSplash.frameGeometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(dumpSplash.lblTitle->text(), QStringLiteral("REEF Config"));
    EXPECT_EQ(dumpSplash.lblVersion->text(), QStringLiteral("Version Beta 2"));
}

} // namespace

#include "frmabout_test.moc"
