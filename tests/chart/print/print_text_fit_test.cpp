// The printed page's texts fit where they are placed, measured with the
// printer font's metrics on real PDF pages of A4 and US Letter paper
// (landscape, 600 dots per inch): every legend row ends before the page's
// right edge SW, and every label of the ruler band (the price ruler's and the
// panels' scale labels) lies within 102 .. 249, a pixel clear of the frame
// line at 100 and of the plot's edge at 250, also for the sums of the largest
// 32-bit volumes. QM_PRINT_DUMP=<folder> keeps the pages, to be looked at.

#include "chart/print/print_chart.h"
#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"
#include "tests/chart/draw/draw_fixture.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QPageSize>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct PlacedText {
    double x, y, width;
    QString text;
};

// A PDF page that notes where each text starts and how wide it prints.
class MeasuredPage : public surface::PrinterSurface {
public:
    using PrinterSurface::PrinterSurface;
    void print(const QString &text) override
    {
        placed.push_back({currentX(), currentY(), textWidth(font(), text), text});
        PrinterSurface::print(text);
    }
    std::vector<PlacedText> placed;
};

// 200 days waving around `base` with a spread of `spread`.
std::vector<draw_test::Day> days(float base, float spread)
{
    std::vector<draw_test::Day> out;
    for (int i = 0; i < 200; ++i) {
        const float mid = base + spread * float(std::sin(i * 0.2));
        out.push_back({mid, mid + spread / 4, mid - spread / 4, mid + spread / 8 * float(std::cos(i * 0.5)),
                       100000 + i * 997});
    }
    return out;
}

// 200 days that close on their high, higher every day, each trading the
// largest 32-bit volume: the largest A/D and OBV sums a window can hold.
std::vector<draw_test::Day> risingDaysOfLargestVolume(float base, float rise)
{
    std::vector<draw_test::Day> out;
    for (int i = 0; i < 200; ++i) {
        const float close = base + rise * float(200 - i);
        out.push_back({close - rise / 2, close, close - rise, close, 2147483647});
    }
    return out;
}

void save(const char *key, const char *value)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                          QString::fromLatin1(value));
}

} // namespace

TEST(PrintedTextFit, LegendRowsAndRulerLabelsEndBeforeTheirEdges)
{
    const QString dump = qEnvironmentVariable("QM_PRINT_DUMP");
    const QString folder = dump.isEmpty() ? testenv::makeTempDir() : dump;
    QDir().mkpath(folder);
    const std::pair<const char *, const char *> twoDigitPeriods[] = {
        {"MA1", "10"},          {"MA2", "20"},           {"MA3", "50"},         {"BBandsPeriods", "20"},
        {"EnvelopesPeriods", "20"}, {"EnvelopesOffset", "10"}, {"RSI", "14"},    {"FS_K", "14"},
        {"FS_D", "14"},         {"SS_K", "14"},          {"SS_D", "14"},        {"MAOscillatorFast", "12"},
        {"MAOscillatorSlow", "26"}, {"Williams", "14"},  {"DMI", "14"},         {"ChaikinShort", "10"},
        {"ChaikinLong", "20"},  {"MACDFirst", "12"},     {"MACDSecond", "26"},  {"MACDSignal", "18"},
    };
    // Default periods with labels "$ 5000" .. "$ 9000"; two-digit periods with
    // labels "$ 12" .. "$ 12.45" (four digits at most in either); the largest
    // volumes under labels "$ 9999.5" .. "$ 10000.5".
    const struct {
        bool twoDigits;
        bool largestVolumes;
        float base, spread, step, bottom, top;
    } charts[] = {{false, false, 7500, 2000, 1000, 5, 10},
                  {true, false, 12.25f, 0.16f, 0.05f, 240, 250},
                  {false, true, 9999.5f, 0.005f, 0.5f, 19999, 20002}};
    const std::pair<const char *, QPageSize::PageSizeId> papers[] = {{"A4", QPageSize::A4},
                                                                     {"Letter", QPageSize::Letter}};
    const std::pair<int, int> panelPairs[] = {{1, 3}, {2, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 3}};

    for (const auto &c : charts) {
        testenv::freshSettingsStore();
        if (c.twoDigits) {
            for (const auto &[key, value] : twoDigitPeriods)
                save(key, value);
        }
        chart::ChartState s;
        draw_test::fillSeries(s, c.largestVolumes ? risingDaysOfLargestVolume(c.base, c.spread) : days(c.base, c.spread));
        s.Symbol = QStringLiteral("GOOG");
        s.CompanyName = QStringLiteral("Google Inc.");
        s.StartingIndex = 1;
        s.EndingIndex = 130;
        s.PriceGrid = {c.step, c.top, c.bottom};
        s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = s.BollingerBands = s.Envelopes = -1;
        const chart::print::PrintInputs in = chart::print::GatherPrintInputs(s);

        for (const auto &[paperName, paper] : papers) {
            for (const auto &[top, bottom] : panelPairs) {
                save("TopIndicator", QByteArray::number(top).constData());
                save("BottomIndicator", QByteArray::number(bottom).constData());
                const QString where = QStringLiteral("%1 %2, panels %3 %4")
                                          .arg(paperName, c.largestVolumes ? "largest volumes"
                                                          : c.twoDigits    ? "two-digit periods"
                                                                           : "default periods")
                                          .arg(top)
                                          .arg(bottom);
                MeasuredPage page(QDir(folder).filePath(where + ".pdf"), QPageSize(paper));
                const double SW = page.width();
                chart::print::PrintChart(page, in);
                // The date band's labels may start left of the plot; blanks (the one
                // that starts the page) ink nothing.
                const double dateBand = 2.0 * (page.height() - 200) / 3;

                int legendRows = 0;
                int priceLabels = 0;
                int rulerLabels = 0;
                for (const PlacedText &t : page.placed) {
                    const std::string what = where.toStdString() + ": '" + t.text.toStdString() + "'";
                    if (t.x == SW - 350) {
                        ++legendRows;
                        EXPECT_LT(t.x + t.width, SW) << what;
                    } else if (t.x < 250 && (t.y < dateBand || t.y > dateBand + 100) && !t.text.trimmed().isEmpty()) {
                        ++rulerLabels;
                        priceLabels += t.text.startsWith(QStringLiteral("$ "));
                        EXPECT_GE(t.x, 102) << what;
                        EXPECT_LE(t.x + t.width, 249) << what;
                    }
                }
                // The company, five overlays, and one or two rows a panel.
                EXPECT_GE(legendRows, 8) << where.toStdString();
                // Three labels a panel.
                EXPECT_GE(priceLabels, 3) << where.toStdString();
                EXPECT_GE(rulerLabels, priceLabels + 6) << where.toStdString();
            }
        }
    }
}
