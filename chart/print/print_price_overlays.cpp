// The price overlays of the printed page: three moving averages of the
// close, Bollinger Bands and Envelopes, each when its switch is on, computed
// afresh from the close prices with the periods of the section "Settings".
// The values read stay on the page for the legend.

#include "chart/calc/moving_averages.h"
#include "chart/core/line_segments.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_steps.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"
#include "platform/surface/line_width_guard.h"

#include <algorithm>

namespace chart::print {

namespace {

// A work array is full length (PrintWorkArray), so that a window anywhere in a
// long history prints what the screen shows.
using WorkArray = rt::Array<rt::Single>;

// Every overlay line is two pixels wide.
constexpr int OverlayLineWidth = 2;

QString setting(const QString &key, const QString &def)
{
    return settings::GetSetting(settings::appName(), QStringLiteral("Settings"), key, def);
}

// A whole number of a setting; one that does not convert leaves the value.
void readWhole(rt::Integer &value, const QString &key, const QString &def)
{
    rt::skipOnError([&] { value = rt::textToInteger(setting(key, def)); });
}

class OverlayPrinter {
public:
    explicit OverlayPrinter(PrintPage &page) : page_(page), in_(page.in) {}

    // Finds the last day whose segment the overlay of period p draws: the
    // oldest day shown, or p days before the oldest loaded day when the
    // average would reach past it, and never the oldest loaded day itself.
    void startOverlay(rt::Integer p)
    {
        rt::Integer last = in_.EndingIndex;
        rt::skipOnError([&] {
            if (rt::iadd(in_.EndingIndex, p) > in_.EndingIndexLimit)
                last = rt::isub(in_.EndingIndexLimit, p);
        });
        last_ = std::min<int>(last, LastSegmentDay(in_.EndingIndex, in_.EndingIndexLimit));
    }

    // Runs step(i) for i = StartingIndex .. last.
    template <class Step>
    void forEachDay(Step &&step)
    {
        if (last_ >= in_.StartingIndex)
            ForEachDay(in_.StartingIndex, rt::Integer(last_), step);
    }

    // The segment from day i at value(i) to the older day i + 1, drawn only
    // when its older end lies strictly inside the grid's span of the chart.
    template <class Value>
    void segment(rt::Integer i, Value &&value, surface::Color color)
    {
        rt::skipOnError([&] {
            const rt::Integer older = rt::iadd(i, 1);
            const double olderY = page_.y(value(older));
            if (olderY > PrintPageLayout::PriceTopY && olderY < page_.layout.priceBottomY())
                page_.line(page_.x(i), page_.y(value(i)), page_.x(older), olderY, color);
        });
    }

    // The p-day means of the close from StartingIndex to `to`.
    void averages(WorkArray &out, rt::Integer p, rt::Integer extraDays)
    {
        rt::skipOnError([&] {
            const rt::Integer to = rt::iadd(rt::iadd(in_.EndingIndex, extraDays), 1);
            calc::CalculateMA(in_.ClosePrices, out, in_.StartingIndex, to, p);
        });
    }

    const PrintInputs &in() const { return in_; }
    surface::Surface &printer() { return page_.printer; }

private:
    PrintPage &page_;
    const PrintInputs &in_;
    int last_ = 0;
};

void printAverage(OverlayPrinter &o, rt::Integer p, surface::Color color)
{
    WorkArray work = PrintWorkArray();
    o.startOverlay(p);
    o.averages(work, p, 0);
    const surface::LineWidthGuard width(o.printer(), OverlayLineWidth);
    o.forEachDay([&](rt::Integer i) { o.segment(i, [&](rt::Integer k) { return work(k); }, color); });
}

void printBollingerBands(OverlayPrinter &o, PrintOverlayParameters &values)
{
    readWhole(values.BBandsPeriods, QStringLiteral("BBandsPeriods"), QStringLiteral("20"));
    rt::skipOnError([&] { values.BBandsDeviation = rt::textToSingle(setting(QStringLiteral("BBandsDeviation"), QStringLiteral("2"))); });
    const rt::Integer p = values.BBandsPeriods;
    WorkArray band = PrintWorkArray();
    WorkArray ma = PrintWorkArray();
    o.startOverlay(p);
    o.averages(ma, p, p);
    rt::skipOnError([&] {
        const PrintInputs &in = o.in();
        calc::CalculateBollingerBands(in.ClosePrices, ma, band, in.StartingIndex, rt::iadd(in.EndingIndex, 1), p,
                                      values.BBandsDeviation);
    });
    const surface::LineWidthGuard width(o.printer(), OverlayLineWidth);
    o.forEachDay([&](rt::Integer i) {
        o.segment(i, [&](rt::Integer k) { return ma(k) - band(k); }, PrintColors::BollingerBands);
        o.segment(i, [&](rt::Integer k) { return ma(k) + band(k); }, PrintColors::BollingerBands);
    });
}

void printEnvelopes(OverlayPrinter &o, PrintOverlayParameters &values)
{
    readWhole(values.EnvelopesPeriods, QStringLiteral("EnvelopesPeriods"), QStringLiteral("20"));
    readWhole(values.EnvelopesOffset, QStringLiteral("EnvelopesOffset"), QStringLiteral("10"));
    const rt::Integer p = values.EnvelopesPeriods;
    const double up = 1 + values.EnvelopesOffset / 100.0;
    const double down = 1 - values.EnvelopesOffset / 100.0;
    WorkArray work = PrintWorkArray();
    o.startOverlay(p);
    o.averages(work, p, 0);
    const surface::LineWidthGuard width(o.printer(), OverlayLineWidth);
    o.forEachDay([&](rt::Integer i) {
        o.segment(i, [&](rt::Integer k) { return work(k) * up; }, PrintColors::Envelopes);
        o.segment(i, [&](rt::Integer k) { return work(k) * down; }, PrintColors::Envelopes);
    });
}

} // namespace

void PrintPriceOverlays(PrintPage &page)
{
    const PrintInputs &in = page.in;
    PrintOverlayParameters &values = page.overlays;
    OverlayPrinter overlays(page);
    if (in.MovingAverage1) {
        readWhole(values.MA1, QStringLiteral("MA1"), QStringLiteral("3"));
        printAverage(overlays, values.MA1, PrintColors::MovingAverage1);
    }
    if (in.MovingAverage2) {
        readWhole(values.MA2, QStringLiteral("MA2"), QStringLiteral("10"));
        printAverage(overlays, values.MA2, PrintColors::MovingAverage2);
    }
    if (in.MovingAverage3) {
        readWhole(values.MA3, QStringLiteral("MA3"), QStringLiteral("50"));
        printAverage(overlays, values.MA3, PrintColors::MovingAverage3);
    }
    if (in.BollingerBands)
        printBollingerBands(overlays, values);
    if (in.Envelopes)
        printEnvelopes(overlays, values);
}

} // namespace chart::print
