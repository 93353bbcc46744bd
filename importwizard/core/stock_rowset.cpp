#include "stock_rowset.h"

#include "platform/runtime/errors.h"

namespace importwizard {

namespace {

const QString kColumns = QStringLiteral("SELECT ID, Symbol, CompanyName FROM Stock_Info_t ");

} // namespace

void StockRowset::open(db::Connection &conn)
{
    conn_ = &conn;
    readOne(conn.query(kColumns + QStringLiteral("ORDER BY ID LIMIT 1")));
}

void StockRowset::close()
{
    conn_ = nullptr;
    hasRow_ = false;
}

void StockRowset::reopen()
{
    db::Connection &conn = connection();
    close();
    open(conn);
}

const StockRowset::Row &StockRowset::current() const
{
    if (!hasRow_)
        rt::raiseError(db::ErrNoCurrentRow, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return row_;
}

void StockRowset::findFrom(const QString &symbol)
{
    const std::int64_t from = hasRow_ ? row_.id : 0;
    readOne(connection().query(kColumns + QStringLiteral("WHERE Symbol = ? AND ID >= ? ORDER BY ID LIMIT 1"),
                               {symbol, from}));
}

void StockRowset::findFirst(const QString &symbol)
{
    readOne(connection().query(kColumns + QStringLiteral("WHERE Symbol = ? ORDER BY ID LIMIT 1"), {symbol}));
}

void StockRowset::updateCompanyName(const QString &companyName)
{
    const Row &row = current();
    connection().execute(QStringLiteral("UPDATE Stock_Info_t SET CompanyName = ? WHERE ID = ?"),
                         {companyName, row.id});
    row_.companyName = companyName;
}

db::Connection &StockRowset::connection() const
{
    if (!conn_)
        rt::raiseError(rt::ErrInvalidCall, QStringLiteral("The symbol look-up is not open."));
    return *conn_;
}

void StockRowset::readOne(db::Recordset rows)
{
    hasRow_ = !rows.eof();
    if (!hasRow_)
        return;
    row_.id = static_cast<std::int64_t>(rows.number(QStringLiteral("ID")));
    row_.symbol = rows.isNull(QStringLiteral("Symbol")) ? QString() : rows.text(QStringLiteral("Symbol"));
    row_.companyName = rows.isNull(QStringLiteral("CompanyName")) ? QString() : rows.text(QStringLiteral("CompanyName"));
}

} // namespace importwizard
