// The pieces of the quote download: file forms of symbols, the service
// choice, the request texts and the current-quote row.

#include "chart/core/download_requests.h"
#include "chart/core/file_symbol.h"
#include "chart/core/quote_row.h"
#include "chart/core/service_choice.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <functional>
#include "tests/support/runtime_checks.h"

using testenv::errorNumberOf;

using namespace chart;

namespace {

// The 0.4 adds a time of day, so these tests also show that only the calendar day reaches the
// request texts.
const rt::DateValue kJune15 = rt::dateSerial(2012, 6, 15) + 0.4;

} // namespace

// Each symbol goes through both file forms, and the Yahoo form goes back to the symbol. A caret
// index with a rule of its own loses the caret (^GSPC to GSPC); any other caret index becomes
// "index" plus its name, and a dot becomes an underscore.
TEST(FileSymbolTest, MapsToFileFormsAndBack)
{
    struct Case {
        const char *symbol, *yahoo, *msn, *back;
    };
    const Case cases[] = {
        {"^GSPC", "GSPC", "^GSPC", "^GSPC"},
        {"^DJI", "DJI", "^DJI", "^DJI"},
        {"BRK.B", "BRK_B", "BRK_B", "BRK.B"},
        {"^FTSE", "indexFTSE", "^FTSE", "^FTSE"},
        {"^gspc", "indexgspc", "^gspc", "^gspc"}, // exact rules count letter case
        {"MSFT", "MSFT", "MSFT", "MSFT"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.symbol);
        EXPECT_EQ(yahooFileForm(k.symbol), k.yahoo);
        EXPECT_EQ(msnFileForm(k.symbol), k.msn);
        EXPECT_EQ(symbolFromFileForm(k.yahoo), k.back);
    }
    // "%24INDU" is the escaped "$INDU". Its file form maps back to ^DJI, and a "ca:" prefix is
    // uppercased with its colon replaced.
    EXPECT_EQ(msnFileForm("%24INDU"), "INDU_index");
    EXPECT_EQ(symbolFromFileForm("INDU_index"), "^DJI");
    EXPECT_EQ(msnFileForm("ca:xyz"), "CA_xyz");
}

// A slash, a backslash or a double quote in a symbol raises a runtime error from both forms. A
// bare ".." is not refused: its dots turn into underscores.
TEST(FileSymbolTest, SymbolsThatCannotNameAFileFail)
{
    for (const char *symbol : {"A/B", "..\\X", "A\"B"}) {
        EXPECT_NE(errorNumberOf([&] { yahooFileForm(symbol); }), 0) << symbol;
        EXPECT_NE(errorNumberOf([&] { msnFileForm(symbol); }), 0) << symbol;
    }
    EXPECT_EQ(yahooFileForm(".."), "__");
}

// Server 1 or 2 gives MSN Money as service 2, and every other tested value gives Google Finance as
// service 1. BRK.B and ^GSPC go to Yahoo whatever the server.
TEST(ServiceChoiceTest, FollowsServerAndSymbol)
{
    struct Case {
        int server;
        const char *symbol;
        HistoryService service;
        int number;
    };
    const Case cases[] = {
        {1, "MSFT", HistoryService::MsnMoney, 2},      {2, "MSFT", HistoryService::MsnMoney, 2},
        {0, "MSFT", HistoryService::GoogleFinance, 1}, {3, "MSFT", HistoryService::GoogleFinance, 1},
        {-1, "MSFT", HistoryService::GoogleFinance, 1},
    };
    for (const Case &k : cases) {
        const ServiceChoice c = chooseService(k.server, k.symbol);
        EXPECT_EQ(c.service, k.service) << k.server;
        EXPECT_EQ(c.number, k.number) << k.server;
    }
    for (int server : {0, 1, 2, 3}) {
        for (const char *symbol : {"BRK.B", "^GSPC"}) {
            const ServiceChoice c = chooseService(server, symbol);
            EXPECT_EQ(c.service, HistoryService::Yahoo) << server << symbol;
            EXPECT_EQ(c.number, 1);
        }
    }
}

TEST(RequestTest, RequestTextsOnTheFifteenthOfJune2012)
{
    // Each host gets a distinct address, so every request text shows which setting it was built
    // from.
    testenv::freshSettingsStore();
    for (const char *key : {"YahooHistoryHost", "YahooQuoteHost", "MSNMoneyHost", "GoogleFinanceHost"})
        settings::SaveSetting(settings::appName(), "Settings", key, QStringLiteral("http://h/%1").arg(key));

    const RequestDay today = requestDay(kJune15);
    const MsnStart start = msnStart(kJune15);
    // The MSN start is 58 months back: June 2012 less 4 years is June 2008, and less 10 months
    // more is August 2007.
    EXPECT_EQ(start.month, 8);
    EXPECT_EQ(start.year, 2007);
    EXPECT_EQ(yahooHistoryRequest("BRK.B", today),
              "http://h/YahooHistoryHost/table.csv?s=brk.b&a=1&b=1&c=1996&d=6&e=15&f=2012&g=d&q=q&y=0&z=brk.b&x=.csv");
    EXPECT_EQ(msnMoneyRequest("MSFT", start, start.year, today),
              "http://h/MSNMoneyHost/scripts/chrtsrv.dll?Symbol=msft&FileDownload=&C1=2&C2=1&C3=1&C4=1"
              "&C5=8&C6=2007&C7=6&C8=2012&C9=0&D0=1&D9=1");
    // Google is sent the symbol uppercased, while Yahoo and MSN get it lowercased. Inside the
    // dates, spaces become '+' and the comma becomes %2C.
    EXPECT_EQ(googleFinanceRequest("msft", today),
              "http://h/GoogleFinanceHost/finance/historical?q=MSFT&startdate=Jan+1%2C+2002"
              "&enddate=Jun+15%2C+2012&output=csv");
    EXPECT_EQ(currentQuoteRequest("^GSPC"), "http://h/YahooQuoteHost/d/quotes.csv?s=%5EGSPC&f=sl1d1t1c1ohgv&e=.csv");

    // 58 months back from the end of a month lands within the month.
    const MsnStart fromMarch31 = msnStart(rt::dateSerial(2012, 3, 31));
    EXPECT_EQ(fromMarch31.month, 5);
    EXPECT_EQ(fromMarch31.year, 2007);
}

TEST(RequestTest, SymbolCannotChangeTheRequest)
{
    // Reserved characters are percent-escaped, so a symbol cannot add query fields, end the query
    // or start a fragment.
    EXPECT_EQ(encodedSymbol("A&x=1#B ?/+"), "A%26x%3D1%23B%20%3F%2F%2B");
    EXPECT_EQ(encodedSymbol("%24INDU"), "%24INDU"); // an escape already made stays
    // A '%' not followed by two hex digits is escaped as %25 itself.
    EXPECT_EQ(encodedSymbol("%zz"), "%25zz");
    EXPECT_EQ(encodedSymbol("CA:X.Y_Z-1~"), "CA:X.Y_Z-1~");
    // A non-ASCII letter is escaped byte by byte in its UTF-8 form.
    EXPECT_EQ(encodedSymbol(QString::fromUtf8("\xC3\xA9")), "%C3%A9");
}

TEST(RequestTest, ServicesDefaultToTheirOwnAddresses)
{
    // A fresh store holds no host keys, so each request falls back to its service's built-in
    // address.
    testenv::freshSettingsStore();
    EXPECT_TRUE(currentQuoteRequest("X").startsWith("http://download.finance.yahoo.com/d/quotes.csv?"));
    EXPECT_TRUE(yahooHistoryRequest("X", requestDay(kJune15)).startsWith("http://ichart.finance.yahoo.com/table.csv?"));
}

TEST(QuoteRowTest, ReadsTheQuoteFields)
{
    // Fields are read as symbol, close, date, time, change, open, high, low and volume. Time and
    // change are skipped, and 7 is copied as the row's stock id.
    const auto row = quoteRow("\"MSFT\",30.02,\"6/15/2012\",\"4:00pm\",+0.31,29.70,30.09,29.62,12345\r\n", 7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->stockId, 7);
    EXPECT_EQ(row->date, rt::dateSerial(2012, 6, 15));
    EXPECT_EQ(row->open, 29.70f);
    EXPECT_EQ(row->high, 30.09f);
    EXPECT_EQ(row->low, 29.62f);
    EXPECT_EQ(row->close, 30.02f);
    EXPECT_EQ(row->volume, 12345);

    // Missing open, high and low take the close; a value without a number is 0.
    const auto na = quoteRow("\"X\",12.5,\"6/15/2012\",\"4:00pm\",N/A,N/A,0.00,N/A,abc", 1);
    ASSERT_TRUE(na);
    EXPECT_EQ(na->open, 12.5f);
    // A high of 0.00 is treated like N/A and takes the close.
    EXPECT_EQ(na->high, 12.5f);
    EXPECT_EQ(na->low, 12.5f);
    EXPECT_EQ(na->volume, 0);

    // Numbers use "." and the day is month/day/year whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto german = quoteRow("\"X\",1.5,\"6/5/2012\",t,c,2.25,3,1,4", 1);
    // The locale is restored before any ASSERT, which would return early and leave German for
    // later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(german);
    EXPECT_EQ(german->date, rt::dateSerial(2012, 6, 5));
    EXPECT_EQ(german->open, 2.25f);
}

TEST(QuoteRowTest, NoRowWithoutDateOrHighAndFailuresForShortReplies)
{
    // Without a date there is no row.
    EXPECT_FALSE(quoteRow("\"X\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A", 1));
    EXPECT_FALSE(quoteRow("\"X\",1,\"6/15/2012\",t,c,1,n/a", 1)); // seven fields are enough for no row
    struct Case {
        const char *reply;
        int error;
    };
    // The field count is never checked up front; a missing field fails only when it is read. So
    // six fields fail on the high, and eight fail on the volume. The 31st of June is a type
    // mismatch, and 3000000000 overflows a 32-bit volume.
    const Case cases[] = {
        {"", rt::ErrSubscript},
        {"\"X\",1,\"6/15/2012\",t,c,1", rt::ErrSubscript},
        {"\"X\",1,\"6/15/2012\",t,c,1,2,3", rt::ErrSubscript},
        {"\"X\",1,\"6/31/2012\",t,c,1,2,3,4", rt::ErrTypeMismatch},
        {"\"X\",1,\"6/15/2012\",t,c,1,2,3,3000000000", rt::ErrOverflow},
    };
    for (const Case &k : cases)
        EXPECT_EQ(errorNumberOf([&] { quoteRow(k.reply, 1); }), k.error) << k.reply;
}

TEST(QuoteRowTest, LeadingNumber)
{
    struct Case {
        const char *text;
        double value;
    };
    // Leading spaces are skipped. The longest numeric prefix is taken, with its sign, point and
    // exponent; a bare 'E' is dropped. Text with no digits gives 0.
    const Case cases[] = {{" 12.5abc", 12.5}, {"-3", -3}, {"+.5", 0.5}, {"1e3x", 1000}, {"2E", 2},
                          {"abc", 0},         {"", 0},    {".", 0},    {"7\r\n", 7}};
    for (const Case &k : cases)
        EXPECT_EQ(leadingNumber(k.text), k.value) << k.text;
}
