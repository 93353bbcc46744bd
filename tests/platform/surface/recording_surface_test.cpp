/*
 * Checks RecordingSurface, which draws nothing and instead keeps one record per drawing call. Each
 * record holds the call's kind, coordinates, colour, text or points, and a copy of the drawing
 * state before the call. Setters add no records, but line and print move the current position as a
 * drawing surface would. toString turns a record into one line of text.
 */
#include "platform/surface/recording_surface.h"

#include <gtest/gtest.h>

using namespace surface;

namespace {

constexpr Color Red = 0x0000FF;
constexpr Color Blue = 0xFF0000;

TEST(RecordingSurface, LogsEachOperationWithTheStateBeforeIt)
{
    // The size is given in twips.
    RecordingSurface s(6000, 4000);
    s.setForeColor(Red);
    s.line(10, 20, 30, 40);
    s.setDrawWidth(2);
    s.setDrawMode(DrawMode::Invert);
    s.line(50, 60, 70, 80, Blue);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(0xFFFFFF);
    s.box(1, 2, 3, 4, Blue);
    s.filledBox(5, 6, 7, 8, Red);
    s.polygon({{1, 2}, {3, 4}, {5, 6}}, Blue);
    s.savePicture(QStringLiteral("/tmp/x.bmp"));
    s.endDoc();

    const auto &r = s.records();
    // There are seven records for the seven drawing calls; the five setters add none.
    ASSERT_EQ(r.size(), 7u);

    EXPECT_EQ(r[0].kind, RecordKind::Line) << r[0];
    EXPECT_EQ(r[0].color, Red);
    // A line given no colour is recorded with the fore colour and usesForeColor set.
    EXPECT_TRUE(r[0].usesForeColor);
    EXPECT_EQ(r[0].state.currentX, 0);
    EXPECT_EQ(r[0].state.drawWidth, 1);

    // The second line starts where the first ended, with the new width and mode.
    EXPECT_EQ(r[1].color, Blue);
    EXPECT_FALSE(r[1].usesForeColor);
    EXPECT_EQ(r[1].state.currentX, 30);
    EXPECT_EQ(r[1].state.currentY, 40);
    EXPECT_EQ(r[1].state.drawWidth, 2);
    EXPECT_EQ(r[1].state.drawMode, DrawMode::Invert);
    // After the second line the current position is its end point, (70, 80).
    EXPECT_EQ(s.currentX(), 70);
    EXPECT_EQ(s.currentY(), 80);

    EXPECT_EQ(r[2].kind, RecordKind::Box);
    EXPECT_EQ(r[2].state.fillStyle, FillStyle::Solid);
    EXPECT_EQ(r[2].state.fillColor, 0xFFFFFF);
    EXPECT_EQ((std::vector<double>{r[3].x1, r[3].y1, r[3].x2, r[3].y2}),
              (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(r[4].points, (QVector<QPoint>{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(r[5].text, QStringLiteral("/tmp/x.bmp"));
    EXPECT_EQ(r[6].kind, RecordKind::EndDoc);
    // Boxes do not move the current position.
    EXPECT_EQ(r[6].state.currentX, 70);

    // ofKind returns only the records of one kind.
    EXPECT_EQ(s.ofKind(RecordKind::Line).size(), 2u);
    EXPECT_EQ(s.ofKind(RecordKind::Print).size(), 0u);
    s.clear();
    EXPECT_TRUE(s.records().empty());
}

TEST(RecordingSurface, PrintMovesToTheStartOfTheNextLine)
{
    RecordingSurface s(6000, 4000);
    s.setForeColor(Blue);
    s.setCurrentX(300);
    s.setCurrentY(100);
    s.print(QStringLiteral("first"));
    // step is the height of one printed line, in twips.
    const double step = s.currentY() - 100;
    EXPECT_EQ(s.currentX(), 0);
    // 8.25 points are 11 pixels; a line is a little taller than that.
    EXPECT_GE(step, 11 * 15);
    EXPECT_LE(step, 16 * 15);

    s.print(QStringLiteral("second"));
    // A second print advances by the same step again.
    EXPECT_DOUBLE_EQ(s.currentY(), 100 + 2 * step);

    const auto prints = s.ofKind(RecordKind::Print);
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, QStringLiteral("first"));
    // The record holds the position before the print, and the next print starts from column 0.
    EXPECT_EQ(prints[0].state.currentX, 300);
    EXPECT_EQ(prints[0].color, Blue);
    EXPECT_TRUE(prints[0].usesForeColor);
    EXPECT_EQ(prints[1].state.currentX, 0);

    // The step scales with the twips per pixel and grows with the font.
    RecordingSurface coarse(6000, 4000);
    // 30 twips per pixel downward doubles the step, and even an empty string moves down a line.
    coarse.setTwipsPerPixel(15, 30);
    coarse.print(QString());
    EXPECT_DOUBLE_EQ(coarse.currentY(), 2 * step);
    coarse.setFont(Font{QStringLiteral("Courier New"), 16, true});
    const double before = coarse.currentY();
    coarse.print(QStringLiteral("big"));
    // A 16-point bold font makes the step taller than the doubled default.
    EXPECT_GT(coarse.currentY() - before, 2 * step);
}

TEST(RecordingSurface, RecordTextNamesKindPlaceAndState)
{
    RecordingSurface s(6000, 4000);
    s.setForeColor(Red);
    s.line(10, 20, 30, 40);
    s.print(QStringLiteral("hello"));
    const QString line = toString(s.records()[0]);
    // Colours print as &H with six hex digits, and "(fore)" marks a call that used the fore
    // colour.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Line (10, 20)-(30, 40) color=&H0000FF (fore)"))) << line.toStdString();
    const QString print = toString(s.records()[1]);
    EXPECT_TRUE(print.contains(QStringLiteral("Print \"hello\""))) << print.toStdString();
    // The print's position is where the line ended, (30, 40).
    EXPECT_TRUE(print.contains(QStringLiteral("at=(30, 40)"))) << print.toStdString();
}

} // namespace
