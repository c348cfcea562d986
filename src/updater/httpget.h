#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <functional>

class QIODevice;

// How the updater reaches the update server: the proxy of the configuration file (section
// "Update") and the time limits of a request. Every request is a synchronous call that runs a
// local event loop, so the windows stay painted meanwhile; user input waits until it returns.
struct THttpSettings {
    bool useProxy = false;
    QString proxyHost;
    // As the user typed it; a value that is no port number (1-65535) fails every request.
    QString proxyPort;
    // An attempt that receives nothing for this long is abandoned (and counts as not
    // performed, so it is tried again).
    int transferTimeoutMs = 30000;
    // A request, its attempts and the pauses between them included, ends after this long however
    // steadily data arrives: a server that sends a byte now and then cannot hold it for ever.
    int requestDeadlineMs = 300000;
    // The end of the whole update (the check, or the downloads) this request belongs to; a
    // request ends there too. updateDeadlineMs is its length, for the message.
    QDeadlineTimer updateDeadline{QDeadlineTimer::Forever};
    int updateDeadlineMs = 0;
    // Pauses before the second and the third attempt of a request that could not be performed.
    int firstRetryMs = 500;
    int secondRetryMs = 1000;
    // A larger response is abandoned rather than held in memory or on disk.
    qint64 maxBodyBytes = qint64(256) * 1024 * 1024;
};

// How a request ended.
struct THttpResult {
    bool ok = false;
    // The server stopped answering or a deadline passed: an update asks nothing more of it.
    bool timedOut = false;
    // The response was larger than maxBodyBytes.
    bool tooLarge = false;
    // Why it failed, in one line; empty when ok.
    QString failure;
};

// Checks a complete download, stored in the file downloadPath, before it takes its name: empty
// when it may, else the reason.
using TDownloadCheck = std::function<QString(const QString& downloadPath)>;

// An HTTP GET. A request that cannot be performed at all (no connection, no answer, silence)
// is repeated after firstRetryMs and again after secondRetryMs, three attempts at most, as far
// as its deadlines allow; a request that got an HTTP status or ran into a deadline is not
// repeated. Success when the status is from 100 to 299: stream then receives the whole body.
THttpResult HttpGetToStream(const QString& url, const THttpSettings& settings, QIODevice& stream);

// The same request, streamed into a new temporary file created exclusively beside fileName
// (never through an existing name, never following a link). Only a complete body that passes
// check (when given) takes the name fileName, by a rename that replaces whatever has that name
// (a link itself, never its target); it keeps the permissions of the regular file it replaces.
// A failed or refused download leaves the previous file (or none) and no temporary file.
THttpResult HttpGetToFile(const QString& url, const QString& fileName,
                          const THttpSettings& settings, const TDownloadCheck& check = {});

// host:port of url, as the messages name a server.
QString ServerName(const QString& url);
