/*
 * Tests the makedb library calls directly: the schema they create, the refusal to overwrite a
 * file, the bundled sample quotes, and all-or-nothing loading of quote files. Each test makes its
 * own database under a fresh temporary folder. failureOf turns an expected rt::RuntimeError into a
 * value, so the error number can be compared. writeQuoteFile supplies the CSV header line. count
 * reads the column "n" of a query's first row.
 */
#include "tools/makedb.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each call makes a new temporary folder, so no file exists at the returned path;
// createQuoteDatabase refuses a path that is already taken.
QString newDatabasePath()
{
    return QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
}

template <class F>
rt::RuntimeError failureOf(F &&f)
{
    try {
        f();
    } catch (const rt::RuntimeError &e) {
        return e;
    }
    // Reached only when f returned without throwing. Number 0 differs from the error numbers these
    // tests expect, so the check fails instead of the test crashing.
    return rt::RuntimeError(0, QString());
}

QString writeQuoteFile(const QByteArray &lines)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("quotes.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The header names seven columns; callers pass only the data lines, each ending in a newline.
    file.write("Date,Open,High,Low,Close,Volume,Adj Close\n" + lines);
    return path;
}

int count(db::Connection &conn, const char *sql)
{
    // Only the first row's field "n" is read, so every SQL passed here must alias its count AS n.
    return conn.query(QString::fromUtf8(sql)).longValue(QStringLiteral("n"));
}

} // namespace

TEST(MakeDbSchema, TablesAsTheProgramsUseThem)
{
    const QString path = newDatabasePath();
    makedb::createQuoteDatabase(path);
    db::Connection conn(path);
    // ^DJI goes in twice, so the table accepts duplicate symbols, and the two rows take IDs 1 and
    // 2. That leaves ID 3 for MSFT.
    for (int i = 0; i < 2; ++i)
        conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                     {QStringLiteral("^DJI"), QStringLiteral("N/A"), QStringLiteral("DOW JONES")});
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {QStringLiteral("MSFT"), QStringLiteral("N/A"), QStringLiteral("Microsoft Corporation")});
    // The row was stored as "MSFT" but is looked up as "msft". The test expects the schema to
    // compare Symbol without regard to letter case.
    db::Recordset found =
        conn.query(QStringLiteral("SELECT ID FROM Stock_Info_t WHERE Symbol = ?"), {QStringLiteral("msft")});
    EXPECT_EQ(found.longValue(QStringLiteral("ID")), 3);

    // Rows without a volume (index symbols) read a volume of 0.
    conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {std::int64_t(1), db::Date{39735}, 1.0, 2.0, 0.5, 1.5});
    db::Recordset prices = conn.query(QStringLiteral("SELECT * FROM Hist_Prices_t"));
    QStringList names;
    for (int i = 0; i < prices.fieldCount(); ++i)
        names << prices.fieldName(i);
    // Column order as the programs read it, with Volume last. The insert above left Volume out,
    // and it reads back as 0.
    EXPECT_EQ(names.join(','), QStringLiteral("Stock_Info_ID,Date,Open,High,Low,Close,Volume"));
    EXPECT_EQ(prices.longValue(QStringLiteral("Volume")), 0);

    // Exactly one index on Hist_Prices_t, counted through SQLite's own catalogue.
    EXPECT_EQ(count(conn, "SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'index' "
                          "AND tbl_name = 'Hist_Prices_t'"),
              1);
}

TEST(MakeDbSchema, NeverOverwritesAFile)
{
    const QString path = newDatabasePath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    const rt::RuntimeError e = failureOf([&] { makedb::createQuoteDatabase(path); });
    // 58 is the error for a path that is taken. The file's contents must survive unchanged.
    EXPECT_EQ(e.number(), 58);
    EXPECT_TRUE(e.description().contains(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));

    // Two folder levels below a fresh folder do not exist. createQuoteDatabase does not make them,
    // so it fails with 75 and leaves no file behind.
    const QString inMissingFolder = testenv::makeTempDir() + QStringLiteral("/no/such/hist.mdb");
    EXPECT_EQ(failureOf([&] { makedb::createQuoteDatabase(inMissingFolder); }).number(), 75);
    EXPECT_FALSE(QFile::exists(inMissingFolder));
}

TEST(MakeDbSample, HoldsTheBundledQuotes)
{
    const QString path = newDatabasePath();
    makedb::createSampleDatabase(path, testenv::dataDir());
    db::Connection conn(path);
    // One row per bundled symbol: its line count, its newest and oldest dates, and the newest
    // Close and Volume. The Close is a float because prices are stored as Singles.
    const struct {
        const char *symbol, *company;
        int rows;
        const char *newest, *oldest;
        float newestClose;
        rt::Long newestVolume;
    } expected[] = {
        {"goog", "Google Inc.", 1047, "2008-10-14", "2004-08-19", 362.71f, 7784800},
        {"msft", "Microsoft Corporation", 65, "2003-09-19", "2003-06-19", 29.96f, 92433800},
    };
    for (const auto &e : expected) {
        db::Recordset info = conn.query(QStringLiteral("SELECT * FROM Stock_Info_t WHERE Symbol = ?"),
                                        {QString::fromUtf8(e.symbol)});
        ASSERT_FALSE(info.eof()) << e.symbol;
        EXPECT_EQ(info.text(QStringLiteral("Symbol")), QString::fromUtf8(e.symbol).toUpper());
        EXPECT_EQ(info.text(QStringLiteral("CompanyName")), QString::fromUtf8(e.company));
        EXPECT_EQ(info.text(QStringLiteral("Exchange")), QStringLiteral("N/A"));
        const std::int64_t id = info.longValue(QStringLiteral("ID"));

        db::Recordset rows = conn.query(
            QStringLiteral("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ? ORDER BY Date DESC"), {id});
        EXPECT_EQ(rows.text(QStringLiteral("Date")), QString::fromUtf8(e.newest));
        // Exact float equality holds because loadQuoteFile stores each price as the float it reads
        // back as.
        EXPECT_EQ(rows.single(QStringLiteral("Close")), e.newestClose);
        EXPECT_EQ(rows.longValue(QStringLiteral("Volume")), e.newestVolume);
        int n = 0;
        QString oldest;
        // Rows come newest first, so the last date visited is the oldest. n starts at the
        // already-current newest row, so it counts every row.
        for (; !rows.eof(); rows.moveNext(), ++n)
            oldest = rows.text(QStringLiteral("Date"));
        EXPECT_EQ(n, e.rows) << e.symbol;
        EXPECT_EQ(oldest, QString::fromUtf8(e.oldest));
    }
}

TEST(MakeDbSample, NoFileLeftWhenTheQuotesAreMissing)
{
    const QString path = newDatabasePath();
    // The data folder is a new, empty temporary folder, so the bundled CSV files are missing. The
    // failed load must remove the half-made database.
    const rt::RuntimeError e = failureOf([&] { makedb::createSampleDatabase(path, testenv::makeTempDir()); });
    EXPECT_EQ(e.number(), rt::ErrFileNotFound);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(MakeDbLoad, AFileWithABadLineStoresNothing)
{
    const QString path = newDatabasePath();
    makedb::createQuoteDatabase(path);
    db::Connection conn(path);
    // The bad file's second line has an empty Close field, so reading it fails before anything for
    // IBM is stored.
    const QString good = writeQuoteFile("2008-10-14,393.53,394.50,357.00,362.71,7784800,362.71\n");
    const QString bad = writeQuoteFile("2008-10-14,393.53,394.50,357.00,362.71,7784800,362.71\n"
                                       "2008-10-13,355.79,381.95,345.75,,8905500,381.02\n");

    // The outer transaction stays open across both loads. The failed IBM load rolls back only to
    // its own savepoint, so the AAPL rows survive the commit.
    conn.begin();
    // The symbol is stored upper-case. The apostrophe in the company name goes in as a bound value
    // and reads back unchanged.
    makedb::loadQuoteFile(conn, good, QStringLiteral("aapl"), QStringLiteral("Apple's"));
    EXPECT_EQ(failureOf([&] { makedb::loadQuoteFile(conn, bad, QStringLiteral("IBM"), QStringLiteral("IBM")); })
                  .number(),
              rt::ErrTypeMismatch);
    conn.commit();

    EXPECT_EQ(count(conn, "SELECT COUNT(*) AS n FROM Stock_Info_t"), 1);
    EXPECT_EQ(count(conn, "SELECT COUNT(*) AS n FROM Hist_Prices_t"), 1);
    db::Recordset info = conn.query(QStringLiteral("SELECT * FROM Stock_Info_t"));
    EXPECT_EQ(info.text(QStringLiteral("Symbol")), QStringLiteral("AAPL"));
    EXPECT_EQ(info.text(QStringLiteral("CompanyName")), QStringLiteral("Apple's"));
}

// Outside a transaction the load still commits the file as one piece.
TEST(MakeDbLoad, LoadsOnItsOwnWithoutATransaction)
{
    const QString path = newDatabasePath();
    makedb::createQuoteDatabase(path);
    db::Connection conn(path);
    makedb::loadQuoteFile(conn, QDir(testenv::dataDir()).filePath(QStringLiteral("msft-2003.csv")),
                          QStringLiteral("MSFT"), QStringLiteral("Microsoft Corporation"));
    // The load released its own savepoint, so no transaction is left open on the connection.
    EXPECT_FALSE(conn.inTransaction());
    // A second connection sees all 65 rows of msft-2003.csv, which shows they were committed.
    db::Connection other(path);
    EXPECT_EQ(count(other, "SELECT COUNT(*) AS n FROM Hist_Prices_t"), 65);
}
