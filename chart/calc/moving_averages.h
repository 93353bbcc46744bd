#pragma once
// Simple and exponential moving averages and the Bollinger band half-width
// over series ordered newest day first: the N days from day i into the past
// are the indexes i to i + N - 1.
//
// The arrays are the caller's; the routines change only the output array.
// Index arithmetic is 16-bit (overflow beyond 32767), an index outside an
// array fails with subscript out of range, and any failure ends the routine:
// what it wrote before stays and the error reaches the caller.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

namespace calc {

// out(i) = mean of in(i .. i + N - 1) for i = start .. end (out(start) alone
// when end < start). The first mean is summed term by term (each term divided
// by N first), every later one carried forward from the previous day in Single
// arithmetic. Reads in(start .. end + N - 1).
void CalculateMA(const rt::Array<rt::Single> &in, rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end,
                 rt::Integer N);

// Exponential average with alpha = 2 / (N + 1), seeded at out(end) with the
// simple mean of in(end .. end + N - 1) and run towards the newest day, down
// to out(start).
void CalculateEMA(const rt::Array<rt::Single> &in, rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end,
                  rt::Integer N);

// band(i) = k x the root-mean-square deviation of close(i .. i + N - 1) about
// ma(i), for i = start .. end: the half-width the caller adds to and subtracts
// from the average.
void CalculateBollingerBands(const rt::Array<rt::Single> &close, const rt::Array<rt::Single> &ma,
                             rt::Array<rt::Single> &band, rt::Integer start, rt::Integer end, rt::Integer N,
                             rt::Single k);

} // namespace calc
