#pragma once
// Waiting for a network reply in a local event loop, with time-outs.

#include "http.h"

class QNetworkReply;

namespace http {

// Runs a local event loop until reply has finished. Pending events of the
// whole application are handled meanwhile. When a time-out of timeouts passes
// first, the reply is aborted and the result is false.
bool waitForReply(QNetworkReply &reply, const Timeouts &timeouts);

} // namespace http
