#pragma once
// The current date and time as the quote download sees it. Tests set a fixed
// moment so that the requests, which end at today's date, are known.

#include "platform/runtime/numbers.h"

#include <functional>

namespace chart {

// Now, as a date value: the computer's clock unless a test set another.
rt::DateValue downloadNow();
// Replaces the clock; an empty function restores the computer's clock.
void setDownloadClock(std::function<rt::DateValue()> clock);

} // namespace chart
