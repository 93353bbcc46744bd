#include "numbers.h"

#include "errors.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace rt {

Integer toInteger(std::int64_t v)
{
    if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
        raiseError(ErrOverflow);
    return static_cast<Integer>(v);
}

Long toLong(std::int64_t v)
{
    if (v < std::numeric_limits<Long>::min() || v > std::numeric_limits<Long>::max())
        raiseError(ErrOverflow);
    return static_cast<Long>(v);
}

namespace {
// Nearest whole number with halves to even, for finite values of moderate size.
double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        raiseError(ErrOverflow);
    const double r = std::nearbyint(v); // default rounding mode: to nearest, ties to even
    return r;
}
} // namespace

Integer CInt(double v)
{
    const double r = roundHalfEven(v);
    if (r < -32768.0 || r > 32767.0)
        raiseError(ErrOverflow);
    return static_cast<Integer>(r);
}

Long CLng(double v)
{
    const double r = roundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0)
        raiseError(ErrOverflow);
    return static_cast<Long>(r);
}

Single CSng(double v)
{
    if (!std::isfinite(v))
        raiseError(ErrOverflow);
    const float f = static_cast<float>(v);
    if (!std::isfinite(f))
        raiseError(ErrOverflow);
    return f;
}

double checkedDouble(double v)
{
    if (!std::isfinite(v))
        raiseError(ErrOverflow);
    return v;
}

Integer iadd(Integer a, Integer b) { return toInteger(std::int64_t(a) + b); }
Integer isub(Integer a, Integer b) { return toInteger(std::int64_t(a) - b); }
Integer imul(Integer a, Integer b) { return toInteger(std::int64_t(a) * b); }
Integer ineg(Integer a) { return toInteger(-std::int64_t(a)); }

Integer idiv(Integer a, Integer b)
{
    if (b == 0)
        raiseError(ErrDivisionByZero);
    return toInteger(std::int64_t(a) / b);
}

Long ladd(Long a, Long b) { return toLong(std::int64_t(a) + b); }
Long lsub(Long a, Long b) { return toLong(std::int64_t(a) - b); }
Long lmul(Long a, Long b) { return toLong(std::int64_t(a) * b); }

Long ldiv(Long a, Long b)
{
    if (b == 0)
        raiseError(ErrDivisionByZero);
    return toLong(std::int64_t(a) / b);
}

double ddiv(double a, double b)
{
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            raiseError(ErrOverflow);
        raiseError(ErrDivisionByZero);
    }
    return checkedDouble(a / b);
}

Single sdiv(Single a, Single b)
{
    return CSng(ddiv(a, b));
}

} // namespace rt
