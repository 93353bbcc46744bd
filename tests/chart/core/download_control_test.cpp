// The download as the control uses it: a missing symbol downloaded when it
// is set, and Update replacing a symbol's history.

#include "download_fixture.h"

#include "chart/print/print_destination.h"
#include "platform/runtime/convert.h"
#include "tests/chart/support/host_errors.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QGuiApplication>

using namespace download_test;
using chart_test::hostErrorNumberOf;

namespace {

const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct QuoteLine {
    QDate date;
    QStringList prices; // open, high, low, close
    qint32 volume;
};

// The bundled GOOG quotes (newest first) and the same days as a Google
// Finance reply ("14-Oct-08,393.53,394.50,357.00,362.71,7784800").
std::vector<QuoteLine> googQuotes()
{
    QFile file(testenv::dataDir() + "/goog-2004-2008.csv");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<QuoteLine> lines;
    file.readLine(); // header
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(',');
        if (f.size() >= 6)
            lines.push_back({QDate::fromString(f[0], "yyyy-MM-dd"), f.mid(1, 4), f[5].toInt()});
    }
    return lines;
}

QByteArray googleReplyOf(const std::vector<QuoteLine> &lines)
{
    QByteArray reply = "Date,Open,High,Low,Close,Volume\n";
    for (const QuoteLine &l : lines) {
        reply += QStringLiteral("%1-%2-%3,%4,%5\n")
                     .arg(l.date.day())
                     .arg(kMonths[l.date.month() - 1])
                     .arg(l.date.year() % 100, 2, 10, QLatin1Char('0'))
                     .arg(l.prices.join(','))
                     .arg(l.volume)
                     .toLatin1();
    }
    return reply;
}

// Every stored row of a symbol in storage order, exactly as the file holds it
// (NULLs and full-precision reals included).
QStringList storedExactly(const QString &dbPath, qint64 id)
{
    db::Connection c(dbPath);
    db::Recordset r = c.query("SELECT Date || ' ' || quote(Open) || ' ' || quote(High) || ' ' || quote(Low) || ' ' || "
                              "quote(Close) || ' ' || quote(Volume) AS line FROM Hist_Prices_t "
                              "WHERE Stock_Info_ID = ? ORDER BY rowid",
                              {std::int64_t(id)});
    QStringList out;
    for (; !r.eof(); r.moveNext())
        out << r.text("line");
    return out;
}

qint64 symbolRows(const QString &dbPath, const QString &symbol)
{
    db::Connection c(dbPath);
    return c.query("SELECT COUNT(*) AS n FROM Stock_Info_t WHERE Symbol = ?", {symbol}).longValue("n");
}

const QByteArray kYahooHistory = "Date,Open,High,Low,Close,Volume\n"
                                 "2012-06-15,1.00,2.00,0.50,1.50,100\n"
                                 "2012-06-14,1.25,2.00,0.50,1.75,200\n";
const QByteArray kNoQuote = "\"X\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A\r\n";

} // namespace

class DownloadControlTest : public DownloadFixture {
protected:
    // GOOG stored whole by a first download from the Google service, which
    // the test then replaces by a bad one. The quote service stays: it has no
    // quote.
    qint32 storeGoog()
    {
        setSetting("Server", "0");
        Service google(googleReplyOf(googQuotes()));
        use("GoogleFinanceHost", google);
        use("YahooQuoteHost", *quote_);
        control->setSymbol("GOOG");
        EXPECT_EQ(rows(control->ID()).size(), 1047);
        boxes.shown.clear();
        events.clear();
        return control->ID();
    }

    std::unique_ptr<Service> quote_ = std::make_unique<Service>(kNoQuote);
};

TEST_F(DownloadControlTest, MissingGoogIsDownloadedWholeAndShown)
{
    const std::vector<QuoteLine> goog = googQuotes();
    ASSERT_EQ(goog.size(), 1047u);
    setSetting("Server", "0");
    Service google(googleReplyOf(goog));
    Service quote("\"GOOG\",362.71,\"10/14/2008\",\"4:00pm\",-18.31,393.53,394.50,357.00,7784800\r\n");
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", quote);

    control->setSymbol("goog");

    ASSERT_EQ(boxes.shown.size(), 1u); // only the offer to download
    EXPECT_EQ(events, "ICC");
    const QStringList stored = rows(control->ID());
    ASSERT_EQ(stored.size(), 1047);
    for (size_t i = 0; i < goog.size(); ++i) {
        const QuoteLine &l = goog[i];
        QStringList want{l.date.toString("yyyy-MM-dd")};
        for (const QString &p : l.prices)
            want << rt::singleToText(rt::textToSingle(p));
        want << QString::number(l.volume);
        ASSERT_EQ(stored[qsizetype(i)], want.join(' ')) << i;
    }

    EXPECT_EQ(control->EndingIndexLimit(), 1047);
    EXPECT_EQ(control->StartingDate(), rt::dateSerial(2008, 10, 14));
    EXPECT_EQ(chart::PlotvanePrivate::get(*control).ArrayClose()(1), 362.71f);
    EXPECT_EQ(chart::PlotvanePrivate::get(*control).ArrayVolume()(1047), 22351900);
    EXPECT_FALSE(static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(*control).chartSurface()).records().empty());
}

TEST_F(DownloadControlTest, MissingSymbolWithoutDataShowsTheMessageAndDrawsNothing)
{
    Service yahoo(QByteArray(32, 'x'));
    use("YahooHistoryHost", yahoo);

    control->setSymbol("brk.b");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Historical quotes for symbol [brk.b] are not available");
    EXPECT_EQ(boxes.shown[1].title, "PlotvaneLib");
    EXPECT_EQ(yahoo.path().left(16), "/table.csv?s=brk");
    EXPECT_EQ(control->EndingIndexLimit(), 0);
    EXPECT_TRUE(static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(*control).chartSurface()).records().empty());
}

TEST_F(DownloadControlTest, UpdateReplacesTheHistory)
{
    const qint64 id = db.addSymbol("BRK.B", "Berkshire");
    db.addDays(id, 5, rt::dateSerial(2012, 6, 10));
    control->setSymbol("BRK.B");
    Service yahoo(kYahooHistory), quote(kNoQuote);
    use("YahooHistoryHost", yahoo);
    use("YahooQuoteHost", quote);

    control->Update();
    EXPECT_EQ(events, "ICC");
    EXPECT_EQ(rows(id), QStringList({"2012-06-15 1 2 0.5 1.5 100", "2012-06-14 1.25 2 0.5 1.75 200"}));
    EXPECT_EQ(control->EndingIndexLimit(), 2);
    EXPECT_EQ(chart::PlotvanePrivate::get(*control).ArrayClose()(1), 1.5f);
}

TEST_F(DownloadControlTest, UpdateKeepsTheOldRowsWhenNothingIsStored)
{
    const qint64 id = db.addSymbol("BRK.B", "Berkshire");
    db.addDays(id, 5, rt::dateSerial(2012, 6, 10));
    control->setSymbol("BRK.B");
    const QStringList before = rows(id);
    ASSERT_EQ(before.size(), 5);

    // The service has no data: the message, the old rows, the chart as it was.
    Service noData(QByteArray(32, 'x'));
    use("YahooHistoryHost", noData);
    auto &recording = static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(*control).chartSurface());
    recording.clear();
    control->Update();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Historical quotes for symbol [BRK.B] are not available");
    EXPECT_EQ(rows(id), before);
    EXPECT_TRUE(recording.records().empty());

    // The service does not answer (result 0): the old rows, reloaded.
    Service silent("");
    use("YahooHistoryHost", silent);
    control->Update();
    EXPECT_EQ(rows(id), before);
    EXPECT_EQ(control->EndingIndexLimit(), 5);
    EXPECT_FALSE(recording.records().empty());
}

// A service's no-data page comes with an error status: a missing symbol set
// and an Update both say the service has no quotes for it, whatever the
// status; any other error page says nothing of the kind, and the stored
// history stays either way.
TEST_F(DownloadControlTest, ANoDataPageOfAnyStatusSaysTheQuotesAreNotAvailable)
{
    const QByteArray otherPage = "<html><head><title>Error</title></head><body>Service unavailable</body></html>";
    struct Case {
        const char *name;
        const char *historyHost;
        const char *symbol; // with a "." the history comes from Yahoo
        QByteArray reply;
        const char *lastMessageWhenMissing;
        bool notAvailableOnUpdate;
    };
    const Case cases[] = {
        {"google 400", "GoogleFinanceHost", "XYZ",
         httpReply(400, "Bad Request",
                   "<html><head><title>400 Bad Request</title></head><body>Bad Request</body></html>"),
         "Historical quotes for symbol [XYZ] are not available", true},
        {"yahoo 404", "YahooHistoryHost", "XYZ.L",
         httpReply(404, "Not Found", "<html><body>No data available for XYZ.L</body></html>"),
         "Historical quotes for symbol [XYZ.L] are not available", true},
        {"google 500", "GoogleFinanceHost", "ABC", httpReply(500, "Internal Server Error", otherPage),
         "Data is not present", false},
    };
    setSetting("Server", "0");
    use("YahooQuoteHost", *quote_);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TestServer history(k.reply);
        setSetting(k.historyHost, history.url(""));

        boxes.shown.clear();
        control->setSymbol(k.symbol);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_TRUE(boxes.shown[1].text.startsWith(k.lastMessageWhenMissing)) << boxes.shown[1].text.toStdString();
        EXPECT_EQ(symbolRows(db.path, k.symbol), 0);
        EXPECT_EQ(history.requests().size(), 1);

        const qint64 id = db.addSymbol(k.symbol, "Stored");
        db.addDays(id, 5, rt::dateSerial(2012, 6, 10));
        control->setSymbol(k.symbol);
        const QStringList before = storedExactly(db.path, id);
        boxes.shown.clear();
        control->Update();
        EXPECT_EQ(history.requests().size(), 2);
        QStringList shown;
        for (const auto &box : boxes.shown)
            shown << box.text;
        EXPECT_EQ(shown, k.notAvailableOnUpdate ? QStringList{k.lastMessageWhenMissing} : QStringList());
        EXPECT_EQ(storedExactly(db.path, id), before);
        EXPECT_EQ(control->EndingIndexLimit(), 5);
    }
}

TEST_F(DownloadControlTest, UpdateSetsTheCursorBackWhenTheReloadFails)
{
    control->setDataBasePath(testenv::makeTempDir() + "/hist.mdb");
    chart::PlotvanePrivate::get(*control).state().Symbol = "BRK.B";
    EXPECT_EQ(hostErrorNumberOf([&] { control->Update(); }), rt::ErrGeneralFailure);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DownloadControlTest, UpdateKeepsTheStoredHistoryUnlessAWholeNewOneIsStored)
{
    const qint32 id = storeGoog();
    const QByteArray goog = googleReplyOf(googQuotes());
    const qsizetype line11 = [&] {
        qsizetype at = 0;
        for (int i = 0; i < 11; ++i)
            at = goog.indexOf('\n', at) + 1;
        return at;
    }();
    QByteArray badRow = goog;
    badRow.insert(badRow.indexOf(',', line11) + 1, "x"); // the open of the 11th day reads "x393.53"
    const QByteArray html = "<html><head><title>Error</title></head><body>Service unavailable</body></html>";
    struct Case {
        const char *name;
        QByteArray reply;
        const char *events;
    };
    const Case cases[] = {
        {"404 with a page", httpReply(404, "Not Found", html + "\n"), "I"},
        {"500 with a page", httpReply(500, "Internal Server Error", html + "\n"), "I"},
        {"200 with a one-line page", httpReply(200, "OK", html), "ICC"},
        {"a bad number in the 11th row", httpReply(200, "OK", badRow), "IC"},
        {"a line cut short", httpReply(200, "OK", goog.left(goog.indexOf('\n', 500) - 12)), "IC"},
    };
    const QStringList before = storedExactly(db.path, id);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        events.clear();
        TestServer google(k.reply);
        setSetting("GoogleFinanceHost", google.url(""));
        control->Update();
        EXPECT_EQ(events, k.events);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(storedExactly(db.path, id), before);
        EXPECT_EQ(control->EndingIndexLimit(), 1047);
    }
}

TEST_F(DownloadControlTest, UpdateKeepsAStoredNullRowForRow)
{
    const qint32 id = storeGoog();
    {
        db::Connection c(db.path);
        c.execute("UPDATE Hist_Prices_t SET Close = NULL WHERE rowid = (SELECT MAX(rowid) FROM Hist_Prices_t)");
    }
    const QStringList before = storedExactly(db.path, id);
    ASSERT_TRUE(before.last().contains(" NULL ")) << before.last().toStdString();

    TestServer broken(httpReply(404, "Not Found", "<html><title>Not Found</title></html>\n"));
    setSetting("GoogleFinanceHost", broken.url(""));
    // The reload of the kept rows meets the NULL and fails, as any load of them would.
    EXPECT_EQ(hostErrorNumberOf([&] { control->Update(); }), rt::ErrInvalidNull);
    EXPECT_EQ(storedExactly(db.path, id), before);

    // A whole new history replaces it.
    Service google(googleReplyOf(googQuotes()));
    use("GoogleFinanceHost", google);
    control->Update();
    EXPECT_EQ(rows(id).size(), 1047);
}

TEST_F(DownloadControlTest, NewSymbolWhoseDownloadStoredNothingIsOfferedAgain)
{
    setSetting("Server", "0");
    Service page("<html><body>Service unavailable, please try later</body></html>");
    use("GoogleFinanceHost", page);
    for (const char *symbol : {"XYZ", "A/B"}) { // no row read; no file to name
        SCOPED_TRACE(symbol);
        boxes.shown.clear();
        control->setSymbol(symbol);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].title, "Missing Data");
        EXPECT_TRUE(boxes.shown[1].text.startsWith("Data is not present"));
        EXPECT_EQ(symbolRows(db.path, symbol), 0);

        control->setSymbol(symbol);
        ASSERT_EQ(boxes.shown.size(), 4u);
        EXPECT_TRUE(boxes.shown[2].text.startsWith("Database doesn't contain data for symbol: "));
    }
}

// What the heading of the chart reads after the control draws its window.
QString headingAfterRefresh(chart::Plotvane &control)
{
    auto &recording = static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(control).chartSurface());
    recording.clear();
    control.Refresh();
    const std::vector<surface::Record> texts = recording.ofKind(surface::RecordKind::Print);
    for (const surface::Record &r : texts)
        if (r.text.startsWith('['))
            return r.text;
    return QString();
}

qint64 pricesWithoutSymbol(const QString &dbPath)
{
    db::Connection c(dbPath);
    return c.query("SELECT COUNT(*) AS n FROM Hist_Prices_t WHERE Stock_Info_ID NOT IN (SELECT ID FROM Stock_Info_t)")
        .longValue("n");
}

// A set of Symbol that stops before the new symbol's days are loaded leaves
// Symbol, ID, CompanyName and the days of the symbol shown before: what is
// drawn and printed afterwards, and while the download waits, names the days
// it shows, and a later Update refreshes that symbol under its own key.
TEST_F(DownloadControlTest, ASymbolSetThatStopsLeavesTheShownSymbolNamed)
{
    const qint64 goog = db.addSymbol("GOOG", "Google Inc.");
    db.addDays(goog, 300, rt::dateSerial(2012, 6, 14), 400);
    db.addSymbol("MSFT", "Microsoft"); // stored without prices
    setSetting("Server", "0");
    use("YahooQuoteHost", *quote_);
    control->setSymbol("GOOG");
    const chart::PlotvanePrivate &d = chart::PlotvanePrivate::get(*control);
    const float newestClose = d.ArrayClose()(1);
    QStringList openedFor;
    chart::print::setPrinterOpener([&](const QString &symbol) {
        openedFor << symbol;
        return std::make_unique<surface::RecordingSurface>(6600, 5100);
    });
    QStringList drawnWhileWaiting;
    QObject::connect(control, &chart::Plotvane::DownloadInitiated,
                     [&] { drawnWhileWaiting << headingAfterRefresh(*control); });

    struct Case {
        const char *name;
        const char *symbol;
        ui::Answer answer;
        QByteArray history; // the Google reply to a download
        int downloads;
        const char *lastMessage;
    };
    const Case cases[] = {
        {"not stored, Cancel", "IBM", ui::Answer::Cancel, "", 0, "Database doesn't contain data for symbol: IBM"},
        {"not stored, the service has no data", "ibm", ui::Answer::OK, QByteArray(32, 'x'), 1,
         "Historical quotes for symbol [ibm] are not available"},
        {"not stored, the service sends nothing", "IBM", ui::Answer::OK, "", 1, "Data is not present"},
        {"stored without prices, Cancel", "MSFT", ui::Answer::Cancel, "", 0,
         "Database doesn't contain data for symbol: MSFT"},
        {"stored without prices, the service sends nothing", "msft", ui::Answer::OK, "", 1, "Data is not present"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Service google(k.history);
        use("GoogleFinanceHost", google);
        boxes.shown.clear();
        boxes.queue(k.answer);
        drawnWhileWaiting.clear();
        openedFor.clear();

        control->setSymbol(k.symbol);

        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_TRUE(boxes.shown.back().text.startsWith(k.lastMessage)) << boxes.shown.back().text.toStdString();
        EXPECT_EQ(drawnWhileWaiting, QStringList(k.downloads, "[GOOG] Google Inc."));
        EXPECT_EQ(control->Symbol(), "GOOG");
        EXPECT_EQ(control->ID(), goog);
        EXPECT_EQ(control->CompanyName(), "Google Inc.");
        EXPECT_EQ(control->EndingIndexLimit(), 300);
        EXPECT_EQ(d.ArrayClose()(1), newestClose);
        EXPECT_EQ(headingAfterRefresh(*control), "[GOOG] Google Inc.");
        control->DoPrint();
        EXPECT_EQ(openedFor, QStringList{"GOOG"});
        EXPECT_EQ(symbolRows(db.path, "IBM"), 0);
    }
    // Update fetches GOOG again, under GOOG's own key.
    Service google(googleReplyOf(googQuotes()));
    use("GoogleFinanceHost", google);
    control->Update();
    EXPECT_TRUE(google.path().startsWith("/finance/historical?q=GOOG&")) << google.path().toStdString();
    EXPECT_EQ(rows(goog).size(), 1047);
    EXPECT_EQ(pricesWithoutSymbol(db.path), 0);
    EXPECT_EQ(control->EndingIndexLimit(), 1047);
    chart::print::setPrinterOpener({});
}

// A market index added while another symbol is shown: the heading names the
// symbol shown until the index's days are loaded, then the index by its name.
TEST_F(DownloadControlTest, AnAddedIndexTakesItsNameWithItsDays)
{
    const qint64 goog = db.addSymbol("GOOG", "Google Inc.");
    db.addDays(goog, 300, rt::dateSerial(2012, 6, 14), 400);
    control->setSymbol("GOOG");
    Service yahoo(kYahooHistory), quote(kNoQuote);
    use("YahooHistoryHost", yahoo);
    use("YahooQuoteHost", quote);
    QStringList drawnWhileWaiting;
    QObject::connect(control, &chart::Plotvane::DownloadInitiated,
                     [&] { drawnWhileWaiting << headingAfterRefresh(*control); });

    control->setSymbol("^DJI");

    EXPECT_EQ(drawnWhileWaiting, QStringList{"[GOOG] Google Inc."});
    EXPECT_EQ(control->Symbol(), "^DJI");
    EXPECT_EQ(control->CompanyName(), "DOW JONES");
    EXPECT_EQ(control->EndingIndexLimit(), 2);
    EXPECT_EQ(headingAfterRefresh(*control), "[^DJI] DOW JONES");
}

// Download under a key that no symbol of Stock_Info_t has stores nothing and
// returns 0, whatever the service sends; so does an Update of such a key.
TEST_F(DownloadControlTest, NoPricesAreStoredUnderAKeyNoSymbolHas)
{
    Service yahoo(kYahooHistory);
    Service quote("\"BRK.B\",1.5,\"6/15/2012\",\"4:00pm\",0.1,1.0,2.0,0.5,100\r\n");
    use("YahooHistoryHost", yahoo);
    use("YahooQuoteHost", quote);
    EXPECT_EQ(control->Download("BRK.B", 987654), 0);
    EXPECT_EQ(events, "IC");
    EXPECT_EQ(rows(987654), QStringList());

    const qint64 id = db.addSymbol("BRK.B", "Berkshire");
    db.addDays(id, 5, rt::dateSerial(2012, 6, 10));
    control->setSymbol("BRK.B");
    control->setID(987654);
    control->Update();
    EXPECT_EQ(rows(987654), QStringList());
    EXPECT_EQ(rows(id).size(), 5);

    // The symbol's own key takes the download.
    EXPECT_EQ(control->Download("BRK.B", qint32(id)), 1);
    EXPECT_EQ(rows(id).size(), 7); // the quote's day and the day before it
}

namespace {

// The first days of the bundled GOOG quotes as a Google Finance reply.
QByteArray shortGoogleReply()
{
    const std::vector<QuoteLine> goog = googQuotes();
    return googleReplyOf({goog.begin(), goog.begin() + 3});
}

// "Symbol|CompanyName" of every row of Stock_Info_t, in the order added.
QString storedSymbols(const QString &dbPath)
{
    db::Connection c(dbPath);
    db::Recordset r = c.query("SELECT Symbol, CompanyName FROM Stock_Info_t ORDER BY ID");
    QStringList out;
    for (; !r.eof(); r.moveNext())
        out << r.text("Symbol") + "|" + r.text("CompanyName");
    return out.join(", ");
}

} // namespace

// A symbol added by setting Symbol is named by its own ticker, never by the
// company shown before; an index keeps its own name.
TEST_F(DownloadControlTest, ASymbolAddedBySettingSymbolIsNamedByItsOwnTicker)
{
    const qint64 goog = db.addSymbol("GOOG", "Google Inc.");
    db.addDays(goog, 300, rt::dateSerial(2012, 6, 14), 400);
    setSetting("Server", "0");
    Service google(shortGoogleReply());
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", *quote_);
    control->setSymbol("GOOG");

    control->setSymbol("ibm");

    EXPECT_EQ(control->Symbol(), "ibm");
    EXPECT_EQ(control->CompanyName(), "IBM");
    EXPECT_EQ(control->EndingIndexLimit(), 3);
    EXPECT_EQ(headingAfterRefresh(*control), "[ibm] IBM");
    EXPECT_EQ(storedSymbols(db.path), "GOOG|Google Inc., IBM|IBM");
}

// Blanks around a symbol are no part of it; a blank symbol asks nothing,
// adds no row, fetches nothing and leaves the control as it was.
TEST_F(DownloadControlTest, BlanksAroundASymbolAreNoPartOfIt)
{
    const qint64 msft = db.addSymbol("MSFT", "Microsoft");
    db.addDays(msft, 65, rt::dateSerial(2012, 6, 14));
    setSetting("Server", "0");
    Service google(shortGoogleReply());
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", *quote_);
    const auto requests = [&] { return google.count() + quote_->count(); };

    struct Case {
        const char *typed;
        QStringList asked;
        qsizetype requests;
        const char *symbol; // what the control names afterwards
        const char *company;
        int days;
        const char *stored;
    };
    const QString offerGoog = "Database doesn't contain data for symbol: GOOG\rDownload data?";
    const Case cases[] = {
        {" msft ", {}, 0, "msft", "Microsoft", 65, "MSFT|Microsoft"},
        {"\tGOOG ", {offerGoog}, 2, "GOOG", "GOOG", 3, "MSFT|Microsoft, GOOG|GOOG"},
        {"", {}, 0, "GOOG", "GOOG", 3, "MSFT|Microsoft, GOOG|GOOG"},
        {"  ", {}, 0, "GOOG", "GOOG", 3, "MSFT|Microsoft, GOOG|GOOG"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString("typed '%1'").arg(k.typed).toStdString());
        boxes.shown.clear();
        const qsizetype requestsBefore = requests();
        control->setSymbol(k.typed);

        QStringList asked;
        for (const auto &shown : boxes.shown)
            asked << shown.text;
        EXPECT_EQ(asked, k.asked);
        EXPECT_EQ(requests() - requestsBefore, k.requests);
        EXPECT_EQ(control->Symbol(), k.symbol);
        EXPECT_EQ(control->CompanyName(), k.company);
        EXPECT_EQ(control->EndingIndexLimit(), k.days);
        EXPECT_EQ(storedSymbols(db.path), k.stored);
    }
    EXPECT_TRUE(google.path().startsWith("/finance/historical?q=GOOG&")) << google.path().toStdString();

    // AddSymbol and Download drop the blanks too.
    const qint32 ibm = control->AddSymbol(" IBM\t");
    EXPECT_TRUE(storedSymbols(db.path).endsWith(", IBM|GOOG")) << storedSymbols(db.path).toStdString();
    EXPECT_EQ(control->Download("\tIBM ", ibm), 1);
    EXPECT_TRUE(google.path(1).startsWith("/finance/historical?q=IBM&")) << google.path(1).toStdString();
    EXPECT_EQ(rows(ibm).size(), 3);
}

// Update on a control that shows no symbol asks nothing, adds no row and
// fetches nothing.
TEST_F(DownloadControlTest, UpdateWithNoSymbolShownDoesNothing)
{
    setSetting("Server", "0");
    Service google(shortGoogleReply());
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", *quote_);

    control->Update();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(events, "");
    EXPECT_EQ(google.count() + quote_->count(), 0);
    EXPECT_EQ(storedSymbols(db.path), "");
    EXPECT_EQ(control->Symbol(), "");
    EXPECT_TRUE(static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(*control).chartSurface()).records().empty());
}

// A stored symbol whose days were removed is offered for download as a
// missing one is: OK stores its days under its own key and name, and a
// download that stores nothing keeps the row, saying what a missing symbol's
// would say. Cancel changes nothing.
TEST_F(DownloadControlTest, ASymbolWhoseDaysWereRemovedIsOfferedForDownloadAgain)
{
    const qint64 goog = db.addSymbol("GOOG", "Google Inc.");
    db.addDays(goog, 300, rt::dateSerial(2012, 6, 14), 400);
    setSetting("Server", "0");
    use("YahooQuoteHost", *quote_);
    control->setSymbol("GOOG");
    control->GoOneDayBackward();
    control->RemoveData();
    ASSERT_EQ(rows(goog).size(), 0);

    struct Case {
        const char *name;
        ui::Answer answer;
        QByteArray history;
        const char *lastMessage;
        int days;
    };
    const QString offer = "Database doesn't contain data for symbol: GOOG\rDownload data?";
    const Case cases[] = {
        {"Cancel", ui::Answer::Cancel, googleReplyOf(googQuotes()), "Database doesn't contain", 0},
        {"the service has no data", ui::Answer::OK, QByteArray(32, 'x'),
         "Historical quotes for symbol [goog] are not available", 0},
        {"the service sends nothing", ui::Answer::OK, "", "Data is not present", 0},
        {"the service sends the history", ui::Answer::OK, googleReplyOf(googQuotes()), "Database doesn't contain",
         1047},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Service google(k.history);
        use("GoogleFinanceHost", google);
        boxes.shown.clear();
        boxes.queue(k.answer);

        control->setSymbol("goog");

        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0].text, offer);
        EXPECT_EQ(boxes.shown[0].title, "Missing Data");
        EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::OKCancel);
        EXPECT_TRUE(boxes.shown.back().text.startsWith(k.lastMessage)) << boxes.shown.back().text.toStdString();
        EXPECT_EQ(google.count(), k.answer == ui::Answer::OK ? 1 : 0);
        EXPECT_EQ(storedSymbols(db.path), "GOOG|Google Inc.");
        EXPECT_EQ(rows(goog).size(), k.days);
        EXPECT_EQ(control->EndingIndexLimit(), k.days);
    }
    // Shown as a new symbol is: its newest days, under its own key and name.
    EXPECT_EQ(control->ID(), goog);
    EXPECT_EQ(control->CompanyName(), "Google Inc.");
    EXPECT_EQ(control->StartingIndex(), 1);
    EXPECT_EQ(control->EndingIndex(), 130);
    EXPECT_EQ(headingAfterRefresh(*control), "[goog] Google Inc.");
}

// A new symbol whose download breaks off part way (a price that is no number
// in its 22nd day) leaves nothing of it: no day and no row in Stock_Info_t,
// and the message of a download that stored nothing. Download called by a
// host keeps the days stored before the failure: the host decides.
TEST_F(DownloadControlTest, ANewSymbolWhoseDownloadBreaksOffLeavesNothing)
{
    const std::vector<QuoteLine> goog = googQuotes();
    QByteArray reply = googleReplyOf({goog.begin(), goog.begin() + 41});
    QList<QByteArray> lines = reply.split('\n');
    QList<QByteArray> day22 = lines[22].split(',');
    day22[2] = "null";
    lines[22] = day22.join(',');
    reply = lines.join('\n');
    setSetting("Server", "0");
    Service google(reply);
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", *quote_);

    control->setSymbol("zz9");

    EXPECT_EQ(events, "IC");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith("Data is not present")) << boxes.shown[1].text.toStdString();
    EXPECT_EQ(storedSymbols(db.path), "");
    EXPECT_EQ(db::Connection(db.path).query("SELECT COUNT(*) AS n FROM Hist_Prices_t").longValue("n"), 0);
    EXPECT_EQ(control->EndingIndexLimit(), 0);

    const qint32 id = control->AddSymbol("ZZ9");
    EXPECT_EQ(control->Download("ZZ9", id), 0);
    EXPECT_EQ(rows(id).size(), 21);
}

// Another program that takes the database's lock while a new symbol's history
// is fetched: its days are not stored, the removal of its row meets the lock
// too and the set fails as locked. The row stays without prices, and once the
// lock is gone, setting the symbol offers its download again.
TEST_F(DownloadControlTest, ANewSymbolWhoseDownloadMeetsALockIsOfferedAgain)
{
    setSetting("Server", "0");
    Service google(googleReplyOf(googQuotes()));
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", *quote_);
    db::Connection other(db.path);
    const QMetaObject::Connection locker =
        QObject::connect(control, &chart::Plotvane::DownloadInitiated, [&] { other.execute("BEGIN EXCLUSIVE"); });

    try {
        control->setSymbol("LCK");
        ADD_FAILURE() << "no failure";
    } catch (const chart::Plotvane::Error &e) {
        EXPECT_EQ(e.description(), "The database " + QFileInfo(db.path).absoluteFilePath() +
                                       " is locked: another program is using it");
    }
    other.rollback();
    QObject::disconnect(locker);
    EXPECT_EQ(storedSymbols(db.path), "LCK|LCK");
    EXPECT_EQ(db::Connection(db.path).query("SELECT COUNT(*) AS n FROM Hist_Prices_t").longValue("n"), 0);
    EXPECT_EQ(control->EndingIndexLimit(), 0);

    boxes.shown.clear();
    boxes.queue(ui::Answer::Cancel);
    control->setSymbol("LCK");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Database doesn't contain data for symbol: LCK\rDownload data?");
}
