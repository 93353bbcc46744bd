#include "print_panels.h"

#include "chart/calc/oscillators.h"
#include "chart/calc/value_ranges.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_values.h"

#include <cmath>

namespace chart::print {

namespace {

// The larger of the window's largest value and the magnitude of its smallest,
// compared in double precision: the centred scale of a series of either sign.
rt::Single largerMagnitude(const rt::Array<rt::Single> &series, rt::Integer start, rt::Integer end)
{
    const double largest = calc::GetLargestValue(series, start, end);
    const double smallest = std::fabs(double(calc::GetSmallestValue(series, start, end)));
    return rt::CSng(largest > smallest ? largest : smallest);
}

} // namespace

void PrintAccumulationDistributionPanel(const PrintPanelCall &c)
{
    if (PrintNoVolumeNoticeForIndex(c))
        return;
    PrintReferenceLines(c);

    rt::Array<rt::Single> AD = PrintWorkArray();
    WithRecoveryPoint(
        [&] { calc::CalculateAccumulationDistribution(c.d.High, c.d.Low, c.d.Close, c.d.Volume, AD, c.Start, c.End); },
        [&] {
            // S = 0 (no volume over the window) fails at the first box.
            const rt::Single S = largerMagnitude(AD, c.Start, c.End);
            PrintCentredBoxes(c, AD, c.End, S, PrintColors::AccumulationDistribution);
            PrintPanelTicks(c, 220);
            // The labels name the scale, the values at the top and bottom lines.
            const QString label = calc::ShortScaleLabel(S);
            PrintPanelLabels(c, {100, label}, {160, QStringLiteral("0")}, {100, QLatin1Char('-') + label});
        });
}

void PrintOnBalanceVolumePanel(const PrintPanelCall &c)
{
    if (PrintNoVolumeNoticeForIndex(c))
        return;
    PrintReferenceLines(c);

    // From 0 on the oldest day of the window (the chart's calculation seeded
    // one day newer than it is on screen), each newer day adding its volume
    // when its close rose and subtracting it when it fell.
    rt::Array<rt::Single> OBV = PrintWorkArray();
    calc::CalculateOnBalanceVolume(c.d.Close, c.d.Volume, OBV, c.Start, rt::isub(c.End, 1));

    // S = 0 fails at the first box.
    rt::Single S = LargestValueAbs(OBV, c.Start, c.End);
    PrintCentredBoxes(c, OBV, c.End, S, PrintColors::OnBalanceVolume);

    PrintPanelTicks(c, 220);
    const QString label = FormatVolumeLabel(S);
    PrintPanelLabels(c, {100, label}, {160, QStringLiteral("0")}, {100, QLatin1Char('-') + label});
}

void PrintChaikinPanel(const PrintPanelCall &c)
{
    if (PrintNoVolumeNoticeForIndex(c))
        return;
    const PrintPanelGeometry &g = c.g;
    PrintReferenceLines(c);

    rt::Array<rt::Single> CH = PrintWorkArray();
    const rt::Integer shortPeriod = draw::PanelSettingInteger(QStringLiteral("ChaikinShort"), 3);
    const rt::Integer longPeriod = draw::PanelSettingInteger(QStringLiteral("ChaikinLong"), 10);
    WithRecoveryPoint(
        [&] {
            calc::CalculateChaikin(c.d.High, c.d.Low, c.d.Close, c.d.Volume, CH, c.Start, c.End, shortPeriod,
                                   longPeriod);
        },
        [&] {
            // The oldest days, which the oscillator does not reach, hold 0 and
            // take part in the scale. S = 0 fails at the first segment, with
            // the drawing width left at 2.
            const rt::Single S = largerMagnitude(CH, c.Start, c.End);
            c.printer.setDrawWidth(2);
            PrintLineSeries(c, CH, c.d.EndingIndexLimit, [&](double v) { return g.CentredY(v, S); },
                            PrintColors::ChaikinOscillator);
            c.printer.setDrawWidth(1);
            PrintPanelTicks(c, 200);
            // The labels name the scale, the values at the top and bottom lines.
            const QString label = calc::ShortScaleLabel(S);
            PrintPanelLabels(c, {120, QLatin1Char(' ') + label}, {160, QStringLiteral("0")},
                             {120, QLatin1Char('-') + label});
        });
}

} // namespace chart::print
