/*
 * Forwards every call to the library's default display and keeps failed_ set once any run in any
 * batch reports an error.
 */
#include "bench/failed_runs_reporter.h"

#include <algorithm>

namespace bench {

bool FailedRunsReporter::ReportContext(const Context &context) { return display_->ReportContext(context); }

void FailedRunsReporter::ReportRuns(const std::vector<Run> &runs)
{
    failed_ = failed_ || std::any_of(runs.begin(), runs.end(), [](const Run &run) { return run.error_occurred; });
    display_->ReportRuns(runs);
}

void FailedRunsReporter::Finalize() { display_->Finalize(); }

} // namespace bench
