#include "updater/httpget.h"

#include "devicemodel/savefile.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

enum class TAttempt { Done, Failed, NotPerformed };

struct TAttemptResult {
    TAttempt outcome = TAttempt::NotPerformed;
    QByteArray body;
    QString failure;
};

// Waits while the windows stay painted; input waits as during a request.
void Pause(int milliseconds) {
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool ProxyPortNumber(const QString& text, quint16& port) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    if (!ok || value == 0 || value > 65535)
        return false;
    port = static_cast<quint16>(value);
    return true;
}

// Without a proxy the request goes straight to the server, whatever the environment says.
bool SetUpProxy(QNetworkAccessManager& manager, const THttpSettings& settings, QString& failure) {
    if (!settings.useProxy) {
        manager.setProxy(QNetworkProxy::NoProxy);
        return true;
    }
    quint16 port = 0;
    if (settings.proxyHost.trimmed().isEmpty() || !ProxyPortNumber(settings.proxyPort, port)) {
        failure = QStringLiteral("proxy \"%1\" port \"%2\" cannot be used")
                      .arg(settings.proxyHost, settings.proxyPort);
        return false;
    }
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, settings.proxyHost.trimmed(), port));
    return true;
}

TAttemptResult Evaluate(QNetworkReply& reply, bool tooLarge) {
    TAttemptResult result;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        result.failure = reply.errorString();
        return result;
    }
    result.outcome = TAttempt::Failed;
    const int code = status.toInt();
    if (code < 100 || code > 299) {
        result.failure = QStringLiteral("HTTP status %1").arg(code);
        return result;
    }
    if (tooLarge) {
        result.failure = QStringLiteral("response larger than allowed");
        return result;
    }
    // A connection that breaks inside the body ends with an error after the status.
    if (reply.error() != QNetworkReply::NoError) {
        result.failure = reply.errorString();
        return result;
    }
    result.body = reply.readAll();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != result.body.size()) {
        result.failure = QStringLiteral("incomplete response: %1 of %2 bytes")
                             .arg(result.body.size())
                             .arg(length.toLongLong());
        return result;
    }
    result.outcome = TAttempt::Done;
    return result;
}

TAttemptResult Attempt(const QUrl& url, const THttpSettings& settings) {
    QNetworkAccessManager manager;
    TAttemptResult result;
    if (!SetUpProxy(manager, settings, result.failure)) {
        result.outcome = TAttempt::Failed;
        return result;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(settings.transferTimeoutMs);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&](qint64 received, qint64) {
                         if (received > settings.maxBodyBytes && !tooLarge) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return Evaluate(*reply, tooLarge);
}

} // namespace

bool HttpGetToStream(const QString& url, const THttpSettings& settings, QIODevice& stream,
                     QString* failure) {
    const QUrl target(url);
    const int pauses[] = {0, settings.firstRetryMs, settings.secondRetryMs};
    TAttemptResult result;
    for (const int pause : pauses) {
        Pause(pause);
        result = Attempt(target, settings);
        if (result.outcome != TAttempt::NotPerformed)
            break;
    }
    if (result.outcome == TAttempt::Done) {
        if (stream.write(result.body) == result.body.size())
            return true;
        result.failure = QStringLiteral("cannot store the response: %1").arg(stream.errorString());
    }
    if (failure)
        *failure = result.failure;
    return false;
}

bool HttpGetToFile(const QString& url, const QString& fileName, const THttpSettings& settings,
                   const TDownloadCheck& check, QString* failure) {
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    if (!HttpGetToStream(url, settings, buffer, failure))
        return false;
    QString problem = check ? check(body) : QString();
    if (problem.isEmpty())
        problem = SaveFileAtomically(fileName, body);
    if (problem.isEmpty())
        return true;
    if (failure)
        *failure = problem;
    return false;
}
