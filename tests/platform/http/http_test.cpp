#include "platform/http/http.h"
#include "test_server.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The 200 ms is the silence allowed between reply bytes, as the trickling test shows; a third
// value, when given, is the overall deadline.
constexpr http::Timeouts shortTimeouts{2000ms, 200ms};

} // namespace

TEST(Http, BodyComesBackAsTextWhateverTheStatusButIsAnAnswerOnlyOnSuccess)
{
    // A body of over 9000 bytes after a header row must come back whole.
    const QByteArray longCsv = "Date,Open,High,Low,Close,Volume\n" + QByteArray(9000, 'x') + "\n";
    // Statuses 200 and 203 should count as success; 400, 404 and 500 should not. The empty 200
    // body shows that success does not depend on there being text. No case sets headers.
    const struct {
        int status;
        QByteArray reason;
        QByteArray body;
        QByteArray headers = {};
    } cases[] = {
        {200, "OK", longCsv},
        {200, "OK", ""},
        {203, "Non-Authoritative Information", "Date,Open"},
        {404, "Not Found", "<title>404 Not Found</title> no data available"},
        {400, "Bad Request", "<title>400 Bad Request</title>"},
        {500, "Internal Server Error", "failed"},
    };
    // A fresh server per case keeps each case's request and reply apart.
    for (const auto &c : cases) {
        TestServer server(httpReply(c.status, c.reason, c.body, c.headers));
        const http::Response response = http::get(server.url());
        // ok means a reply arrived, not that its status was good: a 500 still gives ok with status
        // 500.
        EXPECT_TRUE(response.ok) << c.status << " " << response.error.toStdString();
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.text, QString::fromLatin1(c.body)) << c.status;
        // The download sees an error page's body, but never as an answer.
        const http::UrlText fetched = http::fetchURLText(server.url());
        EXPECT_EQ(fetched.body, QString::fromLatin1(c.body)) << c.status;
        // Success is a status below 300: 203 passes, while 400, 404 and 500 fail even though the
        // service answered.
        EXPECT_EQ(fetched.success, c.status < 300) << c.status;
        EXPECT_FALSE(fetched.unreachable);
        // The answer is the body on success and empty otherwise, and GetURLText must give the
        // same.
        const QString answer = c.status < 300 ? QString::fromLatin1(c.body) : QString();
        EXPECT_EQ(fetched.answer(), answer) << c.status;
        EXPECT_EQ(http::GetURLText(server.url()), answer) << c.status;
    }
}

TEST(Http, RedirectIsFollowedToTheFinalReply)
{
    TestServer target(httpReply(200, "OK", "Date,Open\r\n"));
    // The Location header points at the other server's own address, so following it takes a second
    // connection.
    TestServer moved(httpReply(302, "Found", "moved", "Location: " + target.url("/table.csv").toLatin1() + "\r\n"));
    EXPECT_EQ(http::GetURLText(moved.url()), QStringLiteral("Date,Open\r\n"));
    // Exactly one request on the target, for the Location path rather than "/", shows the redirect
    // was followed once.
    ASSERT_EQ(target.requests().size(), 1);
    EXPECT_TRUE(target.requests().first().startsWith("GET /table.csv "));
}

TEST(Http, BodyIsDecodedAsWindows1252)
{
    // Latin-1 and Windows-1252 read the bytes 0x80 to 0x9F differently, so the last byte tells the
    // two decodings apart.
    TestServer server(httpReply(200, "OK", "Soci\xE9t\xE9 G\xE9n\xE9rale \x80\r\n"));
    EXPECT_EQ(http::GetURLText(server.url()), QStringLiteral(u"Société Générale €\r\n"));
}

TEST(Http, QuoteRequestCarriesAgentTextAndBypassesCaches)
{
    TestServer server(httpReply(200, "OK", "\"MSFT\",30.7"));
    // The path and query must reach the server byte for byte, ampersands included.
    http::GetURLText(server.url("/d/quotes.csv?s=MSFT&f=sl1d1t1c1ohgv&e=.csv"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().startsWith("GET /d/quotes.csv?s=MSFT&f=sl1d1t1c1ohgv&e=.csv HTTP/1.1\r\n"))
        << server.requests().first().toStdString();
    // GetURLText sends this fixed agent text; it takes no Options.
    EXPECT_EQ(server.header("User-Agent"), "ZEVozeraza");
    EXPECT_EQ(server.header("Cache-Control"), "no-cache");
    EXPECT_EQ(server.header("Pragma"), "no-cache");
}

TEST(Http, PlainGetSendsTheGivenAgent)
{
    TestServer server(httpReply(200, "OK", "Microsoft Corp\r\n"));
    http::Options options;
    options.userAgent = "lookup";
    // Options with only userAgent set keeps the default time-outs.
    EXPECT_EQ(http::get(server.url("/cgi-bin/ticker?msft"), options).text, QStringLiteral("Microsoft Corp\r\n"));
    EXPECT_EQ(server.header("User-Agent"), "lookup");
    EXPECT_TRUE(server.requests().first().startsWith("GET /cgi-bin/ticker?msft HTTP/1.1"));
}

TEST(Http, AddressThatCannotBeOpenedGivesEmptyTextAtOnce)
{
    // From an empty address, through other schemes, to a port with no listener, every case must
    // fail at once rather than by waiting.
    const QString addresses[] = {
        QString(),
        QStringLiteral("not an address"),
        QStringLiteral("ftp://127.0.0.1/table.csv"),
        QStringLiteral("file:///etc/hostname"),
        closedPortUrl(),
    };
    for (const QString &address : addresses) {
        QElapsedTimer clock;
        clock.start();
        // The {} keeps the default agent; only the time-outs are made short.
        const http::Response response = http::get(address, {{}, shortTimeouts});
        EXPECT_FALSE(response.ok) << address.toStdString();
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(response.text.isEmpty());
        EXPECT_FALSE(response.error.isEmpty());
        EXPECT_TRUE(response.unreachable) << address.toStdString();
        EXPECT_TRUE(http::GetURLText(address, shortTimeouts).isEmpty());
        // 1500 ms is below the 2000 ms in shortTimeouts, so a failure that waited that value out
        // would not pass.
        EXPECT_LT(clock.elapsed(), 1500) << address.toStdString();
    }
}

TEST(Http, ServiceThatNeverAnswersTimesOut)
{
    // The server records the request but never writes, so only the silence limit can end the call.
    TestServer server{TestServer::NeverAnswer{}};
    QElapsedTimer clock;
    clock.start();
    const http::Response response = http::get(server.url(), {{}, shortTimeouts});
    // Well below the default time-outs: the short ones were used, however busy the machine.
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_EQ(server.requests().size(), 1); // it was the wait for the reply that ran out
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.text.isEmpty());
    EXPECT_EQ(response.error, QStringLiteral("The operation timed out"));
    EXPECT_TRUE(response.unreachable);
    EXPECT_TRUE(http::GetURLText(server.url(), shortTimeouts).isEmpty());
}

TEST(Http, ReplyTricklingInEndsAtTheOverallDeadline)
{
    // A byte every 50 ms is never 200 ms of silence, but the whole reply would
    // take 5 s: the overall deadline of 600 ms ends it.
    TestServer server(httpReply(200, "OK", QByteArray(60, 'x')), TestServer::DripFeed{50});
    QElapsedTimer clock;
    clock.start();
    // 200 ms of silence and 600 ms overall: 60 bytes at 50 ms each would need about 3 s.
    const http::Response response = http::get(server.url(), {{}, {2000ms, 200ms, 600ms}});
    // Taking at least 550 ms shows that the deadline ended the call, not the silence limit.
    EXPECT_GE(clock.elapsed(), 550);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.text.isEmpty());
    EXPECT_TRUE(response.unreachable);

    // Without the deadline in the way, the same reply arrives whole.
    TestServer quick(httpReply(200, "OK", "0123456789"), TestServer::DripFeed{20});
    // Ten bytes at 20 ms take about 200 ms, well inside 5000 ms, and no gap comes near 200 ms.
    EXPECT_EQ(http::GetURLText(quick.url(), {2000ms, 200ms, 5000ms}), QStringLiteral("0123456789"));
}

TEST(Http, BrokenTransferGivesEmptyTextNotAPartialOne)
{
    // Content-Length promises 100 body bytes, but only 16 follow before the server closes.
    const QByteArray cutOff = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n"
                              "Date,Open,High\r\n";
    TestServer server(cutOff);
    const http::Response response = http::get(server.url(), {{}, shortTimeouts});
    // A short body must not pass as a whole one: ok is false and the partial text is dropped.
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.text.isEmpty());
    EXPECT_FALSE(response.unreachable); // the service is there: asking again may do
}

TEST(Http, PendingEventsRunWhileWaitingForTheReply)
{
    // The server answers only after 300 ms, so the 50 ms timer comes due during the call.
    TestServer server(httpReply(200, "OK", "late"), 300);
    bool timerRan = false;
    QTimer::singleShot(50, [&] { timerRan = true; });
    EXPECT_EQ(http::GetURLText(server.url()), QStringLiteral("late"));
    // The timer firing shows that GetURLText runs pending events while it waits instead of
    // blocking the thread.
    EXPECT_TRUE(timerRan);
}
