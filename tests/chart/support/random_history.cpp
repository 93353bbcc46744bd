/*
 * Generates a reproducible price history and stores it. fillRandomHistory walks back in time over
 * weekdays from a fixed date, drawing every random number from one seeded Walk in a fixed order.
 * storeHistory writes a filled series as a new symbol, with all its price rows in one committed
 * batch. The order of the uniform() calls within a day fixes the whole series, so adding or moving
 * one shifts every later day.
 */
#include "random_history.h"

#include "platform/db/database.h"
#include "platform/runtime/dates.h"

#include <algorithm>
#include <random>

namespace chart_test {

namespace {

// The engine's output is fixed by the standard; the library's distributions
// are not, so uniform numbers are made from the raw output here.
class Walk {
public:
    explicit Walk(std::uint32_t seed) : engine_(seed) {}
    // A uniform number in [0, 1).
    double uniform() { return engine_() / 4294967296.0; }

private:
    std::mt19937 engine_;
};

// The weekday before d.
rt::DateValue previousWeekday(rt::DateValue d)
{
    // Steps back at least one day, then keeps going past any day that rt::weekday numbers 1 or 7.
    do
        d -= 1;
    while (rt::weekday(d) == 1 || rt::weekday(d) == 7);
    return d;
}

} // namespace

void fillRandomHistory(chart::PriceSeries &series, int days, std::uint32_t seed)
{
    Walk walk(seed);
    rt::DateValue date = rt::dateSerial(2012, 6, 15);
    double close = 100;
    for (int i = 1; i <= days; ++i) {
        // Each day is built around the close chosen in the step before. Its open lies within 1 %
        // of that close, and its high and low reach up to 2 % beyond the larger and smaller of
        // open and close.
        const double open = close * (1 + 0.02 * (walk.uniform() - 0.5));
        const double high = std::max(open, close) * (1 + 0.02 * walk.uniform());
        const double low = std::min(open, close) * (1 - 0.02 * walk.uniform());
        series.TradingDates(i) = date;
        series.OpenPrices(i) = float(open);
        series.HighPrices(i) = float(high);
        series.LowPrices(i) = float(low);
        series.ClosePrices(i) = float(close);
        // Volumes run from 100000 to 999999, since uniform() stays below 1 and the product is
        // truncated.
        series.TradingVolumes(i) = 100000 + rt::Long(walk.uniform() * 900000);
        // The day before: a move of up to 3 % either way, kept above 1.
        close = std::max(1.0, close * (1 + 0.06 * (walk.uniform() - 0.5)));
        date = previousWeekday(date);
    }
}

std::int64_t storeHistory(const QString &dbPath, const QString &symbol, const chart::PriceSeries &series, int days)
{
    db::Connection conn(dbPath);
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, 'N/A', ?)"),
                 {symbol, symbol + QStringLiteral(" Inc.")});
    const std::int64_t id =
        conn.query(QStringLiteral("SELECT MAX(ID) AS M FROM Stock_Info_t")).longValue(QStringLiteral("M"));
    db::commitAlways(conn, [&] {
        for (int i = 1; i <= days; ++i)
            conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, "
                                        "Volume) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {id, db::Date{series.TradingDates(i)}, double(series.OpenPrices(i)),
                          double(series.HighPrices(i)), double(series.LowPrices(i)), double(series.ClosePrices(i)),
                          std::int64_t(series.TradingVolumes(i))});
    });
    return id;
}

} // namespace chart_test
