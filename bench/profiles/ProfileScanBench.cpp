// The GUI thread's time for the profile store's folder scan over N profile files: the first scan, which the
// manager's construction runs, and a rescan with nothing changed once the one-per-second limit lets it run again
// (the profile picker's opening, the immersive camera page, a tracker switched on or off). Local profiles are files
// in the profiles folder, Workshop items one folder each below the Steam installation's content folder.
// Budget: one file costs the same with 4,000 files as with 100, within a factor of 2, for each case.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Info.h"
#include "bench/support/BenchTiming.h"

namespace fs = std::filesystem;

namespace {

constexpr int FEWEST_FILES = 100;
constexpr int MOST_FILES = 4000;
constexpr double BUDGET_PER_FILE_RATIO = 2.0;

enum class Kind { Local, Workshop };

// A scratch user folder and Steam installation holding `count` profiles of one kind.
class ProfileFolders
{
public:
    ProfileFolders(Kind kind, int count)
        : _kind(kind)
    {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Profile " + std::to_string(i);
            const fs::path file = kind == Kind::Local
                ? user_folder() / "profiles" / "ImmersiveCamera" / (name + ".json")
                : steam_root() / "steamapps" / "workshop" / "content" / std::to_string(STEAM_WORKSHOP_DEFAULT_APP_ID)
                    / std::to_string(1000 + i) / (name + ".json");
            fs::create_directories(file.parent_path());
            std::ofstream(file)
                << R"({"metadata": {"description": "bench", "author": "me", "games": [], "genres": []}})";
        }
    }

    fs::path user_folder() const { return fs::path(_scratch.path().toStdString()) / "user"; }
    fs::path steam_root() const { return fs::path(_scratch.path().toStdString()) / "steam"; }

    std::unique_ptr<InGameCameraProfileManager> make(const double& clock_sec) const
    {
        return std::make_unique<InGameCameraProfileManager>(
            InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile")),
            InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile for Opentrack")),
            _kind == Kind::Workshop ? std::optional<std::string>(steam_root().string()) : std::nullopt, nullptr,
            [&clock_sec] { return clock_sec; }, user_folder());
    }

private:
    QTemporaryDir _scratch;
    Kind _kind;
};

void BM_FirstScan(benchmark::State& state, Kind kind)
{
    const ProfileFolders folders(kind, static_cast<int>(state.range(0)));
    const double clock_sec = 100.0;
    std::size_t listed = 0;
    for (auto _ : state) {
        auto manager = folders.make(clock_sec);
        state.PauseTiming();
        listed = manager->get_profile_infos().size();
        manager.reset();
        state.ResumeTiming();
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.SetComplexityN(state.range(0));
}

void BM_Rescan(benchmark::State& state, Kind kind)
{
    const ProfileFolders folders(kind, static_cast<int>(state.range(0)));
    double clock_sec = 100.0;
    auto manager = folders.make(clock_sec);
    std::size_t listed = 0;
    for (auto _ : state) {
        clock_sec += MAX_REFRESH_PROFILES_FROM_DISK_INTERVAL_SEC;
        listed = manager->get_profile_infos().size();
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(BM_FirstScan, local, Kind::Local)
    ->Arg(FEWEST_FILES)
    ->Arg(1000)
    ->Arg(MOST_FILES)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_FirstScan, workshop, Kind::Workshop)
    ->Arg(FEWEST_FILES)
    ->Arg(1000)
    ->Arg(MOST_FILES)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_Rescan, local, Kind::Local)
    ->Arg(FEWEST_FILES)
    ->Arg(1000)
    ->Arg(MOST_FILES)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_Rescan, workshop, Kind::Workshop)
    ->Arg(FEWEST_FILES)
    ->Arg(1000)
    ->Arg(MOST_FILES)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

class PerFileReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.complexity_n > 0 && !run.error_occurred)
                ms_per_file[run.run_name.function_name][run.complexity_n]
                    = run.GetAdjustedRealTime() / static_cast<double>(run.complexity_n);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<int64_t, double>> ms_per_file;   // by benchmark, then by file count
};

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);   // the manager's save timers need one
    if (!Info::is_initialized())
        Info::initialize({ { "app_product_name", QStringLiteral("Orvel Eye Tracker") } });
    benchmark::Initialize(&argc, argv);
    PerFileReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool within_budget = true;
    for (const auto& [name, by_files] : reporter.ms_per_file) {
        const auto fewest = by_files.find(FEWEST_FILES);
        const auto most = by_files.find(MOST_FILES);
        if (fewest == by_files.end() || most == by_files.end())
            continue;   // a filtered run
        const double ratio = most->second / fewest->second;
        std::printf("%s, one file: %.4f ms with %d files, %.4f ms with %d files (%.2fx, budget %.1fx)\n", name.c_str(),
            fewest->second, FEWEST_FILES, most->second, MOST_FILES, ratio, BUDGET_PER_FILE_RATIO);
        within_budget = within_budget && ratio <= BUDGET_PER_FILE_RATIO;
    }
    return orvel_bench::budget_exit_status(within_budget);
}
