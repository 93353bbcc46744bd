#include "indicator_panel.h"

namespace chart::draw {

void DrawIndicatorPanel(ChartState &, surface::Surface &, rt::Integer, rt::Integer, rt::Integer, rt::Integer,
                        rt::Single)
{
    // No indicator kind is drawn yet: the panel keeps its background.
}

} // namespace chart::draw
