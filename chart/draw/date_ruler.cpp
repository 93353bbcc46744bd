#include "date_ruler.h"

#include "chart/draw/chart_layout.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace chart::draw {

namespace {

// The labelling modes, by the number of days shown.
enum class Mode {
    EveryDay,    // up to 10: a full date under every day
    DayNumbers,  // up to 29: day numbers, the month initial and year at a new month
    MonthNames,  // up to 299: month names at each new month, the year at January
    Months,      // up to 599: month names, grid lines at quarters
    Quarters,    // up to 1999: month initials at quarters
    Julys,       // up to 2999: only January and July labelled
    Years,       // 3000 and more: the year at January
};

Mode modeFor(rt::Integer days)
{
    if (days <= 10)
        return Mode::EveryDay;
    if (days <= 29)
        return Mode::DayNumbers;
    if (days <= 299)
        return Mode::MonthNames;
    if (days <= 599)
        return Mode::Months;
    if (days <= 1999)
        return Mode::Quarters;
    if (days <= 2999)
        return Mode::Julys;
    return Mode::Years;
}

// The same letters in every locale, month 1 first.
QString monthInitial(rt::DateValue d)
{
    static const char *const initials[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    return QString::fromLatin1(initials[rt::month(d) - 1]);
}

QString initialAndYear(rt::DateValue d)
{
    return monthInitial(d) + QLatin1Char(',') + rt::formatDate(d, QStringLiteral("yy"));
}

class DateRulerPainter {
public:
    DateRulerPainter(const ChartState &s, surface::Surface &surface, rt::Integer start, Mode mode)
        : s_(s), surface_(surface), l_(surface), start_(start), mode_(mode), rulerTop_(l_.dateRulerTop())
    {
    }

    void markDay(rt::Integer i)
    {
        const double x = BarX(l_, s_, start_, i);
        const rt::DateValue d = s_.Series.TradingDates(i);
        switch (mode_) {
        case Mode::EveryDay:
            tick(x, 7);
            gridPair(x);
            textColour();
            label(x, 22, rt::formatDate(d, QStringLiteral("d,mmm,yy")));
            return;
        case Mode::DayNumbers: {
            tickUp(x);
            textColour();
            const int day = rt::day(d);
            // Here a day number equal to the one before also starts a month.
            if (previousDay_ >= day) {
                label(x, 7, initialAndYear(d));
                gridPair(x);
            } else {
                label(x, 6, QLatin1Char(' ') + QString::number(day));
            }
            previousDay_ = day;
            return;
        }
        case Mode::MonthNames:
            tickUp(x);
            break;
        default:
            break;
        }
        const int day = rt::day(d);
        if (previousDay_ > day) {
            textColour();
            monthChange(x, d);
        }
        previousDay_ = day;
    }

private:
    // The first day shown of a new month, in the modes from 30 days up. Months
    // are recognised by the locale's abbreviation, so a locale whose names
    // differ from these marks every month as an ordinary one.
    void monthChange(double x, rt::DateValue d)
    {
        const QString month = rt::formatDate(d, QStringLiteral("mmm"));
        const bool january = month == QLatin1String("Jan");
        const bool july = month == QLatin1String("Jul");
        const bool quarter = july || month == QLatin1String("Apr") || month == QLatin1String("Oct");
        switch (mode_) {
        case Mode::MonthNames:
            if (january)
                label(x, 15, rt::formatDate(d, QStringLiteral("mmm,yyyy")));
            else
                label(x, 8, month);
            tick(x, 10);
            gridPair(x);
            break;
        case Mode::Months:
            label(x, 12, january ? initialAndYear(d) : month);
            if (january || quarter)
                gridPair(x);
            tick(x, 7);
            break;
        case Mode::Quarters:
            if (january) {
                label(x, 12, initialAndYear(d));
                foreTick(x, 7);
                gridPair(x);
            } else if (quarter) {
                label(x, 3, monthInitial(d));
                foreTick(x, 5);
                gridPair(x);
            } else {
                foreTick(x, 5);
            }
            break;
        case Mode::Julys:
            if (january) {
                label(x, 12, initialAndYear(d));
                foreTick(x, 7);
                gridPair(x);
            } else if (july) {
                label(x, 3, monthInitial(d));
                foreTick(x, 7);
            } else {
                foreTick(x, 5);
            }
            break;
        case Mode::Years:
            if (january) {
                label(x, 6, rt::formatDate(d, QStringLiteral("yy")));
                foreTick(x, 7);
                gridPair(x);
            } else if (july) {
                foreTick(x, 5);
            }
            break;
        default:
            break;
        }
    }

    surface::Color textColourValue() const { return s_.ChartColors.MAINRulersTextColor(); }
    void textColour() { surface_.setForeColor(textColourValue()); }

    // A tick of k px hanging from the top of the band, in the text colour or
    // in the fore colour.
    void tick(double x, double k) { surface_.line(x, rulerTop_, x, rulerTop_ + l_.py(k), textColourValue()); }
    void foreTick(double x, double k) { surface_.line(x, rulerTop_, x, rulerTop_ + l_.py(k)); }
    // The every-day tick of 5 px, drawn upwards.
    void tickUp(double x) { surface_.line(x, rulerTop_ + l_.py(5), x, rulerTop_, textColourValue()); }

    // Dotted grid lines through the price area and through both panels.
    void gridPair(double x)
    {
        surface_.setDrawStyle(surface::DrawStyle::Dot);
        surface_.line(x, l_.py(15), x, rulerTop_, s_.ChartColors.MAINGridColor());
        surface_.line(x, l_.twoThirds(), x, l_.H, s_.ChartColors.MAINGridColor());
        surface_.setDrawStyle(surface::DrawStyle::Solid);
    }

    // Text with its top-left offset px left of the day, neither measured nor clipped.
    void label(double x, double offset, const QString &text)
    {
        surface_.setCurrentX(x - l_.px(offset));
        surface_.setCurrentY(l_.twoThirds() - l_.py(12));
        surface_.print(text);
    }

    const ChartState &s_;
    surface::Surface &surface_;
    ChartLayout l_;
    rt::Integer start_;
    Mode mode_;
    double rulerTop_;
    int previousDay_ = 0;
};

} // namespace

void DrawDateRuler(const ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index)
{
    const rt::Integer days = rt::iadd(rt::isub(end_index, start_index), 1);
    DateRulerPainter painter(s, surface, start_index, modeFor(days));
    // From the oldest day at the left to the newest at the right.
    for (rt::Integer i = end_index; i >= start_index; i = rt::isub(i, 1)) {
        painter.markDay(i);
        if (i == start_index)
            break;
    }
    const ChartLayout l(surface);
    surface.line(l.px(50), l.dateRulerTop(), l.W, l.dateRulerTop(), s.ChartColors.MAINRulersTextColor());
}

} // namespace chart::draw
