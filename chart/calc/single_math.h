#pragma once
// Arithmetic on Singles as the calculations need it: each result rounded to a
// 32-bit float, and a result beyond the float range failing with overflow.

#include "platform/runtime/numbers.h"

namespace calc::single {

inline rt::Single add(rt::Single a, rt::Single b) { return rt::CSng(double(a) + double(b)); }
inline rt::Single sub(rt::Single a, rt::Single b) { return rt::CSng(double(a) - double(b)); }
inline rt::Single mul(rt::Single a, rt::Single b) { return rt::CSng(double(a) * double(b)); }

} // namespace calc::single
