#include <corvane/network/client_service/run_line.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using corvane::network::RunLine;

constexpr int INTERVAL_MS = RunLine::MIN_INTERVAL_MS;

// One event at `at_ms`, after the run before it ended when `new_run`; `told`: the untold runs the line due then
// names, or none when no line is due.
struct Step
{
    int at_ms;
    bool new_run;
    std::optional<std::size_t> told;
};

struct RunLineCase
{
    const char* name;
    std::vector<Step> steps;
};

class RunLineTest : public ::testing::TestWithParam<RunLineCase>
{
};

TEST_P(RunLineTest, WritesOneLinePerRunAndNoMoreOftenThanTheInterval)
{
    const RunLine::Clock::time_point start{std::chrono::hours(1)};
    RunLine line;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        if (step.new_run)
            line.end();
        EXPECT_EQ(line.note(start + std::chrono::milliseconds(step.at_ms)), step.told) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunLineTest,
    ::testing::Values(
        RunLineCase{"TheFirstEventIsTold", {{0, false, 0u}}},
        RunLineCase{"ARunIsOneLineHoweverLongItLasts",
                    {{0, false, 0u}, {1, false, std::nullopt}, {3 * INTERVAL_MS, false, std::nullopt}}},
        RunLineCase{"RunsFollowingEachOtherAreCountedIntoTheNextLine",
                    {{0, false, 0u},
                     {100, true, std::nullopt},
                     {200, true, std::nullopt},
                     {INTERVAL_MS, true, 2u},
                     {INTERVAL_MS + 1, true, std::nullopt},
                     {3 * INTERVAL_MS, true, 1u}}},
        RunLineCase{"ARunAfterTheIntervalIsToldWithNothingUntold", {{0, false, 0u}, {INTERVAL_MS, true, 0u}}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
