/*
 * Checks RasterSurface, which draws lines, boxes, polygons and text into a QImage that the tests
 * read back pixel by pixel. Positions go in as twips, 15 per pixel unless setTwipsPerPixel changes
 * it. Drawing state set before a call carries over to later calls: fore colour, draw width, style
 * and mode, fill style and colour, font and the current position. The helpers turn pixel positions
 * into twips and rows, columns or whole images into 0/1 strings or counts, so expectations compare
 * as text. Several tests draw the same figure by two paths, or compare an image before and after,
 * to pin down exactly which pixels are covered.
 */
#include "platform/surface/raster_surface.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "platform/surface/recording_surface.h"
#include "platform/surface/screen_font.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace surface;

namespace {

// A Color holds red in its low byte, as the first test shows; white and black read the same in
// either byte order. The QRgb forms carry the opaque alpha byte 0xFF that image().pixel returns.
constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0;
constexpr QRgb WhiteRgb = 0xFFFFFFFF;
constexpr QRgb BlackRgb = 0xFF000000;

// Twips of a pixel position at the default 15 twips per pixel.
double px(double pixels) { return pixels * 15; }

// Takes pixel indices, not twips, and reads through image(), so each call sees everything drawn so
// far.
QRgb pixelAt(const RasterSurface &s, int x, int y) { return s.image().pixel(x, y); }

// The pixels of row y (or column x) from `from` to `to` that have the colour, as 0/1 text.
std::string rowPattern(const RasterSurface &s, int y, int from, int to, QRgb rgb)
{
    // Both ends are inclusive: from 3 to 7 gives five characters, the first for x = 3.
    std::string out;
    for (int x = from; x <= to; ++x)
        out += pixelAt(s, x, y) == rgb ? '1' : '0';
    return out;
}

std::string columnPattern(const RasterSurface &s, int x, int from, int to, QRgb rgb)
{
    std::string out;
    for (int y = from; y <= to; ++y)
        out += pixelAt(s, x, y) == rgb ? '1' : '0';
    return out;
}

// Counts exact matches, alpha included, so a pixel counts only if it holds the colour itself and
// no blend of it.
int countOf(const QImage &image, QRgb rgb)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == rgb;
    return n;
}

// A picture with some of everything on it, to invert lines over.
void drawScene(RasterSurface &s)
{
    // The two boxes do not overlap (columns 0..20 and 25..39), and the black text lies over the
    // first. An inverting line crossing the scene therefore flips pixels of several different
    // colours.
    s.filledBox(px(0), px(0), px(20), px(30), 0x123456);
    s.filledBox(px(25), px(5), px(39), px(25), 0x00AA00);
    s.setForeColor(Black);
    s.setCurrentX(px(2));
    s.setCurrentY(px(2));
    s.print(QStringLiteral("Wg"));
}

TEST(RasterSurface, ColourValuesHaveRedInTheLowByte)
{
    struct Case {
        Color color;
        QRgb rgb;
    } cases[] = {
        {255, qRgb(255, 0, 0)},
        {0x00FF00, qRgb(0, 255, 0)},
        {0xFF0000, qRgb(0, 0, 255)},
        {rgb(0, 170, 0), qRgb(0, 170, 0)},
        {DefaultBackColor, qRgb(255, 255, 0xC0)},
    };
    // Each case fills most of a 4x4 picture and reads pixel (1,1), so the Color's bytes show up in
    // the channel they map to: 255 is red and 0xFF0000 is blue.
    RasterSurface s(4, 4);
    for (const Case &c : cases) {
        s.filledBox(0, 0, px(3), px(3), c.color);
        EXPECT_EQ(pixelAt(s, 1, 1), c.rgb) << std::hex << c.color;
    }
    // A surface made without a colour starts filled with DefaultBackColor.
    EXPECT_EQ(RasterSurface(2, 2).image().pixel(0, 0), qRgb(255, 255, 0xC0));
}

TEST(RasterSurface, FilledBoxCoversBothCornersInAnyOrder)
{
    RasterSurface s(12, 12, White);
    s.filledBox(px(5), px(2), px(5), px(6), Black); // corners share an x: one column
    EXPECT_EQ(rowPattern(s, 4, 3, 7, BlackRgb), "00100");
    // Rows 2 through 6 are black, five pixels, so filledBox includes both corners.
    EXPECT_EQ(columnPattern(s, 5, 0, 8, BlackRgb), "001111100");

    RasterSurface forward(12, 12, White);
    RasterSurface reversed(12, 12, White);
    forward.filledBox(px(2), px(3), px(7), px(9), Black);
    reversed.filledBox(px(7), px(9), px(2), px(3), Black);
    // Columns 2..7 are six pixels and rows 3..9 are seven, which gives 42. Swapping the corners
    // must give the identical image.
    EXPECT_EQ(countOf(forward.image(), BlackRgb), 6 * 7);
    EXPECT_EQ(forward.image(), reversed.image());
}

TEST(RasterSurface, PositionsRoundHalvesToEven)
{
    RasterSurface s(12, 3, White);
    // 37.5 twips = 2.5 px -> 2; 52.5 twips = 3.5 px -> 4; 97.4 twips = 6.49 px -> 6.
    s.filledBox(37.5, 0, 37.5, 0, Black);
    s.filledBox(52.5, 0, 52.5, 0, Black);
    s.filledBox(97.4, 0, 97.4, 0, Black);
    // Pixels 2, 4 and 6 are black, as the three halves round.
    EXPECT_EQ(rowPattern(s, 0, 0, 8, BlackRgb), "001010100");

    // With 10 twips across and 20 down, the 12 by 3 picture measures 120 by 60 twips; width() and
    // height() report twips, not pixels.
    s.setTwipsPerPixel(10, 20);
    EXPECT_DOUBLE_EQ(s.width(), 120);
    EXPECT_DOUBLE_EQ(s.height(), 60);
    s.filledBox(85, 30, 85, 30, Black); // (8.5, 1.5) px -> (8, 2)
    s.filledBox(95, 30, 95, 30, Black); // 9.5 px -> 10
    // Row 2 has pixels 8 and 10: 8.5 rounds down to even 8 and 9.5 rounds up to even 10.
    EXPECT_EQ(rowPattern(s, 2, 0, 11, BlackRgb), "000000001010");
}

// Checks every tested position against rt::CLng of position over twips per pixel, so the surface
// must place a one-pixel box by the same rounding.
TEST(RasterSurface, EveryPositionTakesThePixelOfItsRoundedQuotient)
{
    // Halves of pixels and the doubles either side of them, with twips per
    // pixel that divide exactly and ones that do not.
    for (const float twips : {15.0f, 9.6f, 7.5f, 11.3f, 1440.0f / 144}) {
        RasterSurface s(300, 1, White);
        s.setTwipsPerPixel(twips, twips);
        for (int half = 0; half < 2 * 290; ++half) {
            // The centre uses the float twips widened to double, the same value the expectation
            // divides by. The 580 half steps reach 290 pixels, inside the 300-pixel row.
            const double centre = half * 0.5 * double(twips);
            // The neighbouring doubles and the 1e-7 offsets check the rounding just below and just
            // above each half, not only at it.
            for (const double x : {centre, std::nextafter(centre, 0.0), std::nextafter(centre, 1e9),
                                   centre + 1e-7, centre - 1e-7}) {
                // At half 0, centre - 1e-7 is negative; that position is skipped.
                if (x < 0)
                    continue;
                const int expected = rt::CLng(x / double(twips));
                s.filledBox(x, 0, x, 0, Black);
                const std::string row = rowPattern(s, 0, 0, 299, BlackRgb);
                // The first and the last black pixel must both sit at the expected column, so the
                // one-pixel box lands there and nowhere else.
                ASSERT_EQ(row.find('1'), std::size_t(expected)) << x << " twips at " << twips;
                ASSERT_EQ(row.rfind('1'), std::size_t(expected)) << x << " twips at " << twips;
                // Painting the pixel white again clears the row for the next position.
                s.filledBox(x, 0, x, 0, White);
            }
        }
    }
}

// line draws from its start up to, but not including, its end point, and still moves the current
// position to the end point.
TEST(RasterSurface, LineStopsShortOfItsEndPoint)
{
    struct Case {
        QPoint from, to;
        QPoint lastDrawn;
    } cases[] = {
        {{2, 3}, {8, 3}, {7, 3}},  // to the right
        {{8, 3}, {2, 3}, {3, 3}},  // to the left
        {{4, 1}, {4, 9}, {4, 8}},  // down
        {{1, 1}, {7, 7}, {6, 6}},  // diagonal
        {{1, 8}, {9, 4}, {8, 4}},  // shallow, rising
    };
    for (const Case &c : cases) {
        RasterSurface s(12, 12, White);
        s.line(px(c.from.x()), px(c.from.y()), px(c.to.x()), px(c.to.y()), Black);
        // The pixel count is the longer span. From (1,8) to (9,4) the line spans 8 across and 4
        // up, so 8 pixels are drawn and (9,4) is left white.
        const int steps = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        EXPECT_EQ(countOf(s.image(), BlackRgb), steps) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(pixelAt(s, c.from.x(), c.from.y()), BlackRgb);
        EXPECT_EQ(pixelAt(s, c.lastDrawn.x(), c.lastDrawn.y()), BlackRgb);
        EXPECT_EQ(pixelAt(s, c.to.x(), c.to.y()), WhiteRgb);
        EXPECT_EQ(s.currentX(), px(c.to.x()));
        EXPECT_EQ(s.currentY(), px(c.to.y()));
    }
    // A line whose ends coincide draws nothing, since its only pixel would be the end point.
    RasterSurface dot(4, 4, White);
    dot.line(px(1), px(1), px(1), px(1), Black);
    EXPECT_EQ(countOf(dot.image(), BlackRgb), 0);
}

TEST(RasterSurface, LineInTheForeColourAndDotted)
{
    RasterSurface s(14, 4, White);
    // 255 is red in Color's byte order, and a line given no colour uses the fore colour.
    s.setForeColor(255);
    s.line(px(0), px(1), px(12), px(1));
    // Pixels 0 through 11 are red, and pixel 12, the end point, is not.
    EXPECT_EQ(rowPattern(s, 1, 0, 12, qRgb(255, 0, 0)), "1111111111110");

    s.setDrawStyle(DrawStyle::Dot);
    s.line(px(0), px(2), px(12), px(2), Black);
    // The Dot style lights every other pixel, starting with the first, and the end point stays
    // unlit.
    EXPECT_EQ(rowPattern(s, 2, 0, 12, BlackRgb), "1010101010100");
    // The dots stay in step along a line that starts outside the picture.
    s.line(px(-3), px(3), px(12), px(3), Black);
    // The line starts at -3, so -3 and -1 are lit and 0 is not. The dots count from the line's
    // start, not from the picture's edge.
    EXPECT_EQ(rowPattern(s, 3, 0, 12, BlackRgb), "0101010101010");
}

// With a width above 1 the Dot style gives way to a solid line.
TEST(RasterSurface, WideLineIsSolidAndThick)
{
    RasterSurface s(20, 20, White);
    s.setDrawWidth(3);
    s.setDrawStyle(DrawStyle::Dot);
    s.line(px(3), px(10), px(16), px(10), Black);
    // Columns 4 through 15 are all black at row 10, with no gaps from the dot pattern.
    EXPECT_EQ(rowPattern(s, 10, 4, 15, BlackRgb), std::string(12, '1'));
    // At column 9, rows 9, 10 and 11 are black: the line is three pixels thick and centred on row
    // 10.
    EXPECT_EQ(columnPattern(s, 9, 8, 12, BlackRgb), "01110");
}

TEST(RasterSurface, InvertingALineTwiceRestoresThePicture)
{
    struct Case {
        int width;
        DrawStyle style;
        QPointF from, to; // pixels
    } cases[] = {
        {1, DrawStyle::Solid, {30, 3}, {30, 40}},   // vertical cross-hair, beyond the bottom
        {1, DrawStyle::Solid, {0, 12}, {40, 12}},   // horizontal cross-hair
        {1, DrawStyle::Solid, {-5, -7}, {33, 29}},  // steep, starting outside
        {1, DrawStyle::Dot, {1, 2}, {38, 20}},
        {3, DrawStyle::Solid, {4, 4}, {35, 26}},
    };
    for (const Case &c : cases) {
        RasterSurface s(40, 32, White);
        drawScene(s);
        // copy() detaches the snapshot, so later drawing on the surface cannot show through it.
        const QImage before = s.image().copy();
        s.setDrawWidth(c.width);
        s.setDrawStyle(c.style);
        s.setDrawMode(DrawMode::Invert);
        // In Invert mode the colour argument does not decide the result: the check below expects
        // each changed pixel to be its old value XORed with white.
        s.line(px(c.from.x()), px(c.from.y()), px(c.to.x()), px(c.to.y()), 0x123456);
        const QImage once = s.image().copy();
        int changed = 0;
        for (int y = 0; y < once.height(); ++y)
            for (int x = 0; x < once.width(); ++x)
                if (once.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    EXPECT_EQ(once.pixel(x, y), before.pixel(x, y) ^ 0x00FFFFFF);
                }
        // This guards against a line that misses the picture entirely and would pass the restore
        // check without touching anything.
        EXPECT_GT(changed, 0) << c.width;
        // The second pass gives no colour and is still in Invert mode; flipping the same pixels
        // again must give back the picture exactly.
        s.line(px(c.from.x()), px(c.from.y()), px(c.to.x()), px(c.to.y()));
        EXPECT_EQ(s.image(), before) << "width " << c.width << " from " << c.from.x();
    }
}

TEST(RasterSurface, ALineInsideThePictureCoversThePixelsItsInvertedTwinFlips)
{
    // Coloured lines wholly inside the picture take a path of their own; an
    // inverted line walks the general one. Every direction and slope from
    // the centre, halves included (1:2, 3:2), to the picture's edges.
    for (int dx = -19; dx <= 19; ++dx)
        for (int dy = -14; dy <= 14; ++dy) {
            // End points reach columns 1..39 and rows 1..29, all inside the 40 by 30 picture, so
            // each coloured line stays wholly inside.
            const QPoint from(20, 15);
            const QPoint to = from + QPoint(dx, dy);
            RasterSurface coloured(40, 30, White);
            coloured.line(px(from.x()), px(from.y()), px(to.x()), px(to.y()), Black);
            RasterSurface inverted(40, 30, White);
            inverted.setDrawMode(DrawMode::Invert);
            inverted.line(px(from.x()), px(from.y()), px(to.x()), px(to.y()), Black);
            // The first slope whose pixels differ stops the test and reports its end point.
            ASSERT_EQ(coloured.image(), inverted.image()) << "to " << to.x() << "," << to.y();
        }
}

TEST(RasterSurface, InvertedWideLineCoversTheColouredLinesPixels)
{
    RasterSurface drawn(40, 32, White);
    RasterSurface inverted(40, 32, White);
    // Both surfaces get width 4 before drawing, so only the draw mode differs between them.
    for (RasterSurface *s : {&drawn, &inverted})
        s->setDrawWidth(4);
    inverted.setDrawMode(DrawMode::Invert);
    drawn.line(px(3), px(25), px(36), px(6), Black);
    inverted.line(px(3), px(25), px(36), px(6), Black);
    // A wide inverted line on white must flip exactly the pixels that the wide black line paints.
    EXPECT_EQ(drawn.image(), inverted.image());
}

TEST(RasterSurface, BoxOutlinesAndFillsByFillStyle)
{
    RasterSurface s(12, 12, White);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(255);
    // The corners are given reversed. The outline takes the colour argument, black, and the inside
    // takes the fill colour, red.
    s.box(px(8), px(7), px(2), px(3), Black);
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(rowPattern(s, 3, 1, 9, BlackRgb), "011111110");
    EXPECT_EQ(rowPattern(s, 5, 1, 9, BlackRgb), "010000010");
    // Row 5 has black at columns 2 and 8 and red from 3 to 7: the fill stops one pixel inside the
    // outline.
    EXPECT_EQ(rowPattern(s, 5, 1, 9, red), "001111100");
    EXPECT_EQ(rowPattern(s, 7, 1, 9, BlackRgb), "011111110");
    // The red inside spans columns 3..7 and rows 4..6, which is 5 by 3.
    EXPECT_EQ(countOf(s.image(), red), 5 * 3);

    // A transparent box leaves what is inside.
    s.setFillStyle(FillStyle::Transparent);
    s.box(px(1), px(1), px(10), px(10), 0x00FF00);
    // Still 15 red: the transparent box's outline at 1 and 10 lies outside the red area, and its
    // inside is not filled.
    EXPECT_EQ(countOf(s.image(), red), 5 * 3);
    // A box of no height is one outline row.
    s.setFillStyle(FillStyle::Solid);
    s.box(px(2), px(11), px(6), px(11), Black);
    // A zero-height box is a single row from column 2 to 6 inclusive.
    EXPECT_EQ(rowPattern(s, 11, 1, 7, BlackRgb), "0111110");
}

TEST(RasterSurface, PolygonIsFilledEvenOddWithoutOutline)
{
    RasterSurface square(14, 14, White);
    // Polygon points are pixels, not twips.
    square.polygon({{2, 2}, {10, 2}, {10, 10}, {2, 10}}, Black);
    EXPECT_EQ(rowPattern(square, 5, 0, 12, BlackRgb), "0011111111000");
    EXPECT_EQ(columnPattern(square, 5, 0, 12, BlackRgb), "0011111111000");
    // The square from 2 to 10 covers columns and rows 2..9, 8 by 8, leaving its far edges unfilled
    // and drawing no outline.
    EXPECT_EQ(countOf(square.image(), BlackRgb), 64);

    // A pentagram crosses itself: its centre lies inside twice and stays unfilled.
    RasterSurface star(100, 100, White);
    star.polygon({{50, 5}, {76, 86}, {7, 36}, {93, 36}, {24, 86}}, 0x00AA00);
    const QRgb green = qRgb(0, 170, 0);
    EXPECT_EQ(pixelAt(star, 50, 55), WhiteRgb);
    EXPECT_EQ(pixelAt(star, 50, 20), green);  // top point
    EXPECT_EQ(pixelAt(star, 20, 40), green);  // left point
    EXPECT_EQ(pixelAt(star, 70, 78), green);  // lower right point
    // Every pixel is green or white, so no outline or blended edge colour appears.
    EXPECT_EQ(countOf(star.image(), green) + countOf(star.image(), WhiteRgb), 100 * 100);
}

TEST(RasterSurface, TextInksOnlyItsGlyphsBelowAndRightOfThePosition)
{
    RasterSurface s(120, 40, White);
    // Because red sits in the low byte, 0x00FFFF fills with qRgb(255, 255, 0) and the fore colour
    // 0xFF0000 inks blue.
    s.filledBox(0, 0, px(119), px(39), 0x00FFFF);
    const QRgb back = qRgb(255, 255, 0);
    s.setForeColor(0xFF0000);
    s.setCurrentX(px(10));
    s.setCurrentY(px(5));
    s.print(QStringLiteral("Hello"));
    const QImage image = s.image();
    const QRgb blue = qRgb(0, 0, 255);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == back || p == blue) << x << "," << y; // no background, no smoothing
            if (p == blue) {
                ++inked;
                EXPECT_GE(x, 10);
                EXPECT_GE(y, 5);
                // The glyphs stay within 14 rows below the position.
                EXPECT_LT(y, 5 + 14);
            }
        }
    EXPECT_GT(inked, 20);
    // The glyphs of "H" reach up to near the top of the line.
    EXPECT_NE(rowPattern(s, 7, 10, 20, blue).find('1'), std::string::npos);
    // print ends by moving to column 0 of the next line, more than 11 pixels lower.
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_GT(s.currentY(), px(5 + 11));
}

// A text's measured width runs from its position to just past its last inked
// pixel, in any size; a recording measures the same.
TEST(RasterSurface, TextWidthEndsWhereTheTextsInkEnds)
{
    const QRgb blue = qRgb(0, 0, 255);
    // The recording is made once and only measures each text; it draws nothing.
    RecordingSurface recording(px(200), px(40));
    for (const double size : {8.25, 6.0}) {
        for (const char *text : {"-2,147,4 M", "$ 1234.5", " -80"}) {
            RasterSurface s(200, 40, White);
            s.setFont(Font{QStringLiteral("MS Sans Serif"), size, false});
            s.setForeColor(0xFF0000);
            s.setCurrentX(px(10));
            s.setCurrentY(px(5));
            s.print(QString::fromLatin1(text));
            // textWidth returns twips, and dividing by 15 gives pixels at the default scale.
            const double width = s.textWidth(s.font(), QString::fromLatin1(text)) / 15;
            int right = -1;
            for (int x = 0; x < 200; ++x)
                for (int y = 0; y < 40; ++y)
                    if (pixelAt(s, x, y) == blue)
                        right = std::max(right, x);
            EXPECT_LT(right, 10 + width) << text << " " << size;
            // The last inked column must fall within the three pixels just before 10 + width.
            EXPECT_GT(right, 10 + width - 3) << text << " " << size;
            // This checks exact equality, so both surfaces must measure with the same font
            // metrics.
            EXPECT_EQ(recording.textWidth(s.font(), QString::fromLatin1(text)), width * 15);
        }
    }
}

TEST(RasterSurface, WindowsFontFamiliesDrawWithDejaVu)
{
    struct Case {
        const char *family;
        const char *drawnWith;
    } cases[] = {
        {"MS Sans Serif", "DejaVu Sans"},
        {"Courier New", "DejaVu Sans Mono"},
        {"courier new", "DejaVu Sans Mono"},
        {"No Such Family", "DejaVu Sans"},
    };
    // ScreenFont turns a Font into a QFont. QFontInfo reports the family and pixel size that were
    // actually resolved.
    ScreenFont fonts;
    // Family names match in any letter case, and an unknown family falls back to the proportional
    // one.
    for (const Case &c : cases) {
        const QFont f = fonts.qfont(Font{QString::fromLatin1(c.family), 8.25, false});
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.drawnWith)) << c.family;
        // 8.25 points resolve to 11 pixels for every family.
        EXPECT_EQ(QFontInfo(f).pixelSize(), 11) << c.family;
    }
    // The Font's bold flag carries over into the resolved font.
    EXPECT_TRUE(QFontInfo(fonts.qfont(Font{QStringLiteral("Courier New"), 8.25, true})).bold());
}

TEST(RasterSurface, SavePictureWritesABitmapReplacingAnOldFile)
{
    const QString path = testenv::makeTempDir() + QStringLiteral("/chart.bmp");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A large file already stands at the path, so the save has to replace it.
        old.write(QByteArray(100000, 'x'));
    }
    RasterSurface s(30, 20, White);
    drawScene(s);
    s.savePicture(path);
    QImage read(path, "BMP");
    ASSERT_FALSE(read.isNull());
    // The bitmap may read back in another pixel format, and converting to RGB32 lets it compare
    // with image().
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), s.image());

    try {
        // A folder that does not exist makes savePicture throw run-time error 75.
        s.savePicture(testenv::makeTempDir() + QStringLiteral("/missing/chart.bmp"));
        FAIL() << "no error";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.description(), QStringLiteral("Path/File access error"));
    }
}

TEST(RasterSurface, ResizeKeepsTheDrawing)
{
    // No colour is given, so the picture starts in DefaultBackColor, and areas added by resize get
    // the same colour.
    RasterSurface s(10, 10);
    const QRgb back = qRgb(255, 255, 0xC0);
    s.filledBox(px(2), px(2), px(9), px(9), Black);
    s.resize(20, 15);
    EXPECT_EQ(s.image().size(), QSize(20, 15));
    EXPECT_DOUBLE_EQ(s.width(), px(20));
    EXPECT_DOUBLE_EQ(s.height(), px(15));
    // The black square 2..9 by 2..9 is 64 pixels and survives growing.
    EXPECT_EQ(countOf(s.image(), BlackRgb), 64);
    EXPECT_EQ(pixelAt(s, 15, 5), back);

    s.resize(5, 5);
    s.resize(10, 10);
    // Shrinking to 5 by 5 keeps only 2..4 of the square, 9 pixels, and growing back does not bring
    // back the cut pixels.
    EXPECT_EQ(countOf(s.image(), BlackRgb), 9);
    EXPECT_EQ(pixelAt(s, 8, 8), back);

    // Drawing on an empty picture does nothing.
    s.resize(0, 0);
    s.line(0, 0, px(5), px(5), Black);
    s.print(QStringLiteral("x"));
    s.polygon({{0, 0}, {3, 0}, {0, 3}}, Black);
    s.resize(4, 4);
    // The calls on the 0 by 0 picture neither throw nor leave pixels behind once it grows again.
    EXPECT_EQ(countOf(s.image(), back), 16);
}

TEST(RasterSurface, FarAwayCoordinatesAreClippedAndHugeOnesOverflow)
{
    RasterSurface s(10, 6, White);
    s.line(px(-1e9), px(2), px(1e9), px(2), Black);
    // Ends a billion pixels out on either side still give a full black row 2.
    EXPECT_EQ(rowPattern(s, 2, 0, 9, BlackRgb), std::string(10, '1'));
    s.line(px(-1e9), px(-1e9 + 3), px(1e9), px(1e9 + 3), Black); // diagonal through (0,3)
    EXPECT_EQ(pixelAt(s, 0, 3), BlackRgb);
    // (2,5) lies on the same diagonal as (0,3), where x - y = -3.
    EXPECT_EQ(pixelAt(s, 2, 5), BlackRgb);
    s.filledBox(px(-1e9), px(4), px(1e9), px(4), Black);
    EXPECT_EQ(rowPattern(s, 4, 0, 9, BlackRgb), std::string(10, '1'));

    // Starting more than 2^30 pixels away: the slope-1/2 line runs through
    // (0, 4), and its half-pixel steps round away from the start.
    RasterSurface far(10, 6, White);
    far.line(px(-2e9), px(-1e9 + 4), px(2e9), px(1e9 + 4), Black);
    EXPECT_EQ(rowPattern(far, 4, 0, 2, BlackRgb), "100");
    EXPECT_EQ(rowPattern(far, 5, 0, 2, BlackRgb), "011");
    // At x = 3 the line reaches y = 5.5, which rounds away from the start to row 6, outside the
    // 6-row picture; only x = 0..2 are drawn.
    EXPECT_EQ(countOf(far.image(), BlackRgb), 3);

    // The current position is set so the test can show that a failing line leaves it unchanged.
    s.setCurrentX(1);
    s.setCurrentY(2);
    try {
        // 1e30 twips cannot become a pixel position, so the call raises ErrOverflow.
        s.line(0, 0, 1e30, 0, Black);
        FAIL() << "no error";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
    EXPECT_EQ(s.currentX(), 1);
    EXPECT_EQ(s.currentY(), 2);
}

TEST(RasterSurface, ACopyOfTheImageDoesNotChangeWithLaterDrawing)
{
    RasterSurface s(30, 20, White);
    s.print(QStringLiteral("a")); // opens the painter
    s.filledBox(px(20), px(10), px(25), px(15), Black); // and writes pixels directly
    // copy shares data with the surface's image through QImage's implicit sharing. Drawing
    // afterwards, both through the painter and by direct pixel writes, must leave copy unchanged.
    const QImage copy = s.image();
    const QImage expected = copy.copy();
    s.setCurrentY(0);
    s.print(QStringLiteral("Wide"));
    s.filledBox(0, 0, px(5), px(5), Black);
    s.polygon({{10, 0}, {20, 0}, {10, 10}}, Black);
    EXPECT_EQ(copy, expected);
    EXPECT_NE(s.image(), expected);
}

} // namespace
