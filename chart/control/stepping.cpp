// Moving and resizing the window over the loaded days: one-day steps (also
// repeated by the two scroll timers while a scroll button is held) and zoom.
// Every operation ends by drawing the window as it then stands.

#include "chart/control/plotvane_p.h"
#include "platform/runtime/errors.h"

namespace chart {

namespace {

// A window with the dates of its two ends.
struct Window {
    rt::Integer start;
    rt::Integer end;
    rt::DateValue startDate;
    rt::DateValue endDate;
};

// The window moved by `days` (1 into the past, -1 towards the newest day).
// Everything is computed before anything is set, so a step that cannot be
// taken (a new end outside the series, as on a control without data) fails
// and leaves the window and its dates as they were.
Window shifted(const ChartState &s, rt::Integer days)
{
    Window w{};
    w.start = rt::iadd(s.StartingIndex, days);
    w.startDate = s.Series.TradingDates(w.start);
    w.end = rt::iadd(s.EndingIndex, days);
    w.endDate = s.Series.TradingDates(w.end);
    return w;
}

void setWindow(ChartState &s, const Window &w)
{
    s.StartingIndex = w.start;
    s.StartingDate = w.startDate;
    s.EndingIndex = w.end;
    s.EndingDate = w.endDate;
}

// Puts the dates of the window's two ends back in step with its indices; a
// date outside the series is skipped and keeps its value.
void rereadWindowDates(ChartState &s)
{
    rt::skipOnError([&] { s.StartingDate = s.Series.TradingDates(s.StartingIndex); });
    rt::skipOnError([&] { s.EndingDate = s.Series.TradingDates(s.EndingIndex); });
}

} // namespace

void PlotvanePrivate::connectScrollTimers()
{
    // A tick whose step fails ends silently and leaves its timer running.
    QObject::connect(timerBackward_, &QTimer::timeout, q,
                     [this] { rt::endSilentlyOnError([this] { stepBackward(); }); });
    QObject::connect(timerForward_, &QTimer::timeout, q,
                     [this] { rt::endSilentlyOnError([this] { stepForward(); }); });
}

void PlotvanePrivate::stepBackward()
{
    if (s_.EndingIndex == s_.EndingIndexLimit)
        timerBackward_->stop(); // at the oldest usable day
    else
        setWindow(s_, shifted(s_, 1));
    DrawChart(s_.StartingIndex, s_.EndingIndex);
}

void PlotvanePrivate::stepForward()
{
    if (s_.StartingIndex == 1)
        timerForward_->stop(); // at the newest day
    else
        setWindow(s_, shifted(s_, -1));
    DrawChart(s_.StartingIndex, s_.EndingIndex);
}

void Plotvane::GoOneDayBackward()
{
    rt::endSilentlyOnError([this] { d_->stepBackward(); });
}

void Plotvane::GoOneDayForward()
{
    rt::endSilentlyOnError([this] { d_->stepForward(); });
}

void Plotvane::ZoomIn()
{
    // Zooming in stops at 11 or 12 days shown.
    rt::skipOnError([this] {
        if (rt::isub(d_->s_.EndingIndex, d_->s_.StartingIndex) >= 12) {
            d_->s_.StartingIndex = rt::iadd(d_->s_.StartingIndex, 1);
            d_->s_.EndingIndex = rt::isub(d_->s_.EndingIndex, 1);
        }
    });
    rereadWindowDates(d_->s_);
    rt::skipOnError([this] { d_->DrawChart(d_->s_.StartingIndex, d_->s_.EndingIndex); });
}

void Plotvane::ZoomOut()
{
    // Each end grows on its own until it reaches its end of the series.
    if (d_->s_.EndingIndex < d_->s_.EndingIndexLimit)
        d_->s_.EndingIndex = rt::iadd(d_->s_.EndingIndex, 1);
    if (d_->s_.StartingIndex > 1)
        d_->s_.StartingIndex = rt::isub(d_->s_.StartingIndex, 1);
    rereadWindowDates(d_->s_);
    rt::skipOnError([this] { d_->DrawChart(d_->s_.StartingIndex, d_->s_.EndingIndex); });
}

} // namespace chart
