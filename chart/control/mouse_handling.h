#pragma once
// The mouse over the chart picture: MouseDown starts a scroll timer on a
// scroll button, draws the cross-hair lines and shows the read-out of the day
// under the pointer; MouseMove sets the tool-tip and, while the left button
// alone is held, moves the lines and the read-out along; MouseUp stops both
// scroll timers, draws the scroll-button triangles again and, for the right
// button, opens the pop-up menu and waits until it closes (a right release
// while it is open only waits); a control deleted by its host in that wait
// ends MouseUp by ControlDeleted (deletion_watch.h), which the connection
// below catches. Nothing here redraws the chart: only the pixels an event
// changed are repainted.

#include "platform/runtime/numbers.h"

namespace chart {
class Plotvane;
class PlotvanePrivate;
}

namespace chart::interact {

// x and y in twips; button 1 left, 2 right, 4 middle; buttons a bit set of them.
void MouseDown(PlotvanePrivate &c, rt::Integer button, float x, float y);
void MouseMove(PlotvanePrivate &c, rt::Integer buttons, float x, float y);
void MouseUp(PlotvanePrivate &c, rt::Integer button, float x, float y);

// Lets the picture's mouse events reach the three handlers. A failure that
// ends a handler goes no further: Qt's event loop never sees it.
void connectMouseHandling(Plotvane &c);

} // namespace chart::interact
