// The last stretch of a whole printed page: both panels in their bands, the
// legend column naming what the page shows, and the end of the document.

#include "platform/settings/settings.h"
#include "print_fixture.h"

#include <algorithm>
#include <cmath>

using namespace print_test;

namespace {

void save(const char *key, const char *value)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                          QString::fromLatin1(value));
}

std::vector<Day> waves(int count)
{
    std::vector<Day> days;
    for (int i = 1; i <= count; ++i) {
        const float mid = 50 + 8 * std::sin(i * 0.2f);
        days.push_back({mid, mid + 1.5f, mid - 1.5f, mid + std::cos(i * 0.9f), 100000 + (i * 7919) % 50000});
    }
    return days;
}

class PrintPageEndTest : public PrintTest {
protected:
    // The panels' records: from the first dotted line of the top panel (its
    // top reference line, T + 5 = 3505 on this page) to the legend's first swatch.
    std::vector<Record> panelRecords() const
    {
        const auto &all = printer.records();
        auto first = std::find_if(all.begin(), all.end(), [](const Record &r) {
            return r.kind == RecordKind::Line && r.state.drawStyle == surface::DrawStyle::Dot && r.y1 == 3505;
        });
        auto last = std::find_if(first, all.end(), [](const Record &r) { return r.x1 == SW - 450; });
        return std::vector<Record>(first, last);
    }
    // Of those, the ones of a kind in the band of a panel (T = 3500 and 4350).
    static int inBand(const std::vector<Record> &records, int panel, RecordKind kind)
    {
        const double top = panel == 1 ? 3500 : 4350;
        return int(std::count_if(records.begin(), records.end(), [&](const Record &r) {
            return r.kind == kind && r.y1 >= top && r.y1 < top + H / 6;
        }));
    }
};

TEST_F(PrintPageEndTest, PanelsLegendAndEndOfTheDocumentCloseThePage)
{
    chart(waves(300), 5, 8, 12);
    s.StartingIndex = 1;
    s.EndingIndex = 130;
    s.CompanyName = QStringLiteral("Google Inc.");
    s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = s.BollingerBands = s.Envelopes = -1;
    save("EnvelopesOffset", "2.5");
    save("BBandsDeviation", "2.5");
    save("TopIndicator", "9");
    save("BottomIndicator", "11");
    print();

    // Directional Movement on top: two wide lines of 130 segments; MACD below.
    const auto panels = panelRecords();
    EXPECT_EQ(inBand(panels, 1, RecordKind::Line), 3 + 2 * 130 + 3);
    EXPECT_EQ(inBand(panels, 2, RecordKind::FilledBox), 130);
    EXPECT_EQ(inBand(panels, 2, RecordKind::Line), 3 + 2 * 130 + 3);
    const QStringList all = texts();
    const int legendStart = int(all.indexOf(QStringLiteral("Google Inc.")));
    ASSERT_GE(legendStart, 0);
    EXPECT_EQ(all.mid(legendStart),
              (QStringList{"Google Inc.", "3 Day MA", "10 Day MA", "50 Day MA", "Bollinger Bands(20,2.5)",
                           "Envelopes(20,2)", "DMI(14)", "MACD(12,26,9)"}));
    // The panels' labels print in black.
    for (const Record &r : panels) {
        if (r.kind == RecordKind::Print) {
            EXPECT_EQ(r.state.foreColor, 0) << r.text.toStdString();
        }
    }

    const auto &records = printer.records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().kind, RecordKind::EndDoc);
    EXPECT_EQ(ofKind(RecordKind::EndDoc).size(), 1u);
    // Legend rows: company at 300, five overlays, then a separator bar at
    // 6 x 100 + 300 + 12, DMI at 1000, a bar, MACD at 1200 and the closing bar.
    std::vector<double> bars;
    for (const Record &r : ofKind(RecordKind::FilledBox))
        if (r.x1 == SW - 450 && r.x2 == SW - 70)
            bars.push_back(r.y1);
    EXPECT_EQ(bars, (std::vector<double>{912, 1112, 1312}));
}

} // namespace
