#include "print_fixture.h"

#include "chart/print/print_colors.h"

using namespace print_test;
namespace PrintColors = chart::print::PrintColors;

namespace {

const std::vector<Day> FewDays = {{6, 6.5, 5.5, 6}, {6, 6.4, 5.2, 5.8}, {5.5, 6.2, 5.1, 6}};

// The lines from x1 to x2 that run across (y1 == y2).
std::vector<Record> across(const std::vector<Record> &records, double x1, double x2)
{
    std::vector<Record> out;
    for (const Record &r : records)
        if (r.kind == RecordKind::Line && r.x1 == x1 && r.x2 == x2 && r.y1 == r.y2)
            out.push_back(r);
    return out;
}

std::vector<double> ys(const std::vector<Record> &lines)
{
    std::vector<double> out;
    for (const Record &r : lines)
        out.push_back(r.y1);
    return out;
}

} // namespace

// The white bands, then the black separators and the frame, in the order of
// the page; the bottom panel ends on the frame's bottom line.
TEST_F(PrintTest, BandsAndFrameInOrder)
{
    chart(FewDays, 0.5f, 10, 14);
    print();
    const auto &r = printer.records();
    ASSERT_GE(r.size(), 13u);
    EXPECT_EQ(r[0].kind, RecordKind::Print); // the blank that starts the page
    EXPECT_EQ(r[0].text, " ");
    struct Expected {
        RecordKind kind;
        double x1, y1, x2, y2;
        surface::Color color;
    };
    const Expected frame[] = {
        {RecordKind::FilledBox, 100, 100, 250, SH - 100, PrintColors::White},
        {RecordKind::FilledBox, 250, TwoThirds + 100, PlotRight, TwoThirds, PrintColors::White},
        {RecordKind::Line, 250, 5 * H / 6 + 100, PlotRight, 5 * H / 6 + 100, PrintColors::Black},
        {RecordKind::Line, 250, TwoThirds + 100, PlotRight, TwoThirds + 100, PrintColors::Black},
        {RecordKind::Line, 250, TwoThirds, PlotRight, TwoThirds, PrintColors::Black},
        {RecordKind::Line, 250, 100, 250, TwoThirds, PrintColors::Black},
        {RecordKind::Line, 250, SH - 100, 250, TwoThirds + 100, PrintColors::Black},
        {RecordKind::Line, 100, 100, 100, SH - 100, PrintColors::Black},
        {RecordKind::Line, PlotRight, 100, PlotRight, SH - 100, PrintColors::Black},
        {RecordKind::Line, 100, SH - 100, PlotRight, SH - 100, PrintColors::Black},
        {RecordKind::Line, 100, 100, PlotRight, 100, PrintColors::Black},
    };
    for (size_t k = 0; k < std::size(frame); ++k) {
        const Record &got = r[k + 1];
        const Expected &e = frame[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(got.kind, e.kind) << got;
        EXPECT_FLOAT_EQ(got.x1, e.x1);
        EXPECT_FLOAT_EQ(got.y1, e.y1);
        EXPECT_FLOAT_EQ(got.x2, e.x2);
        EXPECT_FLOAT_EQ(got.y2, e.y2);
        EXPECT_EQ(got.color, e.color);
        EXPECT_EQ(got.state.drawWidth, 1);
        EXPECT_EQ(got.state.drawStyle, surface::DrawStyle::Solid);
    }
    EXPECT_EQ(r.back().kind, RecordKind::EndDoc);
}

// The title above the frame's top line and the strategy text below its bottom
// line, both at PrintAreaWidth / 7, uncut; empty texts still print their line.
TEST_F(PrintTest, TitleAndStrategyLinesOutsideTheFrame)
{
    chart(FewDays, 0.5f, 10, 14);
    s.CompanyName = QString(300, QLatin1Char('C'));
    s.StrategyText = QStringLiteral("Buy low, sell high");
    print();
    const auto prints = ofKind(RecordKind::Print);
    auto at = [&](double y) {
        for (const Record &p : prints)
            if (p.state.currentY == y && p.state.currentX == float((SW - 750) / 7))
                return p;
        ADD_FAILURE() << "no text at y " << y;
        return Record();
    };
    const Record title = at(25);
    EXPECT_TRUE(title.text.startsWith("Price History - " + s.CompanyName + "    ")) << title.text.toStdString();
    EXPECT_EQ(title.color, PrintColors::Black);
    EXPECT_EQ(at(SH - 80).text, s.StrategyText);

    s.CompanyName.clear();
    s.StrategyText.clear();
    print();
    EXPECT_TRUE(texts().contains(QString("Price History - ") + "    Quillmark Plotvane - Copyright (c) Quillmark"));
    EXPECT_TRUE(texts().contains(QString()));
}

// Bottom 10, top 14, step 0.5: four labels (none for 7), five major ticks
// from 105 down to 2H/3 - 5, grey dotted grid lines at 11, 12 and 13 only,
// nine minor ticks per step.
TEST_F(PrintTest, PriceRulerOfFourSteps)
{
    chart(FewDays, 0.5f, 10, 14);
    print();
    const auto &r = printer.records();
    QStringList labels;
    // Each a pixel clear of the frame line at 100.
    for (const Record &p : ofKind(RecordKind::Print))
        if (p.state.currentX == 102)
            labels << p.text;
    EXPECT_EQ(labels, QStringList({"$ 5", "$ 5.5", "$ 6", "$ 6.5"}));

    const auto major = across(r, 150, 250);
    EXPECT_EQ(ys(major), (std::vector<double>{3395, 3395 - 822.5, 3395 - 1645, 3395 - 2467.5, 105}));
    for (const Record &t : major)
        EXPECT_EQ(t.color, PrintColors::Black);

    const auto grid = across(r, 250, PlotRight);
    std::vector<Record> grey;
    for (const Record &g : grid)
        if (g.color == PrintColors::Grid) {
            EXPECT_EQ(g.state.drawStyle, surface::DrawStyle::Dot);
            grey.push_back(g);
        }
    EXPECT_EQ(ys(grey), (std::vector<double>{3395 - 822.5, 3395 - 1645, 3395 - 2467.5}));

    const auto minor = across(r, 230, 250);
    ASSERT_EQ(minor.size(), 36u);
    EXPECT_FLOAT_EQ(minor[0].y1, float(3395 - 0.1 * 0.5 * 1645));
    EXPECT_FLOAT_EQ(minor[35].y1, float(3395 - 3.9 * 0.5 * 1645));
    // Black again after each grid line, solid again for the next tick.
    for (const Record &m : minor) {
        EXPECT_EQ(m.color, PrintColors::Black);
        EXPECT_EQ(m.state.drawStyle, surface::DrawStyle::Solid);
    }
    // The label of a line stands 30 pixels above it.
    for (const Record &p : ofKind(RecordKind::Print)) {
        if (p.text == "$ 5") {
            EXPECT_FLOAT_EQ(p.state.currentY, 3395 - 30);
        }
    }
}

// Index and "." symbols keep the "$ " prefix on the page.
TEST_F(PrintTest, PriceLabelsAlwaysInDollars)
{
    for (const char *symbol : {"^GSPC", "BRK.B"}) {
        chart(FewDays, 0.5f, 10, 14);
        s.Symbol = symbol;
        print();
        EXPECT_TRUE(texts().contains("$ 5.5")) << symbol;
    }
}

// The locale's decimal symbol in the labels.
TEST_F(PrintTest, PriceLabelsInTheLocalesDecimals)
{
    const testenv::LocaleGuard german("de_DE");
    chart(FewDays, 0.5f, 10, 14);
    print();
    EXPECT_TRUE(texts().contains("$ 5,5"));
}

// Without a grid (no drawing yet) the scale stays 0: the ruler is one major
// tick at the bottom line, and every price lies on it; the page still ends.
TEST_F(PrintTest, ZeroGridPrintsOneTick)
{
    chart(FewDays, 0, 0, 0);
    s.ChartType = chart::Standard;
    print();
    EXPECT_EQ(across(printer.records(), 150, 250).size(), 1u);
    EXPECT_FLOAT_EQ(across(printer.records(), 150, 250)[0].y1, 3395);
    EXPECT_TRUE(across(printer.records(), 230, 250).empty());
    for (const Record &p : ofKind(RecordKind::Print))
        EXPECT_NE(p.state.currentX, 102) << p;
    EXPECT_EQ(printer.records().back().kind, RecordKind::EndDoc);
}
