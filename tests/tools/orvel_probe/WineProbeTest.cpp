#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Utils/Json.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

class WineProbeTest : public ::testing::Test
{
protected:
    orvel_test::ChildResult probe(const std::vector<std::string>& arguments) const
    {
        orvel_test::ChildOptions options;
        options.environment["HOME"] = _home.path().string();
        options.environment["WINEPREFIX"] = std::nullopt;
        options.timeout = std::chrono::seconds(30);
        return orvel_test::run_child(ORVEL_PROBE_PATH, arguments, options);
    }

    std::vector<orvel_json::Value> lines(const std::vector<std::string>& arguments) const
    {
        const auto result = probe(arguments);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        std::vector<orvel_json::Value> out;
        std::size_t start = 0;
        for (std::size_t end = result.out.find('\n'); end != std::string::npos;
             start = end + 1, end = result.out.find('\n', start))
            out.push_back(orvel_json::parse(result.out.substr(start, end - start)));
        return out;
    }

    fs::path make_prefix(const std::string& relative) const
    {
        const fs::path folder = _home.path() / relative;
        fs::create_directories(folder / "drive_c");
        _home.write_file(relative + "/user.reg", "");
        return folder;
    }

    orvel_test::ScratchFolder _home;
};

}   // namespace

TEST_F(WineProbeTest, SteamProtonPrefixesOfAFixtureHome)
{
    const fs::path pfx = make_prefix(".local/share/Steam/steamapps/compatdata/20/pfx");
    _home.write_file(".local/share/Steam/steamapps/appmanifest_20.acf", "\"AppState\"\r\n{\r\n\t\"name\"\t\t\"Game\"\r\n}\r\n");
    const auto found = lines({"wine-prefixes", "--source", "steam-proton"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].dump(), orvel_json::Value({{"source", "steam-proton"}, {"pfx_path", pfx.string()},
                                                  {"display_name", "Game"}, {"appid", "20"},
                                                  {"proton_or_wine_binary", nullptr}})
                                   .dump());
}

TEST_F(WineProbeTest, CustomListUpsertThenListAndDiscover)
{
    const fs::path pfx = make_prefix("games/pfx");
    EXPECT_EQ(probe({"wine-custom", "upsert", "~/games/pfx", "--name", "Mine", "--runner", "/usr/bin/wine"}).exit_code, 0);
    const auto listed = lines({"wine-custom", "list"});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["pfx_path"], pfx.string());
    const auto found = lines({"wine-prefixes", "--source", "custom"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["display_name"], "Mine");
    EXPECT_EQ(found[0]["proton_or_wine_binary"], "/usr/bin/wine");
}

TEST_F(WineProbeTest, PathOperations)
{
    make_prefix("pfx");
    EXPECT_EQ(lines({"wine-path", "z-drive", "/a//b/"})[0]["result"], "Z:\\a\\b");
    EXPECT_EQ(lines({"wine-path", "validate-prefix", "~/pfx"})[0]["result"]["valid"], true);
    EXPECT_EQ(lines({"wine-path", "validate-prefix", ""})[0]["result"]["error_ui_string"],
              "Select a Wine prefix folder.");
    EXPECT_EQ(lines({"wine-path", "runner-label", "System", "/"})[0]["result"], "System: / (/)");
}

TEST_F(WineProbeTest, DebugLinesGoToStandardError)
{
    const auto result = probe({"wine-proton-binary", (_home.path() / "pfx").string(), "--debug"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "{\"binary\":null}\n");
    EXPECT_NE(result.err.find("WineCompat: no Proton wine binary found for "), std::string::npos) << result.err;
}

TEST_F(WineProbeTest, MetadataCommandAndPropertyList)
{
    EXPECT_EQ(lines({"macos-metadata", "--", "printf", "  a  \\n\\nb\\n"})[0]["lines"],
              orvel_json::Value::array({"a", "b"}));
    EXPECT_EQ(lines({"macos-metadata", "--timeout", "0.2", "--", "sleep", "5"})[0]["lines"], orvel_json::Value::array());
    _home.write_file("x.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><string>v</string>"
                                "</dict></plist>");
    EXPECT_EQ(lines({"macos-plist", (_home.path() / "x.plist").string()})[0]["strings"],
              orvel_json::Value::array({"k", "v"}));
    EXPECT_EQ(lines({"macos-plist", (_home.path() / "missing.plist").string()})[0].dump(), "{\"value\":null}");
}

TEST_F(WineProbeTest, CrossOverConfigurationHelpers)
{
    _home.write_file("c.conf", "\"BottlePath\" = \"${HOME}/B\"\n");
    EXPECT_EQ(lines({"crossover-config", "values", (_home.path() / "c.conf").string(), "BottlePath"})[0]["values"],
              orvel_json::Value::array({"${HOME}/B"}));
    EXPECT_EQ(lines({"crossover-template", "${HOME}/B"})[0]["result"], (_home.path() / "B").string());
    EXPECT_EQ(lines({"crossover-path-list", "/a : ~/b::"})[0]["paths"],
              orvel_json::Value::array({"/a", (_home.path() / "b").string()}));
}

TEST_F(WineProbeTest, UnknownSourceIsAUsageError)
{
    EXPECT_NE(probe({"wine-prefixes", "--source", "nowhere"}).exit_code, 0);
}

TEST_F(WineProbeTest, WineRegistryValuesThroughTheStandIn)
{
    const fs::path pfx = make_prefix("pfx");
    const fs::path wine = _home.path() / "bin" / "wine";
    fs::create_directories(wine.parent_path());
    fs::copy_file(ORVEL_FAKE_WINE, wine);
    fs::permissions(wine, fs::perms(0755));
    const std::vector<std::string> common = {"--prefix", pfx.string(), "--source", "custom", "--binary", wine.string()};
    const auto run = [&](std::vector<std::string> words) {
        std::vector<std::string> arguments = {"wine", "value"};
        arguments.insert(arguments.end(), common.begin(), common.end());
        arguments.insert(arguments.end(), words.begin(), words.end());
        const auto result = probe(arguments);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        return orvel_json::parse(result.out)["result"];
    };
    EXPECT_EQ(run({"set", "HKCU\\Environment", "", "d"})["returncode"], 0);
    EXPECT_EQ(run({"get", "HKCU\\Environment", ""}), "d");
    EXPECT_EQ(run({"key-exists", "HKCU\\Missing"}), false);
    _home.write_file("edits.json", R"([{"key": "HKCU\\Environment", "value_name": "", "orvel_value": "e"}])");
    EXPECT_EQ(run({"verify", (_home.path() / "edits.json").string()}),
              "Wine registry value HKCU\\Environment\\ did not persist after writing. Expected 'e', found 'd'.");

    _home.write_file("pfx/fake_wine_control.json", R"({"hang": true})");
    std::vector<std::string> reg = {"wine", "reg"};
    reg.insert(reg.end(), common.begin(), common.end());
    reg.insert(reg.end(), {"--timeout", "1", "--", "query", "K"});
    const auto result = probe(reg);
    EXPECT_EQ(result.exit_code, 3);
    const auto error = orvel_json::parse(result.out);
    EXPECT_EQ(error["error"], "TimeoutExpired");
    EXPECT_EQ(error["timeout_seconds"], 1.0);
    EXPECT_EQ(error["command"], orvel_json::Value::array({wine.string(), "reg", "query", "K"}));
}

TEST_F(WineProbeTest, ManifestRecordsInAGivenUserFolder)
{
    const fs::path pfx = make_prefix("pfx");
    const fs::path folder = _home.path() / "elsewhere";
    _home.write_file("record.json", R"({"intended_npclient_mode": 2})");
    EXPECT_EQ(probe({"wine", "manifest", "put", "--prefix", pfx.string(), "--source", "bottles", "--user-folder",
                     folder.string(), (_home.path() / "record.json").string()})
                  .exit_code,
              0);
    EXPECT_TRUE(fs::exists(folder / "game_install_scopes" / "manifest.json"));
    const auto got = orvel_json::parse(probe({"wine", "manifest", "get", "--prefix", pfx.string(), "--source",
                                              "bottles", "--user-folder", folder.string()})
                                           .out);
    EXPECT_EQ(got["result"]["intended_npclient_mode"], 2);
    EXPECT_EQ(got["result"]["origin"], "auto-discovered");
    const auto discovered = orvel_json::parse(probe({"wine", "discover", "--prune", "--user-folder", folder.string()}).out);
    EXPECT_EQ(discovered, orvel_json::Value::array());
    const auto pruned = orvel_json::parse(orvel_test::ScratchFolder::read_file(folder / "game_install_scopes" / "manifest.json"));
    EXPECT_TRUE(pruned["scopes"].empty());
}
