#include "Common/Utils/OS/cpu_affinity_mask_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

namespace {

// PowerMode's numbers: Balanced 1, PowerSaver 2, HighPerformance 3, SystemDetermined 0.
const PowerMode SYSTEM_DETERMINED = static_cast<PowerMode>(0);
const PowerMode BALANCED = static_cast<PowerMode>(1);
const PowerMode POWER_SAVER = static_cast<PowerMode>(2);
const PowerMode HIGH_PERFORMANCE = static_cast<PowerMode>(3);

struct SelectionCase
{
    const char* name;
    int cores;
    std::vector<int> balanced;
    std::vector<int> power_saver;
    std::vector<int> high_performance;
};

class AffinityCoreSelectionTest : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(AffinityCoreSelectionTest, ChoosesCoresByModeAndCount)
{
    const SelectionCase& c = GetParam();
    EXPECT_EQ(select_affinity_cores(BALANCED, c.cores), c.balanced);
    EXPECT_EQ(select_affinity_cores(SYSTEM_DETERMINED, c.cores), c.balanced);
    EXPECT_EQ(select_affinity_cores(POWER_SAVER, c.cores), c.power_saver);
    EXPECT_EQ(select_affinity_cores(HIGH_PERFORMANCE, c.cores), c.high_performance);
}

INSTANTIATE_TEST_SUITE_P(Cores, AffinityCoreSelectionTest, ::testing::Values(
    SelectionCase{"One", 1, {1}, {1}, {1}},
    SelectionCase{"Two", 2, {1, 2}, {1, 2}, {1, 2}},
    SelectionCase{"Three", 3, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
    SelectionCase{"Four", 4, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
    SelectionCase{"Five", 5, {5, 3}, {5, 4}, {5, 3, 4}},
    SelectionCase{"Six", 6, {5, 6}, {6, 5}, {5, 6, 4}},
    SelectionCase{"Seven", 7, {5, 6}, {7, 6}, {5, 6, 7}},
    SelectionCase{"Eight", 8, {5, 6}, {8, 7}, {5, 6, 7, 8}},
    SelectionCase{"Sixteen", 16, {5, 6}, {16, 15}, {5, 6, 7, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

class AffinityLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::reset_for_testing();
        _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
    }
    void TearDown() override
    {
        set_affinity_system_name_for_testing("");
        Logger::reset_for_testing();
        ::close(_fd);
    }
    std::string output() const { return orvel_test::ScratchFolder::read_file(_file); }

    orvel_test::ScratchFolder _scratch;
    std::string _file = (_scratch / "log.txt").string();
    int _fd = -1;
};

TEST_F(AffinityLogTest, OtherSystemsOnlyWarn)
{
    for (const char* system : {"Linux", "Darwin"}) {
        set_affinity_system_name_for_testing(system);
        EXPECT_FALSE(apply_cpu_affinity_based_on_power_mode(HIGH_PERFORMANCE));
    }
    const std::string out = output();
    std::size_t warnings = 0;
    for (std::size_t at = out.find(") Affinity management only implemented for Windows.\n"); at != std::string::npos;
         at = out.find(") Affinity management only implemented for Windows.\n", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 2U);
    EXPECT_EQ(out.rfind("(WARNING ", 0), 0U);
}

TEST_F(AffinityLogTest, MaskSelectsOneCoreAndRefusesOthers)
{
    EXPECT_EQ(calculate_affinity_mask(1), 1U);
    const int total = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    if (total >= 6) {
        EXPECT_EQ(calculate_affinity_mask(6), 32U);
    }
    EXPECT_FALSE(calculate_affinity_mask(0).has_value());
    EXPECT_FALSE(calculate_affinity_mask(total + 1).has_value());
    EXPECT_NE(output().find("Invalid CPU affinity core index " + std::to_string(total + 1) +
                            " - it must be an integer between 1 and " + std::to_string(total)),
              std::string::npos);
}

// The process calls of Windows, recorded.
class FakeProcessAffinityCalls : public ProcessAffinityCalls
{
public:
    explicit FakeProcessAffinityCalls(int cores) : cores(cores) {}
    int logical_processor_count() override { return cores; }
    void set_normal_priority_class() override
    {
        if (fail_priority)
            throw std::runtime_error("access denied");
        priority_set = true;
    }
    void set_process_affinity_mask(std::uint64_t value) override { mask = value; }

    int cores;
    bool fail_priority = false;
    bool priority_set = false;
    std::optional<std::uint64_t> mask;
};

struct HotSwapCase
{
    const char* name;
    int cores;
    PowerMode mode;
    std::uint64_t mask;
    const char* debug_text;
};

class AffinityHotSwapTest : public AffinityLogTest, public ::testing::WithParamInterface<HotSwapCase>
{
protected:
    void TearDown() override
    {
        set_process_affinity_calls_for_testing(nullptr);
        AffinityLogTest::TearDown();
    }
};

TEST_P(AffinityHotSwapTest, OnWindowsSetsPriorityAndMaskAndSaysWhichCores)
{
    const HotSwapCase& c = GetParam();
    Logger::ENABLE_DEBUG_LOG = true;
    FakeProcessAffinityCalls calls(c.cores);
    set_process_affinity_calls_for_testing(&calls);
    set_affinity_system_name_for_testing("Windows");
    EXPECT_TRUE(apply_cpu_affinity_based_on_power_mode(c.mode));
    EXPECT_TRUE(calls.priority_set);
    EXPECT_EQ(calls.mask, c.mask);
    EXPECT_NE(output().find(std::string(") ") + c.debug_text + "\n"), std::string::npos) << output();
}

INSTANTIATE_TEST_SUITE_P(Modes, AffinityHotSwapTest, ::testing::Values(
    HotSwapCase{"OneCore", 1, BALANCED, 1, "Hot-swapped PowerMode.Balanced: Cores [1]"},
    HotSwapCase{"TwoCores", 2, POWER_SAVER, 3, "Hot-swapped PowerMode.PowerSaver: Cores [1, 2]"},
    HotSwapCase{"ThreeCores", 3, HIGH_PERFORMANCE, 7, "Hot-swapped PowerMode.HighPerformance: Cores [1, 2, 3]"},
    HotSwapCase{"FourCores", 4, BALANCED, 15, "Hot-swapped PowerMode.Balanced: Cores [1, 2, 3, 4]"},
    HotSwapCase{"FiveHighPerformance", 5, HIGH_PERFORMANCE, 28, "Hot-swapped PowerMode.HighPerformance: Cores [5, 3, 4]"},
    HotSwapCase{"SixPowerSaver", 6, POWER_SAVER, 48, "Hot-swapped PowerMode.PowerSaver: Cores [6, 5]"},
    HotSwapCase{"SevenPowerSaver", 7, POWER_SAVER, 96, "Hot-swapped PowerMode.PowerSaver: Cores [7, 6]"},
    HotSwapCase{"EightBalanced", 8, BALANCED, 48, "Hot-swapped PowerMode.Balanced: Cores [5, 6]"},
    HotSwapCase{"EightSystemDetermined", 8, SYSTEM_DETERMINED, 48,
                "Hot-swapped PowerMode.SystemDetermined: Cores [5, 6]"},
    HotSwapCase{"SixteenPowerSaver", 16, POWER_SAVER, (1u << 15) | (1u << 14),
                "Hot-swapped PowerMode.PowerSaver: Cores [16, 15]"},
    HotSwapCase{"SixteenHighPerformance", 16, HIGH_PERFORMANCE, 240,
                "Hot-swapped PowerMode.HighPerformance: Cores [5, 6, 7, 8]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AffinityLogTest, ModeDefaultsToBalancedAndAFailingCallIsAWarning)
{
    Logger::ENABLE_DEBUG_LOG = true;
    FakeProcessAffinityCalls calls(8);
    set_process_affinity_calls_for_testing(&calls);
    set_affinity_system_name_for_testing("Windows");
    EXPECT_TRUE(apply_cpu_affinity_based_on_power_mode());
    EXPECT_NE(output().find("Hot-swapped PowerMode.Balanced: Cores [5, 6]"), std::string::npos);
    calls.fail_priority = true;
    EXPECT_FALSE(apply_cpu_affinity_based_on_power_mode(HIGH_PERFORMANCE));
    EXPECT_NE(output().find("(WARNING "), std::string::npos);
    EXPECT_NE(output().find(") Failed to hot-swap affinity: access denied\n"), std::string::npos) << output();
    set_process_affinity_calls_for_testing(nullptr);
}

TEST(AffinityHotSwapTextTest, ListsTheCoresInSelectionOrder)
{
    EXPECT_EQ(affinity_hot_swap_text(BALANCED, {5, 6}), "Hot-swapped PowerMode.Balanced: Cores [5, 6]");
    EXPECT_EQ(affinity_hot_swap_text(POWER_SAVER, {6, 5}), "Hot-swapped PowerMode.PowerSaver: Cores [6, 5]");
}

}   // namespace
