/*
 * Checks that one db::Command runs again and again with new parameter lists, that a run failing
 * with ErrStatementFailed leaves it usable for the next run, and that preparing a command on a
 * closed connection fails as ErrGeneralFailure.
 */
#include "dbfixture.h"

#include "platform/db/command.h"

namespace {

using dbtest::DbTest;

TEST_F(DbTest, ACommandRunsAgainWithNewParameters)
{
    db::Command insert(conn, "INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Close) VALUES (?, ?, ?)");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(insert.execute({std::int64_t(7), db::Date{40000.0 + i}, 1.5 + i}), 1);
    // A failed run leaves the command usable.
    EXPECT_EQ(dbtest::errorNumberOf([&] { insert.execute({std::int64_t(7)}); }), db::ErrStatementFailed);
    insert.execute({std::int64_t(8), db::Date{40000.0}, 9.0});

    db::Recordset r = conn.query("SELECT Stock_Info_ID, Date, Close FROM Hist_Prices_t ORDER BY rowid");
    std::vector<std::pair<QString, double>> rows;
    for (; !r.eof(); r.moveNext())
        rows.push_back({r.text("Date"), r.number("Close")});
    ASSERT_EQ(rows.size(), 4u);
    // The third row's date 40000 + 2 reads back as ISO text, and its close is 1.5 + 2.
    EXPECT_EQ(rows[2].first, "2009-07-08");
    EXPECT_EQ(rows[2].second, 3.5);
    EXPECT_EQ(rows[3].second, 9.0);

    conn.close();
    EXPECT_EQ(dbtest::errorNumberOf([&] { db::Command c(conn, "SELECT 1"); }), rt::ErrGeneralFailure);
}

} // namespace
