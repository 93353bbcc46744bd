// The control's members that change the quote database or the downloaded
// quote file beside it.

#include "plotvane.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"

#include <QFile>
#include <QGuiApplication>

namespace chart {

namespace {
// Company names given to the market indexes when they are added.
QString indexCompanyName(const QString &ticker)
{
    if (ticker == QLatin1String("^IXIC"))
        return QStringLiteral("NASDAQ");
    if (ticker == QLatin1String("^DJI"))
        return QStringLiteral("DOW JONES");
    if (ticker == QLatin1String("^GSPC"))
        return QStringLiteral("S&P 500");
    return QString();
}

// A symbol used as a file name must stay a plain name inside its folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}
} // namespace

qint32 Plotvane::AddSymbol(const QString &ticker_symbol)
{
    const QString indexName = indexCompanyName(ticker_symbol);
    if (!indexName.isEmpty())
        s_.CompanyName = indexName;

    db::Connection conn(s_.DataBasePath);
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {ticker_symbol.toUpper(), QStringLiteral("N/A"), s_.CompanyName});
    db::Recordset max = conn.query(QStringLiteral("SELECT MAX(ID) AS MaxStockID FROM Stock_Info_t"));
    // No row, or no value to read back (the row was not kept): no ID.
    const QString field = QStringLiteral("MaxStockID");
    const qint32 id = max.eof() || max.isNull(field) ? 0 : max.longValue(field);
    max.close();
    conn.close();
    return id;
}

void Plotvane::Update()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateFix2();
    RemoveData();
    setSymbol(s_.Symbol);
    QGuiApplication::restoreOverrideCursor();
}

void Plotvane::RemoveData()
{
    std::unique_ptr<db::Connection> conn;
    rt::skipOnError([&] { conn = std::make_unique<db::Connection>(s_.DataBasePath); });
    rt::skipOnError([&] {
        if (!conn)
            rt::raiseError(rt::ErrObjectRequired);
        conn->execute(QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"), {std::int64_t(s_.ID)});
    });
    rt::skipOnError([&] {
        if (conn)
            conn->close();
    });
}

void Plotvane::DeleteDataFile()
{
    QString folder = s_.DataBasePath;
    folder.remove(QStringLiteral("/hist.mdb"), Qt::CaseSensitive);
    const QString name = s_.Symbol.toUpper() + QStringLiteral(".csv");
    if (!isPlainFileName(s_.Symbol.toUpper()))
        return;
    rt::skipOnError([&] { QFile::remove(folder + QLatin1Char('/') + name); });
}

} // namespace chart
