#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/OutsideTextRows.h"

using namespace wine_test;

class WineAndProtonManagerBatchTest : public WineTest
{
protected:
    WineAndProtonManagerBatchTest()
    {
        _wine = install_fake_wine(home() / "wine" / "bin");
        fs::create_directories(home() / "proc");
        wpm::_set_process_table_for_testing(home() / "proc", "Linux");
        _modules = home() / "interop" / "optimized" / "opentrack" / "modules";
    }
    ~WineAndProtonManagerBatchTest() override
    {
        wpm::_set_process_table_for_testing({}, {});
        for (const char* name : {"_discover_steam_proton_prefixes", "_discover_crossover_prefixes",
                                 "_discover_lutris_prefixes", "_discover_bottles_prefixes",
                                 "_discover_heroic_prefixes", "_discover_vanilla_wine_prefixes",
                                 "_discover_custom_prefixes"})
            wpm::_replace_discovery_source_for_testing(name, {});
    }
    // Every discovery source finds nothing except the Lutris one, which finds these.
    void discover_only(const wpm::WinePrefixCandidates& prefixes)
    {
        for (const char* name : {"_discover_steam_proton_prefixes", "_discover_crossover_prefixes",
                                 "_discover_bottles_prefixes", "_discover_heroic_prefixes",
                                 "_discover_vanilla_wine_prefixes", "_discover_custom_prefixes"})
            wpm::_replace_discovery_source_for_testing(name, [] { return wpm::WinePrefixCandidates{}; });
        wpm::_replace_discovery_source_for_testing("_discover_lutris_prefixes", [prefixes] { return prefixes; });
    }

    fs::path _wine;
    fs::path _modules;
};

TEST_F(WineAndProtonManagerBatchTest, AFolderThatIsNoPrefixIsRefusedAndNotListed)
{
    fs::create_directories(home() / "nope" / "drive_c");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage((home() / "nope").string());
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.error_message.empty());
    EXPECT_EQ(outcome.error_message,
              wpm::validate_wine_prefix_path((home() / "nope").string()).untranslated_error_message());
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
}

TEST_F(WineAndProtonManagerBatchTest, AnInvalidRunnerFailsButTheFolderIsKept)
{
    make_prefix(home() / "pfx");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage("~/pfx", "Mine", (home() / "no-runner").string());
    EXPECT_FALSE(outcome.success);
    const auto list = wpm::_load_custom_prefix_records();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].runner_path, (home() / "no-runner").string());
    EXPECT_EQ(outcome.prefix->pfx_path, home() / "pfx");
}

// The custom list is UTF-8 and cannot hold such a folder: adding it fails with the reason, and lists nothing.
TEST_F(WineAndProtonManagerBatchTest, AFolderWhosePathIsNotUtf8IsRefusedAndNotListed)
{
    make_prefix(home() / "caf\xe9" / "pfx");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage((home() / "caf\xe9" / "pfx").string(), "Mine");
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message, "the custom prefix list cannot hold this folder, its path is not UTF-8: "
                                         + (home() / "caf\\xe9" / "pfx").string());
    EXPECT_TRUE(wpm::_load_custom_prefix_records().empty());
}

TEST_F(WineAndProtonManagerBatchTest, ARunnerWhosePathIsNotUtf8FailsButTheFolderIsKept)
{
    make_prefix(home() / "pfx");
    const fs::path runner = make_executable(home() / "caf\xe9" / "wine");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage("~/pfx", "Mine", runner.string());
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message,
              "Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: "
                  + (home() / "caf\\xe9" / "wine").string());
    const auto list = wpm::_load_custom_prefix_records();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].display_name, "Mine");
    EXPECT_EQ(list[0].runner_path, "");
}

TEST_F(WineAndProtonManagerBatchTest, WithoutARunnerNothingIsApplied)
{
    make_prefix(home() / "pfx");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage("~/pfx");
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.no_change);
    EXPECT_EQ(outcome.prefix->display_name, (home() / "pfx").string());
    EXPECT_EQ(outcome.prefix->source, "custom");
    EXPECT_EQ(wpm::_load_custom_prefix_records()[0].display_name, "");
    EXPECT_TRUE(fake_wine_calls(_wine.parent_path()).empty());
}

TEST_F(WineAndProtonManagerBatchTest, ConfiguringAtOnceNeedsTheAssetPaths)
{
    make_prefix(home() / "pfx");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage("~/pfx", "", _wine.string());
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error_message, "custom Wine prefix configuration requires runtime asset paths");
    EXPECT_EQ(wpm::_load_custom_prefix_records().size(), 1u);
}

TEST_F(WineAndProtonManagerBatchTest, ConfiguringAtOnceWiresThePrefix)
{
    make_prefix(home() / "pfx");
    const auto outcome = wpm::add_custom_wine_prefix_to_manage("~/pfx", "", _wine.string(), _modules,
                                                               wpm::get_sdk_contract_file_path_on_host());
    EXPECT_TRUE(outcome.success) << outcome.error_message;
    EXPECT_FALSE(outcome.no_change);
}

TEST_F(WineAndProtonManagerBatchTest, NoDiscoveredPrefixGivesAnEmptyBatch)
{
    discover_only({});
    EXPECT_TRUE(wpm::apply_discovered_wine_prefix_setups(_modules, "/c.json").empty());
    EXPECT_NE(log().find("WineCompat: discovered 0 Wine/Proton prefix(es)"), std::string::npos);
}

TEST_F(WineAndProtonManagerBatchTest, ATimedOutPrefixFailsAndTheBatchGoesOn)
{
    const fs::path first = make_prefix(home() / "a");
    const fs::path second = make_prefix(home() / "b");
    const fs::path third = make_prefix(home() / "c");
    write(second / "fake_wine_control.json", R"({"hang": true})");
    wpm::WinePrefixCandidates prefixes;
    for (const fs::path& folder : {first, second, third})
        prefixes.push_back(wpm::make_candidate("lutris", folder, folder.filename().string(), std::nullopt, _wine));
    discover_only(prefixes);
    // The stand-in hangs for 300 s; the batch's own limit of 30 s is what ends it.
    const auto outcomes = wpm::apply_discovered_wine_prefix_setups(_modules, wpm::get_sdk_contract_file_path_on_host());
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].success) << outcomes[0].error_message;
    EXPECT_FALSE(outcomes[1].success);
    EXPECT_EQ(outcomes[1].error_message.rfind("wine reg command timed out after 30.0s: " + fs::canonical(_wine).string()
                                                  + " reg query ",
                                              0),
              0u)
        << outcomes[1].error_message;
    EXPECT_TRUE(outcomes[2].success) << outcomes[2].error_message;
    EXPECT_NE(log().find("WineCompat: failed to configure Wine/Proton prefix: b, source=lutris"), std::string::npos);
    EXPECT_NE(log().find("WineCompat: configured Wine/Proton prefix: a, source=lutris"), std::string::npos);
}

TEST_F(WineAndProtonManagerBatchTest, OnlyReadyPrefixesAreListedAsManaged)
{
    const fs::path wired = make_prefix(home() / "wired");
    const fs::path plain = make_prefix(home() / "plain");
    wpm::WinePrefixCandidates prefixes;
    for (const fs::path& folder : {wired, plain})
        prefixes.push_back(wpm::make_candidate("lutris", folder, folder.filename().string(), std::nullopt, _wine));
    discover_only(prefixes);
    const fs::path service = home() / "interop" / "compatibility" / "opentrack";
    ASSERT_TRUE(wpm::apply_wine_prefix_setup(prefixes[0], _modules, wpm::get_sdk_contract_file_path_on_host(),
                                             NPClientInterfaceMode::OPTIMIZED, service)
                    .success);
    const auto managed = wpm::get_managed_wine_prefixes(_modules, service / "modules", NPClientInterfaceMode::OPTIMIZED,
                                                        service);
    ASSERT_EQ(managed.size(), 1u);
    EXPECT_EQ(managed[0]->pfx_path, wired);
    EXPECT_FALSE(wpm::is_prefix_managed_by_orvel(*prefixes[1], _modules, service / "modules",
                                                 NPClientInterfaceMode::OPTIMIZED, service));
}

// A prefix's folder is named by whoever made it, and a failure names the folder: the batch's lines stay one line
// each, whatever the name holds, and the outcomes keep the real path.
TEST_F(WineAndProtonManagerBatchTest, APrefixPathStaysInsideTheBatchLines)
{
    for (const auto& row : orvel_test::outside_text_rows("Game", "My Game", "Jeu «Été» 正面")) {
        SCOPED_TRACE(row.name);
        const fs::path wired = make_prefix(home() / row.text / "wired");
        const fs::path runnerless = make_prefix(home() / row.text / "runnerless");
        discover_only({wpm::make_candidate("lutris", wired, "Wired", std::nullopt, _wine),
                       wpm::make_candidate("lutris", runnerless, "Runnerless")});
        const fs::path contract = wpm::get_sdk_contract_file_path_on_host();
        ASSERT_TRUE(wpm::apply_discovered_wine_prefix_setups(_modules, contract).at(0).success);
        const auto outcomes = wpm::apply_discovered_wine_prefix_setups(_modules, contract);
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_TRUE(outcomes[0].no_change);
        EXPECT_EQ(outcomes[1].error_message, "no wine binary available for prefix " + runnerless.string());
        const std::string shown = (home() / row.shown).string();
        const std::string text = log();
        for (const std::string& line :
             {"WineCompat: prefix already configured: " + shown + "/wired (source=lutris)\n",
              "WineCompat: prefix configuration failure detail: no wine binary available for prefix " + shown
                  + "/runnerless\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}
