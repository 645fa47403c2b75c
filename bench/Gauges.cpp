/*
 * Measures a piece of work by time, throughput or memory. Time and throughput in this process go
 * through Google Benchmark, which repeats the work; the child process and the memory gauge call it
 * just once. The peak memory belongs to the whole process, so other threads would distort it.
 */
#include "bench/Gauges.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace vexo::bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

Run runBenchmark(const Work& work, int threads) {
    struct : benchmark::BenchmarkReporter {
        bool ReportContext(const Context&) override { return true; }
        // One benchmark is registered at a time, so the last run is the one wanted.
        void ReportRuns(const std::vector<Run>& runs) override { last = runs.back(); }
        Run last;
    } reporter;

    const auto repeat = [&work](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state)
            work();
        // Gives rise to the items_per_second counter that throughput reads; UseRealTime bases it
        // on the clock.
        state.SetItemsProcessed(state.iterations());
    };
    benchmark::RegisterBenchmark("work", repeat)->Threads(threads)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Otherwise the next call would run this benchmark again, whose reference to work has expired
    // by then.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.last;
}

double toMilliseconds(timeval time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    // Reads word by word up to the label; the number after it is in kilobytes, so 2048 gives 2.
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("The system does not tell the peak memory.");
}

void resetPeak() {
    constexpr char resetCommand = '5';
    malloc_trim(0); // Or the work would get by on what earlier work has freed.
    // Flushing inside the condition lets a refused write show here instead of being lost when the
    // stream closes.
    if (!(std::ofstream("/proc/self/clear_refs") << resetCommand << std::flush))
        throw std::runtime_error("The system does not let the peak memory be reset.");
}

} // namespace

double processorTime(const Work& work) {
    return runBenchmark(work, 1).GetAdjustedCPUTime();
}

double processorTimeInChild(const Work& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
            // Ends the child without the exit handlers and static destructors that it has
            // inherited from the parent.
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            _exit(EXIT_FAILURE);
        }
    }

    int status = 0;
    rusage usage{};
    // A status other than 0 covers both a failure exit and death by a signal.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error("The child process failed.");
    return toMilliseconds(usage.ru_utime) + toMilliseconds(usage.ru_stime);
}

double throughput(const Work& work, int threads) {
    return runBenchmark(work, threads).counters.at("items_per_second");
}

double addedMemory(const Work& work) {
    resetPeak();
    // Right after the reset the peak equals the current resident size, so the difference is what
    // the work adds.
    const double before = peakMegabytes();
    work();
    return peakMegabytes() - before;
}

} // namespace vexo::bench
