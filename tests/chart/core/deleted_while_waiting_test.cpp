// A host that deletes the control while the control waits. The control sits
// in a window made with Qt::WA_DeleteOnClose, which the user closes
// meanwhile: Qt deletes the window and the control with it inside the wait's
// own event loop. The member the host called still returns to it, touching
// nothing of the control after the wait (AddressSanitizer sees any such
// touch); the database stays sound and holds the symbol whole or not at all;
// the control's destructor keeps BKGcolor as ever.

#include "download_fixture.h"

#include "platform/ui/messagebox.h"
#include "tests/support/modal_box_rescue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

using namespace download_test;

namespace {

constexpr int kCloseAfterMs = 50; // the user closes the window
constexpr int kWaitMs = 400;      // a slow service's answer; a message box open that long

const QByteArray kGoogleHistory = "Date,Open,High,Low,Close,Volume\n"
                                  "14-Jun-12,1.00,2.00,0.50,1.50,100\n"
                                  "13-Jun-12,1.25,2.00,0.50,1.75,200\n";
// Not reaching into 2012: a control that lived on would ask twice more.
const QByteArray kMsnHistory = "NEWCO\r\nNew Co\r\n\r\nDaily\r\n\r\n\r\nDATE,OPEN,HIGH,LOW,CLOSE,VOLUME\r\n"
                               "6/14/2011,1.00,2.00,0.50,1.50,100\r\n";
const QByteArray kYahooHistory = "Date,Open,High,Low,Close,Volume\n"
                                 "2012-06-15,1.00,2.00,0.50,1.50,100\n"
                                 "2012-06-14,1.25,2.00,0.50,1.75,200\n";
const QByteArray kNoQuote = "\"X\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A\r\n";

// Message boxes that stay open a while, letting window events run as a
// modal box does, and then answer as the scripted ones.
class SlowMessageBoxes : public ui::ScriptedMessageBoxes {
public:
    ui::Answer show(const ui::MessageRequest &request) override
    {
        QEventLoop open;
        QTimer::singleShot(kWaitMs, &open, &QEventLoop::quit);
        open.exec();
        return ScriptedMessageBoxes::show(request);
    }
};

} // namespace

class DeletedWhileWaitingTest : public DownloadFixture {
protected:
    void TearDown() override
    {
        delete window.data(); // only when a test failed to see it deleted
        DownloadFixture::TearDown();
    }

    // A fresh control in a window that the user closes soon after, or, given
    // the server that is slow to answer, once that server has the request (a
    // busy machine may take longer than the wait before it to come there).
    void makeControlInClosingWindow(const TestServer *slow = nullptr)
    {
        makeControl();
        control->setBKGcolor(255);
        host->setAttribute(Qt::WA_DeleteOnClose);
        host->show();
        window = host.release();
        alive = control;
        auto *user = new QTimer(window);
        QObject::connect(user, &QTimer::timeout, window, [user, slow, w = window.data()] {
            if (slow && slow->requests().isEmpty())
                return;
            user->stop();
            w->close();
        });
        user->start(slow ? 10 : kCloseAfterMs);
    }

    // A fresh control whose host deletes it with `delete` in its own slot of
    // the event.
    void makeControlDeletedInSlotOf(void (chart::Plotvane::*event)())
    {
        makeControl();
        control->setBKGcolor(255);
        alive = control;
        QObject::connect(control, event, host.get(), [this] { delete control; });
    }

    // The control was deleted in the wait, its destructor kept its colour,
    // and the database is sound: no price row without its symbol.
    void expectDeletedAndSound() const
    {
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(settings::GetSetting(settings::appName(), "Settings", "BKGcolor"), "255");
        db::Connection c(db.path);
        EXPECT_EQ(c.query("PRAGMA integrity_check").text("integrity_check"), "ok");
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Hist_Prices_t "
                        "WHERE Stock_Info_ID NOT IN (SELECT ID FROM Stock_Info_t)"),
                  0);
    }

    qint64 count(const QString &sql, const std::vector<db::Value> &params = {}) const
    {
        db::Connection c(db.path);
        return c.query(sql, params).longValue("n");
    }

    QPointer<QWidget> window;
    QPointer<chart::Plotvane> alive;
};

// Closed while a request of the download waits for its answer: Download
// returns 0 when the answer comes, asks nothing more, stores nothing and
// leaves no quote file behind.
TEST_F(DeletedWhileWaitingTest, DownloadReturnsWithoutStoringWhenClosedDuringARequest)
{
    const struct {
        const char *name;
        const char *server, *historyHost;
        QByteArray history;
        int historyDelay, quoteDelay;
    } cases[] = {
        {"MSN Money's first request", "2", "MSNMoneyHost", kMsnHistory, kWaitMs, 0},
        {"Google's request", "0", "GoogleFinanceHost", kGoogleHistory, kWaitMs, 0},
        {"the current quote", "0", "GoogleFinanceHost", kGoogleHistory, 0, kWaitMs},
    };
    const qint64 id = db.addSymbol("NEWCO", "New Co");
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        setSetting("Server", k.server);
        TestServer history(httpReply(200, "OK", k.history), k.historyDelay);
        TestServer quote(httpReply(200, "OK", kNoQuote), k.quoteDelay);
        setSetting(k.historyHost, history.url(""));
        setSetting("YahooQuoteHost", quote.url(""));
        events.clear();
        makeControlInClosingWindow(k.historyDelay ? &history : &quote);

        EXPECT_EQ(control->Download("NEWCO", qint32(id)), 0);

        expectDeletedAndSound();
        EXPECT_EQ(events, "I");
        EXPECT_EQ(history.requests().size(), 1);
        EXPECT_EQ(quote.requests().size(), k.quoteDelay ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Hist_Prices_t"), 0);
        EXPECT_EQ(QDir(folder).entryList({"*.csv", "*.CSV"}), QStringList());
    }
}

// Setting a symbol that is not stored, closed while "Missing Data" is open
// (answered OK after the window has gone) or during the download that the
// answer starts: nothing of the symbol stays, not even its Stock_Info_t row,
// so a later control offers the download again.
TEST_F(DeletedWhileWaitingTest, SymbolLeavesNothingOfANewSymbolWhenClosedWhileWaiting)
{
    SlowMessageBoxes slowBoxes;
    const struct {
        const char *name;
        ui::ScriptedMessageBoxes *boxes;
        int historyDelay;
        qsizetype historyRequests;
    } cases[] = {
        {"while Missing Data is open", &slowBoxes, 0, 0},
        {"during the download", &boxes, kWaitMs, 1},
    };
    setSetting("Server", "0");
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        ui::setMessageBoxes(k.boxes);
        k.boxes->shown.clear();
        TestServer history(httpReply(200, "OK", kGoogleHistory), k.historyDelay);
        Service quote(kNoQuote);
        setSetting("GoogleFinanceHost", history.url(""));
        use("YahooQuoteHost", quote);
        makeControlInClosingWindow();

        control->setSymbol("NewCo");

        expectDeletedAndSound();
        ASSERT_EQ(k.boxes->shown.size(), 1u);
        EXPECT_EQ(k.boxes->shown[0].title, "Missing Data");
        EXPECT_EQ(history.requests().size(), k.historyRequests);
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Stock_Info_t"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Hist_Prices_t"), 0);
    }
}

// Update closed during its download: the stored history stays whole, and
// the wait cursor is gone.
TEST_F(DeletedWhileWaitingTest, UpdateKeepsTheStoredHistoryWhenClosedDuringTheDownload)
{
    const qint64 id = db.addSymbol("BRK.B", "Berkshire");
    db.addDays(id, 5, rt::dateSerial(2012, 6, 10));
    const QStringList before = rows(id);
    TestServer yahoo(httpReply(200, "OK", kYahooHistory), kWaitMs);
    Service quote(kNoQuote);
    setSetting("YahooHistoryHost", yahoo.url(""));
    use("YahooQuoteHost", quote);
    makeControlInClosingWindow();
    control->setSymbol("BRK.B");

    control->Update();

    expectDeletedAndSound();
    EXPECT_EQ(yahoo.requests().size(), 1);
    EXPECT_EQ(rows(id), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The waits that download nothing: Delay ends as soon as the control is
// gone, and a message box of the control returns to the member that showed
// it, which returns at once.
TEST_F(DeletedWhileWaitingTest, OtherWaitsReturnOnceTheControlIsGone)
{
    SlowMessageBoxes slowBoxes;
    ui::setMessageBoxes(&slowBoxes);
    const struct {
        const char *name;
        std::function<void(chart::Plotvane *)> wait;
        size_t boxesShown;
    } cases[] = {
        {"Delay", [](chart::Plotvane *c) { c->Delay(30); }, 0},
        {"DoPrint's message", [](chart::Plotvane *c) { c->DoPrint(); }, 1},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        slowBoxes.shown.clear();
        makeControlInClosingWindow();
        QElapsedTimer clock;
        clock.start();

        k.wait(control);

        EXPECT_LT(clock.elapsed(), 10000);
        expectDeletedAndSound();
        EXPECT_EQ(slowBoxes.shown.size(), k.boxesShown);
    }
}

// A host that deletes the control with `delete` in its own slot of an event
// of Download: Download returns 0 to it at once and raises nothing more;
// what was stored before the event stays, and no quote file is left.
TEST_F(DeletedWhileWaitingTest, DownloadReturnsWhenTheHostDeletesTheControlInAnEventSlot)
{
    const struct {
        const char *name;
        void (chart::Plotvane::*event)();
        QByteArray quote;
        bool hostHasRevision;
        const char *events;
        qsizetype historyRequests;
        qint64 rowsStored;
    } cases[] = {
        {"DownloadInitiated", &chart::Plotvane::DownloadInitiated, kNoQuote, true, "I", 0, 0},
        {"DownloadComplete, rows stored", &chart::Plotvane::DownloadComplete, kNoQuote, true, "IC", 1, 2},
        {"DownloadComplete, a quote too short", &chart::Plotvane::DownloadComplete, "\"X\",1.5\r\n", true, "IC", 1,
         0},
        {"DownloadComplete, no EXEversionRevision", &chart::Plotvane::DownloadComplete, kNoQuote, false, "C", 0, 0},
    };
    setSetting("Server", "0");
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        db = chart_test::QuoteDb::create();
        const qint64 id = db.addSymbol("NEWCO", "New Co");
        Service history(kGoogleHistory);
        Service quote(k.quote);
        use("GoogleFinanceHost", history);
        use("YahooQuoteHost", quote);
        events.clear();
        makeControlDeletedInSlotOf(k.event);
        if (!k.hostHasRevision)
            host->setProperty("EXEversionRevision", QVariant());

        EXPECT_EQ(control->Download("NEWCO", qint32(id)), 0);

        expectDeletedAndSound();
        EXPECT_EQ(events, k.events);
        EXPECT_EQ(history.count(), k.historyRequests);
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Hist_Prices_t"), k.rowsStored);
        EXPECT_EQ(QDir(folder).entryList({"*.csv", "*.CSV"}), QStringList());
    }
}

// The same host during Update and during the download that setting a missing
// symbol starts: the member returns at once, touching nothing of the
// control. Deleted as the download begins, nothing changes: Update keeps the
// stored history and the missing symbol leaves nothing behind. Deleted when
// the rows are in, they stay: Update's replacement, the new symbol with its
// rows.
TEST_F(DeletedWhileWaitingTest, MembersReturnWhenTheHostDeletesTheControlInADownloadEventSlot)
{
    const struct {
        const char *name;
        void (chart::Plotvane::*event)();
        bool update; // else a missing symbol is set
        qint64 symbols, rowsStored;
    } cases[] = {
        {"Update, DownloadInitiated", &chart::Plotvane::DownloadInitiated, true, 1, 5},
        {"Update, DownloadComplete", &chart::Plotvane::DownloadComplete, true, 1, 2},
        {"Symbol, DownloadInitiated", &chart::Plotvane::DownloadInitiated, false, 0, 0},
        {"Symbol, DownloadComplete", &chart::Plotvane::DownloadComplete, false, 1, 2},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        db = chart_test::QuoteDb::create();
        Service yahoo(kYahooHistory);
        Service quote(kNoQuote);
        use("YahooHistoryHost", yahoo);
        use("YahooQuoteHost", quote);
        makeControlDeletedInSlotOf(k.event);
        boxes.shown.clear();
        qint64 id = 0;
        QStringList before;
        if (k.update) {
            id = db.addSymbol("BRK.B", "Berkshire");
            db.addDays(id, 5, rt::dateSerial(2012, 6, 10));
            before = rows(id);
            control->setSymbol("BRK.B");
            control->Update();
        } else {
            control->setSymbol("BRK.B");
            EXPECT_EQ(boxes.shown.size(), 1u); // only the offer to download
        }

        expectDeletedAndSound();
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Stock_Info_t"), k.symbols);
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Hist_Prices_t"), k.rowsStored);
        if (k.update && k.event == &chart::Plotvane::DownloadInitiated) {
            EXPECT_EQ(rows(id), before);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A host that deletes the control while "Missing Data" is open on the screen:
// the box closes with the control, and setting the symbol returns to the
// host then, storing nothing.
TEST_F(DeletedWhileWaitingTest, MissingDataClosesWhenTheHostDeletesTheControl)
{
    ui::setMessageBoxes(nullptr); // the boxes the user sees
    makeControl();
    control->setBKGcolor(255);
    alive = control;
    QString openWhenDeleted;
    QTimer::singleShot(50, host.get(), [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            openWhenDeleted = box->windowTitle();
        delete control;
    });
    // A box still open long after is answered here, and the test fails.
    const testenv::ModalBoxRescue rescue;

    control->setSymbol("NewCo");

    EXPECT_EQ(openWhenDeleted, "Missing Data");
    EXPECT_FALSE(rescue.answered());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    expectDeletedAndSound();
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM Stock_Info_t"), 0);
}
