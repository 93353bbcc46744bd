/*
 * Tests for the legend column printed beside the chart and for the step that ends a printed page.
 * Each legend test sets the panel kinds through the TopIndicator and BottomIndicator settings and
 * runs PrintLegendColumn on the fixture's recording surface. It then reduces the records with
 * legend() to short row strings and compares whole lists. PrintPageEndTest builds a PrintPage over
 * the fixture's price arrays and calls PrintPageEnd. It checks what landed in each panel band with
 * inPanel, and checks that a single EndDoc closes the records.
 */
#include "chart/print/print_legend.h"
#include "chart/print/print_steps.h"
#include "print_panel_fixture.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

using namespace print_test;
using chart::print::PrintInputs;
using chart::print::PrintOverlayParameters;
using surface::RecordKind;
using surface::rgb;

namespace {

// One legend row or separator as drawn: "swatch <y> #rrggbb", "split <y>",
// "text <y> '...'", "bar <y>".
std::vector<std::string> legend(const std::vector<surface::Record> &records)
{
    std::vector<std::string> out;
    // An index rather than a range loop, so that the split case can step past the green half it
    // consumes as a second record.
    for (std::size_t k = 0; k < records.size(); ++k) {
        const auto &r = records[k];
        const std::string y = std::to_string(int(r.y1));
        // Text rows must start at x = kSW - 350 and are keyed by their current y, not by y1.
        if (r.kind == RecordKind::Print) {
            EXPECT_EQ(r.state.currentX, kSW - 350);
            out.push_back("text " + std::to_string(int(r.state.currentY)) + " '" + r.text.toStdString() + "'");
        } else if (r.kind == RecordKind::FilledBox && r.x2 == kSW - 70) {
            // A separator bar runs from kSW - 450 to kSW - 70, is 3 pixels tall and colour 0; its
            // x2 is what tells it apart from a swatch.
            EXPECT_EQ(r.x1, kSW - 450);
            EXPECT_EQ(r.y2, r.y1 + 3);
            EXPECT_EQ(r.color, 0);
            out.push_back("bar " + y);
        } else if (r.kind == RecordKind::FilledBox && r.x2 == kSW - 424) {
            // The red half first, the green one overlapping it by a pixel.
            const auto &green = records.at(++k);
            // records.at throws if the red half is the last record, so a lone red half fails the
            // test rather than reading past the end.
            EXPECT_EQ(r.color, rgb(255, 0, 0));
            EXPECT_EQ(green.x1, kSW - 425);
            EXPECT_EQ(green.x2, kSW - 400);
            EXPECT_EQ(green.color, rgb(0, 255, 0));
            out.push_back("split " + y);
        } else if (r.kind == RecordKind::FilledBox) {
            // A plain swatch is 50 wide and 30 tall; describe gives "box #rrggbb", and substr(4)
            // drops the "box " to keep only the colour.
            EXPECT_EQ(r.x1, kSW - 450);
            EXPECT_EQ(r.x2, kSW - 400);
            EXPECT_EQ(r.y2, r.y1 + 30);
            out.push_back("swatch " + y + " " + describe(r).substr(4));
        } else {
            // Any other record is kept whole, so an unexpected kind shows up in the compared list.
            out.push_back(describe(r));
        }
    }
    return out;
}

using Rows = std::vector<std::string>;

class PrintLegendTest : public PrintPanelTest {
protected:
    Rows printLegend(const PrintOverlayParameters &o = {})
    {
        // Cleared first so that the rows compared are those of this one legend only.
        rec.clear();
        chart::print::PrintLegendColumn(rec, in, o);
        return legend(rec.records());
    }

    // Default inputs apart from the company name, whose row always opens the legend; tests change
    // fields of in before calling printLegend.
    PrintInputs in = [] {
        PrintInputs i;
        i.CompanyName = QStringLiteral("Acme Corp");
        return i;
    }();
};

TEST_F(PrintLegendTest, NoOverlayAndTwoVolumePanels)
{
    save(QStringLiteral("TopIndicator"), QStringLiteral("1"));
    save(QStringLiteral("BottomIndicator"), QStringLiteral("1"));
    // Company row at 300 and its bar 112 lower at 412, then the Volume block at 500 with bar 612,
    // then the second Volume block at 700 with bar 812.
    EXPECT_EQ(printLegend(), (Rows{"swatch 300 #000000", "text 300 'Acme Corp'", "bar 412", "swatch 500 #008000",
                                   "text 500 'Volume'", "bar 612", "swatch 700 #008000", "text 700 'Volume'",
                                   "bar 812"}));
}

TEST_F(PrintLegendTest, OverlayRowsCarryTheParametersTheOverlaysWereDrawnWith)
{
    // MovingAverage2 stays at its default, which gives no row: the 3 Day row at 400 is followed
    // directly by the 50 Day row at 500.
    in.MovingAverage1 = in.MovingAverage3 = in.BollingerBands = in.Envelopes = true;
    PrintOverlayParameters o;
    o.MA1 = 3;
    o.MA3 = 50;
    o.BBandsPeriods = 20;
    o.BBandsDeviation = 2.5f;
    o.EnvelopesPeriods = 20;
    o.EnvelopesOffset = 2;
    // Kind 12 gives its block only a bar, and kind 3 gives the two fast stochastic rows.
    save(QStringLiteral("TopIndicator"), QStringLiteral("12"));
    save(QStringLiteral("BottomIndicator"), QStringLiteral("3"));
    // The overlay rows step by 100 from 400 to 700, and the empty top block's bar at 812 is
    // followed 100 lower by the next bar at 912.
    EXPECT_EQ(printLegend(o),
              (Rows{"swatch 300 #000000", "text 300 'Acme Corp'",                              //
                    "swatch 400 #ff0000", "text 400 '3 Day MA'",                               //
                    "swatch 500 #0000ff", "text 500 '50 Day MA'",                              //
                    "swatch 600 #000000", "text 600 'Bollinger Bands(20,2.5)'",                //
                    "swatch 700 #ff00ff", "text 700 'Envelopes(20,2)'",                        //
                    "bar 812",                                                                 // kind 12: no rows
                    "bar 912", "swatch 1000 #000000", "text 1000 'Fast Stoch. %K(5)'",         //
                    "swatch 1100 #ff0000", "text 1100 'Fast Stoch. %D(5)'", "bar 1212"}));

    // Under a German locale the deviation prints with a decimal comma.
    testenv::LocaleGuard german("de_DE");
    in.MovingAverage1 = in.MovingAverage3 = in.Envelopes = false;
    // With three overlays off, Bollinger is the only overlay, so its text is entry 3, after the
    // company swatch, company text and Bollinger swatch.
    EXPECT_EQ(printLegend(o)[3], "text 400 'Bollinger Bands(20,2,5)'");
}

TEST_F(PrintLegendTest, PanelRowsOfEveryKindWithPeriodsAsStored)
{
    const struct {
        int kind;
        Rows rows;
    } cases[] = {
        {2, {"swatch 500 #000000", "text 500 'RSI(9)'"}},
        {4,
         {"swatch 500 #000000", "text 500 'Slow Stoch. %K(5)'", "swatch 600 #ff0000",
          "text 600 'Slow Stoch. %D(5)'"}},
        {5, {"swatch 500 #00c800", "text 500 'MA Osc.(5 vs. 10)'"}},
        {6, {"swatch 500 #000000", "text 500 'Williams %R(14)'"}},
        {7, {"swatch 500 #009400", "text 500 'Accum./Distr.'"}},
        {8, {"swatch 500 #008000", "text 500 'On Balance Volume'"}},
        {9, {"split 500", "text 500 'DMI(14)'"}},
        {10, {"swatch 500 #940000", "text 500 'Chaikin Osc.(3,10)'"}},
        {11, {"swatch 500 #940000", "text 500 'MACD(12,26,9)'"}},
    };
    // Bottom kind 0 adds only a closing bar, so each case's rows are followed by exactly two bars.
    save(QStringLiteral("BottomIndicator"), QStringLiteral("0"));
    for (const auto &c : cases) {
        save(QStringLiteral("TopIndicator"), QString::number(c.kind));
        const Rows all = printLegend();
        // Drops the company swatch, text and bar at the front and the two bars at the end, leaving
        // just the top panel's rows.
        EXPECT_EQ(Rows(all.begin() + 3, all.end() - 2), c.rows) << c.kind;
    }

    // The stored text as it is, or the default when the key is missing.
    save(QStringLiteral("TopIndicator"), QStringLiteral("2"));
    // The RSI period is printed as stored, even when it is not a number or has a leading space.
    for (const char *stored : {"14", "abc", " 7.5"}) {
        save(QStringLiteral("RSI"), QString::fromLatin1(stored));
        EXPECT_EQ(printLegend()[4], "text 500 'RSI(" + std::string(stored) + ")'");
    }
}

TEST_F(PrintLegendTest, AKindThatIsNotANumberGetsTheSeparatorAloneAndALongNameIsPrintedWhole)
{
    save(QStringLiteral("TopIndicator"), QStringLiteral("x"));
    save(QStringLiteral("BottomIndicator"), QStringLiteral("99999"));
    // A 300-character name checks that the company text is not cut to fit the column.
    const QString name(300, QLatin1Char('W'));
    in.CompanyName = name;
    // The non-numeric top kind and the out-of-range bottom kind each leave just a bar, at 512 and
    // 612.
    EXPECT_EQ(printLegend(),
              (Rows{"swatch 300 #000000", "text 300 '" + name.toStdString() + "'", "bar 412", "bar 512", "bar 612"}));
}

class PrintPageEndTest : public PrintPanelTest {
protected:
    void printEnd()
    {
        // A window of days 1..30 over the fixture's arrays; the other inputs keep their defaults.
        PrintInputs in;
        in.Symbol = symbol;
        in.HighPrices = high;
        in.LowPrices = low;
        in.ClosePrices = close;
        in.TradingVolumes = volume;
        in.StartingIndex = 1;
        in.EndingIndex = 30;
        chart::print::PrintPage page(rec, in);
        // The area height and bar width match those used by geometry(), so inPanel's bands line up
        // with what PrintPageEnd draws.
        page.layout.PrintAreaHeight = kH;
        page.PrintBarWidth = barWidth(1, 30);
        chart::print::PrintPageEnd(page);
    }
    // Records inside the band of panel 1 or 2.
    int inPanel(int panel) const
    {
        // A band runs from the panel's T to one sixth of kH below it; only Line records whose y1
        // falls inside are counted.
        const auto g = geometry(1, 30, rt::Integer(panel));
        int n = 0;
        for (const auto &r : rec.records())
            if (r.kind == RecordKind::Line && r.y1 >= g.T && r.y1 < g.T + kH / 6.0)
                ++n;
        return n;
    }
};

TEST_F(PrintPageEndTest, BothPanelsThenTheLegendThenTheEndOfTheDocument)
{
    waveDays(100);
    printEnd();
    // With no kind settings saved, the top panel prints Volume and the bottom one the fast
    // stochastic.
    EXPECT_GT(inPanel(1), 3); // Volume (default)
    EXPECT_GT(inPanel(2), 3); // Fast Stochastic (default)
    ASSERT_FALSE(rec.records().empty());
    EXPECT_EQ(rec.records().back().kind, RecordKind::EndDoc);
    EXPECT_EQ(rec.ofKind(RecordKind::EndDoc).size(), 1u);
    // The last text is the bottom panel's last legend row, so the legend follows both panels and
    // nothing is printed after it.
    EXPECT_EQ(rec.ofKind(RecordKind::Print).back().text, QStringLiteral("Fast Stoch. %D(5)"));
}

TEST_F(PrintPageEndTest, AFailingPanelEndsOnlyItselfAndABadBottomKindPrintsNothingThere)
{
    // No volume: the Volume panel fails at its first bar.
    waveDays(100);
    // All-zero volume, so the Volume panel draws its frame but no bars.
    for (int i = 1; i <= 100; ++i)
        volume(i) = 0;
    save(QStringLiteral("BottomIndicator"), QStringLiteral("not a number"));
    printEnd();
    // Volume has a top and a middle reference line but no bottom one, as the frame test also shows
    // for code 1.
    EXPECT_EQ(inPanel(1), 2); // the two reference lines of the Volume panel
    EXPECT_EQ(inPanel(2), 0);
    EXPECT_EQ(rec.records().back().kind, RecordKind::EndDoc);

    // A bad top kind leaves the top band empty; the bottom prints its own kind.
    rec.clear();
    // A fresh store, so the bad bottom kind saved above does not carry over.
    testenv::freshSettingsStore();
    save(QStringLiteral("TopIndicator"), QStringLiteral("?"));
    save(QStringLiteral("BottomIndicator"), QStringLiteral("2"));
    // Refilled, because the zeroed volumes above would otherwise remain.
    waveDays(100);
    printEnd();
    EXPECT_EQ(inPanel(1), 0);
    EXPECT_GT(inPanel(2), 3);
    EXPECT_EQ(rec.records().back().kind, RecordKind::EndDoc);
}

} // namespace
