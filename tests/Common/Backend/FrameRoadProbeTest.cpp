#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "Common/Utils/PyText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult probe(const std::vector<std::string>& arguments)
{
    orvel_test::ChildOptions options;
    options.environment = {{"CORVANE_STREAMING_SCENARIO", ORVEL_SYNTHETIC_WEBCAM_SCENARIO}};
    return orvel_test::run_child(FRAME_ROAD_PROBE, arguments, options);
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FrameRoadProbeTest, DefaultScenarioIsByteIdenticalWithOneLinePerFrame)
{
    const auto first = probe({"--frames", "12"});
    const auto second = probe({"--frames", "12"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const auto lines = lines_of(first.out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "{\"n\": 0, \"t\": 0.0, \"lost\": false, \"gaze\": [1000.0, 515.0], \"head\": [0.0, 0.0, 0.6]}");
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(lines[n].rfind("{\"n\": " + std::to_string(n) + ", \"t\": " + py_text::float_repr(n / 60.0) + ", ", 0), 0u)
            << lines[n];
}

TEST(FrameRoadProbeTest, AVideoFileWebcamFeedsTheEngineOneResultPerFrame)
{
    const auto scenario = std::filesystem::path(ORVEL_SYNTHETIC_WEBCAM_SCENARIO).parent_path() / "file_webcam.json";
    const auto result = probe({"--scenario", scenario.string(), "--frames", "8"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto lines = lines_of(result.out);
    ASSERT_EQ(lines.size(), 8u) << result.out;
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(lines[n].rfind("{\"n\": " + std::to_string(n) + ", \"t\": " + py_text::float_repr(n / 30.0) + ", ", 0), 0u)
            << lines[n];
}

TEST(FrameRoadProbeTest, LogLinesStayOffTheResultLines)
{
    orvel_test::ScratchFolder scratch;
    const auto scenario = scratch.write_file(
        "bad_format.json", "{\"devices\": [{\"guid\": \"CAM-1\", \"formats\": [\"640x480@30\", \"bogus\"]}]}");
    const auto first = probe({"--scenario", scenario.string(), "--frames", "3"});
    const auto second = probe({"--scenario", scenario.string(), "--frames", "3"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const auto lines = lines_of(first.out);
    ASSERT_EQ(lines.size(), 3u) << first.out;
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("{\"n\": ", 0), 0u) << line;
    EXPECT_NE(first.err.find("skipping malformed camera format 'bogus'"), std::string::npos) << first.err;
}

TEST(FrameRoadProbeTest, CalibrationSavedAndLoadedGivesTheSameGaze)
{
    orvel_test::ScratchFolder scratch;
    const auto file = (scratch / "calibration.bin").string();
    const auto calibrated = probe({"--frames", "6", "--calibrate", "960,540", "--save", file});
    ASSERT_EQ(calibrated.exit_code, 0) << calibrated.err;
    const auto before = lines_of(calibrated.out);
    EXPECT_EQ(before[5], "{\"n\": 5, \"t\": 0.08333333333333333, \"lost\": false, \"gaze\": [960.3, 540.15], \"head\": [0.0, 0.0, 0.6]}");
    const auto loaded = probe({"--frames", "1", "--load", file});
    ASSERT_EQ(loaded.exit_code, 0) << loaded.err;
    EXPECT_EQ(loaded.out, "{\"n\": 0, \"t\": 0.0, \"lost\": false, \"gaze\": [959.8, 539.9], \"head\": [0.0, 0.0, 0.6]}\n");
}

TEST(FrameRoadProbeTest, ErrorsGoToStandardErrorWithStatusOne)
{
    orvel_test::ScratchFolder scratch;
    const auto scenario = scratch.write_file("webcam_only.json", "{\"drivers\": [\"V4L2_WEBCAM\"]}");
    const auto missing = probe({"--scenario", scenario.string()});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("Driver.NETWORK_DEVICE"), std::string::npos) << missing.err;
    const auto bad_load = probe({"--load", scratch.write_file("broken.bin", "not a calibration").string()});
    EXPECT_EQ(bad_load.exit_code, 1);
    EXPECT_NE(bad_load.err.find("cannot load the calibration"), std::string::npos);
    EXPECT_EQ(probe({"--frames"}).exit_code, 2);
}

}   // namespace
