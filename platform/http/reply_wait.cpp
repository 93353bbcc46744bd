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
    QTimer deadline; // the connect time-out, then the silence allowed
    QTimer overall;  // the whole request
    bool timedOut = false;
    const auto giveUp = [&] {
        timedOut = true;
        reply.abort();
    };
    for (QTimer *timer : {&deadline, &overall}) {
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &loop, giveUp);
    }
    // Once the request is out, the receive time-out counts the silence since
    // the last piece of the reply.
    const auto restartReceive = [&] { deadline.start(timeouts.receive); };
    QObject::connect(&reply, &QNetworkReply::requestSent, &loop, restartReceive);
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &loop, restartReceive);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, restartReceive);
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(timeouts.connect);
    overall.start(timeouts.total);
    if (!reply.isFinished())
        loop.exec();
    return !timedOut;
}

} // namespace http
