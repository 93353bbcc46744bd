/*
 * Tests how db::Connection opens, binds parameters, reports errors, closes, moves and waits for a
 * lock held by another writer. Opening a missing file, a file that is no database, a folder or an
 * empty path fails as rt::RuntimeError with ErrGeneralFailure and the path in its description, and
 * a missing file is not created. A statement the database refuses fails with
 * db::ErrStatementFailed instead, and a closed connection fails with ErrGeneralFailure. Most tests
 * use the DbTest fixture, which gives each test a fresh quote file and an open conn on it.
 */
#include "dbfixture.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

using dbtest::errorNumberOf;
using dbtest::DbTest;

namespace {

void expectOpenFailure(const QString &path)
{
    // Opening must throw, so reaching ADD_FAILURE means the constructor returned normally.
    try {
        db::Connection conn(path);
        ADD_FAILURE() << "opened " << path.toStdString();
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrGeneralFailure);
        // The description must name the path, so the user can see which file could not be opened.
        EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
    }
}

} // namespace

TEST(DbConnection, MissingFileFailsAndIsNotCreated)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    expectOpenFailure(path);
    EXPECT_FALSE(QFile::exists(path));
    // An empty path fails the same way as a missing file.
    expectOpenFailure(QString());
}

TEST(DbConnection, FileThatIsNoDatabaseFails)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A line of comma-separated quote text, a plain text file rather than a database.
    file.write("Date,Open,High,Low,Close,Volume\n2008-10-14,393.53,394.50,357.00,362.71,7784800\n");
    file.close();
    expectOpenFailure(path);
    // absolutePath gives the temp folder that holds the file, and opening a folder must fail like
    // opening a bad file.
    expectOpenFailure(QFileInfo(path).absolutePath()); // a folder
}

TEST(DbConnection, BackslashSeparatesFolders)
{
    const QString path = dbtest::makeQuoteFile();
    // The file's folder, then a backslash, then its name; the connection must read the backslash
    // as a folder separator and open the same file.
    const QString windowsStyle = QFileInfo(path).absolutePath() + QStringLiteral("\\hist.mdb");
    db::Connection conn(windowsStyle);
    EXPECT_TRUE(conn.isOpen());
}

TEST_F(DbTest, TextParametersRoundTripUnchanged)
{
    // An apostrophe, double quotes, text that looks like SQL and a null QString are bound as
    // parameters, so each must come back unchanged.
    const QString names[] = {QStringLiteral("McDonald's Corp."), QStringLiteral("Ünïcode \"quoted\" -- ; DROP"),
                             QString()};
    for (const QString &name : names) {
        conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                     {QStringLiteral("MCD"), QStringLiteral("N/A"), name});
        db::Recordset rs = conn.query(QStringLiteral("SELECT CompanyName FROM Stock_Info_t WHERE ID = "
                                                     "(SELECT MAX(ID) FROM Stock_Info_t)"));
        // A null QString is stored as an empty text, so it reads back as "" and not as Null.
        EXPECT_EQ(rs.text(QStringLiteral("CompanyName")), name.isNull() ? QString("") : name);
        EXPECT_FALSE(rs.isNull(QStringLiteral("CompanyName"))); // an empty text is a text, not Null
    }
}

TEST_F(DbTest, SymbolLookUpIgnoresCase)
{
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {QStringLiteral("MSFT"), QStringLiteral("N/A"), QStringLiteral("Microsoft Corporation")});
    db::Recordset max = conn.query(QStringLiteral("SELECT MAX(ID) AS MaxStockID FROM Stock_Info_t"));
    const rt::Long id = max.longValue(QStringLiteral("MaxStockID"));
    // The table starts empty, so the first inserted row gets ID 1.
    EXPECT_EQ(id, 1);

    // The symbol is asked for as "msft" though it is stored as "MSFT", and the field is then read
    // as "stockid" against the alias StockID.
    db::Recordset rs = conn.query(QStringLiteral("SELECT Stock_Info_t.ID AS StockID, Stock_Info_t.CompanyName AS "
                                                 "CompanyName FROM Stock_Info_t WHERE Symbol = ?"),
                                  {QStringLiteral("msft")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.longValue(QStringLiteral("stockid")), id);
    EXPECT_EQ(rs.text(QStringLiteral("CompanyName")), QStringLiteral("Microsoft Corporation"));
}

TEST_F(DbTest, ExecuteCountsChangedRows)
{
    for (int i = 0; i < 3; ++i)
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date) VALUES (?, ?)"),
                     {std::int64_t(i % 2), db::Date{39735.0 - i}});
    // For i = 0, 1 and 2 the IDs are 0, 1 and 0, so two rows are deleted. Deleting ID 7 matches
    // nothing and returns 0 without failing.
    EXPECT_EQ(conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"), {std::int64_t(0)}), 2);
    EXPECT_EQ(conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"), {std::int64_t(7)}), 0);
}

// A refused statement is not a connection failure: the programs tell the two apart.
TEST_F(DbTest, RefusedStatementsFailWithTheirOwnNumber)
{
    // Each case is refused: an unknown table, a syntax error, a missing parameter, a surplus
    // parameter, two statements in one text, and an empty text.
    const struct {
        const char *sql;
        std::vector<db::Value> params;
    } cases[] = {
        {"SELECT * FROM No_Such_t", {}},
        {"SELEC * FROM Stock_Info_t", {}},
        {"SELECT * FROM Stock_Info_t WHERE Symbol = ?", {}},
        {"SELECT * FROM Stock_Info_t", {QStringLiteral("extra")}},
        {"DELETE FROM Hist_Prices_t; DELETE FROM Stock_Info_t", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        // Both execute and query must report each refusal with the same number.
        EXPECT_EQ(errorNumberOf([&] { conn.execute(QString::fromUtf8(c.sql), c.params); }), db::ErrStatementFailed) << c.sql;
        EXPECT_EQ(errorNumberOf([&] { conn.query(QString::fromUtf8(c.sql), c.params); }), db::ErrStatementFailed) << c.sql;
    }
}

TEST_F(DbTest, NonFiniteNumberIsNotStoredAsNull)
{
    // NaN must fail with ErrOverflow and not be written as Null. The count below proves no row was
    // inserted.
    EXPECT_EQ(errorNumberOf([&] {
                  conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Close) VALUES (?)"), {std::nan("")});
              }),
              rt::ErrOverflow);
    db::Recordset rs = conn.query(QStringLiteral("SELECT COUNT(*) AS n FROM Hist_Prices_t"));
    EXPECT_EQ(rs.longValue(QStringLiteral("n")), 0);
}

TEST_F(DbTest, ClosedConnectionFailsAsConnectionFailure)
{
    conn.close();
    EXPECT_FALSE(conn.isOpen());
    // After close the same call fails with the connection-failure number, not with
    // ErrStatementFailed.
    EXPECT_EQ(errorNumberOf([&] { conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t")); }), rt::ErrGeneralFailure);
}

// A recordset may outlive its connection object; both release the file.
TEST_F(DbTest, RecordsetReadsOnAfterTheConnectionCloses)
{
    for (int i = 0; i < 2; ++i)
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Close) VALUES (1, ?)"), {35.5 + i});
    db::Recordset rs = conn.query(QStringLiteral("SELECT Close FROM Hist_Prices_t ORDER BY Close"));
    // After the move, conn is moved-from. Closing the new owner must not stop rs from reading rows
    // it has not reached yet.
    db::Connection moved = std::move(conn);
    moved.close();
    EXPECT_EQ(rs.single(QStringLiteral("Close")), 35.5f);
    // The moved recordset keeps its current row, so it goes on from 35.5 to 36.5 and then reaches
    // eof.
    db::Recordset other = std::move(rs);
    other.moveNext();
    EXPECT_EQ(other.single(QStringLiteral("Close")), 36.5f);
    other.moveNext();
    EXPECT_TRUE(other.eof());
}

// Another program in the middle of its writing holds the file: a connection
// waits for the lock as long as it was told, then fails as in use; a wait
// that runs out is counted, one that is 0 is no wait.
TEST_F(DbTest, ALockIsWaitedForAsLongAsTheConnectionIsTold)
{
    // Opened before the lock is taken, so this connection is already open when it later runs into
    // the lock.
    db::Connection waiting(path);
    // The fixture's conn holds an exclusive lock on the file until the rollback below.
    conn.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const auto read = [](db::Connection &c) { c.query(QStringLiteral("SELECT count(*) AS n FROM Stock_Info_t")); };
    // Each case gives work that must throw db::DatabaseInUse, and by how much
    // db::lockWaitsRunOut() must grow: 1 when a wait of 30 runs out, 0 when the wait is 0.
    // setLockWait changes the wait of a connection that is already open.
    const struct {
        const char *what;
        std::function<void()> work;
        int waits;
    } cases[] = {
        {"opened with a wait", [&] { db::Connection(path, 30); }, 1},
        {"opened without", [&] { db::Connection(path, 0); }, 0},
        {"told to stop waiting", [&] {
             waiting.setLockWait(0);
             read(waiting);
         }, 0},
        {"told to wait again", [&] {
             waiting.setLockWait(30);
             read(waiting);
         }, 1},
    };
    for (const auto &c : cases) {
        // The counter is global, so the difference between before and after counts only this
        // case's wait.
        const int before = db::lockWaitsRunOut();
        bool inUse = false;
        try {
            c.work();
        } catch (const db::DatabaseInUse &e) {
            inUse = true;
            EXPECT_EQ(e.number(), rt::ErrGeneralFailure) << c.what;
        }
        EXPECT_TRUE(inUse) << c.what;
        EXPECT_EQ(db::lockWaitsRunOut() - before, c.waits) << c.what;
    }
    // Rolling back releases the lock.
    conn.rollback();
    read(waiting); // the lock gone, the same connection reads again
    // With the lock gone, a connection told not to wait opens at once.
    EXPECT_TRUE(db::Connection(path, 0).isOpen());
}
