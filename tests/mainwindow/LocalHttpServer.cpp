#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace quilora::testing {

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(int maxRequests) : remaining(maxRequests)
{
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            if (remaining-- <= 0) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QTcpSocket::readyRead, this,
                             [this, socket] { answer(socket); });
        }
    });
}

LocalHttpServer::~LocalHttpServer()
{
    server.close();
}

QString LocalHttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
}

void LocalHttpServer::answer(QTcpSocket *socket)
{
    // The request is small; answer once its head is complete, and only once.
    if (socket->property("answered").toBool())
        return;
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    asked.append(path);
    socket->setProperty("answered", true);
    const Reply reply = replies.value(path, Reply{404, "<html>not found</html>"});
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                          reasonOf(reply.status) +
                          "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                          "\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        response += "Location: " + reply.location + "\r\n";
    response += "\r\n" + reply.body;
    socket->write(response);
    socket->disconnectFromHost();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

QString unusedLoopbackAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

} // namespace quilora::testing
