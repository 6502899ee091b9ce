#include "tests/Hushlens/Backend/InstallScopeFixture.h"

namespace {

using namespace install_scope_test;
using Readiness = GameInstallScopeReadinessStatus;

// One prefix and the record discovery builds from it.
struct PrefixRecordCase {
    const char* name;
    const char* source;
    const char* display_name;
    std::optional<std::string> appid;
    const char* runner;   // "wine": the stand-in, "plain": a file that is not executable, "": none
    const char* id_prefix;   // the id starts with it (whole id when it ends without "-")
    GameInstallScopeSource scope_source;
    GameInstallScopeTargetType target;
    const char* label;   // "<path>" stands for the prefix path
    GameInstallScopeManagedState managed;
    Readiness readiness;
    const char* details;
};

class InstallScopeRecordTest : public InstallScopeTest, public ::testing::WithParamInterface<PrefixRecordCase> {};

TEST_P(InstallScopeRecordTest, BuildsTheRecordOfAPrefix)
{
    const PrefixRecordCase& row = GetParam();
    std::optional<fs::path> runner;
    if (std::string(row.runner) == "wine")
        runner = wine();
    else if (std::string(row.runner) == "plain")
        runner = write(home() / "plain-runner", "not a program");
    const auto prefix = add_prefix("_discover_vanilla_wine_prefixes", row.source, "pfx", row.display_name, row.appid,
                                   runner);
    const GameInstallScopeConfig record = manager._install_scope_from_wine_prefix(*prefix);
    const QString path = QString::fromStdString(prefix->pfx_path.string());
    const QString id_prefix(row.id_prefix);
    if (id_prefix.endsWith('-'))
        EXPECT_EQ(record.stable_id(), id_prefix + QString::fromStdString(wpm::stable_id_for_path(prefix->pfx_path)));
    else
        EXPECT_EQ(record.stable_id(), id_prefix);
    EXPECT_EQ(record.source(), row.scope_source);
    EXPECT_EQ(record.target_type(), row.target);
    EXPECT_EQ(record.user_facing_label(), QString(row.label).replace("<path>", path));
    EXPECT_EQ(record.install_scope_impact_summary(),
              row.target == GameInstallScopeTargetType::GAME_SPECIFIC
                  ? "Changes apply only to this game compatibility environment."
                  : "Changes affect games using this shared compatibility environment.");
    EXPECT_EQ(record.prefix_or_bottle_path(), path);
    EXPECT_EQ(record.app_id_or_game_identifier(), QString::fromStdString(row.appid.value_or("")));
    EXPECT_EQ(record.runner_path(), runner ? QString::fromStdString(runner->string()) : QString());
    EXPECT_EQ(record.runner_source(), QString(row.source));
    EXPECT_EQ(record.npclient_interface_mode(), NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_EQ(record.managed_state(), row.managed);
    EXPECT_EQ(record.readiness_status(), row.readiness);
    EXPECT_EQ(record.readiness_error_details(), QString(row.details));
    // Back to a prefix: the same source string, path, app id and runner.
    const auto back = GameInstallScopeManager::_wine_prefix_from_install_scope(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->source, row.source);
    EXPECT_EQ(back->pfx_path, prefix->pfx_path);
    EXPECT_EQ(back->appid, row.appid && !row.appid->empty() ? row.appid : std::nullopt);
    EXPECT_EQ(back->proton_or_wine_binary, runner);
}

const char* const MISSING_RUNNER_TEXT = "Edit this profile to set a valid Wine runner.";
using Managed = GameInstallScopeManagedState;
using Target = GameInstallScopeTargetType;
using Source = GameInstallScopeSource;

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeRecordTest, ::testing::Values(
    PrefixRecordCase{"SteamGameWithoutRunner", "steam-proton", "Half", std::string("440"), "", "steam-440",
                     Source::STEAM_PROTON, Target::GAME_SPECIFIC, "Steam Proton: Half", Managed::MANAGED,
                     Readiness::NEEDS_SETUP, ""},
    PrefixRecordCase{"SteamWithoutAppId", "steam-proton", "Shared", std::nullopt, "", "steam-proton-",
                     Source::STEAM_PROTON, Target::SHARED, "Steam Proton: Shared", Managed::MANAGED,
                     Readiness::NEEDS_SETUP, ""},
    PrefixRecordCase{"SteamWithEmptyAppId", "steam-proton", "{x}", std::string(""), "", "steam-proton-",
                     Source::STEAM_PROTON, Target::SHARED, "Steam Proton: {x}", Managed::MANAGED,
                     Readiness::NEEDS_SETUP, ""},
    PrefixRecordCase{"WineWithRunner", "vanilla-wine", "Main", std::nullopt, "wine", "vanilla-wine-", Source::WINE,
                     Target::SHARED, "Main", Managed::MANAGED, Readiness::NEEDS_SETUP, ""},
    PrefixRecordCase{"EmptyNameShowsThePath", "lutris", "", std::nullopt, "wine", "lutris-", Source::LUTRIS,
                     Target::SHARED, "<path>", Managed::MANAGED, Readiness::NEEDS_SETUP, ""},
    PrefixRecordCase{"WineWithoutRunner", "vanilla-wine", "Main", std::nullopt, "", "vanilla-wine-", Source::WINE,
                     Target::SHARED, "Main", Managed::UNMANAGED, Readiness::MISSING_RUNNER, MISSING_RUNNER_TEXT},
    PrefixRecordCase{"RunnerNotExecutable", "bottles", "B", std::nullopt, "plain", "bottles-", Source::BOTTLES,
                     Target::SHARED, "B", Managed::UNMANAGED, Readiness::MISSING_RUNNER, MISSING_RUNNER_TEXT},
    PrefixRecordCase{"UnknownSourceRoundTrips", "flatpak-wine", "F", std::nullopt, "wine", "flatpak-wine-",
                     Source::UNKNOWN, Target::SHARED, "F", Managed::MANAGED, Readiness::NEEDS_SETUP, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallScopeTest, ARecordRebuiltFromItsPrefixEqualsTheOriginal)
{
    const auto wine_prefix = add_wine_prefix("main");
    const auto steam = add_prefix("_discover_steam_proton_prefixes", "steam-proton", "compat", "Half", std::string("440"));
    for (const auto& prefix : {wine_prefix, steam}) {
        const GameInstallScopeConfig record = manager._install_scope_from_wine_prefix(*prefix);
        EXPECT_EQ(manager._install_scope_from_wine_prefix(*GameInstallScopeManager::_wine_prefix_from_install_scope(record)),
                  record);
    }
}

TEST_F(InstallScopeTest, ASteamPrefixWithoutANameComesBackLabelledWithItsPath)
{
    const auto steam = add_prefix("_discover_steam_proton_prefixes", "steam-proton", "compat", "", std::string("440"));
    const GameInstallScopeConfig record = manager._install_scope_from_wine_prefix(*steam);
    const QString path = QString::fromStdString(steam->pfx_path.string());
    EXPECT_EQ(record.user_facing_label(), path);
    const auto rebuilt =
        manager._install_scope_from_wine_prefix(*GameInstallScopeManager::_wine_prefix_from_install_scope(record));
    EXPECT_EQ(rebuilt.user_facing_label(), "Steam Proton: " + path);
    EXPECT_EQ(rebuilt.stable_id(), record.stable_id());
}

struct DisplayNameCase {
    const char* name;
    GameInstallScopeSource source;
    const char* label;
    const char* display_name;
};
class InstallScopeDisplayNameTest : public ::testing::TestWithParam<DisplayNameCase> {};

TEST_P(InstallScopeDisplayNameTest, TakesTheSteamLeadOffTheLabel)
{
    const GameInstallScopeConfig record("id", GetParam().source, GameInstallScopeTargetType::SHARED, GetParam().label, "x");
    EXPECT_EQ(GameInstallScopeManager::_prefix_display_name_from_install_scope(record), GetParam().display_name);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeDisplayNameTest, ::testing::Values(
    DisplayNameCase{"SteamLabel", GameInstallScopeSource::STEAM_PROTON, "Steam Proton: Half", "Half"},
    DisplayNameCase{"SteamOtherLabel", GameInstallScopeSource::STEAM_PROTON, "My game", "My game"},
    DisplayNameCase{"WineKeepsLead", GameInstallScopeSource::WINE, "Steam Proton: W", "Steam Proton: W"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstallScopeConversionTest, ARecordWithoutAPathGivesNoPrefix)
{
    const GameInstallScopeConfig host("windows-system", GameInstallScopeSource::WINDOWS,
                                      GameInstallScopeTargetType::SHARED, "Your system", "x");
    EXPECT_EQ(GameInstallScopeManager::_wine_prefix_from_install_scope(host), nullptr);
}

struct SourceCase {
    const char* name;
    const char* prefix_source;
    GameInstallScopeSource source;
    const char* back;
};
class InstallScopeSourceTableTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(InstallScopeSourceTableTest, MapsBothWays)
{
    EXPECT_EQ(GameInstallScopeManager::_install_scope_source_from_prefix_source(GetParam().prefix_source),
              GetParam().source);
    EXPECT_EQ(GameInstallScopeManager::_prefix_source_from_install_scope_source(GetParam().source), GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeSourceTableTest, ::testing::Values(
    SourceCase{"Steam", "steam-proton", GameInstallScopeSource::STEAM_PROTON, "steam-proton"},
    SourceCase{"Whisky", "whisky", GameInstallScopeSource::WHISKY, "whisky"},
    SourceCase{"Wine", "vanilla-wine", GameInstallScopeSource::WINE, "vanilla-wine"},
    SourceCase{"Custom", "custom", GameInstallScopeSource::CUSTOM_WINE, "custom"},
    SourceCase{"Unknown", "dosbox", GameInstallScopeSource::UNKNOWN, "unknown"},
    SourceCase{"Windows", "windows", GameInstallScopeSource::UNKNOWN, "unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstallScopeConversionTest, TheHostSourceMapsToUnknown)
{
    EXPECT_EQ(GameInstallScopeManager::_prefix_source_from_install_scope_source(GameInstallScopeSource::WINDOWS),
              "unknown");
}

TEST_F(InstallScopeTest, NoPrefixEmptiesTheStoredScopes)
{
    manager._set_or_update_install_scope_config(
        GameInstallScopeConfig("old", GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, "Old", "x"));
    manager._refresh_install_scopes_worker();
    EXPECT_EQ(emitted.names(), (std::vector<std::string>{"started", "finished"}));
    EXPECT_TRUE(emitted.last_finished().empty());
    EXPECT_TRUE(manager.get_all_install_scope_configs().empty());
}

TEST_F(InstallScopeTest, PublishesEachScopeThenTheWholeList)
{
    const auto first = add_wine_prefix("first");
    const auto second = add_prefix("_discover_lutris_prefixes", "lutris", "second", "Second", std::nullopt, wine());
    manager._refresh_install_scopes_worker();
    EXPECT_EQ(emitted.names(), (std::vector<std::string>{"started", "changed", "changed", "finished"}));
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 2u);
    // Discovery order: Lutris comes before plain Wine.
    EXPECT_EQ(finished[0].stable_id(), id_of(*second));
    EXPECT_EQ(finished[1].stable_id(), id_of(*first));
    EXPECT_EQ(manager.get_all_install_scope_configs(), finished);
}

TEST_F(InstallScopeTest, TwoSteamLibrariesOfOneGameKeepTheLaterAtTheFirstPlace)
{
    add_prefix("_discover_steam_proton_prefixes", "steam-proton", "lib1/440", "Half", std::string("440"));
    add_prefix("_discover_steam_proton_prefixes", "steam-proton", "lib1/other", "Other", std::string("620"));
    const auto later = add_prefix("_discover_steam_proton_prefixes", "steam-proton", "lib2/440", "Half", std::string("440"));
    manager._refresh_install_scopes_worker();
    EXPECT_EQ(emitted.changed().size(), 3u);
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].stable_id(), "steam-440");
    EXPECT_EQ(finished[0].prefix_or_bottle_path(), QString::fromStdString(later->pfx_path.string()));
    EXPECT_EQ(finished[1].stable_id(), "steam-620");
}

TEST_F(InstallScopeTest, AStopDuringThePassEndsItWithoutTheFinishedList)
{
    const GameInstallScopeConfig old("old", GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, "Old", "x");
    manager._set_or_update_install_scope_config(old);
    add_wine_prefix("first");
    add_wine_prefix("second");
    QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged, [this] { manager.stop(); });
    manager._refresh_install_scopes_worker();
    EXPECT_EQ(emitted.names(), (std::vector<std::string>{"started", "changed"}));
    const auto stored = manager.get_all_install_scope_configs();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], old);
}

TEST_F(InstallScopeTest, AStoppedManagerRefreshesNothing)
{
    manager.stop();
    manager._refresh_install_scopes_worker();
    EXPECT_TRUE(emitted.names().empty());
}

TEST_F(InstallScopeTest, OneFailingInspectionAmongThreeIsSkipped)
{
    const auto first = add_wine_prefix("first");
    const auto failing = add_wine_prefix("failing");
    const auto third = add_wine_prefix("third");
    // An unrecorded prefix that names the optimized modules is adopted, and that manifest write cannot succeed.
    const std::string modules = runtime_assets_manager.optimized_npclient_modules_path().string();
    std::string doubled;
    for (const char c : modules)
        doubled += c == '/' ? std::string("\\\\") : std::string(1, c);
    write(failing->pfx_path / "user.reg", "WINE REGISTRY Version 2\n\n"
          "[Software\\\\NaturalPoint\\\\NATURALPOINT\\\\NPClient Location] 1700000000\n\"Path\"=\"Z:" + doubled
          + "\\\\\"\n");
    fs::create_directories(user_folder());
    write(user_folder() / "game_install_scopes", "not a folder");
    manager._refresh_install_scopes_worker();
    EXPECT_EQ(log().find("refresh failed"), std::string::npos) << log();
    EXPECT_NE(log().find("GameInstallScopeManager: failed to inspect Wine-family install scope: "), std::string::npos)
        << log();
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].stable_id(), id_of(*first));
    EXPECT_EQ(finished[1].stable_id(), id_of(*third));
}

TEST_F(InstallScopeTest, AWaitingConfigurationDoesNotShowInTheRefresh)
{
    const auto prefix = add_wine_prefix("main");
    manager._refresh_install_scopes_worker();
    manager._set_operation_dispatch_for_testing([](const auto&) {});
    manager.configure_install_scope_npclient_mode_async(id_of(*prefix), NPClientInterfaceMode::OPTIMIZED);
    manager._refresh_install_scopes_worker();
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].readiness_status(), GameInstallScopeReadinessStatus::NEEDS_SETUP);
    EXPECT_EQ(finished[0].npclient_interface_mode(), NPClientInterfaceMode::OPTIMIZED);
}

}   // namespace
