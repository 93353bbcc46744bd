/*
 * Pins the runtime's numeric rules: conversions to integer types round halves to even, and values
 * that leave a type's range raise the overflow error. Integer arithmetic is checked for overflow,
 * and floating division separates division by zero from other failures. Each call expected to fail
 * is wrapped in errorNumberOf, which gives the RuntimeError number it raises, or 0 when it raises
 * none.
 */
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace rt;

using testenv::errorNumberOf;

TEST(Numbers, CIntRoundsHalvesToEven)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 8.5 gives 8. The value
    // -32768.5 rounds to the even -32768, which is still inside the 16-bit range.
    const struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {7.5, 8}, {8.5, 8}, {0.49999, 0},
        {32767.4, 32767}, {-32768.5, -32768}, {1.5, 2}, {-0.5, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
}

TEST(Numbers, RoundHalfEvenAgreesWithTheDefaultRoundingModeEverywhere)
{
    // Halves, the doubles next to them, signed zeros, and the edge where every
    // double becomes whole.
    const double big = 4503599627370496.0; // 2^52
    const double cases[] = {
        0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.0, -0.0, -0.4, std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0),
        std::nextafter(2.5, 0.0), std::nextafter(2.5, 3.0), 1e-300, -1e-300, 123456789.5, -123456788.5,
        big - 0.5, big - 1.5, -(big - 0.5), big, big + 1, -big - 1, 1e300, -1e300, INFINITY, -INFINITY,
    };
    for (const double v : cases) {
        const double r = roundHalfEven(v);
        EXPECT_EQ(r, std::nearbyint(v)) << v;
        // The sign is checked apart from the value because -0.0 equals 0.0, so -0.4 and -0.5 must
        // round to -0.0.
        EXPECT_EQ(std::signbit(r), std::signbit(std::nearbyint(v))) << v;
    }
    // NaN never compares equal, so it is checked on its own.
    EXPECT_TRUE(std::isnan(roundHalfEven(NAN)));
}

TEST(Numbers, ConversionsFailWithOverflowOutsideRange)
{
    // 32767.5 rounds to the even 32768 and -32768.6 rounds to -32769, both one past the range; NaN
    // and the infinities have no integer.
    const double bad[] = {32767.5, -32768.6, 40000, NAN, INFINITY, -INFINITY};
    for (double v : bad)
        EXPECT_EQ(errorNumberOf([&] { CInt(v); }), ErrOverflow) << v;
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // The literal is written as -2147483647 - 1 because 2147483648 does not fit an int.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(errorNumberOf([] { CLng(2147483647.5); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { CSng(1e39); }), ErrOverflow);
    EXPECT_EQ(CSng(35.6), 35.6f);
}

TEST(Numbers, CheckedIntegerArithmetic)
{
    EXPECT_EQ(iadd(32766, 1), 32767);
    EXPECT_EQ(errorNumberOf([] { iadd(32767, 1); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { isub(-32768, 1); }), ErrOverflow);
    // 200 * 200 = 40000, past 32767.
    EXPECT_EQ(errorNumberOf([] { imul(200, 200); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { ineg(-32768); }), ErrOverflow);
    EXPECT_EQ(idiv(7, 2), 3);
    // Division truncates toward zero, so -7 / 2 gives -3, not -4.
    EXPECT_EQ(idiv(-7, 2), -3);
    EXPECT_EQ(errorNumberOf([] { idiv(1, 0); }), ErrDivisionByZero);
    // -32768 / -1 would be 32768, one past the range.
    EXPECT_EQ(errorNumberOf([] { idiv(-32768, -1); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { ladd(2147483647, 1); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { lmul(65536, 65536); }), ErrOverflow);
}

TEST(Numbers, FloatingDivision)
{
    EXPECT_DOUBLE_EQ(ddiv(1, 4), 0.25);
    EXPECT_EQ(errorNumberOf([] { ddiv(1, 0); }), ErrDivisionByZero);
    // Zero by zero raises overflow, not division by zero.
    EXPECT_EQ(errorNumberOf([] { ddiv(0, 0); }), ErrOverflow);
    // 3e38 / 0.01 is 3e40, past the largest float.
    EXPECT_EQ(errorNumberOf([] { sdiv(3e38f, 0.01f); }), ErrOverflow);
    EXPECT_EQ(sdiv(1.0f, 3.0f), 1.0f / 3.0f);
}

TEST(Errors, StandardTextsAndSkipHelper)
{
    try {
        raiseError(ErrSubscript);
        FAIL();
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.description(), "Subscript out of range");
    }
    int reached = 0;
    // skipOnError returns false when the callable raises, and the step after the raise never runs,
    // so reached only becomes 2 in the second call.
    EXPECT_FALSE(skipOnError([&] { raiseError(ErrOverflow); reached = 1; }));
    EXPECT_TRUE(skipOnError([&] { reached = 2; }));
    EXPECT_EQ(reached, 2);
}
