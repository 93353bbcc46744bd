#pragma once
// Reports the runs through the library's own display (it follows
// --benchmark_format) and notes whether any of them ended in SkipWithError:
// the library's exit status does not say so.

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

class FailedRunsReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    bool anyFailed() const { return failed_; }

private:
    // Owned by the library.
    benchmark::BenchmarkReporter *display_ = benchmark::CreateDefaultDisplayReporter();
    bool failed_ = false;
};

} // namespace bench
