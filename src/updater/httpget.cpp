#include "updater/httpget.h"

#include "devicemodel/savefile.h"
#include "updater/texts.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <limits>
#include <memory>

namespace {

enum class TAttempt { Done, Failed, NotPerformed };

// Why an attempt was cut short.
enum class TStop { None, Silence, RequestDeadline, UpdateDeadline, TooLarge, Storage };

struct TAttemptResult {
    TAttempt outcome = TAttempt::NotPerformed;
    TStop stop = TStop::None;
    QString failure;
};

// Where the body of each attempt goes.
struct TSink {
    std::function<void()> restart;
    std::function<bool(const QByteArray&)> write;
    std::function<QString()> error;
};

// The two ends a request runs into: its own deadline and the whole update's.
struct TRequestClock {
    QDeadlineTimer requestEnd;
    QDeadlineTimer updateEnd;

    // Milliseconds to the nearer end, and which one it is.
    qint64 Remaining(TStop& which) const {
        const qint64 request = requestEnd.remainingTime();
        const qint64 update = updateEnd.remainingTime();
        // remainingTime() is -1 for a timer that never expires.
        if (update >= 0 && (request < 0 || update < request)) {
            which = TStop::UpdateDeadline;
            return update;
        }
        which = TStop::RequestDeadline;
        return request < 0 ? std::numeric_limits<qint64>::max() : request;
    }
};

// Seconds as the messages give them: 30, 1.5, 0.3.
QString Seconds(qint64 milliseconds) {
    return QString::number(static_cast<double>(milliseconds) / 1000.0);
}

// The server a request went to, as the messages name it.
QString Server(const QUrl& url, const THttpSettings& settings) {
    QString server = ServerName(url.toString());
    if (settings.useProxy)
        server += QStringLiteral(" (through the proxy %1:%2)")
                      .arg(settings.proxyHost.trimmed(), settings.proxyPort.trimmed());
    return server;
}

QString StopMessage(TStop stop, const QUrl& url, const THttpSettings& settings) {
    switch (stop) {
    case TStop::Silence:
        return rsupdnodata(Server(url, settings), Seconds(settings.transferTimeoutMs));
    case TStop::RequestDeadline:
        return rsupdnotcomplete(Server(url, settings), Seconds(settings.requestDeadlineMs));
    case TStop::UpdateDeadline:
        return rsupdupdatetimelimit(Server(url, settings), Seconds(settings.updateDeadlineMs));
    case TStop::TooLarge:
        return rsupdtoolarge(settings.maxBodyBytes);
    default:
        return {};
    }
}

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

bool IsSuccess(const QVariant& status) {
    return status.isValid() && status.toInt() >= 100 && status.toInt() <= 299;
}

TAttemptResult Evaluate(QNetworkReply& reply, TStop stop, qint64 received, const TSink& sink,
                        const QUrl& url, const THttpSettings& settings) {
    TAttemptResult result;
    result.stop = stop;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (stop == TStop::Storage) {
        result.outcome = TAttempt::Failed;
        result.failure = rsupdcannotstore(sink.error());
        return result;
    }
    if (stop != TStop::None) {
        // Silence before any status counts as a request that could not be performed.
        const bool retry = stop == TStop::Silence && !status.isValid();
        result.outcome = retry ? TAttempt::NotPerformed : TAttempt::Failed;
        result.failure = StopMessage(stop, url, settings);
        return result;
    }
    if (!status.isValid()) {
        result.failure = reply.errorString();
        return result;
    }
    result.outcome = TAttempt::Failed;
    if (!IsSuccess(status)) {
        result.failure = QStringLiteral("HTTP status %1").arg(status.toInt());
        return result;
    }
    // A connection that breaks inside the body ends with an error after the status.
    if (reply.error() != QNetworkReply::NoError) {
        result.failure = reply.errorString();
        return result;
    }
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != received) {
        result.failure = QStringLiteral("incomplete response: %1 of %2 bytes")
                             .arg(received)
                             .arg(length.toLongLong());
        return result;
    }
    result.outcome = TAttempt::Done;
    return result;
}

// One attempt: the body goes to sink as it arrives. Two timers end it: silence (restarted by
// every piece of data) and the nearer deadline.
TAttemptResult Attempt(const QUrl& url, const THttpSettings& settings, const TRequestClock& clock,
                       const TSink& sink) {
    QNetworkAccessManager manager;
    TAttemptResult result;
    if (!SetUpProxy(manager, settings, result.failure)) {
        result.outcome = TAttempt::Failed;
        return result;
    }
    TStop deadlineKind = TStop::RequestDeadline;
    const qint64 remaining = clock.Remaining(deadlineKind);
    const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    TStop stop = TStop::None;
    qint64 received = 0;
    const auto halt = [&](TStop why) {
        if (stop == TStop::None) {
            stop = why;
            reply->abort();
        }
    };
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(settings.transferTimeoutMs);
    QObject::connect(&silence, &QTimer::timeout, &silence, [&] { halt(TStop::Silence); });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [&] { halt(deadlineKind); });
    const auto take = [&] {
        silence.start();
        const QByteArray data = reply->readAll();
        // The body of an error page is of no use.
        if (stop != TStop::None || data.isEmpty() ||
            !IsSuccess(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)))
            return;
        received += data.size();
        if (received > settings.maxBodyBytes)
            halt(TStop::TooLarge);
        else if (!sink.write(data))
            halt(TStop::Storage);
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &silence,
                     [&silence] { silence.start(); });
    silence.start();
    if (remaining < std::numeric_limits<int>::max())
        deadline.start(static_cast<int>(std::max<qint64>(remaining, 0)));
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (stop == TStop::None)
        take();
    return Evaluate(*reply, stop, received, sink, url, settings);
}

THttpResult Request(const QString& url, const THttpSettings& settings, const TSink& sink) {
    const TRequestClock clock{QDeadlineTimer(settings.requestDeadlineMs, Qt::PreciseTimer),
                              settings.updateDeadline};
    const QUrl target(url);
    const int pauses[] = {0, settings.firstRetryMs, settings.secondRetryMs};
    TAttemptResult last;
    for (const int pause : pauses) {
        TStop which = TStop::RequestDeadline;
        // A deadline that passes before the next attempt could start ends the request now.
        if (clock.Remaining(which) <= pause) {
            last = {TAttempt::Failed, which, StopMessage(which, target, settings)};
            break;
        }
        Pause(pause);
        sink.restart();
        last = Attempt(target, settings, clock, sink);
        if (last.outcome != TAttempt::NotPerformed)
            break;
    }
    THttpResult result;
    result.ok = last.outcome == TAttempt::Done;
    result.timedOut = last.stop == TStop::Silence || last.stop == TStop::RequestDeadline ||
                      last.stop == TStop::UpdateDeadline;
    result.tooLarge = last.stop == TStop::TooLarge;
    result.failure = last.failure;
    return result;
}

// The permissions of the file a download replaces: those of a regular file of that name, else
// those the programs give a new file (a link's target is none of the download's business).
QFileDevice::Permissions PermissionsFor(const QString& fileName) {
    const QFileInfo old(fileName);
    if (!old.isSymLink() && old.isFile())
        return old.permissions();
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

// Gives the complete, checked download its name. rename() replaces the entry of that name, so
// a link there is replaced and its target stays as it was.
QString PlaceDownload(QTemporaryFile& temp, const QString& fileName) {
    if (!temp.setPermissions(PermissionsFor(fileName)))
        return rsupdcannotplace(fileName, temp.errorString());
    if (!RenameEntry(temp.fileName(), fileName))
        return rsupdcannotplace(fileName, QStringLiteral("the rename failed"));
    temp.setAutoRemove(false);
    return {};
}

} // namespace

QString ServerName(const QString& url) {
    const QUrl parsed(url);
    QString name = parsed.host();
    if (parsed.port() >= 0)
        name += QLatin1Char(':') + QString::number(parsed.port());
    return name;
}

THttpResult HttpGetToStream(const QString& url, const THttpSettings& settings, QIODevice& stream) {
    QByteArray body;
    const TSink sink{[&body] { body.clear(); },
                     [&body](const QByteArray& data) {
                         body += data;
                         return true;
                     },
                     [] { return QString(); }};
    THttpResult result = Request(url, settings, sink);
    if (result.ok && stream.write(body) != body.size()) {
        result.ok = false;
        result.failure = rsupdcannotstore(stream.errorString());
    }
    return result;
}

THttpResult HttpGetToFile(const QString& url, const QString& fileName,
                          const THttpSettings& settings, const TDownloadCheck& check) {
    THttpResult result;
    const QFileInfo target(fileName);
    // QTemporaryFile creates its file with O_CREAT | O_EXCL (mode 0600): a name that exists,
    // also as a link, is never opened, and the next name is tried instead.
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".kelp-download-XXXXXX")));
    if (!temp.open()) {
        result.failure = rsupdcannotcreate(target.absolutePath(), temp.errorString());
        return result;
    }
    const TSink sink{[&temp] {
                         temp.resize(0);
                         temp.seek(0);
                     },
                     [&temp](const QByteArray& data) { return temp.write(data) == data.size(); },
                     [&temp] { return temp.errorString(); }};
    result = Request(url, settings, sink);
    if (!result.ok)
        return result;
    QString problem;
    if (!temp.flush() || !SyncToDisk(temp))
        problem = rsupdcannotstore(temp.errorString());
    if (problem.isEmpty() && check)
        problem = check(temp.fileName());
    if (problem.isEmpty())
        problem = PlaceDownload(temp, fileName);
    if (!problem.isEmpty()) {
        result.ok = false;
        result.failure = problem;
    }
    return result;
}
