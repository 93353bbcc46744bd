/*
 * Recordset walks the rows of one prepared statement. The constructor records the column names and
 * steps onto the first row. step() advances, and gives the statement up when the rows end or a
 * step fails. The field readers look a column up by name and convert its value in the current row;
 * names_ and lookups_ outlive the statement.
 */
#include "database.h"

#include "fieldconvert.h"
#include "sqlerror.h"
#include "platform/runtime/errors.h"

#include <sqlite3.h>

namespace db {

namespace {

// The type is read per row, so one column can give different alternatives in different rows; text
// and blob values both come back as UTF-8 text.
Value columnValue(sqlite3_stmt *stmt, int index)
{
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
        return Null{};
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, index);
    default: {
        // Called before sqlite3_column_bytes so that the byte count is that of the UTF-8 form just
        // produced.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, index));
    }
    }
}

} // namespace

Recordset::Recordset(std::unique_ptr<sqlite3_stmt, detail::StatementCloser> stmt)
    : stmt_(std::move(stmt))
{
    // Read before the first step, so a query without rows still reports its fields.
    const int count = sqlite3_column_count(stmt_.get());
    names_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        names_.push_back(QString::fromUtf8(sqlite3_column_name(stmt_.get(), i)));
    // With no rows at all, the statement is already released here.
    step();
}

void Recordset::step()
{
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW)
        return;
    // Taken before the move below empties stmt_.
    sqlite3 *handle = sqlite3_db_handle(stmt_.get());
    // Past the last row from here on; the statement itself lives until the
    // failure below has read its message.
    const auto finished = std::move(stmt_);
    if (rc != SQLITE_DONE)
        raiseSqlError(handle, rc, QStringLiteral("Cannot read the next row"));
}

void Recordset::moveNext()
{
    if (eof())
        rt::raiseError(ErrNoCurrentRow, QStringLiteral("There is no current row"));
    step();
}

void Recordset::close()
{
    stmt_.reset();
}

int Recordset::fieldCount() const
{
    return static_cast<int>(names_.size());
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= fieldCount())
        rt::raiseError(rt::ErrSubscript);
    return names_[static_cast<std::size_t>(index)];
}

int Recordset::columnIndex(const QString &field) const
{
    for (const auto &[name, index] : lookups_)
        if (name == field)
            return index;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(field, Qt::CaseInsensitive) == 0) {
            // Only 16 spellings are remembered, and "Close" and "CLOSE" take two of them; others
            // are still found by the scan. With two columns of one name the first wins.
            constexpr std::size_t kRemembered = 16;
            if (lookups_.size() < kRemembered)
                lookups_.emplace_back(field, static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    rt::raiseError(ErrNoSuchField, QStringLiteral("No field named '%1'").arg(field));
}

Value Recordset::value(const QString &field) const
{
    // The name is checked first, so an unknown field fails as ErrNoSuchField even when there is no
    // current row.
    const int index = columnIndex(field);
    if (eof())
        rt::raiseError(ErrNoCurrentRow, QStringLiteral("There is no current row"));
    return columnValue(stmt_.get(), index);
}

bool Recordset::isNull(const QString &field) const
{
    return std::holds_alternative<Null>(value(field));
}

QString Recordset::text(const QString &field) const { return toText(value(field)); }
rt::Single Recordset::single(const QString &field) const { return toSingle(value(field)); }
rt::Long Recordset::longValue(const QString &field) const { return toLong(value(field)); }
double Recordset::number(const QString &field) const { return toNumber(value(field)); }
rt::DateValue Recordset::date(const QString &field) const { return toDate(value(field)); }

} // namespace db
