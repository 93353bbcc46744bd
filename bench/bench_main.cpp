// The main of every benchmark: headless, in the en_US locale, with a settings
// store of its own so that a run never touches the user's settings. Exits 1
// when a benchmark reported an error. In the smoke run each benchmark runs
// one iteration (unless it fixes its own count); arguments given still win.

#include "bench/failed_runs_reporter.h"
#include "bench/smoke_run.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // No minimum time: the first iteration of a benchmark is its last.
    char oneIteration[] = "--benchmark_min_time=0";
    std::vector<char *> args(argv, argv + argc);
    if (bench::smokeRun())
        args.insert(args.begin() + 1, oneIteration);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    bench::FailedRunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
