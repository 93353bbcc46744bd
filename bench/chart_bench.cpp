// Drawing the whole chart on a 1600 x 1000 pixel picture, as every scroll
// tick does, over a generated 10,000-day history.
// Targets: the default 130-day window with every overlay and the two
// heaviest panels under 1 ms; a 9,999-day window under 10 ms (one tick of the
// 10 ms scroll timers).
//
// BM_DrawChart         every overlay on, one panel kind in both panels.
// BM_DrawChartRSIPeriod the whole of a 1,047-day history (GOOG's length) with
//                      RSI in both panels, at the period 14 and at 32767:
//                      the longest period within 20 times the usual one.
// BM_GoOneDayBackward  one scroll step of the control (the step and its redraw),
//                      with the default panels.
// BM_FillCandleRects   the floor: a plain painter filling 10,000 candle
//                      rectangles on a picture of the same size.

#include "chart/control/plotvane_p.h"
#include "chart/draw/draw_chart.h"
#include "chart/draw/indicator_panel.h"
#include "platform/settings/settings.h"
#include "platform/surface/raster_surface.h"
#include "tests/chart/support/random_history.h"

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kDays = chart::kSeriesSize;
// Loading 10,000 rows leaves the oldest usable day at 9,999.
constexpr rt::Integer kLimit = kDays - 1;

const chart::PriceSeries &history()
{
    static const chart::PriceSeries series = [] {
        chart::PriceSeries s;
        chart_test::fillRandomHistory(s, kDays);
        return s;
    }();
    return series;
}

void savePanels(rt::Integer top, rt::Integer bottom)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QStringLiteral("TopIndicator"),
                          QString::number(top));
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QStringLiteral("BottomIndicator"),
                          QString::number(bottom));
}

// The control's state after loading the history: candlesticks, its colours,
// every overlay on.
void loadState(chart::ChartState &s)
{
    s.ChartType = chart::Candlestick;
    s.ChartColors.Load();
    s.Series = history();
    s.EndingIndexLimit = kLimit;
    s.Symbol = QStringLiteral("QMK");
    s.CompanyName = QStringLiteral("QMK Inc.");
    s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = s.Envelopes = s.BollingerBands = rt::SwitchOn;
}

void BM_DrawChart(benchmark::State &state)
{
    const auto days = rt::Integer(state.range(0));
    const auto panel = rt::Integer(state.range(1));
    savePanels(panel, panel);
    chart::ChartState s;
    loadState(s);
    surface::RasterSurface picture(kWidth, kHeight);
    for (auto _ : state)
        chart::draw::DrawChart(s, picture, 1, days);
    benchmark::DoNotOptimize(picture.image().constBits());
}
BENCHMARK(BM_DrawChart)
    ->ArgNames({"days", "panel"})
    ->ArgsProduct({{130, 1000, 9999}, benchmark::CreateDenseRange(1, 11, 1)})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawChartRSIPeriod(benchmark::State &state)
{
    constexpr int kGoogDays = 1047;
    savePanels(chart::draw::PanelRSI, chart::draw::PanelRSI);
    const auto saveRSI = [](const QString &period) {
        settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QStringLiteral("RSI"), period);
    };
    saveRSI(QString::number(state.range(0)));
    chart::ChartState s;
    loadState(s);
    s.Series = chart::PriceSeries();
    chart_test::fillRandomHistory(s.Series, kGoogDays);
    s.EndingIndexLimit = kGoogDays - 1;
    surface::RasterSurface picture(kWidth, kHeight);
    for (auto _ : state)
        chart::draw::DrawChart(s, picture, 1, s.EndingIndexLimit);
    benchmark::DoNotOptimize(picture.image().constBits());
    saveRSI(QStringLiteral("9"));
}
BENCHMARK(BM_DrawChartRSIPeriod)->ArgName("rsi")->Arg(14)->Arg(32767)->Unit(benchmark::kMicrosecond);

// Steps back one day at a time from the newest window of the given length.
// The 9,999-day window already holds every day but the oldest, so its step is
// the one at the oldest end: the timer is stopped and the window redrawn.
void BM_GoOneDayBackward(benchmark::State &state)
{
    const auto days = rt::Integer(state.range(0));
    savePanels(chart::draw::PanelVolume, chart::draw::PanelFastStochastic);
    chart::Plotvane control;
    chart::PlotvanePrivate::get(control).setChartSurface(std::make_unique<surface::RasterSurface>(kWidth, kHeight));
    loadState(chart::PlotvanePrivate::get(control).state());
    const auto toNewest = [&] {
        control.setStartingIndex(1);
        control.setEndingIndex(days);
    };
    toNewest();
    for (auto _ : state) {
        if (control.EndingIndex() == kLimit && days < kLimit) {
            state.PauseTiming();
            toNewest();
            state.ResumeTiming();
        }
        control.GoOneDayBackward();
    }
}
BENCHMARK(BM_GoOneDayBackward)->ArgName("days")->Arg(130)->Arg(9999)->Unit(benchmark::kMicrosecond);

// 10,000 one-pixel candle bodies between the day's open and close, placed as
// a 9,999-day window places them in the price area.
void BM_FillCandleRects(benchmark::State &state)
{
    const chart::PriceSeries &p = history();
    float lowest = p.LowPrices(1);
    float highest = p.HighPrices(1);
    for (int i = 1; i <= kDays; ++i) {
        lowest = std::min(lowest, p.LowPrices(i));
        highest = std::max(highest, p.HighPrices(i));
    }
    const double top = 15;
    const double bottom = kHeight * 2 / 3.0 - 20;
    const auto y = [&](float price) { return int(bottom - (price - lowest) * (bottom - top) / (highest - lowest)); };

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (auto _ : state) {
        for (int i = 1; i <= kDays; ++i) {
            const int x = kWidth - i * kWidth / kDays;
            const int open = y(p.OpenPrices(i));
            const int close = y(p.ClosePrices(i));
            painter.fillRect(QRect(QPoint(x, std::min(open, close)), QPoint(x, std::max(open, close))),
                             p.OpenPrices(i) > p.ClosePrices(i) ? Qt::black : Qt::white);
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_FillCandleRects)->Unit(benchmark::kMicrosecond);

} // namespace
