#pragma once
// The numeric types of the system and their checked arithmetic:
// Integer (16-bit) and Long (32-bit) fail with an overflow error outside their
// range; conversions from floating point round halves to even. The checks run
// for every value a chart draws, so they are inline.

#include "errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using DateValue = double; // days since 1899-12-30, fraction = time of day

// Switch values: on = -1, off = 0.
constexpr Integer SwitchOn = -1;
constexpr Integer SwitchOff = 0;
inline Integer toSwitch(bool on) { return on ? SwitchOn : SwitchOff; }

// Range checks: overflow error (6) outside the type's range.
inline Integer toInteger(std::int64_t v)
{
    if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
        raiseError(ErrOverflow);
    return static_cast<Integer>(v);
}
inline Long toLong(std::int64_t v)
{
    if (v < std::numeric_limits<Long>::min() || v > std::numeric_limits<Long>::max())
        raiseError(ErrOverflow);
    return static_cast<Long>(v);
}

// A double checked to be finite (overflow otherwise).
inline double checkedDouble(double v)
{
    if (!std::isfinite(v))
        raiseError(ErrOverflow);
    return v;
}

// The nearest whole number to v, halves to even: what std::nearbyint gives in
// the default rounding mode, without a library call. Below 2^52 the sum with
// 2^52 keeps no fraction, so the addition itself rounds (2^52 is even, so
// halves still go to the even neighbour); from 2^52 on every double is whole.
inline double roundHalfEven(double v)
{
    constexpr double wholeFrom = 4503599627370496.0; // 2^52
    const double magnitude = std::fabs(v);
    if (!(magnitude < wholeFrom))
        return v;
    return std::copysign((magnitude + wholeFrom) - wholeFrom, v);
}

// CInt / CLng: nearest whole number, halves to even; NaN, infinities and
// values outside the range fail with overflow.
inline Integer CInt(double v)
{
    const double r = roundHalfEven(checkedDouble(v));
    if (r < -32768.0 || r > 32767.0)
        raiseError(ErrOverflow);
    return static_cast<Integer>(r);
}
inline Long CLng(double v)
{
    const double r = roundHalfEven(checkedDouble(v));
    if (r < -2147483648.0 || r > 2147483647.0)
        raiseError(ErrOverflow);
    return static_cast<Long>(r);
}

// A double narrowed to Single; overflow when it is finite but beyond float range,
// or when it is NaN or infinite.
inline Single CSng(double v)
{
    const float f = static_cast<float>(checkedDouble(v));
    if (!std::isfinite(f))
        raiseError(ErrOverflow);
    return f;
}

// Checked 16-bit arithmetic.
inline Integer iadd(Integer a, Integer b) { return toInteger(std::int64_t(a) + b); }
inline Integer isub(Integer a, Integer b) { return toInteger(std::int64_t(a) - b); }
inline Integer imul(Integer a, Integer b) { return toInteger(std::int64_t(a) * b); }
inline Integer ineg(Integer a) { return toInteger(-std::int64_t(a)); }
// Integer division "\" of two Integers: division by zero (11); -32768 \ -1 overflows.
Integer idiv(Integer a, Integer b);

// Checked 32-bit arithmetic.
inline Long ladd(Long a, Long b) { return toLong(std::int64_t(a) + b); }
inline Long lsub(Long a, Long b) { return toLong(std::int64_t(a) - b); }
inline Long lmul(Long a, Long b) { return toLong(std::int64_t(a) * b); }
Long ldiv(Long a, Long b);

// Floating division "/": x / 0 fails with division by zero (11), 0 / 0 with
// overflow (6), a non-finite result with overflow.
inline double ddiv(double a, double b)
{
    if (b == 0.0)
        raiseError(a == 0.0 || std::isnan(a) ? ErrOverflow : ErrDivisionByZero);
    return checkedDouble(a / b);
}
// The same on Singles, the quotient rounded to Single (overflow beyond float range).
inline Single sdiv(Single a, Single b) { return CSng(ddiv(a, b)); }

} // namespace rt
