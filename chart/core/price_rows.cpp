/*
 * Inserts, checks for and deletes Hist_Prices_t rows through parameterised statements on the
 * caller's connection. IDs are bound as 64-bit integers and prices as doubles.
 */
#include "price_rows.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"

namespace chart {

void appendPriceRow(db::Connection &conn, const PriceRow &row)
{
    std::vector<db::Value> values{std::int64_t(row.stockId), db::Date{row.date}, double(row.open),
                                  double(row.high),          double(row.low),    double(row.close)};
    // Without a volume, the Volume column is left out of the insert, so its value comes from the
    // table rather than from this code.
    if (!row.volume) {
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     values);
        return;
    }
    // Volume goes last, matching the seventh placeholder of the longer statement.
    values.emplace_back(std::int64_t(*row.volume));
    conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 values);
}

void requireSymbolRow(db::Connection &conn, rt::Long stockId)
{
    db::Recordset symbol =
        conn.query(QStringLiteral("SELECT ID FROM Stock_Info_t WHERE ID = ?"), {std::int64_t(stockId)});
    // Only the presence of a row is tested; the ID that comes back is not read.
    if (symbol.eof())
        rt::raiseError(rt::ErrGeneralFailure,
                       QStringLiteral("No symbol of Stock_Info_t has the ID %1").arg(stockId));
}

int removePriceRows(db::Connection &conn, rt::Long stockId)
{
    // The count is whatever conn.execute reports for the delete; zero means the symbol had no
    // rows.
    return conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"), {std::int64_t(stockId)});
}

} // namespace chart
