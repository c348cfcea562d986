/*
 * Runs a small HTTP server for tests on its own thread. HttpTestServer owns a State shared under a
 * mutex. HttpTestWorker, moved to that thread, listens on a free localhost port, reads each
 * request line, records the target and its arrival time, and answers from the responses set with
 * serve or respond. Tests read the records back with requests and requestTimes. A response can be
 * delayed, cut off halfway or sent in timed pieces, and the first requests can be left without any
 * answer.
 */
#include "support/httptestserver.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

// Shared by the test's thread and the worker; every access takes mutex. times holds the
// milliseconds since construction, one entry per request, in the same order as requests.
struct HttpTestServer::State {
    mutable QMutex mutex;
    QMap<QString, HttpTestResponse> responses;
    QStringList requests;
    QList<qint64> times;
    // How many more requests are recorded but left without an answer.
    int ignoreFirst = 0;
    QElapsedTimer clock;
};

namespace {

// serve and respond place relative paths below this folder, and baseUrl ends with it.
const QString UpdateFolder = QStringLiteral("/download/kelptools/autoupd/");

QString FullPath(const QString& path) {
    // For example "x.zip" becomes "/download/kelptools/autoupd/x.zip", while a path starting with
    // "/" stays as given.
    return path.startsWith(QLatin1Char('/')) ? path : UpdateFolder + path;
}

// The path of a request target in origin form or absolute form.
QString TargetPath(const QString& target) {
    const qsizetype scheme = target.indexOf(QStringLiteral("://"));
    if (scheme < 0)
        return target;
    const qsizetype slash = target.indexOf(QLatin1Char('/'), scheme + 3);
    return slash < 0 ? QStringLiteral("/") : target.mid(slash);
}

// Content-Length is always the full body length, so a body that is cut off or sent in pieces is
// judged against it; Connection: close tells the client the connection ends after the response.
QByteArray Head(int status, qsizetype length) {
    return QByteArray("HTTP/1.1 ") + QByteArray::number(status) +
           " Test\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: application/octet-stream\r\n" + "Connection: close\r\n\r\n";
}

} // namespace

// Lives in the server's thread; owns the listening socket and the connections.
class HttpTestWorker : public QObject {
public:
    explicit HttpTestWorker(HttpTestServer::State& state)
        : m_state(state) {}

    quint16 Listen() {
        m_server = new QTcpServer(this);
        // Port 0 lets the system pick a free port, which is returned for baseUrl.
        m_server->listen(QHostAddress::LocalHost, 0);
        connect(m_server, &QTcpServer::newConnection, this, &HttpTestWorker::Accept);
        return m_server->serverPort();
    }

private:
    void Accept() {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            // Parented to the worker, so connections still open are deleted with it.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Gathers bytes per socket until the end of the headers; only the request line is used, and
    // any request body is ignored.
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // The target is the second word of a line such as "GET /download/kelptools/autoupd/x
        // HTTP/1.1".
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.remove(socket);
        // Nothing more is read from this socket, so each connection serves one request.
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        const QString target = QString::fromLatin1(requestLine.value(1));
        HttpTestResponse response;
        {
            QMutexLocker lock(&m_state.mutex);
            m_state.requests.append(target);
            m_state.times.append(m_state.clock.elapsed());
            // An ignored request is still recorded, but it gets no answer and the server does not
            // close its connection.
            if (m_state.ignoreFirst > 0) {
                --m_state.ignoreFirst;
                return;
            }
            // A path with no configured response gets the 404 response built here.
            response = m_state.responses.value(TargetPath(target),
                                               HttpTestResponse{404, "not found", 0, 0, false, 0});
        }
        // The QPointer lets a delayed answer be skipped when the socket was deleted after its
        // client disconnected.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
            if (guarded)
                Answer(guarded, response);
        });
    }

    void Answer(QTcpSocket* socket, const HttpTestResponse& response) {
        socket->write(Head(response.status, response.body.size()));
        // Sends the headers with the full length but only half the body, then closes the
        // connection.
        if (response.dropMidBody) {
            socket->write(response.body.left(response.body.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
        if (response.pieceDelayMs <= 0) {
            socket->write(response.body);
            socket->disconnectFromHost();
            return;
        }
        // Without a piece size the body goes in four pieces: 10 bytes give (10 + 3) / 4 = 3 bytes
        // each, so 3, 3, 3 and 1; every piece has at least one byte.
        const qsizetype piece = response.pieceBytes > 0
                                    ? response.pieceBytes
                                    : std::max<qsizetype>(1, (response.body.size() + 3) / 4);
        SendPieces(socket, response.body, piece, response.pieceDelayMs);
    }

    // rest is taken by value and captured by the timer lambda, so each step carries the bytes
    // still to send.
    void SendPieces(QPointer<QTcpSocket> socket, QByteArray rest, qsizetype piece, int delayMs) {
        if (!socket)
            return;
        socket->write(rest.left(piece));
        socket->flush();
        rest.remove(0, piece);
        if (rest.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(delayMs, this, [this, socket, rest, piece, delayMs] {
            SendPieces(socket, rest, piece, delayMs);
        });
    }

    HttpTestServer::State& m_state;
    QTcpServer* m_server = nullptr;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};

HttpTestServer::HttpTestServer()
    : m_state(std::make_unique<State>()) {
    m_state->clock.start();
    m_worker = new HttpTestWorker(*m_state);
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // A blocking call into the worker's thread, so m_port is known when the constructor returns.
    QMetaObject::invokeMethod(
        m_worker, [this] { m_port = m_worker->Listen(); }, Qt::BlockingQueuedConnection);
}

HttpTestServer::~HttpTestServer() {
    // Ending the thread's event loop emits finished, which deletes the worker together with the
    // listening socket and the open connections; wait returns only after that, before State is
    // destroyed.
    m_thread.quit();
    m_thread.wait();
}

QString HttpTestServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + UpdateFolder;
}

void HttpTestServer::serve(const QString& path, const QByteArray& body) {
    HttpTestResponse response;
    response.body = body;
    respond(path, response);
}

void HttpTestServer::respond(const QString& path, const HttpTestResponse& response) {
    QMutexLocker lock(&m_state->mutex);
    // A later call for the same path replaces the earlier response.
    m_state->responses.insert(FullPath(path), response);
}

void HttpTestServer::ignoreFirstRequests(int n) {
    QMutexLocker lock(&m_state->mutex);
    // Sets the count rather than adding to it.
    m_state->ignoreFirst = n;
}

QStringList HttpTestServer::requests() const {
    QMutexLocker lock(&m_state->mutex);
    return m_state->requests;
}

QList<qint64> HttpTestServer::requestTimes() const {
    QMutexLocker lock(&m_state->mutex);
    return m_state->times;
}
