/*
 * Chooses, from QM_BENCH_SMOKE, between a benchmark's full size and its small smoke size.
 */
#include "bench/smoke_run.h"

#include <QtGlobal>

namespace bench {

bool smokeRun()
{
    bool set = false;
    const int value = qEnvironmentVariableIntValue("QM_BENCH_SMOKE", &set);
    // An unset or non-numeric variable leaves set false, so it counts as a full run.
    return set && value != 0;
}

int sized(int full, int smoke) { return smokeRun() ? smoke : full; }

} // namespace bench
