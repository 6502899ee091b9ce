#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

std::string _fixture(const std::string& name)
{
    std::ifstream in(std::string(GAZE_EFFECTS_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GazeSvgProbeTest, PrintsTheViewportThenTheDocument)
{
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, {"gaze-svg", "--p1", "100,80", "--p2", "130,120",
                                                                 "--radius", "20", "--screen", "600x340", "--color",
                                                                 "#ff0010", "--opacity", "0.5"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "[77.5, 57.5, 65.7052285703798, 75.7052285703798]\n"
                              + _fixture("gaze_bubble_worked_example.svg") + "\n");
}

TEST(GazeSvgProbeTest, AClampedMinimumIsTheIntegerZero)
{
    const auto result = orvel_test::run_child(
        ORVEL_PROBE_PATH, {"gaze-svg", "--p1", "10,8", "--p2", "100,8", "--radius", "20", "--screen", "600x340"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "[0, 0, 108.99304934716699, 30.5]");
}

struct GazeSvgUsageCase
{
    const char* name;
    std::vector<std::string> arguments;
};

class GazeSvgProbeUsageTest : public ::testing::TestWithParam<GazeSvgUsageCase>
{
};

TEST_P(GazeSvgProbeUsageTest, RefusesWithTheUsage)
{
    std::vector<std::string> arguments{"gaze-svg"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_TRUE(result.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GazeSvgProbeUsageTest,
    ::testing::Values(GazeSvgUsageCase{"NoSecondPoint", {"--p1", "1,2"}},
                      GazeSvgUsageCase{"BadPoint", {"--p1", "1;2", "--p2", "3,4"}},
                      GazeSvgUsageCase{"OpacityAboveOne", {"--p1", "1,2", "--p2", "3,4", "--opacity", "1.5"}},
                      GazeSvgUsageCase{"ZeroRadius", {"--p1", "1,2", "--p2", "3,4", "--radius", "0"}},
                      GazeSvgUsageCase{"UnknownOption", {"--p1", "1,2", "--p2", "3,4", "--size", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
