// The date axis of the printed page: ticks in the white date band, date
// labels in it and dotted grid lines through the price chart and both panels.
// How densely days are marked depends on the number of days shown; month
// changes are found from the day numbers alone, walking from the oldest day
// shown to the newest.

#include "chart/print/print_steps.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"

#include <cstdlib>

namespace chart::print {

namespace {

// Month initials, January first.
constexpr const char *MonthInitials[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};

// The labelling modes, by the number of days shown.
enum class Mode {
    EveryDay,    // up to 12: every day dated
    DayNumbers,  // 13 to 29: every day numbered, the month at a new month
    SomeDays,    // 30 to 99: some days numbered, every month named
    Months,      // 100 to 299: every month named
    Quarters,    // 300 to 699: every month named, quarters gridded
    Years,       // 700 and more: years and quarters only
};

Mode modeFor(rt::Integer days)
{
    if (days <= 12)
        return Mode::EveryDay;
    if (days <= 29)
        return Mode::DayNumbers;
    if (days <= 99)
        return Mode::SomeDays;
    if (days <= 299)
        return Mode::Months;
    if (days <= 699)
        return Mode::Quarters;
    return Mode::Years;
}

class DateAxisPainter {
public:
    DateAxisPainter(PrintPage &page, Mode mode) : page_(page), mode_(mode), base_(page.layout.twoThirds()) {}

    void markDay(rt::Integer i)
    {
        rt::skipOnError([&] { x_ = page_.x(i); });
        switch (mode_) {
        case Mode::EveryDay:
            tick(20);
            grid();
            label(i, 65, [](rt::DateValue d) { return rt::formatDate(d, QStringLiteral("d,mmm,yy")); });
            return;
        case Mode::DayNumbers:
            tick(20);
            grid();
            readDay(i);
            // The same day number again (a month's gap) starts a month too.
            if (R_ < d_)
                dayNumber();
            else
                label(i, 45, monthAndYear);
            R_ = d_;
            return;
        case Mode::SomeDays:
            tick(20);
            readDay(i);
            if (R_ < d_) {
                // Days close to the last marked one, and the 30th and 31st,
                // get their tick alone and do not move the reference.
                if (std::abs(d_ - R_) <= 5 || d_ == 30 || d_ == 31)
                    return;
                dayNumber();
            } else {
                label(i, 45, monthAndYear);
            }
            extension();
            grid();
            R_ = d_;
            return;
        case Mode::Months:
            tick(20);
            readDay(i);
            if (R_ > d_) {
                if (is(i, January))
                    label(i, 75, [](rt::DateValue d) { return rt::formatDate(d, QStringLiteral("mmm,yyyy")); });
                else
                    label(i, 40, monthName);
                extension();
                grid();
            }
            R_ = d_;
            return;
        case Mode::Quarters:
            readDay(i);
            if (R_ > d_) {
                if (is(i, January)) {
                    label(i, 25, [](rt::DateValue d) {
                        return QString::fromLatin1(MonthInitials[rt::month(d) - 1]) + QLatin1Char(',')
                               + rt::formatDate(d, QStringLiteral("yy"));
                    });
                    grid();
                } else if (is(i, Quarter)) {
                    label(i, 25, monthName);
                    grid();
                } else {
                    label(i, 25, monthName);
                }
                tick(25);
            }
            R_ = d_;
            return;
        case Mode::Years:
            readDay(i);
            if (R_ > d_) {
                if (is(i, January)) {
                    label(i, 45, monthAndYear);
                    tick(28);
                    grid();
                } else if (is(i, Quarter)) {
                    label(i, 22, monthName);
                    tick(28);
                    grid();
                } else {
                    tick(20);
                }
            }
            R_ = d_;
            return;
        }
    }

private:
    enum MonthKind { January, Quarter };

    static QString monthName(rt::DateValue d) { return rt::formatDate(d, QStringLiteral("mmm")); }
    static QString monthAndYear(rt::DateValue d) { return rt::formatDate(d, QStringLiteral("mmm,yy")); }

    // Months are told by the locale's abbreviation, so in a locale whose
    // names differ from these every month is an ordinary one. A date that
    // cannot be read is no such month.
    bool is(rt::Integer i, MonthKind kind) const
    {
        QString month;
        rt::skipOnError([&] { month = monthName(page_.in.TradingDates(i)); });
        if (kind == January)
            return month == QLatin1String("Jan");
        return month == QLatin1String("Apr") || month == QLatin1String("Jul") || month == QLatin1String("Oct");
    }

    // The day of the month of day i; a date that cannot be read keeps the last one.
    void readDay(rt::Integer i)
    {
        rt::skipOnError([&] { d_ = rt::Integer(rt::day(page_.in.TradingDates(i))); });
    }

    void tick(double length)
    {
        rt::skipOnError([&] { page_.line(x_, base_, x_, base_ + length); });
    }
    // Lengthens a 20-pixel tick to 25.
    void extension()
    {
        rt::skipOnError([&] { page_.line(x_, base_ + 20, x_, base_ + 25); });
    }
    void grid()
    {
        const PrintPageLayout &l = page_.layout;
        page_.printer.setDrawStyle(surface::DrawStyle::Dot);
        rt::skipOnError([&] { page_.line(x_, PrintPageLayout::FrameTop, x_, base_); });
        rt::skipOnError([&] { page_.line(x_, l.dateBandBottom(), x_, l.frameBottom()); });
        page_.printer.setDrawStyle(surface::DrawStyle::Solid);
    }
    // The text of day i's date at (x - offset, 2H/3 + 25); none when the date
    // cannot be read.
    template <class TextOf>
    void label(rt::Integer i, double offset, TextOf textOf)
    {
        rt::skipOnError([&] { page_.text(x_ - offset, base_ + 25, textOf(page_.in.TradingDates(i))); });
    }
    // The day number, printed as a number: a blank before the digits.
    void dayNumber()
    {
        rt::skipOnError([&] { page_.text(x_ - 20, base_ + 25, QLatin1Char(' ') + QString::number(d_)); });
    }

    PrintPage &page_;
    Mode mode_;
    double base_; // 2H/3, the top of the date band
    double x_ = 0;
    rt::Integer R_ = 0; // the reference day number
    rt::Integer d_ = 0;
};

} // namespace

void PrintDateAxis(PrintPage &page)
{
    const PrintInputs &in = page.in;
    // N + 1 bar widths fill the plot: x(EndingIndex + 1) is its left edge.
    rt::skipOnError([&] {
        const rt::Integer days = rt::iadd(rt::isub(in.EndingIndex, in.StartingIndex), 2);
        page.PrintBarWidth = rt::CSng(rt::ddiv(page.layout.SW - 750, days));
    });
    rt::Integer shown = 0;
    rt::skipOnError([&] { shown = rt::iadd(rt::isub(in.EndingIndex, in.StartingIndex), 1); });
    DateAxisPainter painter(page, modeFor(shown));
    for (rt::Integer i = in.EndingIndex; i >= in.StartingIndex; --i) {
        painter.markDay(i);
        if (i == in.StartingIndex)
            break;
    }
}

} // namespace chart::print
