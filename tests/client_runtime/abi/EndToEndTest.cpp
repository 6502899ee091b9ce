#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

// A game (the probe, loading the built library) asks for tracking while no application runs. A contract left by
// an earlier run names the test application as an executable; the library starts it, the application publishes
// its own contract and serves the library, and the game's status goes 0 -> 2 -> 1.
TEST(EndToEndTest, LibraryStartsTheApplicationAndReceivesItsFrames)
{
    orvel_test::ScratchFolder home;   // short: the socket paths live below it
    const fs::path folder = home.path() / ".local/share/Orvel Eye Zevarez";
    const std::string nowhere = "ipc://" + (home.path() / "nowhere").string();
    const std::string earlier_run = R"({"schema_variants": [{"schema_version": 4,
        "comms1_endpoint": ")" + (home.path() / "gone1").string() + R"(", "comms1_alt_endpoint": ")" + nowhere + R"(1",
        "comms2_endpoint": ")" + (home.path() / "gone2").string() + R"(", "comms2_alt_endpoint": ")" + nowhere + R"(2",
        "force_alt_endpoints": false, "launch": {"methods": [
            {"kind": "executable", "target": ")" ORV_LAUNCH_TEST_APP R"(", "argv": ["serve", "--seconds", "14"]}]}}]})";
    const fs::path contract = home.write_file(".local/share/Orvel Eye Zevarez/orv_comms.json", earlier_run);
    ::chmod(contract.c_str(), 0600);
    ::chmod(folder.c_str(), 0700);
    const auto started = fs::file_time_type::clock::now();

    orvel_test::ChildOptions options;
    options.environment = {{"HOME", home.path().string()}, {"ORV_COMMS_FILE", std::nullopt}};
    options.timeout = std::chrono::seconds(60);
    const auto probe = orvel_test::run_child(ORV_RUNTIME_PROBE,
                                             {ORV_RUNTIME_LIBRARY, "stream", "--seconds", "9", "--start"}, options);
    ASSERT_EQ(probe.exit_code, 0) << probe.out << probe.err;

    std::istringstream lines(probe.out);
    std::vector<std::string> statuses;
    std::string line;
    std::string summary;
    while (std::getline(lines, line)) {
        if (line.rfind("status ", 0) == 0)
            statuses.push_back(line.substr(0, line.find(" at ")));
        if (line.rfind("summary ", 0) == 0)
            summary = line;
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"status 2", "status 1"})) << probe.out;
    EXPECT_NE(summary.find("summary status 1 "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" head_roll 1.000000"), std::string::npos) << summary;
    EXPECT_NE(summary.find(" eye_yaw 0.250000 transform_yaw 0.250000"), std::string::npos) << summary;

    const fs::path marker = folder / "client_marker.bin";
    ASSERT_TRUE(fs::exists(marker));
    EXPECT_GE(fs::last_write_time(marker), started);
    EXPECT_NE(orvel_test::ScratchFolder::read_file(contract), earlier_run);   // the application wrote its own
}
