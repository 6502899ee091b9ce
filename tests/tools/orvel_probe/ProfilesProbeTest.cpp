#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::vector<nlohmann::json> _lines(const std::string& out)
{
    std::vector<nlohmann::json> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class ProfilesProbeTest : public orvel_test::ScratchHomeTest
{
protected:
    orvel_test::ChildResult probe(std::vector<std::string> commands)
    {
        std::vector<std::string> arguments = {"profiles", "--user-folder", (home() / "user").string(), "--steam-root",
                                              (home() / "steam").string()};
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        return orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
    }
};

TEST_F(ProfilesProbeTest, RunsTheCommandsInOrderAndQuitWritesThePendingSave)
{
    _scratch.write_file("steam/steamapps/workshop/content/0/77/Flight.json", "{}");
    _scratch.write_file("item.json", R"({"result": {"metadata": {"orvel_file_basename": "Item", "publishedfileid": "42"},
        "data": {"metadata": {"author": "w"}}}})");
    const auto result = probe({"add", "0", "Race", R"({"basic_settings": {"head_tracking_stability": 7}})", "save", "0",
                               "Race", R"({"basic_settings": {"head_tracking_stability": 9}})", "download",
                               (home() / "item.json").string(), "get", "3", "42", "list", "quit", "delete", "0", "Race"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::vector<nlohmann::json> lines = _lines(result.out);
    ASSERT_EQ(lines.size(), 6u) << result.out;
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"command": "add", "ok": true})"));
    EXPECT_EQ(lines[1]["pending"], true);
    EXPECT_EQ(lines[2]["ok"], true);
    EXPECT_EQ(lines[3]["settings"]["metadata"]["author"], "w");
    EXPECT_EQ(lines[3]["settings"]["steam_workshop_info"]["published_file_id"], 42);
    std::vector<std::string> ids;
    for (const auto& info : lines[4]["profiles"])
        ids.push_back(std::to_string(info["id"]["source"].get<int>()) + ":" + info["id"]["id"].dump());
    EXPECT_EQ(ids, (std::vector<std::string>{"1:77", "2:\"Default Profile\"", "2:\"Default Profile for Opentrack\"",
                                             "0:\"Race\"", "3:42"}));
    EXPECT_EQ(lines[5]["command"], "quit");

    // The save made just before quit reached the file; the command after quit never ran.
    const auto saved = nlohmann::json::parse(
        orvel_test::ScratchFolder::read_file(home() / "user" / "profiles" / "ImmersiveCamera" / "Race.json"));
    EXPECT_EQ(saved["basic_settings"]["head_tracking_stability"], 9);
}

TEST_F(ProfilesProbeTest, WaitLetsTheDebouncedSaveFireAndBadCommandsExitWithTwo)
{
    const auto result = probe({"add", "0", "A", "{}", "save", "0", "A", R"({"basic_settings": {"head_tracking_stability": 3}})",
                               "wait", "600", "get", "0", "A"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::vector<nlohmann::json> lines = _lines(result.out);
    ASSERT_EQ(lines.size(), 4u) << result.out;
    EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"command": "wait", "ms": 600})"));
    EXPECT_EQ(lines[3]["settings"]["basic_settings"]["head_tracking_stability"], 3);

    EXPECT_EQ(probe({"frobnicate"}).exit_code, 2);
    EXPECT_EQ(probe({"get", "0"}).exit_code, 2);
}

}   // namespace
