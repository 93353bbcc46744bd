/*
 * Keeps the request limits in a function-local optional that setDownloadTimeouts fills; when it is
 * unset, downloadTimeouts returns value-initialised http::Timeouts.
 */
#include "download_timeouts.h"

namespace chart {

namespace {
std::optional<http::Timeouts> &timeoutsOverride()
{
    static std::optional<http::Timeouts> timeouts;
    return timeouts;
}
} // namespace

http::Timeouts downloadTimeouts()
{
    return timeoutsOverride().value_or(http::Timeouts{});
}

void setDownloadTimeouts(std::optional<http::Timeouts> timeouts)
{
    timeoutsOverride() = timeouts;
}

} // namespace chart
