/*
 * Tests conversion between date numbers and ISO text in both directions. A date number counts
 * days, its fraction being the time of day, and its text is "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS"
 * when there is a time. The tests also cover rounding to the second, texts that are refused,
 * numbers out of range, and dates stored in a file that read back both as text and as numbers.
 */
#include "dbfixture.h"

using dbtest::errorNumberOf;

TEST(DbDates, DateValuesAndTheirText)
{
    // 41075.4375 is 0.4375 × 24 = 10.5 hours, so 10:30:00. In -1.25 the day is -1 (1899-12-29) and
    // the .25 counts forward from midnight as 06:00. The range runs from -657434 (0100-01-01) to
    // 2958465 (9999-12-31).
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0, "1899-12-30"},
        {39735, "2008-10-14"},
        {37883, "2003-09-19"},
        {41075.4375, "2012-06-15 10:30:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {-657434, "0100-01-01"},
        {2958465, "9999-12-31"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(db::dateToText(c.value), QString::fromUtf8(c.text)) << c.value;
        EXPECT_DOUBLE_EQ(db::textToDate(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // One line break may end the text.
    EXPECT_DOUBLE_EQ(db::textToDate(QStringLiteral("2012-06-15\n")), 41075);
    EXPECT_DOUBLE_EQ(db::textToDate(QStringLiteral("2012-06-15 10:30:00\n")), 41075.4375);
}

TEST(DbDates, TimeIsRoundedToTheSecond)
{
    // 37800.4 s is 10:30:00.4, which rounds down to 10:30:00. 86399.6 s rounds up to a full day
    // and carries into the next date. 0.3 s rounds to midnight, so the time part is dropped.
    EXPECT_EQ(db::dateToText(41075 + 37800.4 / 86400), QStringLiteral("2012-06-15 10:30:00"));
    EXPECT_EQ(db::dateToText(41075 + 86399.6 / 86400), QStringLiteral("2012-06-16"));
    EXPECT_EQ(db::dateToText(41075 + 0.3 / 86400), QStringLiteral("2012-06-15"));
}

TEST(DbDates, InvalidDatesFail)
{
    // Each text breaks the exact format: a one-digit field, other separators or a 'T', missing
    // seconds, a space before or after, two line breaks or CR LF, February 30 or 24:00, a year
    // before 0100, or a digit that is not ASCII.
    const char *notDates[] = {"", "2012-6-15", "15.06.2012", "2012-02-30", "2012-06-15 24:00:00",
                              "2012-06-15T10:30:00", "2012-06-15 10:30", " 2012-06-15", "0099-12-31",
                              "2012-06-15\n\n", "2012-06-15\r\n", "2012-06-15 ", "2012/06/15",
                              "2012-06-15 10:30:0x", "2012-06-1\xef\xbc\x95" /* a full-width 5 */};
    for (const char *text : notDates)
        EXPECT_EQ(errorNumberOf([&] { db::textToDate(QString::fromUtf8(text)); }), rt::ErrTypeMismatch) << text;

    // NaN, infinity and numbers just outside -657434..2958465 fail with ErrOverflow instead of
    // giving text.
    const double outOfRange[] = {std::nan(""), INFINITY, 2958466, -657435, 1e12};
    for (double v : outOfRange)
        EXPECT_EQ(errorNumberOf([&] { db::dateToText(v); }), rt::ErrOverflow) << v;
}

using DbDatesInFile = dbtest::DbTest;

TEST_F(DbDatesInFile, RoundTripAsIsoText)
{
    const double stored[] = {39735, 41075.4375, 41075.5};
    for (double d : stored)
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date) VALUES (1, ?)"), {db::Date{d}});
    // The rows come back newest first, and each reads both as ISO text and as the number that was
    // stored.
    db::Recordset rs = conn.query(QStringLiteral("SELECT Date FROM Hist_Prices_t ORDER BY Date DESC"));
    const struct {
        double value;
        const char *text;
    } expected[] = {{41075.5, "2012-06-15 12:00:00"}, {41075.4375, "2012-06-15 10:30:00"}, {39735, "2008-10-14"}};
    for (const auto &e : expected) {
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.text(QStringLiteral("Date")), QString::fromUtf8(e.text));
        EXPECT_EQ(rs.date(QStringLiteral("Date")), e.value);
        rs.moveNext();
    }
    EXPECT_TRUE(rs.eof());

    // MAX over the stored dates gives the newest one, 41075.5, which date() reads back.
    db::Recordset newest = conn.query(QStringLiteral("Select Max(Date) as d FROM Hist_Prices_t"));
    EXPECT_EQ(newest.date(QStringLiteral("d")), 41075.5);
}
