#pragma once
// The numeric types of the system and their checked arithmetic:
// Integer (16-bit) and Long (32-bit) fail with an overflow error outside their
// range; conversions from floating point round halves to even.

#include <cstdint>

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
Integer toInteger(std::int64_t v);
Long toLong(std::int64_t v);

// CInt / CLng: nearest whole number, halves to even; NaN, infinities and
// values outside the range fail with overflow.
Integer CInt(double v);
Long CLng(double v);

// A double narrowed to Single; overflow when it is finite but beyond float range,
// or when it is NaN or infinite.
Single CSng(double v);
// A double checked to be finite (overflow otherwise).
double checkedDouble(double v);

// Checked 16-bit arithmetic.
Integer iadd(Integer a, Integer b);
Integer isub(Integer a, Integer b);
Integer imul(Integer a, Integer b);
Integer ineg(Integer a);
// Integer division "\" of two Integers: division by zero (11); -32768 \ -1 overflows.
Integer idiv(Integer a, Integer b);

// Checked 32-bit arithmetic.
Long ladd(Long a, Long b);
Long lsub(Long a, Long b);
Long lmul(Long a, Long b);
Long ldiv(Long a, Long b);

// Floating division "/": x / 0 fails with division by zero (11), 0 / 0 with
// overflow (6), a non-finite result with overflow.
double ddiv(double a, double b);
// The same on Singles, the quotient rounded to Single (overflow beyond float range).
Single sdiv(Single a, Single b);

} // namespace rt
