#pragma once
// A small HTTP server on 127.0.0.1 for the tests: it answers every request
// with one canned reply (or never answers) and keeps what it was sent.
// It runs on the test's thread, served by the event loop of the code under test.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class TestServer {
public:
    // Answers each request with reply after delayMs; a silent server reads the
    // request and never answers.
    explicit TestServer(QByteArray reply, int delayMs = 0);
    struct NeverAnswer {};
    explicit TestServer(NeverAnswer);
    // Sends the head of reply at once, then its body one byte every intervalMs.
    struct DripFeed {
        int intervalMs;
    };
    TestServer(QByteArray reply, DripFeed drip);

    QString url(const QString &pathAndQuery = QStringLiteral("/")) const;
    // The requests received so far, head only (request line and headers).
    const QList<QByteArray> &requests() const { return requests_; }
    // A header line's value in the last request, empty when absent.
    QByteArray header(const QByteArray &name) const;

private:
    void listen();
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket);
    void drip(QTcpSocket *socket, qsizetype sent);

    QByteArray reply_;
    int delayMs_;
    bool silent_ = false;
    int dripMs_ = 0; // 0: the reply goes out whole
    QTcpServer server_;
    QList<QByteArray> requests_;
};

// A complete HTTP/1.1 reply with Content-Length, closing the connection;
// extraHeaders are whole header lines, each ended by CR LF.
QByteArray httpReply(int status, const QByteArray &reason, const QByteArray &body,
                     const QByteArray &extraHeaders = {});

// An address on 127.0.0.1 where nothing listens.
QString closedPortUrl();
