/*
 * Answers "now" from a clock that tests can replace, held in one function-local static, or
 * otherwise from the runtime's clock.
 */
#include "download_clock.h"

#include "platform/runtime/dates.h"

namespace chart {

namespace {
std::function<rt::DateValue()> &clockOverride()
{
    static std::function<rt::DateValue()> clock;
    return clock;
}
} // namespace

rt::DateValue downloadNow()
{
    // An empty std::function tests false, so clearing the override falls back to rt::now.
    return clockOverride() ? clockOverride()() : rt::now();
}

void setDownloadClock(std::function<rt::DateValue()> clock)
{
    clockOverride() = std::move(clock);
}

} // namespace chart
