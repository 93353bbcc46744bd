// Whole drawings of a long generated history, compared operation by operation
// with recordings kept under golden/: every recorded operation (kind,
// coordinates, colour, text, points and the drawing state in force) and the
// fields the drawing leaves in the chart state, written out with every digit.
// Changes that make drawing faster must leave all of it exactly as it was.
//
// A few drawings are also replayed on the raster surface, every operation but
// text (whose pixels depend on the machine's fonts), and their pictures
// compared pixel by pixel the same way.
//
// Each case keeps one line: its name, the number of operations and the
// SHA-256 of their full text (or of the picture's pixels). QM_UPDATE_GOLDEN=1
// rewrites the files from the current code; QM_GOLDEN_DUMP=<folder> writes
// each case's full text (or picture) there, so two builds can be compared when
// a case differs.

#include "chart/draw/draw_chart.h"
#include "chart/draw/indicator_panel.h"
#include "draw_fixture.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"
#include "platform/surface/raster_surface.h"
#include "tests/chart/support/random_history.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using surface::Record;

// 1600 x 1000 pixels at 15 twips per pixel.
constexpr double kWidth = 24000;
constexpr double kHeight = 15000;
constexpr int kDays = chart::kSeriesSize;

struct Window {
    rt::Integer start;
    rt::Integer end;
};

struct Case {
    std::string name;
    rt::Long chartType;
    Window window;
    rt::Integer top;
    rt::Integer bottom;
    bool marks = false;
    QString symbol = QStringLiteral("QMK");
};

// Appends the values with every digit a double holds, blank-separated.
void appendNumbers(std::string &out, std::initializer_list<double> values)
{
    for (const double v : values) {
        char text[40];
        std::snprintf(text, sizeof text, " %.17g", v);
        out += text;
    }
}

void appendState(std::string &out, const surface::State &s)
{
    char text[120];
    std::snprintf(text, sizeof text, " [fore=%d style=%d width=%d mode=%d fill=%d/%d font=", int(s.foreColor),
                  int(s.drawStyle), s.drawWidth, int(s.drawMode), int(s.fillStyle), int(s.fillColor));
    out += text;
    out += s.font.family.toStdString();
    appendNumbers(out, {s.font.size});
    out += s.font.bold ? " bold at" : " at";
    appendNumbers(out, {s.currentX, s.currentY});
    out += "]";
}

void appendRecord(std::string &out, const Record &r)
{
    out += surface::kindName(r.kind).toStdString();
    appendNumbers(out, {r.x1, r.y1, r.x2, r.y2});
    out += " colour=";
    out += std::to_string(r.color);
    out += r.usesForeColor ? "(fore) '" : " '";
    out += r.text.toStdString();
    out += "'";
    for (const QPoint &p : r.points)
        appendNumbers(out, {double(p.x()), double(p.y())});
    appendState(out, r.state);
    out += "\n";
}

// The fields a drawing leaves in the chart state, and its run-time error.
void appendOutcome(std::string &out, const chart::ChartState &s, int error)
{
    out += "error=";
    out += std::to_string(error);
    out += " grid";
    appendNumbers(out, {s.PriceGrid.step, s.PriceGrid.top, s.PriceGrid.bottom});
    out += " barWidth";
    appendNumbers(out, {s.BarWidth});
    out += " priceScale";
    appendNumbers(out, {s.PriceScale});
    out += " crossHair";
    appendNumbers(out, {s.CrossHairX, s.CrossHairY});
    out += "\n";
}

// What one drawing produced, in full, and its digest.
struct Drawing {
    std::string text; // the operations, or the picture's pixels
    std::size_t operations = 0;
    QImage picture;
    std::string digest() const
    {
        return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    }
    std::string line(const std::string &name) const
    {
        std::string out = name;
        out += " ";
        out += std::to_string(operations);
        out += " ";
        out += digest();
        return out;
    }
};

// Buy and sell marks on a few days of the window, written as the host writes them.
void setMarks(chart::ChartState &s, Window w)
{
    const auto day = [&](int offset) { return rt::dateText(s.Series.TradingDates(w.start + offset)); };
    const int span = w.end - w.start;
    s.BuyDates = QStringLiteral("Buy ") + day(0) + QStringLiteral(", ") + day(span / 3);
    s.SellDates = QStringLiteral("Sell ") + day(span / 2) + QStringLiteral(", ") + day(span);
}

class FullDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        history_ = new chart::PriceSeries;
        chart_test::fillRandomHistory(*history_, kDays);
    }
    static void TearDownTestSuite()
    {
        delete history_;
        history_ = nullptr;
    }

    Drawing draw(const Case &c)
    {
        const auto save = [](const char *key, int value) {
            settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                                  QString::number(value));
        };
        save("TopIndicator", c.top);
        save("BottomIndicator", c.bottom);

        chart::ChartState s;
        draw_test::distinctColours(s.ChartColors);
        s.Series = *history_;
        s.EndingIndexLimit = kDays - 1; // as loading 10,000 rows leaves it
        s.StartingIndex = c.window.start;
        s.EndingIndex = c.window.end;
        s.ChartType = c.chartType;
        s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = s.Envelopes = s.BollingerBands = rt::SwitchOn;
        s.Symbol = c.symbol;
        s.CompanyName = QStringLiteral("Quillmark Test Company");
        s.StrategyText = QStringLiteral("Strategy text");
        if (c.marks)
            setMarks(s, c.window);

        auto rec = std::make_unique<surface::RecordingSurface>(kWidth, kHeight);
        int error = 0;
        try {
            chart::draw::DrawChart(s, *rec, c.window.start, c.window.end);
        } catch (const rt::RuntimeError &e) {
            error = e.number();
        }

        Drawing d;
        d.operations = rec->records().size();
        for (const Record &r : rec->records())
            appendRecord(d.text, r);
        appendOutcome(d.text, s, error);
        recording_ = std::move(rec);
        return d;
    }

    // The last drawing's operations but text, replayed on a picture of the
    // drawing's size with the state each was recorded with.
    Drawing picture(const Case &c)
    {
        draw(c);
        surface::RasterSurface raster(int(kWidth / 15), int(kHeight / 15));
        for (const Record &r : recording_->records()) {
            raster.setForeColor(r.state.foreColor);
            raster.setDrawStyle(r.state.drawStyle);
            raster.setDrawWidth(r.state.drawWidth);
            raster.setDrawMode(r.state.drawMode);
            raster.setFillStyle(r.state.fillStyle);
            raster.setFillColor(r.state.fillColor);
            switch (r.kind) {
            case surface::RecordKind::Line:
                if (r.usesForeColor)
                    raster.line(r.x1, r.y1, r.x2, r.y2);
                else
                    raster.line(r.x1, r.y1, r.x2, r.y2, r.color);
                break;
            case surface::RecordKind::FilledBox:
                raster.filledBox(r.x1, r.y1, r.x2, r.y2, r.color);
                break;
            case surface::RecordKind::Box:
                raster.box(r.x1, r.y1, r.x2, r.y2, r.color);
                break;
            case surface::RecordKind::Polygon:
                raster.polygon(r.points, r.color);
                break;
            default:
                break;
            }
        }
        Drawing d;
        d.operations = recording_->records().size();
        d.picture = raster.image().copy();
        d.text.assign(reinterpret_cast<const char *>(d.picture.constBits()), std::size_t(d.picture.sizeInBytes()));
        return d;
    }

    // Draws every case and compares it with its line in golden/<file>.
    template <class Produce>
    void checkAgainstGolden(const std::vector<Case> &cases, const QString &file, Produce &&produce)
    {
        const QString path = QStringLiteral(QM_SOURCE_DIR "/tests/chart/draw/golden/") + file;
        const QString dump = qEnvironmentVariable("QM_GOLDEN_DUMP");
        const bool update = qEnvironmentVariable("QM_UPDATE_GOLDEN") == QLatin1String("1");

        std::vector<std::string> lines;
        for (const Case &c : cases) {
            const Drawing d = produce(c);
            lines.push_back(d.line(c.name));
            if (!dump.isEmpty()) {
                QDir().mkpath(dump);
                const QString name = dump + QLatin1Char('/') + QString::fromStdString(c.name);
                if (!d.picture.isNull()) {
                    ASSERT_TRUE(d.picture.save(name + QStringLiteral(".png")));
                    continue;
                }
                QFile out(name + QStringLiteral(".txt"));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(d.text.data(), qint64(d.text.size()));
            }
        }

        if (update) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const std::string &l : lines)
                out.write((l + '\n').c_str());
            return;
        }

        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        std::map<std::string, std::string> expected;
        while (!in.atEnd()) {
            const std::string l = in.readLine().trimmed().toStdString();
            if (!l.empty())
                expected[l.substr(0, l.find(' '))] = l;
        }
        for (std::size_t k = 0; k < cases.size(); ++k)
            EXPECT_EQ(lines[k], expected[cases[k].name]) << "the drawing of case " << cases[k].name << " changed";
    }

    static chart::PriceSeries *history_;
    std::unique_ptr<surface::RecordingSurface> recording_;
};

chart::PriceSeries *FullDrawingTest::history_ = nullptr;

// Windows from a few days to the whole history, at both ends of it and in
// between, so every date-ruler mode and the days near the oldest loaded one
// (where the series stop early) are drawn.
const std::vector<std::pair<std::string, Window>> kWindows = {
    {"newest20", {1, 20}},       {"newest130", {1, 130}},    {"middle450", {5000, 5449}},
    {"middle1000", {3000, 3999}}, {"middle2500", {2000, 4499}}, {"all9999", {1, 9999}},
    {"oldest130", {9870, 9999}}, {"oldest10", {9990, 9999}},
};

TEST_F(FullDrawingTest, CandlesticksWithEveryOverlayAndEachPanelKindMatchTheKeptRecordings)
{
    using namespace chart::draw;
    const std::vector<std::pair<rt::Integer, rt::Integer>> panelPairs = {
        {PanelVolume, PanelFastStochastic},
        {PanelSlowStochastic, PanelMovingAverageOscillator},
        {PanelMACD, PanelRSI},
        {PanelDirectionalMovementIndex, PanelWilliamsR},
        {PanelAccumulationDistribution, PanelOnBalanceVolume},
        {PanelChaikinOscillator, PanelVolume},
    };
    std::vector<Case> cases;
    for (const auto &[windowName, window] : kWindows)
        for (const auto &[top, bottom] : panelPairs)
            cases.push_back({windowName + "-panels" + std::to_string(top) + "+" + std::to_string(bottom),
                             chart::Candlestick, window, top, bottom});
    checkAgainstGolden(cases, QStringLiteral("candlesticks.txt"), [this](const Case &c) { return draw(c); });
}

TEST_F(FullDrawingTest, CloseLinesBarsMarksAndIndexesMatchTheKeptRecordings)
{
    using namespace chart::draw;
    std::vector<Case> cases;
    // The windows span the bar-width rules of the bars (wide, middle, thin).
    const std::vector<std::pair<std::string, Window>> windows = {
        {"newest20", {1, 20}}, {"newest130", {1, 130}}, {"newest200", {1, 200}}, {"all9999", {1, 9999}}};
    const std::vector<std::pair<std::string, rt::Long>> types = {
        {"line", chart::Standard}, {"bars", chart::HighLowClose}, {"candles", chart::Candlestick}};
    for (const auto &[typeName, type] : types)
        for (const auto &[windowName, window] : windows)
            cases.push_back({typeName + "-marks-" + windowName, type, window, PanelVolume, PanelSlowStochastic, true});
    cases.push_back({"index-newest130", chart::Candlestick, {1, 130}, PanelAccumulationDistribution,
                     PanelOnBalanceVolume, false, QStringLiteral("^DJI")});
    checkAgainstGolden(cases, QStringLiteral("lines_bars_marks.txt"), [this](const Case &c) { return draw(c); });
}

TEST_F(FullDrawingTest, PicturesOfFullDrawingsMatchTheKeptPictures)
{
    using namespace chart::draw;
    // Thin, dotted and wide lines, boxes of every width, outlined candles and
    // the arrows' polygons.
    const std::vector<Case> cases = {
        {"candles-marks-newest130", chart::Candlestick, {1, 130}, PanelVolume, PanelSlowStochastic, true},
        {"candles-all9999-panels3+6", chart::Candlestick, {1, 9999}, PanelFastStochastic, PanelWilliamsR},
        {"candles-middle1000-panels11+5", chart::Candlestick, {3000, 3999}, PanelMACD,
         PanelMovingAverageOscillator},
        {"bars-marks-newest200-panels7+10", chart::HighLowClose, {1, 200}, PanelAccumulationDistribution,
         PanelChaikinOscillator, true},
        {"line-marks-all9999-panels2+9", chart::Standard, {1, 9999}, PanelRSI, PanelDirectionalMovementIndex, true},
        {"line-oldest130-panels8+1", chart::Standard, {9870, 9999}, PanelOnBalanceVolume, PanelVolume},
    };
    checkAgainstGolden(cases, QStringLiteral("pictures.txt"), [this](const Case &c) { return picture(c); });
}

} // namespace
