/*
 * Tests transactions on db::Connection. commitAlways commits whatever its work wrote, even when
 * the work throws. allOrNothing keeps the work only when it returns true, and rolls it back when
 * it returns false or throws. A second begin fails, and closing drops rows not yet committed.
 * storedRows counts through a connection of its own, so it sees only committed rows.
 */
#include "dbfixture.h"

using dbtest::errorNumberOf;

namespace {

class DbTransactions : public dbtest::DbTest {
protected:
    void append(int day)
    {
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date) VALUES (1, ?)"),
                     {db::Date{39700.0 + day}});
    }
    // Counted through a connection of its own, as another program sees the file.
    int storedRows() const
    {
        db::Connection other(path);
        return other.query(QStringLiteral("SELECT COUNT(*) AS n FROM Hist_Prices_t")).longValue(QStringLiteral("n"));
    }
};

} // namespace

TEST_F(DbTransactions, CommitAlwaysKeepsRowsAppendedBeforeAFailure)
{
    // The failing insert stops the work before append(3). Rows 1 and 2 are still committed, and
    // the error still reaches the caller.
    const std::int32_t error = errorNumberOf([&] {
        db::commitAlways(conn, [&] {
            append(1);
            append(2);
            conn.execute(QStringLiteral("INSERT INTO No_Such_t VALUES (1)"));
            append(3);
        });
    });
    EXPECT_EQ(error, db::ErrStatementFailed);
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(storedRows(), 2);
}

TEST_F(DbTransactions, CommitAlwaysCommitsAtTheEnd)
{
    db::commitAlways(conn, [&] {
        append(1);
        EXPECT_TRUE(conn.inTransaction());
        EXPECT_EQ(storedRows(), 0); // not visible to others before the commit
    });
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(storedRows(), 1);
}

TEST_F(DbTransactions, AllOrNothingKeepsTheWorkOnlyWhenItSaysSo)
{
    // This row is appended outside any transaction. The kept work then deletes it and appends day
    // 2, leaving one row.
    append(1);
    EXPECT_TRUE(db::allOrNothing(conn, [&] {
        conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t"));
        append(2);
        return true;
    }));
    EXPECT_EQ(storedRows(), 1);

    // Declined, or failed halfway: the delete and the appends are undone.
    EXPECT_FALSE(db::allOrNothing(conn, [&] {
        conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t"));
        return false;
    }));
    EXPECT_EQ(errorNumberOf([&] {
        db::allOrNothing(conn, [&] {
            conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t"));
            append(3);
            conn.execute(QStringLiteral("INSERT INTO No_Such_t VALUES (1)"));
            return true;
        });
    }), db::ErrStatementFailed);
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(storedRows(), 1);
}

TEST_F(DbTransactions, RollbackDiscardsAndBeginTwiceFails)
{
    conn.begin();
    append(1);
    // A second begin fails as a refused statement, and the first transaction stays open until the
    // rollback.
    EXPECT_EQ(errorNumberOf([&] { conn.begin(); }), db::ErrStatementFailed);
    conn.rollback();
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(DbTransactions, ClosingInsideATransactionLosesOnlyTheUncommitted)
{
    append(1);
    conn.begin();
    append(2);
    // Closing discards the uncommitted day 2. Day 1 was written before the transaction began, so
    // it is kept.
    conn.close();
    EXPECT_EQ(storedRows(), 1);
}
