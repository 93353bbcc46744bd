/*
 * Builds a company-name look-up address from the stored host setting, and reads a reply body over
 * HTTP. A request that gets no reply is raised as an error, while a reply with a status outside
 * 2xx becomes empty text.
 */
#include "company_lookup.h"

#include "platform/http/http.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"

#include <QUrl>

namespace importwizard {

namespace {

// The failure of a look-up request: the number the web request object gives
// when it cannot reach the server.
constexpr std::int32_t ErrLookupFailed = static_cast<std::int32_t>(0x80072EFDu);

} // namespace

QString companyLookupUrl(const QString &symbol)
{
    QString base = settings::GetSetting(settings::appName(), QStringLiteral("Settings"),
                                        QStringLiteral("CompanyNameHost")).trimmed();
    if (base.isEmpty())
        return QString();
    if (!base.contains(QLatin1String("://")))
        base.prepend(QStringLiteral("http://"));
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/cgi-bin/ticker?") + QString::fromLatin1(QUrl::toPercentEncoding(symbol));
}

QString HttpGetText(const QString &url)
{
    http::Options options;
    options.timeouts.connect = std::chrono::milliseconds(3000 + 3000 + 3000);
    options.timeouts.receive = std::chrono::milliseconds(10000);
    const http::Response reply = http::get(url, options);
    // Only a request that got no reply at all raises; a reply with an error status is still a
    // reply and is handled below.
    if (!reply.ok)
        rt::raiseError(ErrLookupFailed,
                       QStringLiteral("The company name look-up at %1 failed: %2").arg(url, reply.error));
    if (reply.status < 200 || reply.status > 299)
        return QString();
    return reply.text;
}

} // namespace importwizard
