#pragma once
// Window controls placed in twips, as the pages' layouts give them, converted
// by the screen's twips per pixel (15 at 96 dpi): 1440 twips to the inch.

class QWidget;

namespace wizardshared {

int twipsToPixelsX(const QWidget *w, int twips);
int twipsToPixelsY(const QWidget *w, int twips);

// Moves and sizes w to left, top, width x height in twips, inside its parent
// (a page's client area or the frame that holds it).
void placeTwips(QWidget *w, int left, int top, int width, int height);

} // namespace wizardshared
