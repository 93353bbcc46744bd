// The download as the control uses it: a missing symbol downloaded when it
// is set, and Update replacing a symbol's history.

#include "download_fixture.h"

#include "platform/runtime/convert.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QGuiApplication>

using namespace download_test;
using testenv::errorNumberOf;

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

const QByteArray kYahooHistory = "Date,Open,High,Low,Close,Volume\n"
                                 "2012-06-15,1.00,2.00,0.50,1.50,100\n"
                                 "2012-06-14,1.25,2.00,0.50,1.75,200\n";
const QByteArray kNoQuote = "\"X\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A\r\n";

} // namespace

class DownloadControlTest : public DownloadFixture {};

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
    EXPECT_EQ(control->ArrayClose()(1), 362.71f);
    EXPECT_EQ(control->ArrayVolume()(1047), 22351900);
    EXPECT_FALSE(static_cast<surface::RecordingSurface &>(control->chartSurface()).records().empty());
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
    EXPECT_TRUE(static_cast<surface::RecordingSurface &>(control->chartSurface()).records().empty());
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
    EXPECT_EQ(control->ArrayClose()(1), 1.5f);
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
    auto &recording = static_cast<surface::RecordingSurface &>(control->chartSurface());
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

TEST_F(DownloadControlTest, UpdateSetsTheCursorBackWhenTheReloadFails)
{
    control->setDataBasePath(testenv::makeTempDir() + "/hist.mdb");
    control->state().Symbol = "BRK.B";
    EXPECT_EQ(errorNumberOf([&] { control->Update(); }), rt::ErrGeneralFailure);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
