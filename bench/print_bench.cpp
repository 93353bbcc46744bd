// Printing the whole chart page of a 9,999-day window of a generated
// 10,000-day history, with every overlay on and a pair of panel kinds, as
// DoPrint hands it over.
// Target: the page's drawing under 50 ms, the PDF writer not counted.
//
// BM_PrintPageDrawing   the page's drawing alone: every operation handed to a
//                       surface that only counts them.
// BM_PrintPageEnd       the last stretch of that page alone (both panels, the
//                       legend and the end of the document), counted likewise.
// BM_PrintPageRecorded  the page drawn to the recording surface, which logs
//                       every operation with the state in force.
// BM_PrintPageToPdf     the same page through the printer surface into a PDF
//                       file at 600 dots per inch, the file written.
//
// Both run each pair of the five that between them hold all eleven kinds
// (top, bottom): Volume / Fast Stochastic (the defaults), RSI / Chaikin,
// Accumulation/Distribution / On Balance Volume, Williams %R / Directional
// Movement, MACD / MA Oscillator.

#include "bench/smoke_run.h"
#include "chart/calc/price_grid.h"
#include "chart/core/chart_state.h"
#include "chart/print/print_chart.h"
#include "chart/print/print_inputs.h"
#include "chart/print/print_steps.h"
#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"
#include "platform/surface/recording_surface.h"
#include "tests/chart/support/random_history.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kDays = bench::sized(chart::kSeriesSize, 300);
const rt::Integer kLimit = kDays - 1;
// A landscape letter page at 600 dots per inch, less the printer's margins.
constexpr double kPageWidth = 6400;
constexpr double kPageHeight = 4900;

void savePanels(rt::Integer top, rt::Integer bottom)
{
    const auto save = [](const char *key, rt::Integer kind) {
        settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                              QString::number(kind));
    };
    save("TopIndicator", top);
    save("BottomIndicator", bottom);
}

// The inputs DoPrint gathers for the whole window, every overlay on, the
// price grid as the last drawing of that window left it.
const chart::print::PrintInputs &inputs()
{
    static const chart::print::PrintInputs in = [] {
        chart::ChartState s;
        chart_test::fillRandomHistory(s.Series, kDays);
        s.EndingIndexLimit = kLimit;
        s.Symbol = QStringLiteral("QMK");
        s.CompanyName = QStringLiteral("QMK Inc.");
        s.ChartType = chart::Candlestick;
        s.StartingIndex = 1;
        s.EndingIndex = kLimit;
        s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = s.Envelopes = s.BollingerBands = rt::SwitchOn;
        calc::CalculatePriceGrid(s.Series.HighPrices, s.Series.LowPrices, 1, kLimit, s.PriceGrid);
        return chart::print::GatherPrintInputs(s);
    }();
    return in;
}

// A printer page of the size above that counts the operations it is given.
class CountingSurface : public surface::Surface {
public:
    double width() const override { return kPageWidth; }
    double height() const override { return kPageHeight; }
    float twipsPerPixelX() const override { return 1; }
    float twipsPerPixelY() const override { return 1; }
    double textWidth(const surface::Font &, const QString &) const override { return 0; }
    void line(double, double, double, double) override { ++operations; }
    void line(double, double, double, double, surface::Color) override { ++operations; }
    void filledBox(double, double, double, double, surface::Color) override { ++operations; }
    void box(double, double, double, double, surface::Color) override { ++operations; }
    void print(const QString &) override { ++operations; }
    void polygon(const QVector<QPoint> &, surface::Color) override { ++operations; }
    void savePicture(const QString &) override {}
    void endDoc() override { ++operations; }

    long operations = 0;
};

void BM_PrintPageDrawing(benchmark::State &state)
{
    savePanels(rt::Integer(state.range(0)), rt::Integer(state.range(1)));
    const chart::print::PrintInputs &in = inputs();
    long operations = 0;
    for (auto _ : state) {
        CountingSurface page;
        chart::print::PrintChart(page, in);
        operations = page.operations;
    }
    state.counters["operations"] = double(operations);
}

void BM_PrintPageEnd(benchmark::State &state)
{
    savePanels(rt::Integer(state.range(0)), rt::Integer(state.range(1)));
    const chart::print::PrintInputs &in = inputs();
    long operations = 0;
    for (auto _ : state) {
        CountingSurface printer;
        chart::print::PrintPage page(printer, in);
        page.layout.PrintAreaHeight = rt::Long(kPageHeight - 200);
        page.PrintBarWidth = rt::CSng((kPageWidth - 750) / (kLimit + 1));
        chart::print::PrintPageEnd(page);
        operations = printer.operations;
    }
    state.counters["operations"] = double(operations);
}

void BM_PrintPageRecorded(benchmark::State &state)
{
    savePanels(rt::Integer(state.range(0)), rt::Integer(state.range(1)));
    const chart::print::PrintInputs &in = inputs();
    size_t records = 0;
    for (auto _ : state) {
        surface::RecordingSurface page(kPageWidth, kPageHeight);
        page.setTwipsPerPixel(1, 1);
        chart::print::PrintChart(page, in);
        records = page.records().size();
    }
    state.counters["records"] = double(records);
}

void BM_PrintPageToPdf(benchmark::State &state)
{
    savePanels(rt::Integer(state.range(0)), rt::Integer(state.range(1)));
    const chart::print::PrintInputs &in = inputs();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    for (auto _ : state) {
        surface::PrinterSurface page(path);
        chart::print::PrintChart(page, in);
    }
}

void panelPairs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"top", "bottom"});
    for (const auto &[top, bottom] : {std::pair{1, 3}, {2, 10}, {7, 8}, {6, 9}, {11, 5}})
        b->Args({top, bottom});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PrintPageDrawing)->Apply(panelPairs);
BENCHMARK(BM_PrintPageEnd)->Apply(panelPairs);
BENCHMARK(BM_PrintPageRecorded)->Apply(panelPairs);
BENCHMARK(BM_PrintPageToPdf)->Apply(panelPairs);

} // namespace
