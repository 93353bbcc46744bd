/*
 * Builds and prints the legend column. The company row comes first, then overlayRows for each
 * overlay switched on, then a separator and panelRows for each of the two panel kinds, and a
 * closing separator. LegendColumn counts the rows it has placed in r_ and derives each row's top
 * from that count, so a row's position depends only on how many rows came before it.
 */
#include "print_legend.h"

#include "chart/draw/indicator_panel.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_indicator_panel.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"

#include <vector>

namespace chart::print {

namespace {

namespace C = PrintColors;

struct LegendRow {
    surface::Color colour;
    QString text;
    // A split swatch draws the colour up to sw - 424 and green from sw - 425, so the two halves
    // overlap by one pixel.
    bool splitSwatch = false; // the colour, then a green half (Directional Movement)
};

// A period as stored in section "Settings", unconverted; the default as
// decimal text when the key is missing.
QString storedPeriod(const char *key, int def)
{
    // The stored text is returned unchanged, so a stored "abc" prints as "RSI(abc)". A missing key
    // gives "RSI(9)".
    return settings::GetSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                                QString::number(def));
}

std::vector<LegendRow> panelRows(rt::Integer kind)
{
    // A kind outside these cases returns no rows, so its block shows only its separator.
    switch (kind) {
    case draw::PanelVolume:
        return {{C::Volume, QStringLiteral("Volume")}};
    case draw::PanelRSI:
        return {{C::RSI, "RSI(" + storedPeriod("RSI", 9) + ")"}};
    case draw::PanelFastStochastic:
        return {{C::StochasticK, "Fast Stoch. %K(" + storedPeriod("FS_K", 5) + ")"},
                {C::StochasticD, "Fast Stoch. %D(" + storedPeriod("FS_D", 5) + ")"}};
    case draw::PanelSlowStochastic:
        return {{C::StochasticK, "Slow Stoch. %K(" + storedPeriod("SS_K", 5) + ")"},
                {C::StochasticD, "Slow Stoch. %D(" + storedPeriod("SS_D", 5) + ")"}};
    case draw::PanelMovingAverageOscillator:
        return {{C::MovingAverageOscillator, "MA Osc.(" + storedPeriod("MAOscillatorFast", 5) + " vs. " +
                                     storedPeriod("MAOscillatorSlow", 10) + ")"}};
    case draw::PanelWilliamsR:
        return {{C::WilliamsR, "Williams %R(" + storedPeriod("Williams", 14) + ")"}};
    case draw::PanelAccumulationDistribution:
        return {{C::AccumulationDistribution, QStringLiteral("Accum./Distr.")}};
    case draw::PanelOnBalanceVolume:
        return {{C::OnBalanceVolumeSwatch, QStringLiteral("On Balance Volume")}};
    case draw::PanelDirectionalMovementIndex:
        // Only the Directional Movement row sets splitSwatch.
        return {{C::MinusDI, "DMI(" + storedPeriod("DMI", 14) + ")", true}};
    case draw::PanelChaikinOscillator:
        return {{C::ChaikinOscillator,
                 "Chaikin Osc.(" + storedPeriod("ChaikinShort", 3) + "," + storedPeriod("ChaikinLong", 10) + ")"}};
    case draw::PanelMACD:
        return {{C::MACDSwatch, "MACD(" + storedPeriod("MACDFirst", 12) + "," + storedPeriod("MACDSecond", 26) +
                                     "," + storedPeriod("MACDSignal", 9) + ")"}};
    default:
        return {};
    }
}

std::vector<LegendRow> overlayRows(const PrintInputs &in, const PrintOverlayParameters &o)
{
    // For example, a period of 20 gives "20 Day MA".
    const auto dayMA = [](rt::Integer period) { return QString::number(period) + QStringLiteral(" Day MA"); };
    std::vector<LegendRow> rows;
    if (in.MovingAverage1)
        rows.push_back({C::MovingAverage1, dayMA(o.MA1)});
    if (in.MovingAverage2)
        rows.push_back({C::MovingAverage2, dayMA(o.MA2)});
    if (in.MovingAverage3)
        rows.push_back({C::MovingAverage3, dayMA(o.MA3)});
    if (in.BollingerBands)
        rows.push_back({C::BollingerBands, "Bollinger Bands(" + QString::number(o.BBandsPeriods) + "," +
                               rt::singleToText(o.BBandsDeviation) + ")"});
    if (in.Envelopes)
        rows.push_back({C::Envelopes, "Envelopes(" + QString::number(o.EnvelopesPeriods) + "," +
                                              QString::number(o.EnvelopesOffset) + ")"});
    return rows;
}

class LegendColumn {
public:
    explicit LegendColumn(surface::Surface &printer) : printer_(printer) {}

    void row(const LegendRow &r)
    {
        const double y = top();
        const double sw = printer_.width();
        if (r.splitSwatch) {
            rt::skipOnError([&] { printer_.filledBox(sw - 450, y, sw - 424, y + 30, r.colour); });
            rt::skipOnError([&] { printer_.filledBox(sw - 425, y, sw - 400, y + 30, C::PlusDI); });
        } else {
            rt::skipOnError([&] { printer_.filledBox(sw - 450, y, sw - 400, y + 30, r.colour); });
        }
        rt::skipOnError([&] { PrintText(printer_, sw - 350, y, r.text); });
        // The count advances even when the swatch or the text failed, because skipOnError catches
        // those failures.
        ++r_;
    }

    void separator()
    {
        const double y = top();
        const double sw = printer_.width();
        // The bar is 3 pixels high, centred in the lower part of a 100-pixel row.
        rt::skipOnError([&] { printer_.filledBox(sw - 450, y + 12, sw - 70, y + 15, C::Black); });
        ++r_;
    }

private:
    // For example, the fourth row (r_ = 3) has its top at 600.
    double top() const { return 300.0 + 100.0 * r_; }

    surface::Surface &printer_;
    int r_ = 0;
};

} // namespace

void PrintLegendColumn(surface::Surface &printer, const PrintInputs &in, const PrintOverlayParameters &drawnWith)
{
    LegendColumn column(printer);
    column.row({C::Black, in.CompanyName});
    for (const LegendRow &r : overlayRows(in, drawnWith))
        column.row(r);
    // The kinds are read from the settings here, separately from the read that prints the panels.
    for (const rt::Integer kind : {PrintPanelKind(PrintPanel::Top), PrintPanelKind(PrintPanel::Bottom)}) {
        column.separator();
        for (const LegendRow &r : panelRows(kind))
            column.row(r);
    }
    // A closing separator follows the last block.
    column.separator();
}

} // namespace chart::print
