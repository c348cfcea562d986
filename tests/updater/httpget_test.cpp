/*
 * Exercises HttpGetToStream and HttpGetToFile against a local HttpTestServer. Success is decided
 * by the status code, and only requests that get no answer within the transfer time-out are tried
 * again, up to three attempts with pauses between them. A time-out that restarts while data keeps
 * flowing, downloads that replace a file only once complete and accepted by an optional check, and
 * routing through a proxy only when enabled are covered as well. Quick shortens the time-out and
 * removes the pauses so tests that do not measure them stay fast.
 */
#include "updater/httpget.h"

#include "support/files.h"
#include "support/httptestserver.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

THttpSettings Quick() {
    THttpSettings settings;
    settings.transferTimeoutMs = 3000;
    // With both pauses at zero the three-attempt cases cost only their time-outs; the pause test
    // builds its own settings to keep the real ones.
    settings.firstRetryMs = 0;
    settings.secondRetryMs = 0;
    return settings;
}

// Collects the body in memory through a QBuffer over body, cleared first so a previous call's
// bytes never remain; the failure text is copied out only when a pointer is given.
bool Get(const QString& url, const THttpSettings& settings, QByteArray& body,
         QString* failure = nullptr) {
    body.clear();
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    const THttpResult result = HttpGetToStream(url, settings, buffer);
    if (failure)
        *failure = result.failure;
    return result.ok;
}

TEST(HttpGet, StatusDecidesAndOnlyUnperformedRequestsAreRepeated) {
    HttpTestServer server;
    struct Case {
        int status;
        bool ok;
    };
    // Only 2xx counts as success: 300, 404 and 500 fail even though each sends a body.
    const Case cases[] = {{200, true},  {201, true},  {299, true},
                          {300, false}, {404, false}, {500, false}};
    for (const Case& c : cases) {
        const QString path = QStringLiteral("s%1").arg(c.status);
        server.respond(path, {c.status, "body", 0, 0, false, 0});
        QByteArray body;
        EXPECT_EQ(Get(server.baseUrl() + path, Quick(), body), c.ok) << c.status;
        if (c.ok) {
            EXPECT_EQ(body, QByteArray("body")) << c.status;
        }
    }
    // An answered request is never repeated, whatever its status.
    EXPECT_EQ(server.requests().size(), 6);
}

// The first two requests get no answer within the time-out; the pauses between the end of one
// attempt and the start of the next are 500 and 1000 ms.
TEST(HttpGet, AnUnansweredRequestIsTriedAgainAfter500And1000Ms) {
    HttpTestServer server;
    server.serve(QStringLiteral("kelptools.xml"), "<kelptools/>");
    server.ignoreFirstRequests(2);
    THttpSettings settings; // the real pauses
    settings.transferTimeoutMs = 200;
    QByteArray body;
    ASSERT_TRUE(Get(server.baseUrl() + QStringLiteral("kelptools.xml"), settings, body));
    EXPECT_EQ(body, QByteArray("<kelptools/>"));
    const QList<qint64> times = server.requestTimes();
    ASSERT_EQ(times.size(), 3);
    // The server records when each request arrived, so the gap between two includes the unanswered
    // attempt's whole time-out; subtracting it leaves the pause. With a 200 ms time-out and a 500
    // ms pause, times[1] - times[0] is about 700 ms.
    const qint64 firstPause = times[1] - times[0] - settings.transferTimeoutMs;
    const qint64 secondPause = times[2] - times[1] - settings.transferTimeoutMs;
    // The bounds leave room for scheduling delays above the nominal pauses.
    EXPECT_GE(firstPause, 480);
    EXPECT_LT(firstPause, 900);
    EXPECT_GE(secondPause, 980);
    EXPECT_LT(secondPause, 1500);
}

TEST(HttpGet, GivesUpAfterThreeAttempts) {
    HttpTestServer server;
    // All three attempts go unanswered, so no fourth request ever reaches the served body.
    server.ignoreFirstRequests(3);
    server.serve(QStringLiteral("x"), "late");
    THttpSettings settings = Quick();
    settings.transferTimeoutMs = 100;
    QByteArray body;
    QString failure;
    EXPECT_FALSE(Get(server.baseUrl() + QStringLiteral("x"), settings, body, &failure));
    EXPECT_EQ(server.requests().size(), 3);
    // A failure always carries a text saying why.
    EXPECT_FALSE(failure.isEmpty());
}

TEST(HttpGet, ASilentServerTimesOut) {
    HttpTestServer server;
    server.respond(QStringLiteral("slow"), {200, "late", 3000, 0, false, 0});
    THttpSettings settings = Quick();
    settings.transferTimeoutMs = 200;
    QByteArray body;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Get(server.baseUrl() + QStringLiteral("slow"), settings, body));
    // Three attempts of 200 ms each, not the server's three seconds.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(server.requests().size(), 3);
}

TEST(HttpGet, ASlowButSteadyLineStillArrives) {
    HttpTestServer server;
    const QByteArray data(4000, 'k');
    // The third and fourth fields delay the first piece by 100 ms and space the rest 150 ms apart,
    // each gap under the 400 ms time-out, so the silence limit never trips even though the whole
    // transfer lasts far longer.
    server.respond(QStringLiteral("steady"), {200, data, 100, 150, false, 0});
    THttpSettings settings = Quick();
    settings.transferTimeoutMs = 400;
    QByteArray body;
    ASSERT_TRUE(Get(server.baseUrl() + QStringLiteral("steady"), settings, body));
    EXPECT_EQ(body, data);
}

TEST(HttpGet, ABrokenDownloadLeavesNoFileUnderItsName) {
    HttpTestServer server;
    // The fifth field makes the server break the transfer off; neither big.bin nor any temporary
    // file may remain in the folder.
    server.respond(QStringLiteral("big.bin"), {200, QByteArray(100000, 'b'), 0, 0, true, 0});
    server.serve(QStringLiteral("good.bin"), "new");
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("big.bin"));
    EXPECT_FALSE(HttpGetToFile(server.baseUrl() + QStringLiteral("big.bin"), target, Quick()).ok);
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty()) << FilesIn(dir.path()).join(' ').toStdString();

    // An existing file stays as it was when the new one is refused, and is replaced otherwise.
    const QString good = dir.filePath(QStringLiteral("good.bin"));
    ASSERT_TRUE(HttpGetToFile(server.baseUrl() + QStringLiteral("good.bin"), good, Quick()).ok);
    EXPECT_EQ(FileBytes(good), QByteArray("new"));
    server.serve(QStringLiteral("good.bin"), "newer");
    // The check sees the complete download.
    QByteArray checked;
    // The check runs on the fully written download before it takes good's place; the message it
    // returns refuses the file and becomes the failure text, while the existing file keeps its
    // bytes.
    const TDownloadCheck refuse = [&checked](const QString& path) {
        checked = FileBytes(path);
        return QStringLiteral("refused");
    };
    const THttpResult refused =
        HttpGetToFile(server.baseUrl() + QStringLiteral("good.bin"), good, Quick(), refuse);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.failure, QStringLiteral("refused"));
    EXPECT_EQ(checked, QByteArray("newer"));
    EXPECT_EQ(FileBytes(good), QByteArray("new"));
    // No temporary copy of the refused download is left beside good.bin.
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("good.bin")});
}

// The proxy double answers by path, so an address that exists nowhere shows that the request
// went to the proxy and not to the server.
TEST(HttpGet, UsesTheProxyOnlyWhenToldTo) {
    HttpTestServer server;
    HttpTestServer proxy;
    server.serve(QStringLiteral("kelptools.xml"), "direct");
    proxy.serve(QStringLiteral("kelptools.xml"), "proxied");
    THttpSettings settings = Quick();
    settings.proxyHost = QStringLiteral("127.0.0.1");
    settings.proxyPort = QString::number(proxy.port());

    settings.useProxy = true;
    QByteArray body;
    // The host exists nowhere, so this can only succeed through the proxy, which receives the full
    // absolute URL as its request path.
    const QString remote =
        QStringLiteral("http://update.kelptools.example/download/kelptools/autoupd/kelptools.xml");
    ASSERT_TRUE(Get(remote, settings, body));
    EXPECT_EQ(body, QByteArray("proxied"));
    EXPECT_EQ(proxy.requests(), QStringList{remote});

    settings.useProxy = false;
    ASSERT_TRUE(Get(server.baseUrl() + QStringLiteral("kelptools.xml"), settings, body));
    EXPECT_EQ(body, QByteArray("direct"));
    // The direct request bypassed the proxy entirely.
    EXPECT_EQ(proxy.requests().size(), 1);
    EXPECT_EQ(server.requests().size(), 1);

    // A proxy port that is no port number fails rather than silently going direct.
    settings.useProxy = true;
    // 80a is no port number: the request fails with a message naming it and reaches neither
    // server, as the unchanged count shows.
    settings.proxyPort = QStringLiteral("80a");
    QString failure;
    EXPECT_FALSE(Get(server.baseUrl() + QStringLiteral("kelptools.xml"), settings, body, &failure));
    EXPECT_TRUE(failure.contains(QStringLiteral("80a")));
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
