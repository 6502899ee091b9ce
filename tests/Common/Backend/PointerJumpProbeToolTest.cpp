#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/OffscreenScreens.h"

namespace {

// Runs the probe on the three-screen layout, B (1920, 0, 2560 x 1440) second.
std::vector<nlohmann::json> _runPointerJumpProbe(const std::vector<std::string>& arguments, const std::string& input)
{
    orvel_test::ChildOptions options;
    options.stdin_text = input;
    options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(THREE_SCREENS_FILE);
    const auto result = orvel_test::run_child(POINTER_JUMP_PROBE, arguments, options);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    std::vector<nlohmann::json> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(PointerJumpProbeToolTest, WarpsToTheClampedGazeOnTheMainScreen)
{
    const auto lines = _runPointerJumpProbe(
        {"--main", "1", "--warp"},
        R"({"t": 0.0, "gaze": [[0, 0, true], [-40, 700, false], [0, 0, true]], "pointer": [2000, 100], "warp_request": true})"
        "\n"
        R"({"t": 0.5, "gaze": [[0, 0, true], [2600, 1500, false], [0, 0, true]], "warp_request": true})"
        "\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["pointer"], nlohmann::json::array({1945, 700}));
    EXPECT_EQ(lines[0]["warped"], 1);
    EXPECT_EQ(lines[1]["pointer"], nlohmann::json::array({4455, 1415}));
    EXPECT_EQ(lines[1]["warped"], 2);
    EXPECT_DOUBLE_EQ(lines[1]["t"].get<double>(), 0.5);
}

TEST(PointerJumpProbeToolTest, JumpsToTheLookedAtScreenAfterTheDwell)
{
    const auto lines = _runPointerJumpProbe(
        {"--main", "0", "--dwell", "0.1"},
        R"({"t": 0.0, "gaze": [[960, 540, true], [1280, 720, false], [0, 0, true]], "pointer": [100, 100]})"
        "\n"
        R"({"t": 0.05, "gaze": [[960, 540, true], [1280, 720, false], [0, 0, true]]})"
        "\n"
        R"({"t": 0.1, "gaze": [[960, 540, true], [1280, 720, false], [0, 0, true]]})"
        "\n"
        R"({"t": 0.2, "gaze": null})"
        "\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["jumped"], 0);
    EXPECT_EQ(lines[2]["jumped"], 1);
    EXPECT_EQ(lines[2]["about_to_jump"], 1);
    EXPECT_EQ(lines[2]["pointer"], nlohmann::json::array({3199, 719}));
    EXPECT_EQ(lines[3]["jumped"], 1);
}

TEST(PointerJumpProbeToolTest, RefusesUnknownOptions)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(THREE_SCREENS_FILE);
    const auto result = orvel_test::run_child(POINTER_JUMP_PROBE, {"--mode", "sideways"}, options);
    EXPECT_EQ(result.exit_code, 2);
}

}   // namespace
