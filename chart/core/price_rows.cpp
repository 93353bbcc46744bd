#include "price_rows.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"

namespace chart {

void appendPriceRow(db::Connection &conn, const PriceRow &row)
{
    std::vector<db::Value> values{std::int64_t(row.stockId), db::Date{row.date}, double(row.open),
                                  double(row.high),          double(row.low),    double(row.close)};
    if (!row.volume) {
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     values);
        return;
    }
    values.emplace_back(std::int64_t(*row.volume));
    conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 values);
}

std::vector<PriceRow> readPriceRows(db::Connection &conn, rt::Long stockId)
{
    std::vector<PriceRow> rows;
    db::Recordset r = conn.query(QStringLiteral("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ? ORDER BY Date"),
                                 {std::int64_t(stockId)});
    for (; !r.eof(); r.moveNext()) {
        PriceRow row{stockId,
                     r.date(QStringLiteral("Date")),
                     r.single(QStringLiteral("Open")),
                     r.single(QStringLiteral("High")),
                     r.single(QStringLiteral("Low")),
                     r.single(QStringLiteral("Close")),
                     std::nullopt};
        if (!r.isNull(QStringLiteral("Volume")))
            row.volume = r.longValue(QStringLiteral("Volume"));
        rows.push_back(row);
    }
    return rows;
}

bool restorePriceRowsIfNone(db::Connection &conn, rt::Long stockId, const std::vector<PriceRow> &rows)
{
    bool restored = false;
    conn.begin();
    try {
        db::Recordset stored = conn.query(
            QStringLiteral("SELECT COUNT(*) AS N FROM Hist_Prices_t WHERE Stock_Info_ID = ?"), {std::int64_t(stockId)});
        const bool none = stored.longValue(QStringLiteral("N")) == 0;
        stored.close();
        if (none) {
            for (const PriceRow &row : rows)
                appendPriceRow(conn, row);
            restored = !rows.empty();
        }
    } catch (...) {
        // All or nothing: the failure that passes on is the one of the work.
        rt::skipOnError([&] { conn.rollback(); });
        throw;
    }
    conn.commit();
    return restored;
}

} // namespace chart
