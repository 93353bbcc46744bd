/*
 * Checks rt::Array's inclusive bounds, subscript errors on both sides, deep copies and redim
 * zeroing the elements.
 */
#include "platform/runtime/array.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Array, BoundsAreCheckedOnBothSides)
{
    Array<float> a(1, 10000);
    EXPECT_EQ(a.lbound(), 1);
    EXPECT_EQ(a.ubound(), 10000);
    a(1) = 1.5f;
    a(10000) = 2.5f;
    for (int bad : {0, 10001, -1}) {
        try {
            a(bad) = 0;
            FAIL() << bad;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), ErrSubscript);
        }
    }
}

TEST(Array, CopiesAreDeepAndRedimClears)
{
    Array<int> a(0, 3);
    a(2) = 7;
    Array<int> b = a;
    b(2) = 9;
    EXPECT_EQ(a(2), 7);
    a.redim(1, 2);
    EXPECT_EQ(a(1), 0);
    EXPECT_EQ(a.size(), 2);
    // An upper bound one below the lower gives an empty array; two below throws.
    a.redim(1, 0);
    EXPECT_EQ(a.size(), 0);
    EXPECT_THROW(a.redim(1, -1), RuntimeError);
}
