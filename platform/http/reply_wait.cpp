#include "reply_wait.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

namespace http {

bool waitForReply(QNetworkReply &reply, const Timeouts &timeouts)
{
    if (reply.isFinished())
        return true;

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;

    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply.abort();
    });
    // Once the request is out, the receive time-out counts the silence since
    // the last piece of the reply.
    const auto restartReceive = [&] { deadline.start(timeouts.receive); };
    QObject::connect(&reply, &QNetworkReply::requestSent, &loop, restartReceive);
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &loop, restartReceive);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, restartReceive);
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(timeouts.connect);
    if (!reply.isFinished())
        loop.exec();
    return !timedOut;
}

} // namespace http
