// Download: the paths through a call with their results and events, the
// requests sent, the rows stored and the clean-up.

#include "download_fixture.h"

#include "platform/runtime/format.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace std::chrono_literals;

using namespace download_test;

namespace {

const QByteArray kDjiHistory = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                               "2012-06-15,12651.91,12767.17,12651.91,12767.17,4000000,12767.17\n"
                               "2012-06-14,12497.01,12668.23,12468.15,12651.91,3900000,12651.91\n"
                               "2012-06-13,12573.31,12668.34,12475.71,12496.15,3800000,12496.15\n";
const QByteArray kDjiQuote = "\"^DJI\",12767.17,\"6/15/2012\",\"4:00pm\",+115.26,12651.91,12767.17,12651.91,123456\r\n";
const QByteArray kNoQuote = "\"X\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A\r\n";

// An MSN Money reply: six preamble lines, a caption, the data lines.
QByteArray msnReply(const QByteArray &dataLines)
{
    return "MSFT\r\nMicrosoft\r\n\r\nDaily\r\n\r\n\r\nDATE,OPEN,HIGH,LOW,CLOSE,VOLUME\r\n" + dataLines;
}

} // namespace

class DownloadPathTest : public DownloadFixture {
protected:
    QString stored(qint64 id) const { return QString::number(rows(id).size()); }
    // The key of a new Stock_Info_t row for the symbol: prices are stored
    // only under a key that a symbol has.
    qint32 keyOf(const QString &symbol) const { return qint32(db.addSymbol(symbol.toUpper(), "Co")); }
};

TEST_F(DownloadPathTest, EachPathGivesItsResultAndEvents)
{
    const QByteArray yahooOk = "Date,Open,High,Low,Close,Volume\n2012-06-14,1.00,2.00,0.50,1.50,100\n";
    const QByteArray badRow = "Date,Open,High,Low,Close,Volume\n"
                              "2012-06-14,1.00,2.00,0.50,1.50,100\n"
                              "2012-06-13,1.00,oops,0.50,1.50,100\n"
                              "2012-06-12,1.00,2.00,0.50,1.50,100\n";
    struct Case {
        const char *name;
        QVariant revision;          // invalid: the host has no such property
        const char *server;         // the "Server" setting
        const char *symbol;
        const char *historyHost;    // the service the history comes from
        QByteArray history, quote;
        int result;
        const char *events;
        int rowsStored;
    };
    const QByteArray thirtyTwo(32, 'x');
    const Case cases[] = {
        {"old host", 290, "2", "BRK.B", "YahooHistoryHost", yahooOk, kNoQuote, 0, "", 0},
        {"no revision", QVariant(), "2", "BRK.B", "YahooHistoryHost", yahooOk, kNoQuote, 0, "C", 0},
        {"revision no number", "new", "2", "BRK.B", "YahooHistoryHost", yahooOk, kNoQuote, 0, "C", 0},
        {"revision as text", "291", "2", "BRK.B", "YahooHistoryHost", yahooOk, kNoQuote, 1, "ICC", 1},
        {"yahoo 32 characters", 291, "2", "BRK.B", "YahooHistoryHost", thirtyTwo, kNoQuote, 5, "I", 0},
        {"yahoo no data", 291, "2", "^XYZ", "YahooHistoryHost", "<html><p>Sorry, no Data Available for this symbol.</p></html>", kNoQuote, 5, "I", 0},
        {"yahoo empty", 291, "2", "BRK.B", "YahooHistoryHost", "", kNoQuote, 0, "I", 0},
        {"google 400", 291, "0", "MSFT", "GoogleFinanceHost", "<html><TITLE>400 Bad Request</TITLE>", kNoQuote, 5, "I", 0},
        {"google empty", 291, "3", "MSFT", "GoogleFinanceHost", "", kNoQuote, 0, "I", 0},
        {"msn empty", 291, "1", "MSFT", "MSNMoneyHost", "", kNoQuote, 5, "I", 0},
        {"server no number", 291, "x", "BRK.B", "YahooHistoryHost", yahooOk, kNoQuote, 0, "IC", 0},
        {"quote empty", 291, "2", "BRK.B", "YahooHistoryHost", yahooOk, "", 0, "IC", 0},
        {"quote short", 291, "2", "BRK.B", "YahooHistoryHost", yahooOk, "\"X\",1,\"6/15/2012\",t,c,1,2,3", 0, "IC", 0},
        {"bad history value", 291, "2", "BRK.B", "YahooHistoryHost", badRow, kNoQuote, 0, "IC", 1},
        {"symbol names no file", 291, "2", "A/B.C", "YahooHistoryHost", yahooOk, kNoQuote, 0, "IC", 0},
        {"success", 291, "2", "BRK.B", "YahooHistoryHost", yahooOk, kNoQuote, 1, "ICC", 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const qint32 id = keyOf(k.symbol);
        events.clear();
        host->setProperty("EXEversionRevision", k.revision);
        setSetting("Server", k.server);
        Service history(k.history), quote(k.quote);
        use(k.historyHost, history);
        use("YahooQuoteHost", quote);
        EXPECT_EQ(control->Download(k.symbol, id), k.result);
        EXPECT_EQ(events, k.events);
        EXPECT_EQ(rows(id).size(), k.rowsStored);
        EXPECT_TRUE(QDir(folder).entryList({"*.csv"}).isEmpty()); // removed on every path
        if (k.revision.isValid() && k.revision.toInt() == 290) {
            EXPECT_EQ(history.count(), 0);
        }
    }
    // The unusable symbol wrote no file; the schema.ini is the one of the last download.
    EXPECT_FALSE(QFile::exists(folder + "/A_B_C.csv"));
    EXPECT_FALSE(QFile::exists(folder + "/A/B_C.csv"));
}

// A service answers a symbol it does not know with an error status and a
// page saying so: that page means no data whatever the status, but no page
// with an error status is ever read as quotes.
TEST_F(DownloadPathTest, ANoDataPageCountsWhateverItsStatus)
{
    const QByteArray googleNoData = "<html><head><title>400 Bad Request</title></head><body>Bad Request</body></html>";
    const QByteArray yahooNoData = "<html><body><p>Sorry, the page you requested was not found.</p>"
                                   "<p>No data available for this symbol.</p></body></html>";
    const QByteArray otherPage = "<html><head><title>Error</title></head><body>Service unavailable</body></html>";
    const QByteArray quotes = "Date,Open,High,Low,Close,Volume\n2012-06-14,1.00,2.00,0.50,1.50,100\n";
    const QByteArray quoteLine = "\"XYZ.L\",1.5,\"6/15/2012\",\"4:00pm\",0.1,1.0,2.0,0.5,100\r\n";
    struct Case {
        const char *name;
        const char *server;      // the "Server" setting
        const char *symbol;
        const char *historyHost; // the service the history comes from
        int status;
        QByteArray history;
        int quoteStatus;
        int result;
        const char *events;
        int rowsStored;
    };
    const Case cases[] = {
        {"google 400 page", "0", "XYZ", "GoogleFinanceHost", 400, googleNoData, 200, 5, "I", 0},
        {"google 200 page", "0", "XYZ", "GoogleFinanceHost", 200, googleNoData, 200, 5, "I", 0},
        {"yahoo 404 page", "0", "XYZ.L", "YahooHistoryHost", 404, yahooNoData, 200, 5, "I", 0},
        {"yahoo 503 of 32 characters", "2", "XYZ.L", "YahooHistoryHost", 503, QByteArray(32, 'x'), 200, 5, "I", 0},
        {"google 500 page", "0", "XYZ", "GoogleFinanceHost", 500, otherPage, 200, 0, "I", 0},
        {"yahoo 404 other page", "2", "XYZ.L", "YahooHistoryHost", 404, otherPage, 200, 0, "I", 0},
        {"yahoo 404 without a body", "2", "XYZ.L", "YahooHistoryHost", 404, "", 200, 0, "I", 0},
        {"yahoo 500 holding quotes", "2", "XYZ.L", "YahooHistoryHost", 500, quotes, 200, 0, "I", 0},
        {"msn 404 pages count as empty", "1", "XYZ", "MSNMoneyHost", 404, otherPage, 200, 5, "I", 0},
        {"quote 404 holding a quote", "2", "XYZ.L", "YahooHistoryHost", 200, quotes, 404, 0, "IC", 0},
        {"quote 200", "2", "XYZ.L", "YahooHistoryHost", 200, quotes, 200, 1, "ICC", 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const qint32 id = keyOf(k.symbol);
        events.clear();
        setSetting("Server", k.server);
        Service history(k.history, k.status, "Status"), quote(quoteLine, k.quoteStatus, "Status");
        use(k.historyHost, history);
        use("YahooQuoteHost", quote);
        EXPECT_EQ(control->Download(k.symbol, id), k.result);
        EXPECT_EQ(events, k.events);
        EXPECT_EQ(rows(id).size(), k.rowsStored);
        EXPECT_TRUE(QDir(folder).entryList({"*.csv"}).isEmpty());
    }
}

TEST_F(DownloadPathTest, IndexDownloadStoresQuoteAndHistoryWithoutVolume)
{
    Service history(kDjiHistory), quote(kDjiQuote);
    use("YahooHistoryHost", history);
    use("YahooQuoteHost", quote);

    const qint32 id = keyOf("^DJI");
    qint16 result = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(control, "Download", Q_RETURN_ARG(qint16, result),
                                          Q_ARG(QString, "^DJI"), Q_ARG(qint32, id)));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(events, "ICC");
    EXPECT_EQ(history.path(), "/table.csv?s=%5Edji&a=1&b=1&c=1996&d=6&e=15&f=2012&g=d&q=q&y=0&z=%5Edji&x=.csv");
    EXPECT_EQ(history.server.header("User-Agent"), "ZEVozeraza");
    EXPECT_EQ(quote.path(), "/d/quotes.csv?s=%5EDJI&f=sl1d1t1c1ohgv&e=.csv");
    // The quote stands for 15 June; the history's own 15 June is not stored twice.
    EXPECT_EQ(rows(id), QStringList({"2012-06-15 12651.91 12767.17 12651.91 12767.17 123456",
                                    "2012-06-14 12497.01 12668.23 12468.15 12651.91 0",
                                    "2012-06-13 12573.31 12668.34 12475.71 12496.15 0"}));

    // The file is removed from the download folder, which is not the
    // database's; the schema stays.
    QFile schema(folder + "/schema.ini");
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    EXPECT_EQ(schema.readAll(), "[DJI.csv]\r\nFormat = CSVDelimited\r\nColNameHeader = True\r\n"
                                "CharacterSet = ANSI\r\nDecimalSymbol=.\r\n");
    EXPECT_FALSE(QFile::exists(folder + "/DJI.csv"));
}

TEST_F(DownloadPathTest, WithoutAQuoteEveryHistoryRowIsStored)
{
    const QByteArray history = "Date,Open,High,Low,Close,Volume\n"
                               "2012-06-15,1.00,2.00,0.50,1.50,100\n"
                               "2012-06-15,1.00,2.00,0.50,1.50,100\n"
                               "2012-06-14,1.25,2.00,0.50,1.50,2000000000\n";
    Service yahoo(history), quote("\"BRK.B\",1.50,\"6/15/2012\",t,c,1,N/A,1,5\r\n");
    use("YahooHistoryHost", yahoo);
    use("YahooQuoteHost", quote);
    const qint32 id = keyOf("BRK.B");
    EXPECT_EQ(control->Download("BRK.B", id), 1);
    EXPECT_EQ(quote.path(), "/d/quotes.csv?s=BRK.B&f=sl1d1t1c1ohgv&e=.csv");
    EXPECT_EQ(rows(id), QStringList({"2012-06-15 1 2 0.5 1.5 100", "2012-06-15 1 2 0.5 1.5 100",
                                    "2012-06-14 1.25 2 0.5 1.5 2000000000"}));
}

TEST_F(DownloadPathTest, MsnMoneyAsksForLaterStartsUntilTheCurrentYearIsCovered)
{
    setSetting("Server", "1");
    Service msn(msnReply("6/14/2011,1.00,2.00,0.50,1.50,100\r\n")), quote(kNoQuote);
    use("MSNMoneyHost", msn);
    use("YahooQuoteHost", quote);
    const qint32 id = keyOf("MSFT");
    EXPECT_EQ(control->Download("MSFT", id), 1);
    ASSERT_EQ(msn.count(), 3);
    const QString request = "/scripts/chrtsrv.dll?Symbol=msft&FileDownload=&C1=2&C2=1&C3=1&C4=1&C5=8&C6=%1"
                            "&C7=6&C8=2012&C9=0&D0=1&D9=1";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(msn.path(i), request.arg(2007 + i));
    EXPECT_EQ(rows(id), QStringList({"2011-06-14 1 2 0.5 1.5 100"}));

    // A reply that reaches into 2012 is taken at once; four attempts of empty
    // replies make twelve requests.
    Service current(msnReply("6/14/2012,1.00,2.00,0.50,1.50,100\r\n")), silent("");
    use("MSNMoneyHost", current);
    EXPECT_EQ(control->Download("MSFT", id), 1);
    EXPECT_EQ(current.count(), 1);
    use("MSNMoneyHost", silent);
    EXPECT_EQ(control->Download("MSFT", id), 5);
    EXPECT_EQ(silent.count(), 12);
}

TEST_F(DownloadPathTest, GoogleRequestAndCleanUpBesideTheDatabase)
{
    setSetting("Server", "0");
    const QString dbFolder = QFileInfo(db.path).absolutePath();
    chart::setDownloadFolder(dbFolder);
    Service google("Date,Open,High,Low,Close,Volume\n15-Jun-12,29.70,30.09,29.62,30.02,1000\n"), quote(kNoQuote);
    use("GoogleFinanceHost", google);
    use("YahooQuoteHost", quote);
    const qint32 id = keyOf("MSFT");
    EXPECT_EQ(control->Download("msft", id), 1);
    EXPECT_EQ(google.path(),
              "/finance/historical?q=MSFT&startdate=Jan+1%2C+2002&enddate=Jun+15%2C+2012&output=csv");
    EXPECT_EQ(rows(id), QStringList({"2012-06-15 29.7 30.09 29.62 30.02 1000"}));
    EXPECT_FALSE(QFile::exists(dbFolder + "/MSFT.csv"));
    EXPECT_TRUE(QFile::exists(dbFolder + "/schema.ini"));
}

TEST_F(DownloadPathTest, HandOverFilesGoToTheUsersCacheFolderNotBesideTheLibrary)
{
    // No folder of the test's own: the user's cache folder, made at the first
    // download.
    chart::setDownloadFolder(QString());
    const QString cache = testenv::makeTempDir() + "/cache";
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    const QString userFolder = cache + "/Quillmark/downloads";
    EXPECT_EQ(chart::downloadFolder(), userFolder);

    Service history(kDjiHistory), quote(kDjiQuote);
    use("YahooHistoryHost", history);
    use("YahooQuoteHost", quote);
    QStringList quoteFileAtComplete;
    QObject::connect(control, &chart::Plotvane::DownloadComplete,
                     [&] { quoteFileAtComplete << (QFile::exists(userFolder + "/DJI.csv") ? "there" : "gone"); });
    const qint32 id = keyOf("^DJI");
    EXPECT_EQ(control->Download("^DJI", id), 1);
    EXPECT_EQ(rows(id).size(), 3);
    // The quote file is read back from the user's folder and removed from it;
    // its schema.ini stays there.
    EXPECT_EQ(quoteFileAtComplete, QStringList({"there", "gone"}));
    QFile schema(userFolder + "/schema.ini");
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    EXPECT_TRUE(schema.readAll().startsWith("[DJI.csv]\r\n"));

    // Nothing beside the library, nor beside this program, which holds the
    // same code.
    for (const QString &codeFolder : {QStringLiteral(QM_CONTROL_LIBRARY_DIR), QCoreApplication::applicationDirPath()})
        EXPECT_TRUE(QDir(codeFolder).entryList({"schema.ini", "*.csv"}).isEmpty()) << codeFolder.toStdString();
}

TEST_F(DownloadPathTest, SlowOrSilentServicesEndInBoundedTime)
{
    chart::setDownloadTimeouts(http::Timeouts{2000ms, 300ms, 800ms});
    Service quote(kNoQuote);
    use("YahooQuoteHost", quote);

    // A byte every 100 ms is never silent for long, but the whole request
    // ends at its deadline: no reply.
    TestServer drip(httpReply(200, "OK", kDjiHistory), TestServer::DripFeed{100});
    setSetting("YahooHistoryHost", drip.url(""));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(control->Download("^DJI", 1), 0);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(events, "I");

    // MSN Money that times out, or refuses the connection, is down: the
    // attempts end at the first such request, with the service's no-data result.
    setSetting("Server", "1");
    TestServer silent{TestServer::NeverAnswer{}};
    for (const QString &address : {silent.url(""), closedPortUrl()}) {
        setSetting("MSNMoneyHost", address);
        clock.restart();
        EXPECT_EQ(control->Download("MSFT", 2), 5);
        EXPECT_LT(clock.elapsed(), 4000);
    }
    EXPECT_EQ(silent.requests().size(), 1);
    EXPECT_TRUE(rows(1).isEmpty());
    EXPECT_TRUE(rows(2).isEmpty());
}

TEST_F(DownloadPathTest, StoredRowsAreTheSameInEveryLocale)
{
    // The GOOG history of the bundled file as the Yahoo service sends it.
    QFile file(testenv::dataDir() + "/goog-2004-2008.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray yahoo = file.readAll().replace("\r\n", "\n");
    Service history(yahoo), quote("\"GOOG.X\",362.71,\"10/14/2008\",\"4:00pm\",-18.31,393.53,394.50,357.00,7784801\r\n");
    use("YahooHistoryHost", history);
    use("YahooQuoteHost", quote);

    QStringList english;
    for (const char *name : {"en_US", "de_DE", "bg_BG", "ar_EG"}) {
        SCOPED_TRACE(name);
        const qint32 id = keyOf("GOOG.X");
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(control->Download("GOOG.X", id), 1);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QStringList stored = rows(id);
        if (english.isEmpty())
            english = stored;
        ASSERT_EQ(stored.size(), 1047);
        EXPECT_TRUE(stored == english);
    }
    EXPECT_EQ(english.first(), "2008-10-14 393.53 394.5 357 362.71 7784801"); // the quote's day
}
