/*
 * Exercises the Plotvane chart control with gtest, against a fresh settings store, scripted
 * message boxes and a new quote database for every test. newControl swaps the control's drawing
 * surface for a RecordingSurface, so tests can read back what was drawn. Tests drive the control
 * through its public members, such as setSymbol, AddSymbol, RemoveData and the zoom and step
 * members. They check the results through PlotvanePrivate, the settings store, the database and
 * the boxes shown. The last tests read the meta-object to pin the published members and their
 * order, and check that symbols match regardless of case.
 */
#include "chart/control/plotvane_p.h"
#include "chart/print/print_inputs.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"
#include "platform/surface/recording_surface.h"
#include "tests/chart/support/quote_fixture.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QMenu>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include "tests/chart/support/host_errors.h"
#include "tests/support/runtime_checks.h"

using chart_test::hostErrorNumberOf;

using chart::Plotvane;
using chart_test::QuoteDb;

namespace {

// Newest trading date given to addDays; the expectations count back one serial per row from it, so
// row n holds kNewest - (n - 1).
const double kNewest = 41075; // 2012-06-15

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store must be fresh before newControl, because the control reads its settings while
        // it is created.
        testenv::freshSettingsStore();
        // Registered so every box the control shows is answered from boxes' queue and logged in
        // boxes.shown, instead of being put on screen.
        ui::setMessageBoxes(&boxes);
        db = QuoteDb::create();
    }
    // boxes dies with the fixture, so it is unregistered here rather than left registered as a
    // pointer to a destroyed object.
    void TearDown() override { ui::setMessageBoxes(nullptr); }

    // Points the control at this fixture's database and replaces its chart surface with a
    // recording one, so later draws can be inspected through recording().
    std::unique_ptr<Plotvane> newControl()
    {
        auto c = std::make_unique<Plotvane>();
        c->setDataBasePath(db.path);
        chart::PlotvanePrivate::get(*c).setChartSurface(std::make_unique<surface::RecordingSurface>(6735, 5430));
        return c;
    }
    surface::RecordingSurface &recording(Plotvane &c)
    {
        // The static_cast holds only for controls built by newControl; the bare control made in
        // DelayLetsEventsRunAndCaptureWritesTheHomePicture must not be passed here.
        return static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(c).chartSurface());
    }
    void save(const QString &section, const QString &key, const QString &value)
    {
        // Writes under the same application name that GetSetting reads in
        // BackgroundColourIsWrittenBackAtShutDown, so a value saved here is what the next control
        // reads.
        settings::SaveSetting(settings::appName(), section, key, value);
    }

    ui::ScriptedMessageBoxes boxes;
    QuoteDb db;
};

} // namespace

TEST_F(ControlTest, FreshControlStartsWithDefaults)
{
    auto c = newControl();
    EXPECT_EQ(c->ChartType(), chart::Candlestick);
    // -1 is what a stored "True" yields and 0 what "False" yields (see the StartUpReadsSettings
    // cases), so all three averages start on while Envelopes and BollingerBands start off.
    EXPECT_EQ(c->MovingAverage1(), -1);
    EXPECT_EQ(c->MovingAverage2(), -1);
    EXPECT_EQ(c->MovingAverage3(), -1);
    EXPECT_EQ(c->Envelopes(), 0);
    EXPECT_EQ(c->BollingerBands(), 0);
    EXPECT_EQ(c->BKGcolor(), 16777215);
    EXPECT_EQ(c->StartingIndex(), 0);
    EXPECT_EQ(c->PreRecordClose(), QString());
    // The main chart background colour starts equal to BKGcolor.
    EXPECT_EQ(chart::PlotvanePrivate::get(*c).state().ChartColors.MAINChartBgColor(), 16777215);
    EXPECT_EQ(chart::PlotvanePrivate::get(*c).mnuPopup()->objectName(), "mnuPopup");
    EXPECT_FALSE(chart::PlotvanePrivate::get(*c).TimerBackward()->isActive());
}

TEST_F(ControlTest, StartUpReadsSettings)
{
    struct Case {
        const char *section, *key, *value;
        int error; // expected failure of the creation, 0 for none
    };
    // Any number is taken as a flag, and a nonzero one gives -1: "7" gives -1 for BollingerBands.
    // A colour given as a fraction is rounded, so "255.5" becomes 256. "3000000000" does not fit a
    // 32-bit int and overflows, while "-2147483648", the smallest such int, is accepted.
    const Case cases[] = {
        {"ChartState", "MovingAverage2", "0", 0},
        {"ChartState", "Envelopes", "True", 0},
        {"ChartState", "BollingerBands", "7", 0},
        {"ChartState", "MovingAverage1", "False", 0},
        {"ChartState", "Envelopes", "maybe", rt::ErrTypeMismatch},
        {"Settings", "BKGcolor", "abc", rt::ErrTypeMismatch},
        {"Settings", "BKGcolor", "255.5", 0},
        {"Colors", "MAINGridColor", "grey", rt::ErrTypeMismatch},
        {"Colors", "TECHOBVColor", "3000000000", rt::ErrOverflow},
        {"Colors", "PRICEMA1Color", "-2147483648", 0},
    };
    for (const Case &k : cases) {
        // Each case starts from its own empty store, so only that one setting differs from the
        // defaults.
        testenv::freshSettingsStore();
        save(k.section, k.key, k.value);
        std::unique_ptr<Plotvane> c;
        try {
            // Settings are read while the control is created, so a bad value surfaces as a
            // Plotvane::Error thrown out of newControl.
            c = newControl();
            EXPECT_EQ(k.error, 0) << k.key << "=" << k.value;
        } catch (const Plotvane::Error &e) {
            // The failure names the value to mend.
            EXPECT_EQ(e.number(), k.error) << k.key << "=" << k.value;
            // For "maybe" the text reads: the type-mismatch error text, then ": the setting
            // \"Envelopes\" of section \"ChartState\" holds \"maybe\"".
            EXPECT_EQ(e.description(), QString("%1: the setting \"%2\" of section \"%3\" holds \"%4\"")
                                           .arg(rt::errorText(k.error), k.key, k.section, k.value));
            // No control exists after a failure, so the value checks below are skipped.
            continue;
        }
        const QString key = k.key;
        // Only the named average changes; the other two keep their default -1.
        if (key == "MovingAverage2") {
            EXPECT_EQ(c->MovingAverage1(), -1);
            EXPECT_EQ(c->MovingAverage2(), 0);
            EXPECT_EQ(c->MovingAverage3(), -1);
        } else if (key == "Envelopes") {
            EXPECT_EQ(c->Envelopes(), -1);
        } else if (key == "BollingerBands") {
            EXPECT_EQ(c->BollingerBands(), -1);
        } else if (key == "MovingAverage1") {
            EXPECT_EQ(c->MovingAverage1(), 0);
        } else if (key == "BKGcolor") {
            // "255.5" rounded.
            EXPECT_EQ(c->BKGcolor(), 256);
        }
    }
}

TEST_F(ControlTest, BackgroundColourIsWrittenBackAtShutDown)
{
    {
        // The inner scope destroys the control before the setting is read, because the value is
        // written back at shutdown.
        auto c = newControl();
        c->setBKGcolor(255);
    }
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Settings", "BKGcolor"), "255");
    EXPECT_EQ(newControl()->BKGcolor(), 255);
}

TEST_F(ControlTest, MembersAreReachableByName)
{
    auto c = newControl();
    EXPECT_TRUE(c->setProperty("StrategyText", QStringLiteral("Buy low")));
    EXPECT_EQ(c->property("StrategyText").toString(), "Buy low");
    // The same default as FreshControlStartsWithDefaults, seen through the property system as the
    // plain int 2.
    EXPECT_EQ(c->property("ChartType").toInt(), 2);
    QString close;
    // invokeMethod returns true only when a method of that name can be invoked with these return
    // and argument types.
    EXPECT_TRUE(QMetaObject::invokeMethod(c.get(), "PreRecordClose", Q_RETURN_ARG(QString, close)));
    qint32 id = 0;
    // A real insert into the fixture's database, so a positive new ID proves the call reached
    // AddSymbol.
    EXPECT_TRUE(QMetaObject::invokeMethod(c.get(), "AddSymbol", Q_RETURN_ARG(qint32, id),
                                          Q_ARG(QString, QStringLiteral("IBM"))));
    EXPECT_GT(id, 0);
    // The popup's actions are children of the control, found by objectName.
    for (const char *name : {"mnuPopupChartStyleCandleStick", "mnuPopupPriceIndicatorsEnvelopes",
                             "mnuPopupTopPanelChaikinOscillator", "mnuPopupBottomPanelWilliamsR", "mnuPopupSep"})
        EXPECT_NE(c->findChild<QAction *>(name), nullptr) << name;
    EXPECT_EQ(c->findChild<QAction *>("mnuPopupBottomPanelWilliamsR")->text(), "Williams %R");
}

TEST_F(ControlTest, LoadingFitsTheWindowByTheRule)
{
    struct Case {
        const char *name;
        int firstRows;        // rows of a symbol shown first (0: fresh control)
        int start, end;       // window set before the second load (when firstRows > 0)
        bool equalDates;      // host sets StartingDate = EndingDate before the load
        int rows;             // rows of the symbol loaded
        int wantStart, wantEnd, wantLimit;
        bool startKeepsOldDate;
    };
    // For a fresh control the window is 1 to min(rows, 130) and the limit is min(rows, 9999): 40
    // rows give 1..40 and a limit of 40, while 12000 rows give a limit of 9999. A start that is
    // still within the new rows keeps its index and its old date, and the end is cut to the rows:
    // 100..229 over 150 rows becomes 100..150. A start beyond the rows, or equal start and end
    // dates, falls back to 1..130.
    const Case cases[] = {
        {"fresh 500", 0, 0, 0, false, 500, 1, 130, 500, false},
        {"fresh 40", 0, 0, 0, false, 40, 1, 40, 40, false},
        {"fresh 10000", 0, 0, 0, false, 10000, 1, 130, 9999, false},
        {"fresh 12000", 0, 0, 0, false, 12000, 1, 130, 9999, false},
        {"kept start", 500, 100, 229, false, 150, 100, 150, 150, true},
        {"start beyond", 500, 200, 329, false, 150, 1, 150, 150, false},
        {"kept 1..130", 500, 1, 130, false, 120, 1, 120, 120, true},
        {"equal dates", 500, 100, 229, true, 300, 1, 130, 300, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A new database per case, so NEW is not already stored from an earlier case.
        db = QuoteDb::create();
        auto c = newControl();
        if (k.firstRows > 0) {
            // OLD's dates begin 1000 days after kNewest, so a start date kept from OLD can never
            // equal one of NEW's dates.
            db.addDays(db.addSymbol("OLD", "Old Co"), k.firstRows, kNewest + 1000, 50);
            c->setSymbol("OLD");
            c->setStartingIndex(k.start);
            c->setEndingIndex(k.end);
            // Sets the dates at those indexes of the loaded series, so the window agrees by index
            // and by date.
            c->setStartingDate(chart::PlotvanePrivate::get(*c).state().Series.TradingDates(k.start));
            c->setEndingDate(chart::PlotvanePrivate::get(*c).state().Series.TradingDates(k.end));
            if (k.equalDates)
                c->setEndingDate(c->StartingDate());
        }
        // Read before NEW is loaded; only the kept-start cases expect it to survive the load.
        const double oldStartDate = c->StartingDate();
        db.addDays(db.addSymbol("NEW", "New Co"), k.rows, kNewest);
        // Asked in lower case; the stored "NEW" is still found.
        c->setSymbol("new");
        EXPECT_EQ(c->CompanyName(), "New Co");
        EXPECT_EQ(c->StartingIndex(), k.wantStart);
        EXPECT_EQ(c->EndingIndex(), k.wantEnd);
        EXPECT_EQ(c->EndingIndexLimit(), k.wantLimit);
        // Index 1 is the newest day: with wantEnd 130 the ending date is kNewest - 129.
        EXPECT_EQ(c->EndingDate(), kNewest - (k.wantEnd - 1));
        EXPECT_EQ(c->StartingDate(), k.startKeepsOldDate ? oldStartDate : kNewest);
        EXPECT_EQ(c->StartingRangeDate(), kNewest);
        // The range spans the whole limit: a limit of 9999 ends at kNewest - 9998.
        EXPECT_EQ(c->EndingRangeDate(), kNewest - (k.wantLimit - 1));
        if (k.rows >= 10000) {
            // The arrays hold a 10000th row even though the limit stops at 9999.
            EXPECT_EQ(chart::PlotvanePrivate::get(*c).ArrayTrading()(10000), kNewest - 9999);
        }
    }
}

// Loading a symbol leaves nothing of one shown before past its last day: all
// six arrays hold there what a fresh control holds, 0. A load that fails
// while it reads the rows leaves the symbol shown before whole, and named.
TEST_F(ControlTest, ArrayCopiesHoldZeroBeyondTheLimitWhateverWasShownBefore)
{
    auto c = newControl();
    // The fourth argument of addDays is the one closeOf takes second, so the expected closes can
    // be computed without reading the rows back.
    db.addDays(db.addSymbol("BIG", "Big"), 500, kNewest, 10);
    db.addDays(db.addSymbol("SMALL", "Small"), 40, kNewest, 90);
    c->setSymbol("BIG");
    c->setSymbol("SMALL");
    const chart::PlotvanePrivate &d = chart::PlotvanePrivate::get(*c);
    rt::Array<float> closes = d.ArrayClose();
    EXPECT_EQ(closes.lbound(), 1);
    // The bounds are 1..10000 whatever number of rows was loaded.
    EXPECT_EQ(closes.ubound(), 10000);
    EXPECT_EQ(closes(40), chart_test::closeOf(40, 90));
    EXPECT_EQ(closes(41), 0.0f);
    EXPECT_EQ(closes(500), 0.0f);
    auto fresh = newControl();
    fresh->setSymbol("SMALL");
    const chart::PlotvanePrivate &f = chart::PlotvanePrivate::get(*fresh);
    // After BIG then SMALL, every array equals that of a fresh control that loaded only SMALL, so
    // nothing of BIG remains past row 40.
    EXPECT_TRUE(d.ArrayTrading() == f.ArrayTrading());
    EXPECT_TRUE(d.ArrayOpen() == f.ArrayOpen());
    EXPECT_TRUE(d.ArrayHigh() == f.ArrayHigh());
    EXPECT_TRUE(d.ArrayLow() == f.ArrayLow());
    EXPECT_TRUE(closes == f.ArrayClose());
    EXPECT_TRUE(d.ArrayVolume() == f.ArrayVolume());
    closes(1) = -1;
    EXPECT_NE(d.ArrayClose()(1), -1.0f);
    // The property hands the host all 10000 entries, not only the loaded rows.
    EXPECT_EQ(c->property("ArrayClose").value<QList<float>>().size(), 10000);

    // Open is stored as the text "abc", so reading this row fails with a type mismatch.
    const qint64 id = db.addSymbol("TXT", "Text Co");
    db::Connection(db.path).execute(
        "INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
        "VALUES (?, '2012-06-15', 'abc', 1, 1, 1, 1)",
        {std::int64_t(id)});
    // BIG is reloaded first, so after the failed load its values at rows 1, 41 and 500 show that
    // nothing was overwritten.
    c->setSymbol("BIG");
    // Runs the call and yields the number of the error the host receives from it.
    EXPECT_EQ(hostErrorNumberOf([&] { c->setSymbol("TXT"); }), rt::ErrTypeMismatch);
    EXPECT_EQ(d.ArrayClose()(1), chart_test::closeOf(1, 10));
    EXPECT_EQ(d.ArrayClose()(41), chart_test::closeOf(41, 10));
    EXPECT_EQ(d.ArrayClose()(500), chart_test::closeOf(500, 10));
    EXPECT_EQ(c->Symbol(), "BIG");
    EXPECT_EQ(c->CompanyName(), "Big");
}

TEST_F(ControlTest, MissingSymbolStops)
{
    // Cancel: nothing changes, nothing is drawn; the control holds no days,
    // so it names no symbol.
    auto c = newControl();
    // Cancel answers the "Missing Data" offer.
    boxes.queue(ui::Answer::Cancel);
    c->setSymbol("zzz");
    EXPECT_EQ(c->Symbol(), "");
    EXPECT_EQ(c->ID(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The symbol is shown in capitals, and the two lines are separated by a lone \r.
    EXPECT_EQ(boxes.shown[0].text, QString("Database doesn't contain data for symbol: ZZZ\rDownload data?"));
    EXPECT_EQ(boxes.shown[0].title, "Missing Data");
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
    EXPECT_TRUE(recording(*c).records().empty());

    // OK: the symbol is added upper-case for the download; with no prices
    // stored the row goes again and the load stops, naming no symbol.
    boxes.shown.clear();
    // OK starts a download that stores no prices, which brings a second box.
    boxes.queue(ui::Answer::OK);
    c->setSymbol("zzz");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QString("Data is not present in the historical quotes database\r\n"
                                           "It is likely that this stock symbol is wrong or does not exist"));
    EXPECT_EQ(c->Symbol(), "");
    EXPECT_EQ(c->ID(), 0);
    db::Connection conn(db.path);
    // The row added for the download is gone again.
    EXPECT_TRUE(conn.query("SELECT ID FROM Stock_Info_t").eof());
    EXPECT_TRUE(recording(*c).records().empty());
}

TEST_F(ControlTest, TickerNotFoundWhenNoIdCanBeReadBack)
{
    // The trigger empties Stock_Info_t after every insert, so the ID of the row just added cannot
    // be read back.
    db::Connection(db.path).execute(
        "CREATE TRIGGER lose AFTER INSERT ON Stock_Info_t BEGIN DELETE FROM Stock_Info_t; END");
    auto c = newControl();
    boxes.queue(ui::Answer::OK);
    c->setSymbol("QQQ");
    // The first box is the "Missing Data" offer; the second reports the ID that could not be read
    // back.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Ticker not found!");
    EXPECT_EQ(boxes.shown[1].title, "PlotvaneLib");
    EXPECT_EQ(boxes.shown[1].icon, ui::Icon::Exclamation);
}

TEST_F(ControlTest, LoadFailuresReachTheHostAndTheControlGoesOn)
{
    auto c = newControl();
    // The company name is stored as NULL, and the load rejects it.
    db.addDays(db.addSymbol("NUL", QVariant()), 10, kNewest);
    EXPECT_EQ(hostErrorNumberOf([&] { c->setSymbol("NUL"); }), rt::ErrInvalidNull);

    const qint64 id = db.addSymbol("TXT", "Text Co");
    db::Connection(db.path).execute(
        "INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
        "VALUES (?, '2012-06-15', 'abc', 1, 1, 1, 1)",
        {std::int64_t(id)});
    EXPECT_EQ(hostErrorNumberOf([&] { c->setSymbol("TXT"); }), rt::ErrTypeMismatch);

    // A path to a database file that does not exist in an empty folder.
    c->setDataBasePath(testenv::makeTempDir() + "/hist.mdb");
    EXPECT_EQ(hostErrorNumberOf([&] { c->setSymbol("ANY"); }), rt::ErrGeneralFailure);

    c->setDataBasePath(db.path);
    db.addDays(db.addSymbol("OK", "Fine"), 20, kNewest);
    // With the path restored, a load succeeds and draws, so the failures above left the control
    // usable.
    c->setSymbol("OK");
    EXPECT_EQ(c->EndingIndexLimit(), 20);
    EXPECT_FALSE(recording(*c).records().empty());
}

// Another program's lock makes a load, an add and an Update fail, after the
// wait, with the database's general failure, described as a lock: the file
// did open.
TEST_F(ControlTest, ALockIsNamedAsALock)
{
    auto c = newControl();
    db.addDays(db.addSymbol("AAA", "A"), 5, kNewest);
    // Each lock is paired with the member it stops: an exclusive lock for the load and an
    // immediate lock for the add.
    const std::pair<const char *, std::function<void()>> members[] = {
        {"BEGIN EXCLUSIVE", [&] { c->setSymbol("AAA"); }},
        {"BEGIN IMMEDIATE", [&] { c->AddSymbol("BBB"); }},
    };
    for (const auto &[lock, member] : members) {
        SCOPED_TRACE(lock);
        // The connection is made inside the loop, so each case takes its lock on its own
        // connection.
        db::Connection other(db.path);
        other.execute(lock);
        try {
            member();
            // Reached only if the member returned without throwing.
            ADD_FAILURE() << "no failure";
        } catch (const Plotvane::Error &e) {
            EXPECT_EQ(e.number(), static_cast<qint32>(rt::ErrGeneralFailure));
            // The description names the database by its absolute path.
            EXPECT_EQ(e.description(), "The database " + QFileInfo(db.path).absoluteFilePath() +
                                           " is locked: another program is using it");
        }
    }
}

TEST_F(ControlTest, AddSymbolNamesTheIndexes)
{
    auto c = newControl();
    // Set before the adds; it is stored unchanged, quote and ampersand included, for a symbol with
    // no index name.
    c->setCompanyName("O'Reilly & Sons");
    // "^dji" is stored upper-cased but keeps the company name set above; only the upper-case
    // "^DJI" gets "DOW JONES", which also becomes CompanyName. Both calls add a row, giving two
    // IDs.
    const qint32 lower = c->AddSymbol("^dji");
    const qint32 dji = c->AddSymbol("^DJI");
    EXPECT_EQ(c->CompanyName(), "DOW JONES");
    db::Connection conn(db.path);
    // Joins three columns with "|" so that one comparison checks the whole row.
    auto row = [&](qint32 id) {
        db::Recordset r = conn.query("SELECT * FROM Stock_Info_t WHERE ID = ?", {std::int64_t(id)});
        return r.text("Symbol") + "|" + r.text("Exchange") + "|" + r.text("CompanyName");
    };
    EXPECT_EQ(row(lower), "^DJI|N/A|O'Reilly & Sons");
    EXPECT_EQ(row(dji), "^DJI|N/A|DOW JONES");
    EXPECT_EQ(row(c->AddSymbol("^IXIC")), "^IXIC|N/A|NASDAQ");
    EXPECT_EQ(row(c->AddSymbol("^GSPC")), "^GSPC|N/A|S&P 500");
}

TEST_F(ControlTest, RemoveDataDeletesOnlyTheSymbolsRowsAndNeverFails)
{
    auto c = newControl();
    const qint64 a = db.addSymbol("AAA", "A");
    const qint64 b = db.addSymbol("BBB", "B");
    db.addDays(a, 5, kNewest);
    db.addDays(b, 7, kNewest);
    auto count = [&] {
        return db::Connection(db.path).query("SELECT COUNT(*) AS N FROM Hist_Prices_t").longValue("N");
    };
    // ID 0 matches no rows, so the 5 + 7 = 12 rows all stay.
    c->setID(0);
    c->RemoveData();
    EXPECT_EQ(count(), 12);
    c->setID(qint32(a));
    // Only a's 5 rows go, leaving b's 7.
    c->RemoveData();
    EXPECT_EQ(count(), 7);
    c->setDataBasePath("/nonexistent/hist.mdb");
    // A path that cannot be opened is not reported.
    EXPECT_NO_THROW(c->RemoveData());
}

// Removing the shown symbol's data leaves the control holding none of its
// days: no step, zoom or redraw shows them again, printing is given none, and
// the next symbol opens on its newest days. Removing the rows of another key
// leaves the shown days alone.
TEST_F(ControlTest, RemoveDataOfTheShownSymbolLeavesNoDayToShowOrPrint)
{
    auto c = newControl();
    const qint64 shown = db.addSymbol("AAA", "A");
    const qint64 other = db.addSymbol("CCC", "C");
    db.addDays(shown, 200, kNewest);
    db.addDays(other, 20, kNewest, 50);
    db.addDays(db.addSymbol("BBB", "B"), 150, kNewest, 30);
    c->setSymbol("AAA");
    c->GoOneDayBackward();
    chart::PlotvanePrivate &d = chart::PlotvanePrivate::get(*c);

    // Rows of a symbol other than the shown one are removed; the window and the arrays are left
    // alone.
    c->setID(qint32(other));
    c->RemoveData();
    EXPECT_EQ(c->EndingIndexLimit(), 200);
    EXPECT_EQ(c->StartingIndex(), 2);
    EXPECT_EQ(d.ArrayClose()(1), chart_test::closeOf(1));

    c->setID(qint32(shown));
    // Removing the shown symbol keeps its Symbol and ID but sets the limit and the window to 0.
    c->RemoveData();
    EXPECT_EQ(c->Symbol(), "AAA");
    EXPECT_EQ(c->ID(), shown);
    EXPECT_EQ(c->EndingIndexLimit(), 0);
    EXPECT_EQ(c->StartingIndex(), 0);
    EXPECT_EQ(c->EndingIndex(), 0);
    const auto fresh = newControl();
    const chart::PlotvanePrivate &f = chart::PlotvanePrivate::get(*fresh);
    EXPECT_TRUE(d.ArrayTrading() == f.ArrayTrading());
    EXPECT_TRUE(d.ArrayClose() == f.ArrayClose());
    EXPECT_TRUE(d.ArrayVolume() == f.ArrayVolume());

    // Clears the recording, runs the member and turns each record into one line of text, so two
    // drawings compare as lists.
    const auto drawing = [&](const std::function<void()> &member) {
        recording(*c).clear();
        member();
        QStringList ops;
        for (const surface::Record &r : recording(*c).records())
            ops << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(int(r.kind)).arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2).arg(r.text);
        return ops;
    };
    // Refresh of the emptied control is the reference frame; it must draw something.
    const QStringList frame = drawing([&] { c->Refresh(); });
    ASSERT_FALSE(frame.isEmpty());
    // ZoomOut appears twice so that a second zoom out is checked as well.
    const std::pair<const char *, std::function<void()>> members[] = {
        {"GoOneDayBackward", [&] { c->GoOneDayBackward(); }}, {"ZoomOut", [&] { c->ZoomOut(); }},
        {"ZoomOut", [&] { c->ZoomOut(); }},                   {"GoOneDayForward", [&] { c->GoOneDayForward(); }},
        {"ZoomIn", [&] { c->ZoomIn(); }},
    };
    for (const auto &[name, member] : members) {
        const QStringList drawn = drawing(member); // the frame, or nothing at all
        EXPECT_TRUE(drawn.isEmpty() || drawn == frame) << name;
        EXPECT_EQ(c->StartingIndex(), 0) << name;
        EXPECT_EQ(c->EndingIndex(), 0) << name;
    }
    // Printing reads the same state, so it sees a limit of 0 and zeroed closes.
    const chart::print::PrintInputs printed = chart::print::GatherPrintInputs(d.state());
    EXPECT_EQ(printed.EndingIndexLimit, 0);
    EXPECT_EQ(printed.StartingIndex, 0);
    EXPECT_TRUE(printed.ClosePrices == f.ArrayClose());

    c->setSymbol("BBB");
    // The next symbol opens on its newest days, 1..130 of its 150, even after the emptied state.
    EXPECT_EQ(c->StartingIndex(), 1);
    EXPECT_EQ(c->EndingIndex(), 130);
}

TEST_F(ControlTest, DeleteDataFileDeletesOnlyThePlainSymbolFile)
{
    auto c = newControl();
    const QString folder = testenv::makeTempDir();
    QDir().mkpath(folder + "/sub");
    auto touch = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch(folder + "/IBM.csv");
    touch(folder + "/sub/X.csv");
    touch(folder + "/HIST.MDB");

    c->setDataBasePath(folder + "/HIST.MDB"); // the name stays in the folder part
    chart::PlotvanePrivate::get(*c).state().Symbol = "ibm";
    c->DeleteDataFile();
    EXPECT_TRUE(QFile::exists(folder + "/IBM.csv"));

    c->setDataBasePath(folder + "/hist.mdb");
    chart::PlotvanePrivate::get(*c).state().Symbol = "sub/x"; // would leave the folder
    c->DeleteDataFile();
    EXPECT_TRUE(QFile::exists(folder + "/sub/X.csv"));
    // Called with no expectation but that it returns.
    chart::PlotvanePrivate::get(*c).state().Symbol = "..";
    c->DeleteDataFile();

    chart::PlotvanePrivate::get(*c).state().Symbol = "ibm";
    // "ibm" names the file IBM.csv, in capitals.
    c->DeleteDataFile();
    EXPECT_FALSE(QFile::exists(folder + "/IBM.csv"));
    EXPECT_NO_THROW(c->DeleteDataFile()); // a missing file is no failure
}

TEST_F(ControlTest, DelayLetsEventsRunAndCaptureWritesTheHomePicture)
{
    // Built without newControl, so it keeps its own surface and must not be passed to recording().
    auto c = std::make_unique<Plotvane>();
    bool ran = false;
    // A queued call runs only when events are processed, so ran becomes true only if Delay
    // processes them, even for 0.
    QMetaObject::invokeMethod(c.get(), [&] { ran = true; }, Qt::QueuedConnection);
    c->Delay(0);
    EXPECT_TRUE(ran);

    const QString home = testenv::makeTempDir();
    // HOME points at a temporary folder so Capture's picture lands where it can be checked.
    qputenv("HOME", home.toLocal8Bit());
    c->resize(200, 150);
    c->show();
    c->Capture();
    EXPECT_TRUE(QFile::exists(home + "/tmp.bmp"));
    // The picture has the widget's size.
    EXPECT_EQ(QImage(home + "/tmp.bmp").size(), QSize(200, 150));
}

// The published members as a host sees them through the meta-object system:
// every property with its type and access, then every method and signal with
// its return type and parameters, in declaration order.
TEST(ControlInterface, PublishedMembersStandInTheirOrder)
{
    // Each line is the type name, the property name, and "rw" or "r" depending on whether the
    // property is writable.
    const QStringList wantedProperties = {
        "QString Symbol rw",
        "QString DataBasePath rw",
        "int ID rw",
        "QString BuyDates rw",
        "QString SellDates rw",
        "double StartingDate rw",
        "double EndingDate rw",
        "double StartingRangeDate rw",
        "double EndingRangeDate rw",
        "QString CompanyName rw",
        "short StartingIndex rw",
        "short EndingIndex rw",
        "QString StrategyText rw",
        "short EndingIndexLimit rw",
        "QList<double> ArrayTrading r",
        "QList<float> ArrayOpen r",
        "QList<float> ArrayHigh r",
        "QList<float> ArrayLow r",
        "QList<float> ArrayClose r",
        "QList<int> ArrayVolume r",
        "int ChartType rw",
        "int BKGcolor rw",
        "short MovingAverage1 rw",
        "short MovingAverage2 rw",
        "short MovingAverage3 rw",
        "short Envelopes rw",
        "short BollingerBands rw",
    };
    // Each line is "signal " for signals, then the return type, the signature and, when there are
    // parameters, their names joined by commas.
    const QStringList wantedMembers = {
        "signal void DownloadComplete()",
        "signal void DownloadInitiated()",
        "void GoOneDayBackward()",
        "void GoOneDayForward()",
        "int AddSymbol(QString) ticker_symbol",
        "short Download(QString,int) ticker_symbol,StockID",
        "void DrawChart(short,short) start_index,end_index",
        "void Refresh()",
        "void ZoomIn()",
        "void ZoomOut()",
        "void Update()",
        "void RemoveData()",
        "void ClearBuysSells()",
        "float GetSmallestValue(QVariantList,short,short) input_array,starting_date,ending_date",
        "float GetLargestValue(QVariantList,short,short) input_array,starting_date,ending_date",
        "float GetLargestValueAbs(QVariantList,short,short) input_array,starting_date,ending_date",
        "void DoPrint()",
        "QString PreRecordClose()",
        "QString PreRecordDate()",
        "void Capture()",
        "short MaxInt(short,short) a,b",
        "void CheckVersion()",
        "void CheckVersion2()",
        "void CheckVersion3()",
        "void DeleteDataFile()",
        "void UpdateFix1()",
        "void UpdateFix2()",
        "void Delay(float) sInterval",
    };
    const QMetaObject &m = Plotvane::staticMetaObject;
    QStringList properties;
    // Starting at the offsets skips members inherited from the Qt base classes.
    for (int i = m.propertyOffset(); i < m.propertyCount(); ++i) {
        const QMetaProperty p = m.property(i);
        properties << QString::fromLatin1(p.typeName()) + ' ' + p.name() + (p.isWritable() ? " rw" : " r");
    }
    QStringList members;
    for (int i = m.methodOffset(); i < m.methodCount(); ++i) {
        const QMetaMethod f = m.method(i);
        const QString kind = f.methodType() == QMetaMethod::Signal ? QStringLiteral("signal ") : QString();
        QString line = kind + f.typeName() + ' ' + f.methodSignature();
        // A method with no parameters has no names appended, as in "void Refresh()".
        if (f.parameterCount() > 0)
            line += ' ' + f.parameterNames().join(',');
        members << line;
    }
    // QStringList equality also compares the order of the members.
    EXPECT_EQ(properties, wantedProperties);
    EXPECT_EQ(members, wantedMembers);
}

TEST_F(ControlTest, ASymbolStoredInAnyCaseIsFoundInAnyCase)
{
    const struct {
        const char *stored;
        std::vector<const char *> asked;
        int days;
    } cases[] = {
        {"café", {"café", "CAFÉ", "Café"}, 3},
        {"STRASSEß", {"strasseß", "STRASSEß"}, 4},
        {"ÄBC", {"äbc", "Äbc"}, 5},
        {"MSFT", {"msft", "MsFt"}, 6},
    };
    auto c = newControl();
    for (const auto &k : cases) {
        const qint64 id = db.addSymbol(QString::fromUtf8(k.stored), "Co");
        db.addDays(id, k.days, kNewest);
        for (const char *asked : k.asked) {
            // Every spelling finds the stored row without an offer to download.
            c->setSymbol(QString::fromUtf8(asked));
            EXPECT_TRUE(boxes.shown.empty()) << asked;
            EXPECT_EQ(c->ID(), id) << asked;
            EXPECT_EQ(c->EndingIndexLimit(), k.days) << asked;
        }
    }
    // A missing symbol is offered and added in capitals, ß kept: "straße" is
    // not STRASSEß.
    boxes.queue(ui::Answer::Cancel);
    c->setSymbol(QString::fromUtf8("straße"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8("Database doesn't contain data for symbol: STRAßE\rDownload data?"));
    // Stored in capitals: "äbd" becomes "ÄBD".
    const qint32 added = c->AddSymbol(QString::fromUtf8("äbd"));
    EXPECT_EQ(db::Connection(db.path).query("SELECT Symbol FROM Stock_Info_t WHERE ID = ?", {std::int64_t(added)})
                  .text("Symbol"),
              QString::fromUtf8("ÄBD"));
}
