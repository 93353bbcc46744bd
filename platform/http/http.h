#pragma once
// HTTP GET of a web address, answered as text.
//
// One request at a time, on the calling thread: while it waits, a local event
// loop runs, so pending window events (timers, mouse, host calls) are handled
// in the middle of a request. The system's proxy settings are used, nothing is
// taken from or kept in a cache, redirects are followed (never from https down
// to http), and the body is decoded as Windows-1252 whatever the HTTP status.

#include <QByteArray>
#include <QString>
#include <chrono>

namespace http {

// How long a request may wait before it is abandoned.
struct Timeouts {
    // From the start until the request has been sent: name resolution,
    // connection and sending together.
    std::chrono::milliseconds connect{9000};
    // After the request was sent: the longest silence while the reply comes in.
    std::chrono::milliseconds receive{10000};
    // From the start until the whole reply is in, however steadily it trickles.
    std::chrono::milliseconds total{30000};
};

struct Options {
    QByteArray userAgent; // sent as User-Agent when not empty
    Timeouts timeouts;
};

struct Response {
    bool ok = false;  // a complete reply arrived, whatever its status
    int status = 0;   // the HTTP status code, 0 when no reply arrived
    QString text;     // the body; empty when the request failed
    QString error;    // why the request failed; empty when ok
    // The request timed out, or no connection could be made (refused, unknown
    // host, no usable address): asking again at once is pointless.
    bool unreachable = false;
};

// GETs url. Never throws: a bad address, a refused connection, an unknown host,
// a time-out or a broken transfer gives ok = false and an empty text.
Response get(const QString &url, const Options &options = {});

// The GET of url as the quote download takes it, sent with the download's
// agent text. A service may answer with an error page that says it has no
// data, so the body comes back whatever the status; but only a 2xx reply is
// an answer: an error page is never read as quotes.
struct UrlText {
    QString body;             // the body whatever the status; empty when the request failed
    bool success = false;     // the status was 2xx
    bool unreachable = false; // as in Response
    // The body of a 2xx reply; the empty text for any other status, as for a
    // request that failed.
    QString answer() const { return success ? body : QString(); }
};
UrlText fetchURLText(const QString &url, const Timeouts &timeouts = {});

// The answer of fetchURLText alone.
QString GetURLText(const QString &url, const Timeouts &timeouts = {});

} // namespace http
