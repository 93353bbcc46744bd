#include "price_overlays.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/single_math.h"
#include "chart/core/stored_setting.h"
#include "chart/draw/chart_layout.h"
#include "platform/runtime/convert.h"

#include <deque>
#include <utility>

namespace chart::draw {

namespace {

using Values = rt::Array<rt::Single>;

rt::Integer periodSetting(const QString &key, const QString &def)
{
    return storedSetting(QStringLiteral("Settings"), key, def, rt::textToInteger);
}

rt::Single factorSetting(const QString &key, const QString &def)
{
    return storedSetting(QStringLiteral("Settings"), key, def, rt::textToSingle);
}

// Draws the segments of one overlay: day i joined to the older day i + 1, for
// i = start .. last.
class OverlayPainter {
public:
    OverlayPainter(const ChartState &s, surface::Surface &surface, rt::Integer start, rt::Integer end)
        : s_(s), surface_(surface), l_(surface), start_(start), end_(end),
          areaTop_(rt::CSng(l_.py(15))), areaBottom_(rt::CSng(l_.dateRulerTop()))
    {
    }

    // The p-day means of the closes for the days the overlay draws, or
    // nullptr, computing nothing, when it draws no segment.
    //
    // The segments stop p days before the oldest loaded day (last; p >= 1,
    // so, like every line, they never start from that day), and only the
    // averages up to last + 1 are drawn. Since each mean is carried from the
    // newer day, computing just those gives the same values as computing the
    // whole window, without reading closes past the loaded rows (which fails
    // at the end of the series arrays). A period below 1 averages no days at
    // all. The means depend on nothing but the period, so overlays of one
    // period (the envelopes and the bands by default) share them.
    const Values *prepare(rt::Integer p)
    {
        if (p < 1)
            return nullptr;
        last_ = end_;
        if (rt::iadd(end_, p) > s_.EndingIndexLimit)
            last_ = rt::isub(s_.EndingIndexLimit, p);
        if (last_ < start_)
            return nullptr;
        for (const auto &[period, average] : averages_)
            if (period == p)
                return &average;
        const rt::Integer drawnLast = rt::iadd(last_, 1);
        Values average(start_, drawnLast);
        calc::CalculateMA(s_.Series.ClosePrices, average, start_, drawnLast, p);
        return &averages_.emplace_back(p, std::move(average)).second;
    }

    rt::Integer start() const { return start_; }
    rt::Integer last() const { return last_; }

    // Runs step(i) for i = start .. last, counting in 16 bits.
    template <class Step>
    void forEachDay(Step &&step)
    {
        for (rt::Integer i = start_; i <= last_; i = rt::iadd(i, 1)) {
            step(i);
            if (i == last_)
                break;
        }
    }

    // The segment from day i at price nearer to day i + 1 at price older, drawn
    // only when its older end lies strictly inside the price area.
    void segment(rt::Integer i, double nearer, double older, surface::Color colour)
    {
        const double olderY = PriceY(l_, s_, older);
        if (!(olderY > areaTop_ && olderY < areaBottom_))
            return;
        surface_.line(BarX(l_, s_, start_, i), PriceY(l_, s_, nearer), BarX(l_, s_, start_, rt::iadd(i, 1)),
                      olderY, colour);
    }

private:
    const ChartState &s_;
    surface::Surface &surface_;
    ChartLayout l_;
    rt::Integer start_;
    rt::Integer end_;
    rt::Integer last_ = 0;
    rt::Single areaTop_;
    rt::Single areaBottom_;
    // The means computed so far, by period (a deque keeps them in place).
    std::deque<std::pair<rt::Integer, Values>> averages_;
};

using ColourOf = rt::Long (clsChartColors::*)() const;

void drawAverage(const ChartState &s, OverlayPainter &painter, rt::Integer p, ColourOf colour)
{
    const Values *average = painter.prepare(p);
    if (!average)
        return;
    painter.forEachDay([&](rt::Integer i) {
        painter.segment(i, (*average)(i), (*average)(rt::iadd(i, 1)), (s.ChartColors.*colour)());
    });
}

void drawEnvelopes(const ChartState &s, OverlayPainter &painter)
{
    const rt::Integer p = periodSetting(QStringLiteral("EnvelopesPeriods"), QStringLiteral("20"));
    const rt::Single offset = factorSetting(QStringLiteral("EnvelopesOffset"), QStringLiteral("10"));
    const Values *prepared = painter.prepare(p);
    if (!prepared)
        return;
    const Values &average = *prepared;
    const double up = double(offset) / 100 + 1;
    const double down = 1 - double(offset) / 100;
    painter.forEachDay([&](rt::Integer i) {
        const rt::Integer older = rt::iadd(i, 1);
        painter.segment(i, up * average(i), up * average(older), s.ChartColors.PRICEEnvelopesColor());
        painter.segment(i, down * average(i), down * average(older), s.ChartColors.PRICEEnvelopesColor());
    });
}

void drawBollingerBands(const ChartState &s, OverlayPainter &painter)
{
    const rt::Integer p = periodSetting(QStringLiteral("BBandsPeriods"), QStringLiteral("20"));
    const rt::Single deviations = factorSetting(QStringLiteral("BBandsDeviation"), QStringLiteral("2"));
    const Values *prepared = painter.prepare(p);
    if (!prepared)
        return;
    const Values &average = *prepared;
    const rt::Integer drawnLast = rt::iadd(painter.last(), 1);
    Values band(painter.start(), drawnLast);
    calc::CalculateBollingerBands(s.Series.ClosePrices, average, band, painter.start(), drawnLast, p, deviations);
    painter.forEachDay([&](rt::Integer i) {
        const rt::Integer older = rt::iadd(i, 1);
        painter.segment(i, calc::single::sub(average(i), band(i)), calc::single::sub(average(older), band(older)),
                        s.ChartColors.PRICEBBColor());
    });
    painter.forEachDay([&](rt::Integer i) {
        const rt::Integer older = rt::iadd(i, 1);
        painter.segment(i, calc::single::add(average(i), band(i)), calc::single::add(average(older), band(older)),
                        s.ChartColors.PRICEBBColor());
    });
}

} // namespace

void DrawPriceOverlays(const ChartState &s, surface::Surface &surface, rt::Integer start_index,
                       rt::Integer end_index)
{
    const rt::Integer ma1 = periodSetting(QStringLiteral("MA1"), QStringLiteral("3"));
    const rt::Integer ma2 = periodSetting(QStringLiteral("MA2"), QStringLiteral("10"));
    const rt::Integer ma3 = periodSetting(QStringLiteral("MA3"), QStringLiteral("50"));
    OverlayPainter painter(s, surface, start_index, end_index);
    if (s.MovingAverage1 != 0)
        drawAverage(s, painter, ma1, &clsChartColors::PRICEMA1Color);
    if (s.MovingAverage2 != 0)
        drawAverage(s, painter, ma2, &clsChartColors::PRICEMA2Color);
    if (s.MovingAverage3 != 0)
        drawAverage(s, painter, ma3, &clsChartColors::PRICEMA3Color);
    if (s.Envelopes != 0)
        drawEnvelopes(s, painter);
    if (s.BollingerBands != 0)
        drawBollingerBands(s, painter);
}

} // namespace chart::draw
