#pragma once
// The quote database hist.mdb as a SQLite 3 file.
//
// A connection opens an existing file only (a missing or unreadable file, or
// a file that is no database, fails with the general failure code). Every
// value in a statement is a bound parameter. Rows are read forward, by column
// name, with typed reads that fail the way the system's conversions fail: a
// Null value with "Invalid use of Null" (94), a text that is not a number with
// "Type mismatch" (13), a number beyond the type with "Overflow" (6).
//
// Dates are date values (days since 1899-12-30) in memory and ISO 8601 text in
// the file ("2012-06-15", with " 10:30:00" only when the time is not midnight).

#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Failure numbers of the database layer besides rt::ErrGeneralFailure, which
// always means that the database file could not be used at all (missing,
// unreadable, no database, locked by another program for too long).
// A statement the database refuses: syntax, unknown table or column, a
// constraint, a wrong number of parameters.
constexpr std::int32_t ErrStatementFailed = static_cast<std::int32_t>(0x80040E14u);
// A field read before the first or after the last row, or on a closed recordset.
constexpr std::int32_t ErrNoCurrentRow = 3021;
// A field name the recordset does not have.
constexpr std::int32_t ErrNoSuchField = 3265;

// The general failure when another program holds the file locked for longer
// than a statement waits for it (a writer in the middle of its transaction):
// told apart from the other failures to use the file, so that a program can
// say that the database is in use instead of missing.
class DatabaseInUse : public rt::RuntimeError {
public:
    DatabaseInUse(const QString &path, const QString &description);
    // The database file, as an absolute path.
    const QString &path() const noexcept { return path_; }

private:
    QString path_;
};

struct Null {
    bool operator==(const Null &) const = default;
};
struct Date {
    rt::DateValue value = 0;
    bool operator==(const Date &) const = default;
};

// A parameter or column value. Columns read back as what the file holds:
// Null, an integer, a real or a text (dates are texts there).
using Value = std::variant<Null, std::int64_t, double, QString, Date>;

class Recordset;

namespace detail {
struct ConnectionCloser {
    void operator()(sqlite3 *handle) const noexcept;
};
struct StatementCloser {
    void operator()(sqlite3_stmt *stmt) const noexcept;
};
} // namespace detail

// How long a statement waits for another program's lock before it fails with
// DatabaseInUse, in ms, unless its connection is told otherwise: three
// programs share the file.
constexpr int LockWaitMs = 5000;

// How many statements of this process have waited for another program's lock
// until their wait ran out (each then failed with DatabaseInUse).
int lockWaitsRunOut();

class Connection {
public:
    // Opens the database file at path ("\" counts as a folder separator, as
    // in the paths the programs build). Fails with rt::ErrGeneralFailure and a
    // text naming the path when the file is missing, unreadable or no database,
    // and with DatabaseInUse when another program holds it locked for longer
    // than lockWaitMs (0: locked at all). The statements that follow wait as
    // long.
    explicit Connection(const QString &path, int lockWaitMs = LockWaitMs);

    // How long the connection's later statements wait for another program's
    // lock, in ms; 0 fails them at once while the lock lasts.
    void setLockWait(int ms);

    // Runs one statement that returns no rows; returns the number of rows changed.
    int execute(const QString &sql, const std::vector<Value> &params = {});
    // Runs a query; the recordset reads its rows forward.
    Recordset query(const QString &sql, const std::vector<Value> &params = {});

    // Transactions for bulk appends. A commit that fails rolls back and fails.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Closes the file; a recordset still open keeps it until the recordset closes.
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    sqlite3 *handle() const { return handle_.get(); }

private:
    sqlite3 *openHandle() const;

    std::unique_ptr<sqlite3, detail::ConnectionCloser> handle_;
};

namespace detail {
// Commits what work appended before it failed; a failure of the commit itself
// gives way to the work's failure, which the caller passes on.
void commitAfterFailure(Connection &conn) noexcept;
// Rolls back an open transaction; a failure of the rollback gives way to the
// work's failure, which the caller passes on.
void rollbackAfterFailure(Connection &conn) noexcept;
} // namespace detail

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
        detail::commitAfterFailure(conn);
        throw;
    }
    conn.commit();
}

// Runs work inside one transaction that is committed only when work returns
// true; when it returns false or fails, everything it did is rolled back (the
// failure then passes on). Returns what work returned.
template <class Work>
bool allOrNothing(Connection &conn, Work &&work)
{
    conn.begin();
    bool keep = false;
    try {
        keep = work();
    } catch (...) {
        detail::rollbackAfterFailure(conn);
        throw;
    }
    if (keep)
        conn.commit();
    else
        conn.rollback();
    return keep;
}

class Recordset {
public:
    bool eof() const { return stmt_ == nullptr; }
    void moveNext();
    void close();

    int fieldCount() const;
    QString fieldName(int index) const; // index 0..fieldCount()-1, else subscript (9)

    // Reads of the current row by column name, matched regardless of case.
    // Unknown name: ErrNoSuchField; no current row: ErrNoCurrentRow.
    Value value(const QString &field) const;
    bool isNull(const QString &field) const;
    QString text(const QString &field) const;           // Null 94
    rt::Single single(const QString &field) const;      // Null 94, not a number 13, beyond float 6
    rt::Long longValue(const QString &field) const;     // rounded halves to even; Null 94, 13, 6
    double number(const QString &field) const;          // Null 94, 13
    rt::DateValue date(const QString &field) const;     // Null 94, not a date text 13

private:
    friend class Connection;
    explicit Recordset(std::unique_ptr<sqlite3_stmt, detail::StatementCloser> stmt);
    int columnIndex(const QString &field) const;
    void step();

    std::unique_ptr<sqlite3_stmt, detail::StatementCloser> stmt_; // null once past the last row
    std::vector<QString> names_;
    // Field names asked for before, as spelt, with their columns: rows are
    // read field by field under the same names again and again.
    mutable std::vector<std::pair<QString, int>> lookups_;
};

// Date value <-> the ISO text stored in the file. dateToText rounds to the
// second and fails with overflow outside the years 100 to 9999; textToDate
// fails with type mismatch on any other text.
QString dateToText(rt::DateValue d);
rt::DateValue textToDate(const QString &text);

} // namespace db
