#include "http.h"

namespace http {

QString GetURLText(const QString &url, const Timeouts &timeouts)
{
    Options options;
    options.userAgent = QByteArrayLiteral("ZEVozeraza");
    options.timeouts = timeouts;
    return get(url, options).text;
}

} // namespace http
