// Starts of the program close together on one user folder, however it is named: exactly one runs, every other
// hands over to it and ends with status 0.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct StartPairCase {
    const char* name;
    bool second_through_a_link;   // the second start names the home through a link to it
    std::chrono::milliseconds apart;
    bool runtime_folder;          // a private XDG_RUNTIME_DIR; else none, and the channel is the abstract name
};

class MainWindowStartPairTest : public ProgramRunsTest, public ::testing::WithParamInterface<StartPairCase> {};

TEST_P(MainWindowStartPairTest, LeavesOneInstanceAndTheOtherEndsWithStatusZero)
{
    const fs::path link = home() / "link";
    fs::create_directory_symlink(home(), link);
    const fs::path runtime = home() / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const std::optional<fs::path> runtime_folder = GetParam().runtime_folder ? std::optional(runtime) : std::nullopt;

    const pid_t first = start(environment(home(), runtime_folder));
    ASSERT_GT(first, 0);
    std::this_thread::sleep_for(GetParam().apart);   // the case's spacing of the starts, not a wait
    const pid_t second = start(environment(GetParam().second_through_a_link ? link : home(), runtime_folder));
    ASSERT_GT(second, 0);

    // One of them ends, having handed over, once the other listens; the other is the instance.
    const std::optional<Ended> ended = next_end(60s);
    ASSERT_TRUE(ended.has_value()) << "both still run\n" << log();
    EXPECT_EQ(ended->status, 0) << log();
    const pid_t instance = ended->pid == first ? second : first;
    ASSERT_TRUE(log_shows("UI watchdog started")) << log();
    EXPECT_FALSE(next_end(0ms).has_value()) << "the instance ended too\n" << log();
    EXPECT_EQ(occurrences(log(), "UI watchdog started"), 1u) << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();

    EXPECT_EQ(end_with(instance, SIGTERM), 0) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowStartPairTest, ::testing::Values(
    StartPairCase{"AtOnce", false, 0ms, false},
    StartPairCase{"FiftyMillisecondsApart", false, 50ms, false},
    StartPairCase{"AtOnceThroughALinkToTheHome", true, 0ms, false},
    StartPairCase{"FiftyMillisecondsApartThroughALinkToTheHome", true, 50ms, false},
    StartPairCase{"AtOnceWithAPrivateRuntimeFolder", false, 0ms, true}),
    [](const auto& info) { return std::string(info.param.name); });

class MainWindowManyStartsTest : public ProgramRunsTest {};

TEST_F(MainWindowManyStartsTest, FiveStartsAtOnceLeaveOneInstance)
{
    constexpr int STARTS = 5;
    for (int i = 0; i < STARTS; ++i)
        ASSERT_GT(start(environment(home())), 0);
    for (int i = 0; i < STARTS - 1; ++i) {
        const std::optional<Ended> ended = next_end(60s);
        ASSERT_TRUE(ended.has_value()) << STARTS - i << " still run\n" << log();
        EXPECT_EQ(ended->status, 0) << log();
    }
    ASSERT_EQ(_running.size(), 1u);
    const pid_t instance = _running.front();
    ASSERT_TRUE(log_shows("UI watchdog started")) << log();
    EXPECT_EQ(occurrences(log(), "UI watchdog started"), 1u) << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
    EXPECT_EQ(end_with(instance, SIGTERM), 0) << log();
}

}   // namespace
}   // namespace orvel_test
