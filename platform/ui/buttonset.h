#pragma once
// The answers a message box offers for each button set, in the order its
// buttons are shown; the first is the default.

#include "messagebox.h"

#include <vector>

namespace ui {

std::vector<Answer> answersOf(Buttons buttons);

} // namespace ui
