#pragma once
// What a published member lets reach the host. Inside the library a failure
// is an rt::RuntimeError, which the control's own parts catch; at the
// published member it becomes Plotvane::Error with the same number and text,
// the type a host can name.

#include "chart/control/plotvane.h"
#include "platform/runtime/errors.h"

namespace chart {

// Runs a published member's body and returns its result.
template <class Body>
decltype(auto) withHostErrors(Body &&body)
{
    try {
        return body();
    } catch (const rt::RuntimeError &e) {
        throw Plotvane::Error(e.number(), e.description());
    }
}

} // namespace chart
