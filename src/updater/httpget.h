#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// How the updater reaches the update server: the proxy of the configuration file (section
// "Update") and the waits of a request. Every request is a synchronous call that runs a local
// event loop, so the windows stay painted meanwhile; user input waits until it returns.
struct THttpSettings {
    bool useProxy = false;
    QString proxyHost;
    // As the user typed it; a value that is no port number (1-65535) fails every request.
    QString proxyPort;
    // A request that receives nothing for this long is abandoned (and counts as not performed).
    int transferTimeoutMs = 30000;
    // Pauses before the second and the third attempt of a request that could not be performed.
    int firstRetryMs = 500;
    int secondRetryMs = 1000;
    // A larger response is abandoned rather than held in memory.
    qint64 maxBodyBytes = qint64(256) * 1024 * 1024;
};

// Checks a complete download before it is stored: empty when it may be stored, else the reason.
using TDownloadCheck = std::function<QString(const QByteArray& body)>;

// An HTTP GET. A request that cannot be performed at all (no connection, no answer, time-out)
// is repeated after firstRetryMs and again after secondRetryMs, three attempts at most; a
// request that got an HTTP status is not repeated. True when the status is from 100 to 299:
// stream then receives the whole body. On false, failure (when given) says why.
bool HttpGetToStream(const QString& url, const THttpSettings& settings, QIODevice& stream,
                     QString* failure = nullptr);

// The same request; on success the body is checked by check (when given) and then written to
// fileName, which is created or replaced. The body goes to a temporary file that takes the
// name only when complete, so a failed or refused download leaves the previous file (or none).
bool HttpGetToFile(const QString& url, const QString& fileName, const THttpSettings& settings,
                   const TDownloadCheck& check = {}, QString* failure = nullptr);
