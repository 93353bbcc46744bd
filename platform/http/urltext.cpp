/*
 * Fetches a URL's text with the download's fixed agent string and reports whether the status was
 * 2xx; GetURLText keeps only such a 2xx body.
 */
#include "http.h"

namespace http {

UrlText fetchURLText(const QString &url, const Timeouts &timeouts)
{
    Options options;
    options.userAgent = QByteArrayLiteral("ZEVozeraza");
    options.timeouts = timeouts;
    Response response = get(url, options);
    const bool success = response.status >= 200 && response.status <= 299;
    return {std::move(response.text), success, response.unreachable};
}

QString GetURLText(const QString &url, const Timeouts &timeouts)
{
    return fetchURLText(url, timeouts).answer();
}

} // namespace http
