#include "readout.h"

#include "platform/runtime/format.h"

namespace chart::interact {

namespace {

// Fore colour, the filled box from (250 px, 0) to (750 px, 15 px), then the
// text from (250 px, 2 px), in the picture's current font.
void PaintValueReadout(const ChartState &s, surface::Surface &picture, const QString &text,
                       PictureChanges &changes)
{
    const draw::ChartLayout l(picture);
    picture.setForeColor(s.ChartColors.MAINRulersTextColor());
    rt::skipOnError([&] { picture.filledBox(l.px(250), 0, l.px(750), l.py(15), s.ChartColors.MAINRulersBgColor()); });
    picture.setCurrentX(l.px(250));
    picture.setCurrentY(l.py(2));
    rt::skipOnError([&] { picture.print(text); });
    // The text is not clipped to the box: it may run on to the right edge
    // and down to the line after it.
    changes.add(l, l.px(250), 0, l.W, std::max(l.py(15), picture.currentY()));
}

} // namespace

rt::Integer BarAtX(const ChartState &s, const draw::ChartLayout &l, double x)
{
    const rt::Integer days = rt::iadd(rt::isub(s.EndingIndex, s.StartingIndex), 2);
    const double bars = rt::ddiv((l.W - x) * days, l.W - l.px(50));
    return rt::isub(rt::CInt(bars + s.StartingIndex), 1);
}

QString ValueReadoutText(const ChartState &s, rt::Integer i, const QString &pricePattern)
{
    const PriceSeries &p = s.Series;
    const QString dollar = s.Symbol.contains(QLatin1Char('.')) ? QString() : QStringLiteral("$");
    return QStringLiteral("   High: ") + dollar + rt::formatSingle(p.HighPrices(i), pricePattern) +
           QStringLiteral("   Low: ") + dollar + rt::formatSingle(p.LowPrices(i), pricePattern) +
           QStringLiteral("   Close: ") + dollar + rt::formatSingle(p.ClosePrices(i), pricePattern) +
           QStringLiteral("   Date: ") + rt::formatDate(p.TradingDates(i), QStringLiteral("dd,mmm,yyyy"));
}

void ReadOutDay(ChartState &s, surface::Surface &picture, double x, const QString &pricePattern,
                PictureChanges &changes)
{
    if (!WindowShown(s))
        return;
    const draw::ChartLayout l(picture);
    rt::Integer i = 0;
    rt::skipOnError([&] { i = BarAtX(s, l, x); });
    QString text;
    if (DayDrawn(s, i)) {
        rt::skipOnError([&] { text = ValueReadoutText(s, i, pricePattern); });
        rt::skipOnError([&] { s.PreRecordCloseText = rt::formatSingle(s.Series.ClosePrices(i), kPressPricePattern); });
        rt::skipOnError(
            [&] { s.PreRecordDateText = rt::formatDate(s.Series.TradingDates(i), QStringLiteral("mmmm-dd-yyyy")); });
    }
    PaintValueReadout(s, picture, text, changes);
}

QString ToolTipText(const ChartState &s, const draw::ChartLayout &l, double x, double y)
{
    QString text;
    rt::skipOnError([&] {
        const rt::Integer i = BarAtX(s, l, x);
        // y grows downwards: the high lies above the low.
        if (x > l.px(50) && DayDrawn(s, i) && draw::PriceY(l, s, s.Series.HighPrices(i)) < y &&
            y < draw::PriceY(l, s, s.Series.LowPrices(i)) && !s.Symbol.isEmpty())
            text = ValueReadoutText(s, i, kDragPricePattern);
    });
    return text;
}

} // namespace chart::interact
