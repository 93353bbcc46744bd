// The mouse over a shown chart of 9,999 days on a 1600 x 1000 pixel picture
// (offscreen): one left-drag move, the event handled and the rectangles it
// changed repainted to the widget's backing store, against a full redraw of
// the same chart repainted the same way.
// Target: a drag move under 0.2 ms and at least 20 times cheaper than the
// full redraw.
//
// BM_LeftDragMove  one move with the left button held: both cross-hair lines
//                  moved, the read-out box painted, the changes repainted.
// BM_FullRedraw    Refresh (the whole chart drawn again) and its repaint.

#include "bench/smoke_run.h"
#include "chart/control/pic_chart.h"
#include "chart/control/plotvane_p.h"
#include "tests/chart/support/random_history.h"
#include "tools/makedb.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
const int kDays = bench::sized(chart::kSeriesSize, 300);
// The oldest day shown once they are loaded: a full series keeps its last
// entry free.
const int kLimit = std::min(kDays, chart::kSeriesSize - 1);

// The control on screen with the whole history loaded and shown.
struct ShownChart {
    QTemporaryDir dir;
    chart::Plotvane control;

    ShownChart()
    {
        const QString dbPath = dir.filePath(QStringLiteral("hist.mdb"));
        makedb::createQuoteDatabase(dbPath);
        auto history = std::make_unique<chart::PriceSeries>();
        chart_test::fillRandomHistory(*history, kDays);
        chart_test::storeHistory(dbPath, QStringLiteral("QMK"), *history, kDays);
        control.setDataBasePath(dbPath);
        control.resize(kWidth, kHeight);
        control.show();
        control.setSymbol(QStringLiteral("QMK"));
        control.setStartingIndex(1);
        control.setEndingIndex(control.EndingIndexLimit());
        control.Refresh();
        QApplication::processEvents();
    }
};

// Made before each benchmark and gone after it: a widget must not outlive
// the QApplication that main destroys on its way out.
std::unique_ptr<ShownChart> shown;

void showChart(const benchmark::State &) { shown = std::make_unique<ShownChart>(); }
void removeChart(const benchmark::State &) { shown.reset(); }

ShownChart &shownChart() { return *shown; }

void send(QWidget *picture, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(picture->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(picture, &e);
}

void BM_LeftDragMove(benchmark::State &state)
{
    ShownChart &chart = shownChart();
    QWidget *picture = chart::PlotvanePrivate::get(chart.control).picChart();
    if (chart.control.EndingIndex() != kLimit) {
        state.SkipWithError("the history was not loaded");
        return;
    }
    send(picture, QEvent::MouseButtonPress, {800, 300}, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    int k = 0;
    for (auto _ : state) {
        // Back and forth over the price area and the panels.
        const QPoint at(100 + (k * 37) % 1400, 30 + (k * 53) % 900);
        ++k;
        send(picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    send(picture, QEvent::MouseButtonRelease, {800, 300}, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}
BENCHMARK(BM_LeftDragMove)->Setup(showChart)->Teardown(removeChart)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State &state)
{
    ShownChart &chart = shownChart();
    for (auto _ : state) {
        chart.control.Refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FullRedraw)->Setup(showChart)->Teardown(removeChart)->Unit(benchmark::kMicrosecond);

} // namespace
