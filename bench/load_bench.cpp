// Setting Symbol on the control: reading a 10,000-day history from hist.mdb
// into the series and drawing the default window it fits.
// Target: under 20 ms.

#include "bench/smoke_run.h"
#include "chart/control/plotvane_p.h"
#include "platform/surface/raster_surface.h"
#include "tests/chart/support/random_history.h"
#include "tools/makedb.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

const int kDays = bench::sized(chart::kSeriesSize, 300);
// The oldest day shown once they are loaded: a full series keeps its last
// entry free.
const int kLimit = std::min(kDays, chart::kSeriesSize - 1);

void BM_LoadSymbol(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString dbPath = dir.filePath(QStringLiteral("hist.mdb"));
    makedb::createQuoteDatabase(dbPath);
    auto history = std::make_unique<chart::PriceSeries>();
    chart_test::fillRandomHistory(*history, kDays);
    chart_test::storeHistory(dbPath, QStringLiteral("QMK"), *history, kDays);

    chart::Plotvane control;
    chart::PlotvanePrivate::get(control).setChartSurface(std::make_unique<surface::RasterSurface>(1600, 1000));
    control.setDataBasePath(dbPath);
    for (auto _ : state) {
        control.setSymbol(QStringLiteral("QMK"));
        if (control.EndingIndexLimit() != kLimit) {
            state.SkipWithError("the history was not loaded");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_LoadSymbol)->Unit(benchmark::kMillisecond);

} // namespace
