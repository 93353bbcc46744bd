/*
 * Builds the request URLs of a quote download. Each URL starts from a host address read from
 * settings, with a fixed fallback. It then adds the symbol, percent-encoded by encodedSymbol, and
 * ends with date texts that requestDay derives from one moment. msnStart turns that moment into
 * the month and year where the MSN Money range begins.
 */
#include "download_requests.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"

namespace chart {

namespace {

QString serviceAddress(const char *key, const char *historicalAddress)
{
    // The key is looked up under the application's name in section Settings, and historicalAddress
    // is the default value.
    return settings::GetSetting(settings::appName(), QStringLiteral("Settings"), QLatin1String(key),
                                QLatin1String(historicalAddress));
}

bool isPlainUrlCharacter(char c)
{
    // ':' is among the kept characters, so a symbol such as CA:RY goes out as it stands.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == ':';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

RequestDay requestDay(rt::DateValue now)
{
    return {rt::formatDate(now, QStringLiteral("m")), rt::formatDate(now, QStringLiteral("d")),
            rt::formatDate(now, QStringLiteral("yyyy")), rt::formatDate(now, QStringLiteral("mmm"))};
}

MsnStart msnStart(rt::DateValue now)
{
    // Example: a moment in August 2012 goes back 48 months to August 2008, then 10 more to October
    // 2007, which gives {10, 2007}.
    const QDate start = rt::toQDate(now).addMonths(-58);
    return {start.month(), start.year()};
}

QString encodedSymbol(const QString &symbol)
{
    // Encoding works on UTF-8 bytes, so a non-ASCII character becomes one escape per byte: é gives
    // %C3%A9.
    const QByteArray bytes = symbol.toUtf8();
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // The bounds test needs two bytes after the '%'. So "%24INDU" keeps its escape, while a
        // trailing '%' or "%G1" has its '%' encoded as %25.
        const bool escape = c == '%' && i + 2 < bytes.size() && isHexDigit(bytes[i + 1]) && isHexDigit(bytes[i + 2]);
        // Any other byte becomes %XX in upper-case hex; a space gives %20 and '&' gives %26, so it
        // cannot open a new parameter.
        if (isPlainUrlCharacter(c) || escape)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString yahooHistoryRequest(const QString &symbol, const RequestDay &today)
{
    // The symbol is lower-cased before encoding and fills both s and z. The range starts at fixed
    // values and ends at today's month, day and year texts.
    const QString s = encodedSymbol(symbol.toLower());
    return serviceAddress("YahooHistoryHost", "http://ichart.finance.yahoo.com") + QStringLiteral("/table.csv?s=") +
           s + QStringLiteral("&a=1&b=1&c=1996&d=") + today.month + QStringLiteral("&e=") + today.day +
           QStringLiteral("&f=") + today.year + QStringLiteral("&g=d&q=q&y=0&z=") + s + QStringLiteral("&x=.csv");
}

QString msnMoneyRequest(const QString &symbol, const MsnStart &start, int year, const RequestDay &today)
{
    // The start month comes from msnStart, but the start year is the caller's. This lets the
    // history fetch move the start forward one year per request.
    return serviceAddress("MSNMoneyHost", "http://data.moneycentral.msn.com") +
           QStringLiteral("/scripts/chrtsrv.dll?Symbol=") + encodedSymbol(symbol.toLower()) +
           QStringLiteral("&FileDownload=&C1=2&C2=1&C3=1&C4=1&C5=") + QString::number(start.month) +
           QStringLiteral("&C6=") + QString::number(year) + QStringLiteral("&C7=") + today.month +
           QStringLiteral("&C8=") + today.year + QStringLiteral("&C9=0&D0=1&D9=1");
}

QString googleFinanceRequest(const QString &symbol, const RequestDay &today)
{
    // Here the symbol is upper-cased. The month name is encoded because it is locale text, and the
    // %2C and + in the literals are an already-encoded comma and space.
    return serviceAddress("GoogleFinanceHost", "http://www.google.com") + QStringLiteral("/finance/historical?q=") +
           encodedSymbol(symbol.toUpper()) + QStringLiteral("&startdate=Jan+1%2C+2002&enddate=") +
           encodedSymbol(today.monthName) + QLatin1Char('+') + today.day + QStringLiteral("%2C+") + today.year +
           QStringLiteral("&output=csv");
}

QString currentQuoteRequest(const QString &symbol)
{
    // Unlike the history requests, this one encodes the symbol without changing its case.
    return serviceAddress("YahooQuoteHost", "http://download.finance.yahoo.com") + QStringLiteral("/d/quotes.csv?s=") +
           encodedSymbol(symbol) + QStringLiteral("&f=sl1d1t1c1ohgv&e=.csv");
}

} // namespace chart
