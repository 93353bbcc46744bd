#pragma once
// How long each web request of a quote download may take. Tests shorten the
// limits to see a slow or silent service end in little time.

#include "platform/http/http.h"

#include <optional>

namespace chart {

// The limits of every request: the platform's defaults unless a test set others.
http::Timeouts downloadTimeouts();
// Replaces the limits; std::nullopt restores the defaults.
void setDownloadTimeouts(std::optional<http::Timeouts> timeouts);

} // namespace chart
