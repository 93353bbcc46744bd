#pragma once
// The smoke run: the tests run every benchmark program once with
// QM_BENCH_SMOKE=1 set, each benchmark for one iteration on small inputs, so
// that a change that breaks a benchmark fails the tests. Without it (as
// scripts/bench runs them) every benchmark measures at its full size.

namespace bench {

// Whether QM_BENCH_SMOKE is set to anything but 0.
bool smokeRun();

// full in a measuring run, smoke in the smoke run. Reads only the
// environment, so a namespace-scope constant may be initialised with it.
int sized(int full, int smoke);

} // namespace bench
