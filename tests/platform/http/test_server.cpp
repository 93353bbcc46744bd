#include "test_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

TestServer::TestServer(QByteArray reply, int delayMs) : reply_(std::move(reply)), delayMs_(delayMs)
{
    listen();
}

TestServer::TestServer(QByteArray reply, DripFeed drip) : reply_(std::move(reply)), delayMs_(0), dripMs_(drip.intervalMs)
{
    listen();
}

TestServer::TestServer(NeverAnswer) : delayMs_(0), silent_(true)
{
    listen();
}

void TestServer::listen()
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        // Drains every pending connection, since one newConnection signal may stand for several.
        while (QTcpSocket *socket = server_.nextPendingConnection())
            serve(socket);
    });
}

QString TestServer::url(const QString &pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pathAndQuery);
}

QByteArray TestServer::header(const QByteArray &name) const
{
    if (requests_.isEmpty())
        return {};
    // Header lines are split on LF, and trimming removes their CR. The first match wins, compared
    // without regard to case.
    for (const QByteArray &line : requests_.last().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

void TestServer::serve(QTcpSocket *socket)
{
    // Shared, so the buffer lives as long as the readyRead handler that holds a copy.
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        received->append(socket->readAll());
        const int end = received->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        requests_.append(received->left(end));
        // Anything read past the blank line is dropped along with the head.
        received->clear();
        if (silent_)
            return;
        // With the socket as context, the timer is cancelled if the socket is deleted first.
        QTimer::singleShot(delayMs_, socket, [this, socket] { answer(socket); });
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void TestServer::answer(QTcpSocket *socket)
{
    if (dripMs_ > 0) {
        // The length includes the four bytes of the blank line, so the drip starts at the first
        // body byte.
        const qsizetype head = reply_.indexOf("\r\n\r\n") + 4;
        socket->write(reply_.left(head));
        drip(socket, head);
        return;
    }
    socket->write(reply_);
    socket->disconnectFromHost();
}

void TestServer::drip(QTcpSocket *socket, qsizetype sent)
{
    if (sent >= reply_.size()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(reply_.mid(sent, 1));
    // Each step schedules the next with the count moved on by one; the socket as context stops the
    // chain once it is gone.
    QTimer::singleShot(dripMs_, socket, [this, socket, sent] { drip(socket, sent + 1); });
}

QByteArray httpReply(int status, const QByteArray &reason, const QByteArray &body,
                     const QByteArray &extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n"
        + "Content-Type: text/plain\r\n" + extraHeaders
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
        + "Connection: close\r\n\r\n" + body;
}

QString closedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    // The port is freed, so nothing listens there unless another process takes it.
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}
