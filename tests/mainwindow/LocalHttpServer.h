#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>

namespace quilora::testing {

// A small HTTP server of the test's own on 127.0.0.1 (a free port), served by the event
// loop of the thread that waits for the answer. It answers GET requests from a table of
// paths (any other path: 404), keeps the paths asked for and takes at most `maxRequests`
// connections; it stops when it is destroyed.
class LocalHttpServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray location{}; // sent as Location header with a redirect status
    };

    explicit LocalHttpServer(int maxRequests = 8);
    ~LocalHttpServer() override;

    void serve(const QString &path, const Reply &reply) { replies[path] = reply; }
    // The folder address of the server, "http://127.0.0.1:port/".
    QString baseAddress() const;
    const QStringList &requests() const { return asked; }

private:
    void answer(class QTcpSocket *socket);

    QTcpServer server;
    QMap<QString, Reply> replies;
    QStringList asked;
    int remaining;
};

// A loopback address on which nothing listens: a server is opened and closed again.
QString unusedLoopbackAddress();

} // namespace quilora::testing
