#pragma once
// What a download runs right after each of its web requests. A request waits
// for its answer letting window events run, and what it downloads for may be
// gone when the answer comes: the caller's step may then leave the download
// there, by throwing.

#include <functional>

namespace chart {

using AfterWait = std::function<void()>;

} // namespace chart
