/*
 * Integer and Long division, truncating toward zero, failing on a zero divisor or an out-of-range
 * quotient.
 */
#include "numbers.h"

namespace rt {

Integer idiv(Integer a, Integer b)
{
    if (b == 0)
        raiseError(ErrDivisionByZero);
    return toInteger(std::int64_t(a) / b);
}

Long ldiv(Long a, Long b)
{
    if (b == 0)
        raiseError(ErrDivisionByZero);
    return toLong(std::int64_t(a) / b);
}

} // namespace rt
