#include "screen_font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace surface {

namespace {

const QString SansFamily = QStringLiteral("DejaVu Sans");
const QString MonoFamily = QStringLiteral("DejaVu Sans Mono");

// The Windows fonts that pictures ask for are drawn with the DejaVu fonts, so
// that text looks the same on every machine; any other family that is not
// installed falls back to DejaVu Sans, not to whatever the machine's font
// configuration prefers.
QStringList familiesFor(const QString &family)
{
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return {MonoFamily};
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return {SansFamily};
    return {family, SansFamily};
}

QFont makeQFont(const Font &font)
{
    QFont q;
    q.setFamilies(familiesFor(font.family));
    // Heights are whole pixels at 96 dots per inch, as on the Windows screen
    // (8.25 points give 11 pixels).
    q.setPixelSize(std::max(1, int(std::lround(font.size * 96.0 / 72.0))));
    q.setBold(font.bold);
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

} // namespace

void ScreenFont::select(const Font &font)
{
    if (selected_ && font == font_)
        return;
    qfont_ = makeQFont(font);
    const QFontMetricsF metrics(qfont_);
    ascent_ = metrics.ascent();
    lineHeight_ = metrics.lineSpacing();
    font_ = font;
    selected_ = true;
}

const QFont &ScreenFont::qfont(const Font &font)
{
    select(font);
    return qfont_;
}

double ScreenFont::ascent(const Font &font)
{
    select(font);
    return ascent_;
}

double ScreenFont::lineHeight(const Font &font)
{
    select(font);
    return lineHeight_;
}

double ScreenFont::width(const Font &font, const QString &text)
{
    // Every redraw measures the same few ruler labels again, twice each (to
    // choose their size, then to place them): shaping a text costs more than
    // finding its width here. A font's width never changes, so a full table
    // is simply started afresh.
    constexpr qsizetype MaxKeptWidths = 4096;
    QString key = text;
    key += QChar(0x1F) + font.family + QChar(0x1F) + QString::number(font.size) + QChar(font.bold ? u'b' : u'r');
    if (const auto kept = widths_.constFind(key); kept != widths_.cend())
        return *kept;
    select(font);
    const double measured = QFontMetricsF(qfont_).horizontalAdvance(text);
    if (widths_.size() >= MaxKeptWidths)
        widths_.clear();
    widths_.insert(key, measured);
    return measured;
}

} // namespace surface
