#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::vector<nlohmann::json> run_probe(const std::vector<std::string>& arguments, bool own_calibration_file = true)
{
    orvel_test::ScratchFolder scratch;
    std::vector<std::string> all = arguments;
    if (own_calibration_file)
        all.insert(all.end(), {"--calibration-file", (scratch / "calibration.json").string()});
    const auto result = orvel_test::run_child(TRACKING_PROBE, all);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    std::vector<nlohmann::json> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << line;
        if (!parsed.is_discarded())
            lines.push_back(std::move(parsed));
    }
    return lines;
}

std::vector<nlohmann::json> of_kind(const std::vector<nlohmann::json>& lines, const std::string& kind)
{
    std::vector<nlohmann::json> found;
    for (const auto& line : lines)
        if (line.value("kind", "") == kind)
            found.push_back(line);
    return found;
}

}   // namespace

TEST(TrackingProbeToolTest, PrintsOneLinePerCameraResult)
{
    const auto lines = run_probe({"--frames", "6", "--rate", "200"});
    const auto results = of_kind(lines, "result");
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0]["main_screen_idx"], 0);
    EXPECT_EQ(results[0]["screen_being_looked_at_idx"], 0);
    EXPECT_TRUE(results[0]["unified_gaze"].contains("x"));
    EXPECT_LE(results[0]["t"].get<double>(), results[5]["t"].get<double>());
}

TEST(TrackingProbeToolTest, CalibratesWithAutomaticConfirmations)
{
    const auto calibration = of_kind(run_probe({"--frames", "60", "--rate", "200", "--calibrate", "five"}), "calibration");
    ASSERT_EQ(calibration.size(), 6u);
    EXPECT_EQ(calibration[0]["status"], "ShowPoint");
    EXPECT_EQ(calibration[5]["status"], "CalibrationSucceeded");
}

TEST(TrackingProbeToolTest, ASilentPhoneIsReportedDisconnectedAfterOneSecond)
{
    const auto lines = run_probe({"--device", "phone", "--frames", "10", "--rate", "20", "--phone-silent-after",
                                  "0.2", "--linger", "1.6"});
    const auto results = of_kind(lines, "result");
    const auto connections = of_kind(lines, "connection");
    ASSERT_FALSE(results.empty());
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_EQ(connections[0]["connected"], true);
    EXPECT_EQ(connections[1]["connected"], false);
    const double gap = connections[1]["t"].get<double>() - results.back()["t"].get<double>();
    EXPECT_GT(gap, 1.0);
    EXPECT_LT(gap, 1.5);   // a pass every 0.2 s, on a shared machine
}

TEST(TrackingProbeToolTest, RunsWithoutACalibrationFileShareNoCalibration)
{
    const auto gaze = [](const std::vector<nlohmann::json>& lines) {
        const auto results = of_kind(lines, "result");
        return results.empty() ? nlohmann::json() : results.back()["unified_gaze"];
    };
    const std::vector<std::string> plain = {"--frames", "4", "--rate", "200"};
    const std::vector<std::string> calibrate = {"--frames", "60", "--rate", "200", "--calibrate", "five"};
    const auto uncalibrated = gaze(run_probe(plain, false));

    // A saved calibration shows in the next run's gaze when both name one file.
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "shared.json").string();
    run_probe({"--frames", "60", "--rate", "200", "--calibrate", "five", "--calibration-file", file}, false);
    ASSERT_NE(gaze(run_probe({"--frames", "4", "--rate", "200", "--calibration-file", file}, false)), uncalibrated);

    run_probe(calibrate, false);
    EXPECT_EQ(gaze(run_probe(plain, false)), uncalibrated);
}

TEST(TrackingProbeToolTest, TheLookedAtScreenTurnsToTheSecondAfterTheDwellAndStays)
{
    const auto results = of_kind(run_probe({"--screens", "2", "--gaze-screen", "1@5", "--frames", "24", "--rate", "30"}),
                                 "result");
    ASSERT_EQ(results.size(), 24u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(results[i]["screen_being_looked_at_idx"], 0) << i;
    std::optional<std::size_t> turned;
    for (std::size_t i = 5; i < results.size(); ++i) {
        if (!turned && results[i]["screen_being_looked_at_idx"] == 1)
            turned = i;
        if (turned) {
            EXPECT_EQ(results[i]["screen_being_looked_at_idx"], 1) << "stays, frame " << i;
        }
    }
    ASSERT_TRUE(turned.has_value());
    EXPECT_GT(*turned, 5u) << "not before the dwell";
    EXPECT_GE(results[*turned]["t"].get<double>() - results[5]["t"].get<double>(), 0.09);
}
