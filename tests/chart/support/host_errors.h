#pragma once
// What a host sees of a failing published member of the control.

#include "chart/control/plotvane.h"

namespace chart_test {

// The error number the call lets reach the host as Plotvane::Error, 0 when
// it raises none.
template <class F>
int hostErrorNumberOf(F &&f)
{
    try {
        f();
    } catch (const chart::Plotvane::Error &e) {
        return e.number();
    }
    return 0;
}

} // namespace chart_test
