#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LongLines.h"
#include "tests/support/OutsideTextRows.h"
#include "tests/support/PlantedSearchPath.h"

using namespace wine_test;
using orvel_json::Value;

class WineAndProtonManagerDiscoveryTest : public WineTest
{
protected:
    WineAndProtonManagerDiscoveryTest()
        : _path("PATH", (home() / "tools").string())
    {
        fs::create_directories(home() / "tools");
    }
    ~WineAndProtonManagerDiscoveryTest() override
    {
        wpm::_replace_discovery_source_for_testing("_discover_lutris_prefixes", {});
    }

    fs::path steam() const { return home() / ".local/share/Steam"; }
    fs::path manifest() const { return user_folder() / "game_install_scopes" / "manifest.json"; }

    // One prefix of every source.
    void make_every_source() const
    {
        make_prefix(steam() / "steamapps/compatdata/20/pfx");
        write(steam() / "steamapps/appmanifest_20.acf", "\"name\" \"Twenty\"\n");
        make_prefix(home() / "Library/Application Support/CrossOver/Bottles/Bottle");
        make_prefix(home() / "Games/lutris-game");
        write(home() / ".config/lutris/games/game.yml", "name: Lutris Game\ngame:\n  prefix: ~/Games/lutris-game\n");
        make_prefix(home() / ".local/share/bottles/bottles/B1");
        make_prefix(home() / "Games/Heroic/Prefixes/default/H");
        make_prefix(home() / ".wine");
        wpm::_write_custom_prefix_records({{(home() / "mine").string(), "Mine", ""}});
        make_prefix(home() / "mine");
    }

    orvel_test::ScopedEnv _path;
};

TEST_F(WineAndProtonManagerDiscoveryTest, SevenSourcesInOrder)
{
    make_every_source();
    std::vector<std::string> sources;
    for (const auto& prefix : wpm::discover_all_wine_prefixes())
        sources.push_back(prefix->source + ":" + prefix->display_name);
    EXPECT_EQ(sources, (std::vector<std::string>{"steam-proton:Twenty", "crossover:CrossOver: Bottle",
                                                 "lutris:Lutris Game", "bottles:B1", "heroic:H",
                                                 "vanilla-wine:" + (home() / ".wine").string(), "custom:Mine"}));
}

TEST_F(WineAndProtonManagerDiscoveryTest, ALibraryPathOfTwoHundredThousandCharactersIsPassedOver)
{
    make_prefix(steam() / "steamapps/compatdata/20/pfx");
    write(steam() / "steamapps/appmanifest_20.acf", "\"name\" \"Twenty\"\n");
    make_prefix(home() / "library/steamapps/compatdata/30/pfx");
    write(home() / "library/steamapps/appmanifest_30.acf", "\"name\" \"Thirty\"\n");
    write(steam() / "config/libraryfolders.vdf",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/" + std::string(200000, 'x')
              + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + (home() / "library").string() + "\"\n\t}\n}\n");
    std::vector<std::string> found;
    for (const auto& prefix : wpm::discover_all_wine_prefixes())
        found.push_back(prefix->source + ":" + prefix->display_name);
    EXPECT_EQ(found, (std::vector<std::string>{"steam-proton:Twenty", "steam-proton:Thirty"}));
}

TEST_F(WineAndProtonManagerDiscoveryTest, AFailingSourceIsLoggedAndTheOthersKept)
{
    make_every_source();
    wpm::_replace_discovery_source_for_testing("_discover_lutris_prefixes", []() -> wpm::WinePrefixCandidates {
        throw std::runtime_error("cannot list the game files");
    });
    const auto found = wpm::discover_all_wine_prefixes();
    EXPECT_EQ(found.size(), 6u);
    EXPECT_NE(log().find("WineCompat: discovery via _discover_lutris_prefixes failed: cannot list the game files"), std::string::npos)
        << log();
}

TEST_F(WineAndProtonManagerDiscoveryTest, FirstOccurrenceWinsAndLinksAreOnePrefix)
{
    const fs::path pfx = make_prefix(steam() / "steamapps/compatdata/20/pfx");
    write(steam() / "steamapps/appmanifest_20.acf", "\"name\" \"Twenty\"\n");
    fs::create_symlink(pfx, home() / "pfx-link");
    wpm::_write_custom_prefix_records({{(home() / "pfx-link").string(), "Custom name", ""}, {pfx.string(), "Again", ""}});
    const auto found = wpm::discover_all_wine_prefixes();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->source, "steam-proton");
    EXPECT_EQ(found[0]->display_name, "Twenty");
}

TEST_F(WineAndProtonManagerDiscoveryTest, NothingFoundReadsNoManifest)
{
    EXPECT_TRUE(wpm::discover_all_wine_prefixes().empty());
    EXPECT_FALSE(fs::exists(manifest().parent_path()));
}

struct StoredRunnerCase {
    const char* name;
    const char* source;
    const char* runner_json;   // the record's "runner_path" as JSON
    bool applied;
};

class WineAndProtonManagerStoredRunnerTest : public WineAndProtonManagerDiscoveryTest,
                                             public ::testing::WithParamInterface<StoredRunnerCase> {};

TEST_P(WineAndProtonManagerStoredRunnerTest, AppliedOnlyWhenUsable)
{
    make_executable(home() / "bin" / "wine");
    write(home() / "bin" / "plain", "");
    fs::permissions(home() / "bin" / "plain", fs::perms(0644));
    const auto prefix = wpm::make_candidate(GetParam().source, make_prefix(home() / "pfx"), "", std::string("7"));
    Value record = Value::object();
    std::string runner_json = GetParam().runner_json;
    if (const auto at = runner_json.find("{H}"); at != std::string::npos)
        runner_json.replace(at, 3, home().string());
    wpm::_write_manifest(*prefix, record);
    Value document = orvel_json::parse(read(manifest()));
    document["scopes"][wpm::_install_scope_manifest_key_for_prefix(*prefix)]["runner_path"] = orvel_json::parse(runner_json);
    write(manifest(), document.dump());

    wpm::_prefix_with_persisted_runner(prefix);
    if (GetParam().applied) {
        EXPECT_EQ(prefix->proton_or_wine_binary, std::optional<fs::path>(home() / "bin" / "wine"));
    } else {
        EXPECT_FALSE(prefix->proton_or_wine_binary.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerStoredRunnerTest, ::testing::Values(
    StoredRunnerCase{"Valid", "bottles", "\"{H}/bin/wine\"", true},
    StoredRunnerCase{"NeverForSteamProton", "steam-proton", "\"{H}/bin/wine\"", false},
    StoredRunnerCase{"NotExecutable", "bottles", "\"{H}/bin/plain\"", false},
    StoredRunnerCase{"Empty", "bottles", "\"\"", false},
    StoredRunnerCase{"Number", "bottles", "5", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerDiscoveryTest, PairedBottleKeepsItsWrapper)
{
    const auto bottle = wpm::make_candidate("crossover", make_prefix(home() / "b"), "", std::nullopt,
                                            fs::path("/w/CrossOver-Hosted Application/wine"));
    make_executable(home() / "bin" / "wine");
    wpm::_write_manifest(*wpm::make_candidate("crossover", home() / "b", "", std::nullopt, home() / "bin" / "wine"),
                         Value::object());
    wpm::_prefix_with_persisted_runner(bottle);
    EXPECT_EQ(bottle->proton_or_wine_binary, std::optional<fs::path>("/w/CrossOver-Hosted Application/wine"));
}

TEST_F(WineAndProtonManagerDiscoveryTest, PruningKeepsSystemCustomAndDiscovered)
{
    const auto found = wpm::make_candidate("bottles", home() / "found");
    const auto gone = wpm::make_candidate("heroic", home() / "gone");
    const auto custom = wpm::make_candidate("custom", home() / "mine");
    wpm::_write_manifest(*found, Value::object());
    wpm::_write_manifest(*gone, Value::object());
    wpm::_write_manifest(*custom, Value::object());
    Value document = orvel_json::parse(read(manifest()));
    document["scopes"]["windows-system"] = "anything";
    document["scopes"]["hand-edited"] = Value::array({1});
    document["scopes"]["custom-by-source"] = Value{{"source", "custom"}};
    write(manifest(), document.dump());

    wpm::prune_install_scope_manifest_for_discovered_prefixes({found});
    const Value scopes = orvel_json::parse(read(manifest()))["scopes"];
    std::vector<std::string> keys;
    for (const auto& [key, record] : scopes.items())
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected = {wpm::_install_scope_manifest_key_for_prefix(*found),
                                         wpm::_install_scope_manifest_key_for_prefix(*custom), "custom-by-source",
                                         "windows-system"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);

    const auto before = fs::last_write_time(manifest());
    fs::last_write_time(manifest(), before - std::chrono::hours(1));
    wpm::prune_install_scope_manifest_for_discovered_prefixes({found});   // nothing to remove: not rewritten
    EXPECT_EQ(fs::last_write_time(manifest()), before - std::chrono::hours(1));
}

TEST_F(WineAndProtonManagerDiscoveryTest, PruningWithNoPrefixesKeepsOnlySystemAndCustom)
{
    wpm::_write_manifest(*wpm::make_candidate("lutris", home() / "l"), Value::object());
    wpm::_write_manifest(*wpm::make_candidate("custom", home() / "c"), Value::object());
    wpm::prune_install_scope_manifest_for_discovered_prefixes({});
    EXPECT_EQ(orvel_json::parse(read(manifest()))["scopes"].size(), 1u);
}

TEST_F(WineAndProtonManagerDiscoveryTest, RunnersFromEverySourceOncePerCanonicalPath)
{
    make_executable(home() / "tools" / "wine64");
    fs::create_symlink(home() / "tools" / "wine64", home() / "tools" / "wine");
    make_executable(steam() / "steamapps/common/Proton 9.0/files/bin/wine64");
    make_executable(home() / "custom-bin" / "wine");
    make_executable(home() / "saved-bin" / "wine");
    make_executable(home() / "saved-bin" / "wine-b");
    write(home() / "saved-bin" / "broken", "");
    wpm::_write_custom_prefix_records({{(home() / "c").string(), "Mine", "~/custom-bin/wine"},
                                       {(home() / "d").string(), "", (home() / "saved-bin/broken").string()},
                                       {(home() / "e").string(), "", ""}});
    wpm::_write_manifest(*wpm::make_candidate("custom", home() / "c", "Mine", std::nullopt, home() / "custom-bin/wine"),
                         Value::object());
    Value document = orvel_json::parse(read(manifest()));
    document["scopes"]["a"] = Value{{"runner_path", (home() / "saved-bin/wine").string()}};
    document["scopes"]["b"] = Value{{"runner_path", (home() / "saved-bin/wine-b").string()}, {"source", "lutris"},
                                    {"prefix_or_bottle_path", "/p/b"}};
    document["scopes"]["c"] = "not a record";
    document["scopes"]["d"] = Value{{"runner_path", 5}};
    write(manifest(), document.dump());

    std::vector<std::string> listed;
    for (const auto& runner : wpm::discover_known_wine_runners())
        listed.push_back(runner.source + "|" + runner.label + "|" + runner.path);
    const std::string h = home().string();
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "system|System wine64: wine64 (" + h + "/tools/wine64)|" + h + "/tools/wine64",
                          "steam-proton|Proton 9.0: wine64 (" + h + "/.local/share/Steam/steamapps/common/Proton 9.0/files/bin/wine64)|"
                              + h + "/.local/share/Steam/steamapps/common/Proton 9.0/files/bin/wine64",
                          "custom|Custom Mine: wine (" + h + "/custom-bin/wine)|" + h + "/custom-bin/wine",
                          "manifest|Saved: wine (" + h + "/saved-bin/wine)|" + h + "/saved-bin/wine",
                          "lutris|/p/b: wine-b (" + h + "/saved-bin/wine-b)|" + h + "/saved-bin/wine-b",
                      }));
}

TEST_F(WineAndProtonManagerDiscoveryTest, NoRunnersAnywhere)
{
    EXPECT_TRUE(wpm::discover_known_wine_runners().empty());
}

// --- Wine binary of a prefix and the processes in it ----------------------------------------------------------

TEST_F(WineAndProtonManagerDiscoveryTest, SystemWine64AnywhereOnThePathBeatsWine)
{
    make_executable(home() / "first" / "wine");
    write(home() / "first" / "wine64", "");   // not executable: passed over
    fs::permissions(home() / "first" / "wine64", fs::perms(0644));
    make_executable(home() / "second" / "wine64");
    orvel_test::ScopedEnv path("PATH", (home() / "first").string() + ":" + (home() / "second").string());
    EXPECT_EQ(wpm::_resolve_system_wine_binary(), std::optional<fs::path>(home() / "second" / "wine64"));
    orvel_test::ScopedEnv none("PATH", (home() / "empty").string());
    EXPECT_FALSE(wpm::_resolve_system_wine_binary().has_value());
}

// An empty or relative PATH entry names the working folder: a wine planted there is no system wine, and a relative
// answer would name another file once the prefix's folder is the working folder of the run.
class WineSystemBinaryPlantedSearchPathTest : public WineTest,
                                              public ::testing::WithParamInterface<orvel_test::PlantedSearchPathRow>
{
protected:
    orvel_test::PlantedSearchPath _planted{_scratch, "wine64", "#!/bin/sh\n"};
};

TEST_P(WineSystemBinaryPlantedSearchPathTest, OnlyAbsoluteFoldersAreSearched)
{
    const orvel_test::ScopedEnv path("PATH", _planted.path_value(GetParam()));
    EXPECT_EQ(wpm::_resolve_system_wine_binary(), _planted.expected(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Rows, WineSystemBinaryPlantedSearchPathTest,
                         ::testing::ValuesIn(orvel_test::planted_search_path_rows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(WineAndProtonManagerDiscoveryTest, StoredBinaryIsReturnedCanonicalWithoutATest)
{
    fs::create_directories(home() / "opt");
    fs::create_symlink(home() / "opt", home() / "opt-link");
    const auto prefix = wpm::make_candidate("lutris", home() / "pfx", "", std::nullopt, fs::path("~/opt-link/gone/wine"));
    EXPECT_EQ(wpm::_resolve_wine_binary(*prefix), std::optional<fs::path>(home() / "opt" / "gone" / "wine"));
    EXPECT_EQ(prefix->proton_or_wine_binary, std::optional<fs::path>("~/opt-link/gone/wine"));
}

TEST_F(WineAndProtonManagerDiscoveryTest, ProtonBinaryIsStoredAndNotLookedUpTwice)
{
    const fs::path pfx = make_prefix(steam() / "steamapps/compatdata/20/pfx");
    const fs::path wine = make_executable(steam() / "steamapps/common/Proton 9.0/files/bin/wine64");
    const auto prefix = wpm::make_candidate("steam-proton", pfx, "Game", std::string("20"));
    EXPECT_EQ(wpm::_resolve_wine_binary(*prefix), std::optional<fs::path>(wine));
    EXPECT_EQ(prefix->proton_or_wine_binary, std::optional<fs::path>(wine));
    const std::string first_log = log();
    EXPECT_NE(first_log.find("config_info missing"), std::string::npos);
    EXPECT_EQ(wpm::_resolve_wine_binary(*prefix), std::optional<fs::path>(wine));
    EXPECT_EQ(log(), first_log);   // no second lookup
}

TEST_F(WineAndProtonManagerDiscoveryTest, CrossOverFirstOtherSourcesTakeTheSystemWine)
{
    make_executable(home() / "tools" / "wine");
    const auto bottle = wpm::make_candidate("crossover", home() / "b", "", std::nullopt, home() / "tools" / "wine");
    EXPECT_EQ(wpm::_resolve_wine_binary(*bottle), std::optional<fs::path>(home() / "tools" / "wine"));
    const auto heroic = wpm::make_candidate("heroic", home() / "h");
    EXPECT_EQ(wpm::_resolve_wine_binary(*heroic), std::optional<fs::path>(home() / "tools" / "wine"));
    EXPECT_EQ(heroic->proton_or_wine_binary, std::optional<fs::path>(home() / "tools" / "wine"));
    const auto without = wpm::make_candidate("steam-proton", make_prefix(home() / "x/pfx"));
    EXPECT_FALSE(wpm::_resolve_wine_binary(*without).has_value());
    EXPECT_FALSE(without->proton_or_wine_binary.has_value());
}

TEST_F(WineAndProtonManagerDiscoveryTest, ProcessesOfAPrefixFromAProcTable)
{
    const fs::path pfx = make_prefix(home() / "pfx");
    fs::create_symlink(pfx, home() / "pfx-link");
    const fs::path proc = home() / "proc";
    const auto process = [&](const std::string& pid, const std::string& environ, const std::string& comm) {
        write(proc / pid / "environ", environ);
        write(proc / pid / "comm", comm);
    };
    process("100", std::string("A=1\0WINEPREFIX=", 15) + pfx.string() + std::string("\0", 1), "game.exe\n");
    process("101", "WINEPREFIX=" + (home() / "pfx-link").string(), "wineserver\n");
    process("102", "WINEPREFIX=" + (home() / "other").string(), "other.exe\n");
    process("103", "PATH=/bin", "bash\n");
    process("104", "WINEPREFIX=" + pfx.string(), "game.exe\n");
    fs::create_directories(proc / "105" / "environ");   // unreadable
    write(proc / "105" / "comm", "x\n");
    fs::create_directories(proc / "self");
    wpm::_set_process_table_for_testing(proc, "Linux");
    const auto processes = wpm::_processes_for_prefix("~/pfx");
    wpm::_set_process_table_for_testing({}, "Darwin");
    const auto on_macos = wpm::_processes_for_prefix(pfx);
    wpm::_set_process_table_for_testing({}, {});
    EXPECT_EQ(processes, (wpm::ProcessMap{{"game.exe", {100, 104}}, {"wineserver", {101}}}));
    EXPECT_TRUE(on_macos.empty());
}

struct RunningCase {
    const char* name;
    wpm::ProcessMap processes;
    bool running;
};

class WineAndProtonManagerRunningTest : public ::testing::TestWithParam<RunningCase> {};

TEST_P(WineAndProtonManagerRunningTest, AnythingButTheWineServer)
{
    EXPECT_EQ(wine_and_proton_manager::_is_game_running_in_prefix(GetParam().processes), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineAndProtonManagerRunningTest, ::testing::Values(
    RunningCase{"Empty", {}, false},
    RunningCase{"OnlyTheServer", {{"wineserver", {1}}}, false},
    RunningCase{"ServerAndGame", {{"wineserver", {1}}, {"game.exe", {2}}}, true},
    RunningCase{"OtherLetterCase", {{"Wineserver", {1}}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WineAndProtonManagerDiscoveryTest, CrossOverRunnersCarryTheBundleVersion)
{
    const fs::path fixed = home() / "Applications" / "CrossOver.app";
    const fs::path other = home() / "Elsewhere" / "CrossOver.app";
    write_plist(fixed / "Contents/Info.plist",
                "{'CFBundleIdentifier': 'com.codeweavers.CrossOver', 'CFBundleVersion': '24.0.5'}", "BINARY");
    write_plist(other / "Contents/Info.plist", "{'CFBundleIdentifier': 'com.codeweavers.CrossOver'}", "XML");
    make_executable(fixed / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH());
    make_executable(other / wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH());
    make_executable(home() / "tools" / "mdfind", "#!/bin/sh\necho '" + other.string() + "'\n");
    std::vector<std::string> labels;
    for (const auto& runner : wpm::discover_known_wine_runners())
        labels.push_back(runner.source + "|" + runner.label);
    const std::string wrapper = wpm::CROSSOVER_WRAPPER_WINE_RELATIVE_PATH().string();
    EXPECT_EQ(labels, (std::vector<std::string>{"crossover|CrossOver 24.0.5: wine (" + (fixed / wrapper).string() + ")",
                                                "crossover|CrossOver: wine (" + (other / wrapper).string() + ")"}));
}

// A source's failure names the file or folder it failed on: the line that tells of it stays one line, whatever
// the name holds.
TEST_F(WineAndProtonManagerDiscoveryTest, AFailingSourcesPathStaysInsideItsLine)
{
    for (const auto& row : orvel_test::outside_text_rows("/games/Game", "/games/My Game", "/games/Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const std::string path = row.text;
        wpm::_replace_discovery_source_for_testing("_discover_lutris_prefixes", [path]() -> wpm::WinePrefixCandidates {
            throw std::runtime_error("cannot list " + path);
        });
        wpm::discover_all_wine_prefixes();
        EXPECT_NE(log().find("WineCompat: discovery via _discover_lutris_prefixes failed: cannot list " + row.shown
                             + "\n"),
                  std::string::npos)
            << log();
    }
}
