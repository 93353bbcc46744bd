#pragma once
// The quote database hist.mdb as a SQLite 3 file.
//
// A connection opens an existing file only (a missing or unreadable file fails
// with the general failure code). Every value in a statement is a bound
// parameter. Rows are read forward, by column name, with typed reads that fail
// the way the system's conversions fail: a Null value with "Invalid use of
// Null" (94), a text that is not a number with "Type mismatch" (13).
//
// Dates are date values (days since 1899-12-30) in memory and ISO 8601 text in
// the file ("2012-06-15", with " 10:30:00" only when the time is not midnight).

#include "platform/runtime/numbers.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct Null {
    bool operator==(const Null &) const = default;
};
struct Date {
    rt::DateValue value = 0;
    bool operator==(const Date &) const = default;
};

// A parameter or column value.
using Value = std::variant<Null, std::int64_t, double, QString, Date>;

class Recordset;

class Connection {
public:
    // Opens the database file at path. Fails with rt::ErrGeneralFailure and a
    // text naming the path when the file is missing or is no database.
    explicit Connection(const QString &path);
    ~Connection();
    Connection(Connection &&) noexcept;
    Connection &operator=(Connection &&) noexcept;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Runs a statement that returns no rows; returns the number of rows changed.
    int execute(const QString &sql, const std::vector<Value> &params = {});
    // Runs a query; the recordset reads its rows forward.
    Recordset query(const QString &sql, const std::vector<Value> &params = {});

    // Transactions for bulk appends.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    void close();
    bool isOpen() const { return handle_ != nullptr; }
    sqlite3 *handle() const { return handle_; }

private:
    sqlite3 *handle_ = nullptr;
};

// Runs work inside one transaction that is committed at the end and also when
// work fails (the failure then passes on), so rows appended before the
// failure survive it.
template <class Work>
void commitAlways(Connection &conn, Work &&work)
{
    conn.begin();
    try {
        work();
    } catch (...) {
        conn.commit();
        throw;
    }
    conn.commit();
}

class Recordset {
public:
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;
    ~Recordset();

    bool eof() const { return eof_; }
    void moveNext();
    void close();

    int fieldCount() const;
    QString fieldName(int index) const;

    Value value(const QString &field) const;
    bool isNull(const QString &field) const;
    // Typed reads by column name; an unknown column fails with rt::ErrGeneralFailure.
    QString text(const QString &field) const;           // Null fails (94)
    rt::Single single(const QString &field) const;      // Null 94, not a number 13, beyond float 6
    rt::Long longValue(const QString &field) const;     // rounded halves to even; Null 94, 13, 6
    double number(const QString &field) const;          // Null 94, 13
    rt::DateValue date(const QString &field) const;     // Null 94, not a date 13

private:
    friend class Connection;
    Recordset(sqlite3_stmt *stmt);
    int columnIndex(const QString &field) const;
    void step();

    sqlite3_stmt *stmt_ = nullptr;
    bool eof_ = true;
};

// Date value <-> the ISO text stored in the file.
QString dateToText(rt::DateValue d);
rt::DateValue textToDate(const QString &text); // fails with type mismatch

} // namespace db
