/*
 * Loads the symbol page's rows. One query lists the symbols, then one query per symbol finds the
 * first and last date of its prices.
 */
#include "symbol_list.h"

#include "modmain.h"

#include "platform/db/database.h"
#include "platform/runtime/format.h"
#include "wizardshared/database_path.h"

namespace exportwizard {

namespace {

QString shownDate(const db::Recordset &rs, const QString &field)
{
    // Min and Max over no rows still give one row holding null values, so a symbol without prices
    // shows the text below.
    if (rs.isNull(field))
        return QStringLiteral("Data is not loaded");
    return rt::shortDateText(rs.date(field));
}

} // namespace

void LoadSymbolRows(std::vector<SymbolRow> &rows)
{
    // Any connection already in gConn is replaced here, not reused.
    gConn = std::make_unique<db::Connection>(wizardshared::databasePath());
    db::Recordset symbols = gConn->query(QStringLiteral(
        "SELECT Stock_Info_t.[Symbol] as Symbol, Stock_Info_t.[CompanyName], Stock_Info_t.[ID] as ID "
        "FROM Stock_Info_t"));
    const QString company = QStringLiteral("CompanyName");
    for (; !symbols.eof(); symbols.moveNext()) {
        SymbolRow row;
        row.symbol = symbols.text(QStringLiteral("Symbol"));
        row.companyName = symbols.isNull(company) ? QString() : symbols.text(company);
        rows.push_back(row);
    }
    symbols.close();

    const QString datesSql = QStringLiteral(
        "SELECT Min(Hist_Prices_t.[Date]) AS StartingDate, Max(Hist_Prices_t.[Date]) AS EndingDate "
        "FROM Stock_Info_t INNER JOIN Hist_Prices_t ON Stock_Info_t.ID = Hist_Prices_t.Stock_Info_ID "
        "WHERE Stock_Info_t.[Symbol] = ? COLLATE SYMBOLCASE");
    // The symbol list is read in full and closed before any date query runs.
    for (SymbolRow &row : rows) {
        db::Recordset dates = gConn->query(datesSql, {row.symbol});
        row.startingDate = shownDate(dates, QStringLiteral("StartingDate"));
        row.endingDate = shownDate(dates, QStringLiteral("EndingDate"));
    }
    // Reached only on success; a failure leaves gConn open.
    gConn.reset();
}

} // namespace exportwizard
