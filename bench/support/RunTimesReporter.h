#pragma once
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace orvel_bench {

// Prints as the console reporter does and keeps the time per iteration of each run that did not fail, by name, so
// a program can compare its runs against each other once they are over.
class RunTimesReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (!run.error_occurred)
                seconds_per_iteration[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds_per_iteration;
};

}   // namespace orvel_bench
