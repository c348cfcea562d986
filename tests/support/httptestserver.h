#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

class HttpTestWorker;

// How the test server answers one path.
struct HttpTestResponse {
    int status = 200;
    QByteArray body;
    // Wait before the answer starts (a slow server).
    int delayMs = 0;
    // Send the body in pieces with this pause between them (a slow line).
    int pieceDelayMs = 0;
    // Announce the whole body, send half of it and close the connection.
    bool dropMidBody = false;
    // With pieceDelayMs: the size of each piece (0: the body in four pieces), e.g. 1 for a
    // server that drips one byte at a time.
    qsizetype pieceBytes = 0;
};

// A small HTTP/1.1 server on 127.0.0.1 for the updater's tests, running in a thread of its own
// so that code under test can wait for it synchronously and programs started as processes can
// reach it. It answers canned bodies by path, 404 for anything else, and records every request
// line. Requests in absolute form ("GET http://host/path", as a client sends them to a proxy)
// are answered by their path too, so the same class stands in for an HTTP proxy.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    quint16 port() const { return m_port; }
    // http://127.0.0.1:<port>/download/kelptools/autoupd/
    QString baseUrl() const;

    // A path without a leading "/" is below the update folder (/download/kelptools/autoupd/).
    void serve(const QString& path, const QByteArray& body);
    void respond(const QString& path, const HttpTestResponse& response);
    // The next n requests get no answer at all: the connection stays open and silent until the
    // client gives up (a request that cannot be performed). A connection closed without an
    // answer would not do: the client then sends the request once more on its own.
    void ignoreFirstRequests(int n);

    // Request targets in order of arrival, as sent ("/download/.../kelptools.xml" or
    // "http://host/download/.../kelptools.xml" through a proxy).
    QStringList requests() const;
    // Milliseconds since the server started at which each request arrived (also those ignored).
    QList<qint64> requestTimes() const;

    // What the server thread and the test share.
    struct State;

private:
    std::unique_ptr<State> m_state;
    QThread m_thread;
    HttpTestWorker* m_worker = nullptr;
    quint16 m_port = 0;
};
