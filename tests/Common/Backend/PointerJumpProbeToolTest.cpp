#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/ScratchLocale.h"

namespace {

// Runs the probe on the three-screen layout, B (1920, 0, 2560 x 1440) second.
std::vector<nlohmann::json> _runPointerJumpProbe(const std::vector<std::string>& arguments, const std::string& input,
                                                 const orvel_test::EnvironmentChanges& environment = {})
{
    orvel_test::ChildOptions options;
    options.environment = environment;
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

// The dwell reads as written under the user's locale too, where a decimal comma is the rule.
class PointerJumpProbeLocaleTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PointerJumpProbeLocaleTest, JumpsToTheLookedAtScreenAfterTheDwell)
{
    std::optional<orvel_test::ScratchLocale> locale;
    orvel_test::EnvironmentChanges environment;
    if (const char* language = GetParam(); *language != '\0') {
        if (locale.emplace(language).failure())
            GTEST_SKIP() << *locale->failure();
        environment["LANG"] = std::string(language) + ".UTF-8";
    }
    const auto lines = _runPointerJumpProbe(
        {"--main", "0", "--dwell", "0.1"},
        R"({"t": 0.0, "gaze": [[960, 540, true], [1280, 720, false], [0, 0, true]], "pointer": [100, 100]})"
        "\n"
        R"({"t": 0.05, "gaze": [[960, 540, true], [1280, 720, false], [0, 0, true]]})"
        "\n"
        R"({"t": 0.1, "gaze": [[960, 540, true], [1280, 720, false], [0, 0, true]]})"
        "\n"
        R"({"t": 0.2, "gaze": null})"
        "\n",
        environment);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["jumped"], 0);
    EXPECT_EQ(lines[2]["jumped"], 1);
    EXPECT_EQ(lines[2]["about_to_jump"], 1);
    EXPECT_EQ(lines[2]["pointer"], nlohmann::json::array({3199, 719}));
    EXPECT_EQ(lines[3]["jumped"], 1);
}

INSTANTIATE_TEST_SUITE_P(Locales, PointerJumpProbeLocaleTest, ::testing::Values("", "de_DE"),
    [](const auto& info) { return *info.param == '\0' ? std::string("CLocale") : std::string(info.param); });

// Three 1920 x 1080 screens in a row, A the main one, run at a scale the way Qt scales on X11: each screen keeps
// its corner in device pixels and only its size is divided.
struct ScaledJumpCase
{
    const char* name;
    const char* scale;
    std::vector<int> pointer;            // placed, in device pixels
    int looked_at;                       // screen index, 1 (B) or 2 (C)
    int jumped;
    std::vector<int> platform_pointer;   // where the platform holds the pointer after the dwell
};

class PointerJumpProbeScaledTest : public ::testing::TestWithParam<ScaledJumpCase>
{
};

TEST_P(PointerJumpProbeScaledTest, TheJumpLandsOnTheLookedAtScreenAndLeavesAPointerThere)
{
    const ScaledJumpCase& c = GetParam();
    nlohmann::json gaze = nlohmann::json::array({ { 0, 0, true }, { 0, 0, true }, { 0, 0, true } });
    gaze[c.looked_at] = { 960, 540, false };
    const nlohmann::json first { { "t", 0.0 }, { "gaze", gaze }, { "pointer", c.pointer } };
    const nlohmann::json after_the_dwell { { "t", 0.2 }, { "gaze", gaze } };
    orvel_test::ChildOptions options;
    options.stdin_text = first.dump() + "\n" + after_the_dwell.dump() + "\n";
    options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(THREE_SCREENS_IN_A_ROW_FILE);
    options.environment["QT_SCALE_FACTOR"] = c.scale;
    const auto result = orvel_test::run_child(POINTER_JUMP_PROBE, { "--main", "0", "--dwell", "0.1" }, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    std::istringstream in(result.out);
    std::string line;
    std::getline(in, line);
    ASSERT_TRUE(std::getline(in, line)) << result.out;
    const nlohmann::json last = nlohmann::json::parse(line);
    EXPECT_EQ(last["jumped"], c.jumped);
    EXPECT_EQ(last["platform_pointer"], nlohmann::json(c.platform_pointer));
    // Qt's pointer is in its own whole pixels, so at one and a half the reading may be a device pixel short.
    for (int axis = 0; axis < 2; ++axis)
        EXPECT_LE(std::abs(last["pointer"][axis].get<int>() - last["platform_pointer"][axis].get<int>()), 1)
            << "the pointer is read where the platform holds it: " << last;
}

// At twice the scale Qt places the pointer in its own whole pixels, so the centre lands a device pixel short.
INSTANTIATE_TEST_SUITE_P(Scales, PointerJumpProbeScaledTest, ::testing::Values(
    ScaledJumpCase{"ToTheThirdScreen", "1", {100, 100}, 2, 1, {4799, 539}},
    ScaledJumpCase{"ToTheThirdScreenAtTwice", "2", {100, 100}, 2, 1, {4798, 538}},
    ScaledJumpCase{"ToTheThirdScreenAtOneAndAHalf", "1.5", {100, 100}, 2, 1, {4799, 539}},
    ScaledJumpCase{"AlreadyOnTheSecondScreen", "1", {3000, 100}, 1, 0, {3000, 100}},
    ScaledJumpCase{"AlreadyOnTheSecondScreenAtTwice", "2", {3000, 100}, 1, 0, {3000, 100}},
    ScaledJumpCase{"AlreadyOnTheSecondScreenAtOneAndAHalf", "1.5", {3000, 99}, 1, 0, {3000, 99}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointerJumpProbeToolTest, RefusesUnknownOptions)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = orvel_test::offscreen_with_screens(THREE_SCREENS_FILE);
    const auto result = orvel_test::run_child(POINTER_JUMP_PROBE, {"--mode", "sideways"}, options);
    EXPECT_EQ(result.exit_code, 2);
}

}   // namespace
