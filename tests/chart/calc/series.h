#pragma once
// Small series for the calculation tests, newest day first from a lower bound.

#include "platform/runtime/array.h"
#include "platform/runtime/errors.h"
#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace calctest {

template <class T = float>
rt::Array<T> series(std::initializer_list<T> values, int lower = 1)
{
    rt::Array<T> a(lower, lower + static_cast<int>(values.size()) - 1);
    int i = lower;
    for (T v : values)
        a(i++) = v;
    return a;
}

// A work array of zeros with the given bounds.
inline rt::Array<float> work(int lower, int upper)
{
    return rt::Array<float>(lower, upper);
}

using testenv::errorNumberOf;


} // namespace calctest
