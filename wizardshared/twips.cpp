/*
 * Converts twips to pixels using a widget's logical dpi and places widgets in twips.
 */
#include "twips.h"

#include <QWidget>
#include <cmath>

namespace wizardshared {

namespace {
int toPixels(int twips, int dpi)
{
    // At 96 dpi, 1440 twips give 96 px and 100 twips give 6.67, rounded to 7.
    return int(std::lround(twips * double(dpi) / 1440.0));
}
} // namespace

int twipsToPixelsX(const QWidget *w, int twips)
{
    return toPixels(twips, w->logicalDpiX());
}

int twipsToPixelsY(const QWidget *w, int twips)
{
    return toPixels(twips, w->logicalDpiY());
}

void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    // Horizontal values use the X dpi and vertical ones the Y dpi.
    w->setGeometry(twipsToPixelsX(w, left), twipsToPixelsY(w, top), twipsToPixelsX(w, width),
                   twipsToPixelsY(w, height));
}

} // namespace wizardshared
