#pragma once
// A drawing surface in logical units: twips on screen pictures, pixels on the
// printer. Chart drawing computes its geometry and hands it to a Surface; it
// never talks to QPainter itself.
//
// Colours are colour values with red in the low byte, then green, then blue
// (255 is red).

#include <QPoint>
#include <QString>
#include <QVector>
#include <cstdint>

namespace surface {

using Color = std::int32_t;

enum class DrawStyle { Solid, Dot };
enum class DrawMode { Copy, Invert };
enum class FillStyle { Solid, Transparent };

struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool operator==(const Font &) const = default;
};

// The drawing state in force for an operation.
struct State {
    Color foreColor = 0;
    DrawStyle drawStyle = DrawStyle::Solid; // a line wider than one pixel is solid
    int drawWidth = 1; // pixels
    DrawMode drawMode = DrawMode::Copy; // lines only
    FillStyle fillStyle = FillStyle::Transparent;
    Color fillColor = 0;
    Font font;
    double currentX = 0;
    double currentY = 0;
    bool operator==(const State &) const = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    // --- state ---
    const State &state() const { return state_; }
    void setForeColor(Color c) { state_.foreColor = c; }
    Color foreColor() const { return state_.foreColor; }
    void setDrawStyle(DrawStyle s) { state_.drawStyle = s; }
    DrawStyle drawStyle() const { return state_.drawStyle; }
    void setDrawWidth(int w) { state_.drawWidth = w; }
    int drawWidth() const { return state_.drawWidth; }
    void setDrawMode(DrawMode m) { state_.drawMode = m; }
    DrawMode drawMode() const { return state_.drawMode; }
    void setFillStyle(FillStyle s) { state_.fillStyle = s; }
    FillStyle fillStyle() const { return state_.fillStyle; }
    void setFillColor(Color c) { state_.fillColor = c; }
    Color fillColor() const { return state_.fillColor; }
    void setFont(const Font &f) { state_.font = f; }
    const Font &font() const { return state_.font; }
    void setCurrentX(double x) { state_.currentX = x; }
    void setCurrentY(double y) { state_.currentY = y; }
    double currentX() const { return state_.currentX; }
    double currentY() const { return state_.currentY; }

    // Size in logical units, and logical units per device pixel.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
    // How far a text printed in the font would move the current position
    // along its line, in logical units: what labels that must fit a column
    // measure themselves with.
    virtual double textWidth(const Font &font, const QString &text) const = 0;

    // --- operations ---
    // Line in the fore colour; the current position moves to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Line in an explicit colour; the current position moves to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, Color color) = 0;
    // Filled box in a colour covering both corner points (corners in any order).
    virtual void filledBox(double x1, double y1, double x2, double y2, Color color) = 0;
    // Box outlined in the colour, its inside painted by the fill style and fill colour.
    virtual void box(double x1, double y1, double x2, double y2, Color color) = 0;
    // Text with its top-left at the current position, in the fore colour and
    // font, background untouched; the position moves to the start of the next line.
    virtual void print(const QString &text) = 0;
    // Polygon filled even-odd in a colour, without outline; points in device pixels.
    virtual void polygon(const QVector<QPoint> &devicePoints, Color color) = 0;
    // Saves the kept image as a bitmap file (screen pictures only).
    virtual void savePicture(const QString &path) = 0;
    // Ends the printed document (printer only; nothing elsewhere).
    virtual void endDoc() = 0;

protected:
    State state_;
};

// Basic colour value (red low byte) from components.
constexpr Color rgb(int r, int g, int b) { return Color(r) | (Color(g) << 8) | (Color(b) << 16); }

} // namespace surface
