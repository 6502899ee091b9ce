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
        // A search path of its own: the host's wine and wineserver are never found, nor its CrossOver bottles.
        options.environment["PATH"] = (_home.path() / "bin").string();
        options.environment["WINEPREFIX"] = std::nullopt;
        options.environment["CX_BOTTLE_PATH"] = std::nullopt;
        options.environment["CORE_INSTALL_ROOT_PATH"] = std::nullopt;   // no package unless a test makes one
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
    EXPECT_EQ(lines({"macos-metadata", "--", "/usr/bin/printf", "  a  \\n\\nb\\n"})[0]["lines"],
              orvel_json::Value::array({"a", "b"}));
    EXPECT_EQ(lines({"macos-metadata", "--timeout", "0.2", "--", "/usr/bin/sleep", "5"})[0]["lines"],
              orvel_json::Value::array());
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

TEST_F(WineProbeTest, CrossOverConfigurationValueOfThreeHundredThousandCharacters)
{
    const std::string value(300000, 'v');
    _home.write_file("c.conf", "\"BottlePath\" = \"" + value + "\"\n\"BottlePath\" = \"/two\"\n");
    EXPECT_EQ(lines({"crossover-config", "values", (_home.path() / "c.conf").string(), "BottlePath"})[0]["values"],
              orvel_json::Value::array({value, "/two"}));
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

TEST_F(WineProbeTest, ApplyInspectAndNotInstalledThroughTheStandIn)
{
    const fs::path pfx = make_prefix("pfx");
    const fs::path wine = _home.path() / "bin" / "wine";
    fs::create_directories(wine.parent_path());
    fs::copy_file(ORVEL_FAKE_WINE, wine);
    fs::permissions(wine, fs::perms(0755));
    const fs::path modules = _home.path() / "interop" / "compatibility" / "opentrack" / "modules";
    const std::vector<std::string> prefix = {"--prefix", pfx.string(), "--source", "vanilla-wine", "--binary", wine.string()};
    const auto run = [&](std::vector<std::string> words) {
        words.insert(words.begin() + 2, prefix.begin(), prefix.end());
        const auto result = probe(words);
        EXPECT_EQ(result.exit_code, 0) << result.err << result.out;
        return orvel_json::parse(result.out);
    };
    const auto applied = run({"wine", "apply", "--modules", modules.string(), "--contract",
                              (_home.path() / "orv_comms.json").string(), "--mode", "COMPATIBILITY"});
    EXPECT_EQ(applied["success"], true);
    EXPECT_EQ(applied["no_change"], false);
    const auto inspected = run({"wine", "inspect", "--optimized", (_home.path() / "optimized").string(),
                                "--compatibility", modules.string(), "--default-mode", "OPTIMIZED"});
    EXPECT_EQ(inspected["intended_mode"], "COMPATIBILITY");
    EXPECT_EQ(inspected["actual_mode"], "COMPATIBILITY");
    EXPECT_EQ(inspected["ready"], true);
    const auto removed = run({"wine", "not-installed"});
    EXPECT_EQ(removed["success"], true);
    const auto after = run({"wine", "inspect", "--optimized", (_home.path() / "optimized").string(),
                            "--compatibility", modules.string(), "--default-mode", "OPTIMIZED"});
    EXPECT_EQ(after["intended_mode"], "NOT_INSTALLED");
    EXPECT_EQ(after["actual_mode"], nullptr);
    EXPECT_EQ(after["intentionally_not_installed"], true);
}

// As the page does it: the intent is recorded before the work runs, then the prefix is set to not installed.
TEST_F(WineProbeTest, NotInstalledOnANeverWiredPrefixKeepsTheUsersOwnValue)
{
    const fs::path pfx = make_prefix("pfx");
    const fs::path wine = _home.path() / "bin" / "wine";
    fs::create_directories(wine.parent_path());
    fs::copy_file(ORVEL_FAKE_WINE, wine);
    fs::permissions(wine, fs::perms(0755));
    const std::vector<std::string> prefix = {"--prefix", pfx.string(), "--source", "vanilla-wine", "--binary", wine.string()};
    const auto run = [&](std::vector<std::string> words) {
        words.insert(words.begin() + 2, prefix.begin(), prefix.end());
        const auto result = probe(words);
        EXPECT_EQ(result.exit_code, 0) << result.err << result.out;
        return orvel_json::parse(result.out);
    };
    const std::string key = "HKCU\\Software\\NaturalPoint\\NATURALPOINT\\NPClient Location";
    const std::string own = "C:\\Program Files (x86)\\opentrack\\";
    EXPECT_EQ(run({"wine", "value", "set", key, "Path", own})["result"]["returncode"], 0);
    run({"wine", "intent", "--mode", "NOT_INSTALLED"});
    const auto removed = run({"wine", "not-installed"});
    EXPECT_EQ(removed["success"], true);
    EXPECT_EQ(removed["no_change"], true);
    EXPECT_EQ(removed["error_message"], "");
    EXPECT_EQ(run({"wine", "value", "get", key, "Path"})["result"], own);
}

TEST_F(WineProbeTest, AddingACustomFolderConfiguresNothingYet)
{
    make_prefix("games/pfx");
    const auto result = probe({"wine", "add-custom", "--folder", "~/games/pfx", "--display-name", "Mine"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto outcome = orvel_json::parse(result.out);
    EXPECT_EQ(outcome["success"], true);
    EXPECT_EQ(outcome["no_change"], true);
    EXPECT_EQ(outcome["prefix"]["pfx_path"], (_home.path() / "games" / "pfx").string());
    const auto refused = probe({"wine", "add-custom", "--folder", "~/nothing"});
    EXPECT_EQ(orvel_json::parse(refused.out)["success"], false);
}

TEST_F(WineProbeTest, AWineBinaryThatCannotStartEndsWithThree)
{
    const fs::path pfx = make_prefix("pfx");
    const auto result = probe({"wine", "apply", "--prefix", pfx.string(), "--source", "custom", "--binary",
                               "/nonexistent/wine", "--modules", "/m", "--contract", "/c.json"});
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(orvel_json::parse(result.out)["error"], "OSError");
}

TEST_F(WineProbeTest, FreetrackTableOfTheStagedGamesList)
{
    _home.write_file(".local/share/Orvel Eye Zevarez/interop/compatibility/opentrack/doc/settings/"
                     "facetracknoir supported games.csv",
                     "header\n1;Sim;FreeTrack20;V170;0;0;77;000102030405060708090a\n");
    const auto result = probe({"freetrack", "77", "--system-opentrack", (_home.path() / "none").string()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(orvel_json::parse(result.out), orvel_json::Value({{"table", "0504030209080706"}, {"game_name", "Sim"}}));
}

TEST_F(WineProbeTest, RuntimeAssetsPassWithoutAPackageIsNotReady)
{
    const auto result = probe({"runtime-assets", "pass", "--raw-base", "http://127.0.0.1:9/"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(orvel_json::parse(result.out), orvel_json::Value({{"ready", false}}));
    const auto variants = probe({"runtime-assets", "variants"});
    ASSERT_EQ(variants.exit_code, 0) << variants.err;
    EXPECT_EQ(orvel_json::parse(variants.out), orvel_json::Value::array());
}

struct WineUsageCase {
    const char* name;
    std::vector<std::string> arguments;
};

class WineProbeUsageTest : public WineProbeTest, public ::testing::WithParamInterface<WineUsageCase> {};

// A word the command does not take ends the call with the usage line, as every other command does.
TEST_P(WineProbeUsageTest, EndsWithTwoAndTheUsageLine)
{
    const auto result = probe(GetParam().arguments);
    EXPECT_EQ(result.exit_code, 2) << result.out;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: orvel_probe wine"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, WineProbeUsageTest, ::testing::Values(
    WineUsageCase{"NoCommand", {"wine"}},
    WineUsageCase{"DiscoverStrayWord", {"wine", "discover", "extra"}},
    WineUsageCase{"DiscoverStrayOption", {"wine", "discover", "--prune", "--prefix", "/p"}},
    WineUsageCase{"RunnersStrayWord", {"wine", "runners", "extra"}},
    WineUsageCase{"RunnersPrune", {"wine", "runners", "--prune"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct DiscoverFolderCase {
    const char* name;
    std::string home;     // below the scratch folder, as bytes on disk
    std::string prefix;   // in that home
    std::string shown;    // home and prefix as printed: U+FFFD for each sequence that is not UTF-8
};

class WineDiscoverFolderTest : public ::testing::TestWithParam<DiscoverFolderCase>
{
protected:
    orvel_test::ScratchFolder _scratch;
};

}   // namespace

// Every prefix is printed, its names as the install-scope manifest keeps them, and the call ends with 0.
TEST_P(WineDiscoverFolderTest, EveryPrefixIsPrinted)
{
    const fs::path home = _scratch.path() / GetParam().home;
    const fs::path pfx = home / GetParam().prefix;
    fs::create_directories(pfx / "drive_c");
    std::ofstream(pfx / "user.reg") << "WINE REGISTRY Version 2\n";
    fs::create_directories(home / "bin");
    orvel_test::ChildOptions options;
    options.environment["HOME"] = home.string();
    options.environment["PATH"] = (home / "bin").string();
    options.environment["WINEPREFIX"] = pfx.string();
    options.environment["CX_BOTTLE_PATH"] = std::nullopt;
    options.environment["CORE_INSTALL_ROOT_PATH"] = std::nullopt;
    options.timeout = std::chrono::seconds(30);
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, {"wine", "discover"}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::string shown = (_scratch.path() / GetParam().shown).string();
    EXPECT_EQ(orvel_json::parse(result.out),
              orvel_json::Value::array({orvel_json::Value({{"source", "vanilla-wine"}, {"pfx_path", shown},
                                                           {"display_name", shown}, {"appid", nullptr},
                                                           {"proton_or_wine_binary", nullptr}})}));
}

INSTANTIATE_TEST_SUITE_P(Folders, WineDiscoverFolderTest, ::testing::Values(
    DiscoverFolderCase{"Ascii", "jose", "pfx", "jose/pfx"},
    DiscoverFolderCase{"Utf8Home", "jos\xc3\xa9", "pfx", "jos\xc3\xa9/pfx"},
    DiscoverFolderCase{"Latin1Home", "jos\xe9", "pfx", "jos\xef\xbf\xbd/pfx"},
    DiscoverFolderCase{"Latin1PrefixName", "jose", "caf\xe9", "jose/caf\xef\xbf\xbd"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct RunnerFolderCase {
    const char* name;
    std::string folder;      // below the scratch folder, as bytes on disk; holds bin/wine and pfx
    std::string shown;       // the folder as printed: U+FFFD for each sequence that is not UTF-8
    bool runner_printed;     // a runner path in other bytes than UTF-8 is printed as null: replaced, it names nothing
    std::string read_back;   // the folder as a value Wine prints in code page 437 reads back
};

class WineRunnerFolderTest : public ::testing::TestWithParam<RunnerFolderCase>
{
protected:
    void SetUp() override
    {
        _folder = _scratch.path() / GetParam().folder;
        _wine = _folder / "bin" / "wine";
        _pfx = _folder / "pfx";
        fs::create_directories(_pfx / "drive_c");
        std::ofstream(_pfx / "user.reg") << "WINE REGISTRY Version 2\n";
        fs::create_directories(_wine.parent_path());
        fs::copy_file(ORVEL_FAKE_WINE, _wine);
        fs::permissions(_wine, fs::perms(0755));
        fs::create_directories(_scratch.path() / "home");
    }

    orvel_test::ChildResult probe(const std::vector<std::string>& arguments, const fs::path& search_path) const
    {
        orvel_test::ChildOptions options;
        options.environment["HOME"] = (_scratch.path() / "home").string();
        options.environment["PATH"] = search_path.string();
        options.environment["WINEPREFIX"] = std::nullopt;
        options.environment["CX_BOTTLE_PATH"] = std::nullopt;
        options.environment["CORE_INSTALL_ROOT_PATH"] = std::nullopt;
        options.timeout = std::chrono::seconds(30);
        return orvel_test::run_child(ORVEL_PROBE_PATH, arguments, options);
    }

    orvel_json::Value shown_runner() const
    {
        return GetParam().runner_printed ? orvel_json::Value(_wine.string()) : orvel_json::Value(nullptr);
    }

    std::string shown(const std::string& below) const
    {
        return (_scratch.path() / GetParam().shown / below).string();
    }

    orvel_test::ScratchFolder _scratch;
    fs::path _folder;
    fs::path _wine;
    fs::path _pfx;
};

}   // namespace

TEST_P(WineRunnerFolderTest, RunnersListTheRunnerAndEndWithZero)
{
    const auto result = probe({"wine", "runners"}, _wine.parent_path());
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    EXPECT_EQ(orvel_json::parse(result.out),
              orvel_json::Value::array({orvel_json::Value({{"label", "System wine: wine (" + shown("bin/wine") + ")"},
                                                           {"path", shown_runner()},
                                                           {"source", "system"}})}));
}

TEST_P(WineRunnerFolderTest, RegRunsTheRunnerAndEndsWithZero)
{
    const auto result = probe({"wine", "reg", "--prefix", _pfx.string(), "--source", "custom", "--binary",
                               _wine.string(), "--", "query", "HKCU\\Missing"},
                              _scratch.path() / "none");
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    const auto out = orvel_json::parse(result.out);
    EXPECT_EQ(out["returncode"], 1);
    EXPECT_EQ(out["wine_binary"], shown_runner());
}

// Wine prints a value in its console code page: what it cannot show there comes back as "?", a byte that is not
// UTF-8 as U+FFFD.
TEST_P(WineRunnerFolderTest, AValueNamingTheFolderReadsBackAsWinePrintsIt)
{
    std::ofstream(_pfx / "fake_wine_control.json") << R"({"code_page": "cp437"})";
    const auto value = [&](std::vector<std::string> words) {
        std::vector<std::string> arguments = {"wine", "value", "--prefix", _pfx.string(), "--source", "custom",
                                              "--binary", _wine.string()};
        arguments.insert(arguments.end(), words.begin(), words.end());
        const auto result = probe(arguments, _scratch.path() / "none");
        EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
        return result.exit_code == 0 ? orvel_json::parse(result.out)["result"] : orvel_json::Value();
    };
    EXPECT_EQ(value({"set", "HKCU\\Environment", "Folder", GetParam().folder})["returncode"], 0);
    EXPECT_EQ(value({"get", "HKCU\\Environment", "Folder"}), GetParam().read_back);
}

// With no runner to be found the set-up fails, and says so for the prefix as it is shown.
TEST_P(WineRunnerFolderTest, SetUpWithoutARunnerFailsWithTheFolderShown)
{
    const auto result = probe({"wine", "apply", "--prefix", _pfx.string(), "--source", "vanilla-wine", "--modules",
                               (_scratch.path() / "m").string(), "--contract", (_scratch.path() / "c.json").string()},
                              _scratch.path() / "none");
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    const auto outcome = orvel_json::parse(result.out);
    EXPECT_EQ(outcome["success"], false);
    EXPECT_EQ(outcome["error_message"], "no wine binary available for prefix " + shown("pfx"));
}

// A call that fails on the prefix says so in UTF-8 JSON, the prefix as it is shown.
TEST_P(WineRunnerFolderTest, ACallWithoutARunnerFailsWithTheFolderShown)
{
    const auto result = probe({"wine", "reg", "--prefix", _pfx.string(), "--source", "vanilla-wine", "query",
                               "HKCU\\Environment"},
                              _scratch.path() / "none");
    EXPECT_EQ(result.exit_code, 3) << result.out << result.err;
    const auto out = orvel_json::try_parse(result.out);
    ASSERT_TRUE(out) << result.out << result.err;
    EXPECT_EQ((*out)["error"], "NoWineBinary");
    EXPECT_EQ((*out)["message"], "no wine binary available for prefix " + shown("pfx"));
}

// The manifest and the custom list are UTF-8: what they cannot hold is refused with its reason, never answered as
// stored.
TEST_P(WineRunnerFolderTest, ARunnerIsStoredOrRefused)
{
    const std::vector<std::string> prefix = {"--prefix", (_scratch.path() / "home" / "pfx").string(), "--source",
                                             "lutris"};
    fs::create_directories(_scratch.path() / "home" / "pfx" / "drive_c");
    std::ofstream(_scratch.path() / "home" / "pfx" / "user.reg") << "WINE REGISTRY Version 2\n";
    const auto run = [&](std::vector<std::string> words) {
        words.insert(words.end(), prefix.begin(), prefix.end());
        const auto result = probe(words, _scratch.path() / "none");
        EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
        const auto out = orvel_json::try_parse(result.out);
        EXPECT_TRUE(out) << result.out;
        return out.value_or(orvel_json::Value::object());
    };
    const auto recorded = run({"wine", "runner", "--runner", _wine.string()});
    EXPECT_EQ(recorded["valid"], GetParam().runner_printed);
    EXPECT_EQ(recorded["error_ui_string"],
              GetParam().runner_printed ? ""
                                        : "Orvel cannot use this runner: its path is not UTF-8. Rename the folder, "
                                          "or choose another runner: {}");
    const auto stored = run({"wine", "manifest", "get"})["result"];
    if (GetParam().runner_printed)
        EXPECT_EQ(stored["runner_path"], _wine.string());
    else
        EXPECT_EQ(stored, orvel_json::Value(nullptr));
}

TEST_P(WineRunnerFolderTest, ACustomFolderIsListedOrRefused)
{
    const auto result = probe({"wine", "add-custom", "--folder", _pfx.string()}, _scratch.path() / "none");
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    const auto parsed = orvel_json::try_parse(result.out);
    ASSERT_TRUE(parsed) << result.out;
    const auto& outcome = *parsed;
    EXPECT_EQ(outcome["success"], GetParam().runner_printed);
    EXPECT_EQ(outcome["error_message"],
              GetParam().runner_printed ? std::string()
                                        : "the custom prefix list cannot hold this folder, its path is not UTF-8: "
                                              + (_scratch.path() / "jos\\xe9" / "pfx").string());
    const auto listed = probe({"wine-custom", "list"}, _scratch.path() / "none");
    ASSERT_EQ(listed.exit_code, 0) << listed.err;
    EXPECT_EQ(listed.out.empty(), !GetParam().runner_printed) << listed.out;
}

INSTANTIATE_TEST_SUITE_P(Folders, WineRunnerFolderTest, ::testing::Values(
    RunnerFolderCase{"Ascii", "jose", "jose", true, "jose"},
    RunnerFolderCase{"Utf8Folder", "jos\xc3\xa9", "jos\xc3\xa9", true, "jos\xef\xbf\xbd"},
    RunnerFolderCase{"Latin1Folder", "jos\xe9", "jos\xef\xbf\xbd", false, "jos?"}),
    [](const auto& info) { return std::string(info.param.name); });
