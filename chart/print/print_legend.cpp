#include "print_legend.h"

#include "chart/draw/indicator_panel.h"
#include "chart/print/print_indicator_panel.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"

#include <vector>

namespace chart::print {

namespace {

using surface::rgb;

struct LegendRow {
    surface::Color colour;
    QString text;
    bool splitSwatch = false; // red and green halves (Directional Movement)
};

// A period as stored in section "Settings", unconverted; the default as
// decimal text when the key is missing.
QString storedPeriod(const char *key, int def)
{
    return settings::GetSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                                QString::number(def));
}

std::vector<LegendRow> panelRows(rt::Integer kind)
{
    const surface::Color black = 0;
    const surface::Color red = rgb(255, 0, 0);
    switch (kind) {
    case draw::PanelVolume:
        return {{rgb(0, 128, 0), QStringLiteral("Volume")}};
    case draw::PanelRSI:
        return {{black, "RSI(" + storedPeriod("RSI", 9) + ")"}};
    case draw::PanelFastStochastic:
        return {{black, "Fast Stoch. %K(" + storedPeriod("FS_K", 5) + ")"},
                {red, "Fast Stoch. %D(" + storedPeriod("FS_D", 5) + ")"}};
    case draw::PanelSlowStochastic:
        return {{black, "Slow Stoch. %K(" + storedPeriod("SS_K", 5) + ")"},
                {red, "Slow Stoch. %D(" + storedPeriod("SS_D", 5) + ")"}};
    case draw::PanelMovingAverageOscillator:
        return {{rgb(0, 200, 0), "MA Osc.(" + storedPeriod("MAOscillatorFast", 5) + " vs. " +
                                     storedPeriod("MAOscillatorSlow", 10) + ")"}};
    case draw::PanelWilliamsR:
        return {{black, "Williams %R(" + storedPeriod("Williams", 14) + ")"}};
    case draw::PanelAccumulationDistribution:
        return {{rgb(0, 148, 0), QStringLiteral("Accum./Distr.")}};
    case draw::PanelOnBalanceVolume:
        return {{rgb(0, 128, 0), QStringLiteral("On Balance Volume")}};
    case draw::PanelDirectionalMovementIndex:
        return {{red, "DMI(" + storedPeriod("DMI", 14) + ")", true}};
    case draw::PanelChaikinOscillator:
        return {{rgb(148, 0, 0),
                 "Chaikin Osc.(" + storedPeriod("ChaikinShort", 3) + "," + storedPeriod("ChaikinLong", 10) + ")"}};
    case draw::PanelMACD:
        return {{rgb(148, 0, 0), "MACD(" + storedPeriod("MACDFirst", 12) + "," + storedPeriod("MACDSecond", 26) +
                                     "," + storedPeriod("MACDSignal", 9) + ")"}};
    default:
        return {};
    }
}

std::vector<LegendRow> overlayRows(const PrintedOverlays &o)
{
    const auto dayMA = [](rt::Integer period) { return QString::number(period) + QStringLiteral(" Day MA"); };
    std::vector<LegendRow> rows;
    if (o.MovingAverage1)
        rows.push_back({rgb(255, 0, 0), dayMA(o.MA1Period)});
    if (o.MovingAverage2)
        rows.push_back({rgb(0, 255, 0), dayMA(o.MA2Period)});
    if (o.MovingAverage3)
        rows.push_back({rgb(0, 0, 255), dayMA(o.MA3Period)});
    if (o.BollingerBands)
        rows.push_back({0, "Bollinger Bands(" + QString::number(o.BBandsPeriods) + "," +
                               rt::singleToText(o.BBandsDeviation) + ")"});
    if (o.Envelopes)
        rows.push_back({rgb(255, 0, 255), "Envelopes(" + QString::number(o.EnvelopesPeriods) + "," +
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
            rt::skipOnError([&] { printer_.filledBox(sw - 425, y, sw - 400, y + 30, rgb(0, 255, 0)); });
        } else {
            rt::skipOnError([&] { printer_.filledBox(sw - 450, y, sw - 400, y + 30, r.colour); });
        }
        rt::skipOnError([&] {
            printer_.setCurrentX(printer_.width() - 350);
            printer_.setCurrentY(y);
            printer_.print(r.text);
        });
        ++r_;
    }

    void separator()
    {
        const double y = top();
        const double sw = printer_.width();
        rt::skipOnError([&] { printer_.filledBox(sw - 450, y + 12, sw - 70, y + 15, 0); });
        ++r_;
    }

private:
    double top() const { return 300.0 + 100.0 * r_; }

    surface::Surface &printer_;
    int r_ = 0;
};

} // namespace

void PrintLegendColumn(surface::Surface &printer, const QString &CompanyName, const PrintedOverlays &overlays)
{
    LegendColumn column(printer);
    column.row({0, CompanyName});
    for (const LegendRow &r : overlayRows(overlays))
        column.row(r);
    for (const rt::Integer kind : {PrintPanelKind(PrintPanel::Top), PrintPanelKind(PrintPanel::Bottom)}) {
        column.separator();
        for (const LegendRow &r : panelRows(kind))
            column.row(r);
    }
    column.separator();
}

} // namespace chart::print
