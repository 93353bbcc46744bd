/*
 * Tests the typed readers of db::Recordset (text, single, longValue, number and date) against
 * values of each storage class. rowHolding empties Hist_Prices_t, stores one value in Close and
 * selects it as Field, so each case reads exactly one fresh row. The tests cover the error numbers
 * for Null, for text that is no number and for values too large, the text form of reals and its
 * locale, rounding to long, finding fields by name in any case, and moving forward only, up to
 * eof.
 */
#include "dbfixture.h"

#include <QLocale>
#include <functional>

using dbtest::errorNumberOf;

namespace {

class DbReads : public dbtest::DbTest {
protected:
    // One row whose column Field holds v, read as the typed readers read it.
    db::Recordset rowHolding(const db::Value &v)
    {
        // Clearing the table first leaves the new value as the only row, so the recordset starts
        // on it.
        conn.execute(QStringLiteral("DELETE FROM Hist_Prices_t"));
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Close) VALUES (1, ?)"), {v});
        return conn.query(QStringLiteral("SELECT Close AS Field FROM Hist_Prices_t"));
    }
};

using Reader = std::function<void(const db::Recordset &)>;
// Each Reader calls one typed reader on Field and discards the result, so a case can name the
// reader whose failure it expects.
const QString F = QStringLiteral("Field");
const Reader readText = [](const db::Recordset &rs) { rs.text(F); };
const Reader readSingle = [](const db::Recordset &rs) { rs.single(F); };
const Reader readLong = [](const db::Recordset &rs) { rs.longValue(F); };
const Reader readNumber = [](const db::Recordset &rs) { rs.number(F); };
const Reader readDate = [](const db::Recordset &rs) { rs.date(F); };

} // namespace

TEST_F(DbReads, FailuresOfTypedReads)
{
    // Null fails every reader with ErrInvalidNull. Text that is not wholly a number, "nan"
    // included, fails with ErrTypeMismatch, and so does a number read as a date. 1e300 is too
    // large for a single. 2147483647.5 rounds to 2147483648, one past 2147483647.
    const struct {
        db::Value stored;
        Reader read;
        std::int32_t error;
        const char *what;
    } cases[] = {
        {db::Null{}, readText, rt::ErrInvalidNull, "Null as text"},
        {db::Null{}, readSingle, rt::ErrInvalidNull, "Null as single"},
        {db::Null{}, readLong, rt::ErrInvalidNull, "Null as long"},
        {db::Null{}, readNumber, rt::ErrInvalidNull, "Null as number"},
        {db::Null{}, readDate, rt::ErrInvalidNull, "Null as date"},
        {QStringLiteral("n/a"), readSingle, rt::ErrTypeMismatch, "text as single"},
        {QStringLiteral("12abc"), readLong, rt::ErrTypeMismatch, "text as long"},
        {QStringLiteral("nan"), readNumber, rt::ErrTypeMismatch, "nan text as number"},
        {QStringLiteral("15.06.2012"), readDate, rt::ErrTypeMismatch, "no ISO date"},
        {39735.0, readDate, rt::ErrTypeMismatch, "number as date"},
        {1e300, readSingle, rt::ErrOverflow, "beyond float"},
        {std::int64_t(3000000000), readLong, rt::ErrOverflow, "beyond long"},
        {2147483647.5, readLong, rt::ErrOverflow, "rounds beyond long"},
    };
    for (const auto &c : cases) {
        db::Recordset rs = rowHolding(c.stored);
        EXPECT_EQ(errorNumberOf([&] { c.read(rs); }), c.error) << c.what;
    }
}

TEST_F(DbReads, PricesReadBackAsSingles)
{
    // The float widened to double is stored. single gives back exactly 35.6f, and text shows 35.6,
    // not the double's longer digits.
    db::Recordset rs = rowHolding(double(35.6f));
    EXPECT_EQ(rs.single(F), 35.6f);
    EXPECT_EQ(rs.text(F), QStringLiteral("35.6"));

    // Reals show at most seven significant digits: 1/3 gives 0.3333333, and 12345678 needs eight,
    // so it switches to 1.234568E+07. Integers show in full, and texts come back as stored, spaces
    // included.
    const struct {
        db::Value stored;
        const char *text;
    } cases[] = {
        {35.6, "35.6"},
        {double(1.0f / 3.0f), "0.3333333"},
        {362.71, "362.71"},
        {1234567.0, "1234567"},
        {12345678.0, "1.234568E+07"},
        {-0.5, "-0.5"},
        {std::int64_t(7784800), "7784800"},
        {QStringLiteral(" text kept "), " text kept "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowHolding(c.stored).text(F), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(DbReads, RealTextUsesTheLocaleDecimalSeparator)
{
    // The locale is put back before the check, so later tests run under US English whatever the
    // result.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = rowHolding(1234.5).text(F);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(text, QStringLiteral("1234,5"));
}

TEST_F(DbReads, NumbersConvertBetweenStorageClasses)
{
    // longValue rounds halves to the even number: 2.5 to 2, 3.5 to 4, -2.5 to -2. number returns a
    // real unchanged and an integer as the same value.
    const struct {
        db::Value stored;
        rt::Long asLong;
        double asNumber;
    } cases[] = {
        {2.5, 2, 2.5},
        {3.5, 4, 3.5},
        {-2.5, -2, -2.5},
        {std::int64_t(92433800), 92433800, 92433800.0},
    };
    for (const auto &c : cases) {
        db::Recordset rs = rowHolding(c.stored);
        EXPECT_EQ(rs.longValue(F), c.asLong);
        EXPECT_EQ(rs.number(F), c.asNumber);
    }
    // Numeric text in a text column reads as a number.
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, CompanyName) VALUES (?, ?)"),
                 {QStringLiteral("X"), QStringLiteral(" 42.5 ")});
    // The text " 42.5 " has spaces around it, yet all three numeric readers accept it. longValue
    // rounds 42.5 to the even 42.
    db::Recordset rs = conn.query(QStringLiteral("SELECT CompanyName FROM Stock_Info_t"));
    EXPECT_EQ(rs.number(QStringLiteral("CompanyName")), 42.5);
    EXPECT_EQ(rs.longValue(QStringLiteral("CompanyName")), 42);
    EXPECT_EQ(rs.single(QStringLiteral("CompanyName")), 42.5f);
}

TEST_F(DbReads, FieldsAreFoundByNameRegardlessOfCase)
{
    // The values are bound in column order, so SELECT * returns the same seven columns with Date
    // at index 1.
    conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {std::int64_t(3), db::Date{39735}, 393.53, 394.5, 357.0, 362.71, std::int64_t(7784800)});
    db::Recordset rs = conn.query(QStringLiteral("SELECT * FROM Hist_Prices_t"));
    // The fields are numbered 0 to 6, so index 7 fails with ErrSubscript. A name that is not in
    // the row fails with ErrNoSuchField.
    ASSERT_EQ(rs.fieldCount(), 7);
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("Date"));
    EXPECT_EQ(errorNumberOf([&] { rs.fieldName(7); }), rt::ErrSubscript);
    EXPECT_EQ(rs.single(QStringLiteral("close")), 362.71f);
    EXPECT_EQ(rs.longValue(QStringLiteral("VOLUME")), 7784800);
    EXPECT_EQ(rs.value(QStringLiteral("stock_info_id")), db::Value(std::int64_t(3)));
    EXPECT_EQ(errorNumberOf([&] { rs.text(QStringLiteral("Adj Close")); }), db::ErrNoSuchField);
    // Asked again, in the same or another spelling, each name finds its own field.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(rs.single(QStringLiteral("Close")), 362.71f);
        EXPECT_EQ(rs.single(QStringLiteral("close")), 362.71f);
        EXPECT_EQ(rs.single(QStringLiteral("Open")), 393.53f);
        EXPECT_EQ(rs.longValue(QStringLiteral("VOLUME")), 7784800);
        EXPECT_EQ(errorNumberOf([&] { rs.text(QStringLiteral("Adj Close")); }), db::ErrNoSuchField);
    }
}

TEST_F(DbReads, RowsReadForwardToEof)
{
    // The rows are inserted out of date order, with Close set to the day minus 39700, so the ORDER
    // BY must put them in order.
    const double days[] = {39733, 39735, 39734};
    for (double d : days)
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Close) VALUES (1, ?, ?)"),
                     {db::Date{d}, d - 39700});
    db::Recordset rs = conn.query(
        QStringLiteral("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ? ORDER BY Date DESC"), {std::int64_t(1)});
    std::vector<double> read;
    for (; !rs.eof(); rs.moveNext())
        read.push_back(rs.date(QStringLiteral("Date")));
    EXPECT_EQ(read, (std::vector<double>{39735, 39734, 39733}));
    // Past the last row, both moveNext and a field read fail with ErrNoCurrentRow, while
    // fieldCount still works.
    EXPECT_EQ(errorNumberOf([&] { rs.moveNext(); }), db::ErrNoCurrentRow);
    EXPECT_EQ(errorNumberOf([&] { rs.single(QStringLiteral("Close")); }), db::ErrNoCurrentRow);
    EXPECT_EQ(rs.fieldCount(), 7); // the fields stay known past the last row

    // No row has ID 2, so eof holds at once. After close, a read fails with ErrNoCurrentRow as
    // well.
    db::Recordset none = conn.query(QStringLiteral("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ?"),
                                    {std::int64_t(2)});
    EXPECT_TRUE(none.eof());
    none.close();
    EXPECT_EQ(errorNumberOf([&] { none.text(QStringLiteral("Date")); }), db::ErrNoCurrentRow);
}

TEST_F(DbReads, MaxOfAnEmptyTableIsNull)
{
    // MAX over no rows still gives one row holding Null. A typed read of it would fail with
    // ErrInvalidNull, so callers check isNull first.
    db::Recordset rs = conn.query(QStringLiteral("SELECT MAX(ID) AS MaxStockID FROM Stock_Info_t"));
    ASSERT_FALSE(rs.eof());
    EXPECT_TRUE(rs.isNull(QStringLiteral("MaxStockID")));
}
