/*
 * Caches Stock_Info_t in a hash keyed by db::symbolKey and remembers the last symbol found. add
 * and updateCompanyName keep the cache in step with the run's writes. refresh compares SQLite's
 * data_version to reload after commits made elsewhere.
 */
#include "stock_rowset.h"

#include "platform/db/symbols.h"
#include "platform/runtime/errors.h"

namespace importwizard {

void StockRowset::open(db::Connection &conn)
{
    conn_ = &conn;
    load();
}

void StockRowset::close()
{
    conn_ = nullptr;
    rows_.clear();
    lastSymbol_.clear();
    lastRow_ = nullptr;
}

// Takes the connection before close clears conn_; if the rowset was not open, connection() raises.
void StockRowset::reopen()
{
    db::Connection &conn = connection();
    close();
    open(conn);
}

void StockRowset::refresh()
{
    // SQLite changes data_version only for commits by other connections, so the run's own inserts
    // cause no reload.
    if (dataVersion() != dataVersion_)
        reopen();
}

const StockRowset::Row *StockRowset::find(const QString &symbol)
{
    // Compares the symbol as written, so a different letter case goes through the hash and then
    // becomes the remembered symbol.
    if (lastRow_ && symbol == lastSymbol_)
        return lastRow_;
    const auto found = rows_.find(db::symbolKey(symbol));
    if (found == rows_.end())
        return nullptr;
    lastSymbol_ = symbol;
    lastRow_ = &found.value();
    return lastRow_;
}

void StockRowset::add(const Row &row)
{
    // An insert may move the rows: the one found last is looked up again.
    lastRow_ = nullptr;
    const QString key = db::symbolKey(row.symbol);
    // An existing key is left alone, so with load's ID order the row with the smallest ID stays
    // the one found.
    if (!rows_.contains(key))
        rows_.insert(key, row);
}

void StockRowset::updateCompanyName(const Row &row, const QString &companyName)
{
    connection().execute(QStringLiteral("UPDATE Stock_Info_t SET CompanyName = ? WHERE ID = ?"),
                         {companyName, row.id});
    rows_[db::symbolKey(row.symbol)].companyName = companyName;
}

db::Connection &StockRowset::connection() const
{
    if (!conn_)
        rt::raiseError(rt::ErrInvalidCall, QStringLiteral("The symbol look-up is not open."));
    return *conn_;
}

void StockRowset::load()
{
    rows_.clear();
    lastSymbol_.clear();
    lastRow_ = nullptr;
    // The version is taken before the read, so a change committed during the read makes the next
    // refresh reload.
    dataVersion_ = dataVersion();
    db::Recordset rows = connection().query(QStringLiteral("SELECT ID, Symbol, CompanyName FROM Stock_Info_t ORDER BY ID"));
    const QString id = QStringLiteral("ID"), symbol = QStringLiteral("Symbol"), company = QStringLiteral("CompanyName");
    for (; !rows.eof(); rows.moveNext()) {
        Row row;
        row.id = static_cast<std::int64_t>(rows.number(id));
        row.symbol = rows.isNull(symbol) ? QString() : rows.text(symbol);
        row.companyName = rows.isNull(company) ? QString() : rows.text(company);
        // The first row of a symbol is the one found.
        add(row);
    }
}

std::int64_t StockRowset::dataVersion() const
{
    db::Recordset version = connection().query(QStringLiteral("PRAGMA data_version"));
    return static_cast<std::int64_t>(version.number(version.fieldName(0)));
}

} // namespace importwizard
