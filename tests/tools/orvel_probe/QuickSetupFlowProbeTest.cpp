#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

TEST(QuickSetupFlowProbeTest, PrintsEachActionsSignalsInOrderThenThePanel)
{
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, {"quick-setup-flow", "next-button", "set:3",
                                                                 "next-button", "skip", "back"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out,
              "{\"action\": \"next-button\"}\n"
              "{\"signal\": \"requestSaveSettings\", \"args\": []}\n"
              "{\"signal\": \"panelIndexChanged\", \"args\": [1]}\n"
              "{\"signal\": \"requestTracking\", \"args\": [false, false, false]}\n"
              "{\"signal\": \"enableHotkeys\", \"args\": [false]}\n"
              "{\"panel\": 1}\n"
              "{\"action\": \"set:3\"}\n"
              "{\"signal\": \"panelIndexChanged\", \"args\": [3]}\n"
              "{\"signal\": \"requestTracking\", \"args\": [true, false, false]}\n"
              "{\"signal\": \"enableHotkeys\", \"args\": [false]}\n"
              "{\"panel\": 3}\n"
              "{\"action\": \"next-button\"}\n"
              "{\"signal\": \"calibrationCalled\", \"args\": []}\n"
              "{\"panel\": 3}\n"
              "{\"action\": \"skip\"}\n"
              "{\"signal\": \"panelIndexChanged\", \"args\": [4]}\n"
              "{\"signal\": \"requestTracking\", \"args\": [true, false, true]}\n"
              "{\"signal\": \"enableHotkeys\", \"args\": [true]}\n"
              "{\"panel\": 4}\n"
              "{\"action\": \"back\"}\n"
              "{\"signal\": \"panelIndexChanged\", \"args\": [3]}\n"
              "{\"signal\": \"requestTracking\", \"args\": [true, false, false]}\n"
              "{\"signal\": \"enableHotkeys\", \"args\": [false]}\n"
              "{\"panel\": 3}\n");
}

TEST(QuickSetupFlowProbeTest, TheEndsOfTheFlowAreSilentAndSkipOnDoneFinishes)
{
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, {"quick-setup-flow", "back", "set:5", "next", "skip"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out,
              "{\"action\": \"back\"}\n"
              "{\"panel\": 0}\n"
              "{\"action\": \"set:5\"}\n"
              "{\"signal\": \"panelIndexChanged\", \"args\": [5]}\n"
              "{\"signal\": \"requestTracking\", \"args\": [false, true, false]}\n"
              "{\"signal\": \"enableHotkeys\", \"args\": [true]}\n"
              "{\"panel\": 5}\n"
              "{\"action\": \"next\"}\n"
              "{\"panel\": 5}\n"
              "{\"action\": \"skip\"}\n"
              "{\"signal\": \"finished\", \"args\": []}\n"
              "{\"panel\": 5}\n");
}

struct QuickSetupFlowUsageCase
{
    const char* name;
    std::vector<std::string> arguments;
};

class QuickSetupFlowProbeUsageTest : public ::testing::TestWithParam<QuickSetupFlowUsageCase>
{
};

TEST_P(QuickSetupFlowProbeUsageTest, RefusesBeforeRunningAnything)
{
    std::vector<std::string> arguments{"quick-setup-flow"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: orvel_probe quick-setup-flow"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupFlowProbeUsageTest, ::testing::Values(
    QuickSetupFlowUsageCase{"NoAction", {}},
    QuickSetupFlowUsageCase{"UnknownWord", {"next", "jump"}},
    QuickSetupFlowUsageCase{"PanelOutOfRange", {"set:6"}},
    QuickSetupFlowUsageCase{"PanelNotANumber", {"set:x"}},
    QuickSetupFlowUsageCase{"PanelWithTwoDigits", {"set:03"}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
