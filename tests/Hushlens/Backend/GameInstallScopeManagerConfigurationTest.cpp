#include <chrono>
#include <thread>

#include "tests/Hushlens/Backend/InstallScopeFixture.h"
#include "tests/support/LoadScaledWait.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using namespace install_scope_test;
using Readiness = GameInstallScopeReadinessStatus;
using Mode = NPClientInterfaceMode;

const char* const ACTIVE_TEXT = "Close the game and any app using this compatibility environment, then try again.";
const char* const RUNNER_TEXT = "Edit this environment and choose a valid runner, then click Install again.";
const char* const GENERIC_TEXT =
    "Orvel could not configure this environment. Close the game if it is running, then try again.";
const char* const FILES_MISSING_TEXT =
    "Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh "
    "in a minute, or choose the Optimized driver.";

struct ErrorTextCase {
    const char* name;
    bool success;
    bool refused;
    const char* error;
    const char* text;
};
class InstallScopeErrorTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(InstallScopeErrorTextTest, PicksTheFirstMatchingRow)
{
    const GameInstallScopeConfig scope("s", GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, "S", "x");
    const GameInstallScopeOperationOutcome outcome{scope, GetParam().success, false, GetParam().refused, GetParam().error};
    EXPECT_EQ(GameInstallScopeManager::_user_facing_install_scope_error_message(outcome), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeErrorTextTest, ::testing::Values(
    ErrorTextCase{"Success", true, false, "wine reg add failed", ""},
    ErrorTextCase{"RegAddMixedCase", false, false, "  WINE Reg Add for X returned 1", ACTIVE_TEXT},
    ErrorTextCase{"DidNotPersist", false, false, "value Path did not persist after writing", ACTIVE_TEXT},
    ErrorTextCase{"ServiceRegistration", false, false, "wine service registration failed", ACTIVE_TEXT},
    ErrorTextCase{"RefusedBeforeRunner", false, true, "check the runner", ACTIVE_TEXT},
    ErrorTextCase{"DeleteBeforeRunner", false, false, "wine reg delete failed: runner gone", ACTIVE_TEXT},
    ErrorTextCase{"NoWineBinary", false, false, "No Wine Binary available for prefix /p", RUNNER_TEXT},
    ErrorTextCase{"RunnerWord", false, false, "bad Runner", RUNNER_TEXT},
    ErrorTextCase{"RunnerCannotRunBeforeRegAdd", false, false,
                  "wine reg add for HKCU\\X\\Path failed (rc=127): the runner could not run: wine: 2: exec: wine64: "
                  "not found",
                  RUNNER_TEXT},
    ErrorTextCase{"Empty", false, false, "", GENERIC_TEXT},
    ErrorTextCase{"Blank", false, false, "  \t ", GENERIC_TEXT},
    ErrorTextCase{"Other", false, false, "disk full", GENERIC_TEXT}),
    [](const auto& info) { return std::string(info.param.name); });

bool _wait_until(const std::function<bool()>& done, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(limit);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling the worker's state
    return done();
}

class InstallScopeConfigurationTest : public InstallScopeTest
{
protected:
    // A configuration of the discovered scope whose wine command hangs; returns once the command runs.
    void start_a_hanging_wine_command()
    {
        const QString id = discovered_wine_scope();
        const fs::path pfx = home() / "prefixes" / "main";
        write(pfx / "fake_wine_control.json", R"({"hang": true})");
        manager.configure_install_scope_npclient_mode_async(id, Mode::OPTIMIZED);
        ASSERT_TRUE(_wait_until([&] { return fs::exists(pfx / "helper.pid"); }, std::chrono::seconds(30)));
    }

    // A plain Wine prefix with the stand-in runner, discovered and stored.
    QString discovered_wine_scope(const std::string& folder = "main")
    {
        const auto prefix = add_wine_prefix(folder);
        manager._refresh_install_scopes_worker();
        return id_of(*prefix);
    }
    // Requests go to the queue but never run, so a test runs the bodies itself.
    void hold_queue() { manager._set_operation_dispatch_for_testing([](const auto&) {}); }
    GameInstallScopeConfig last_changed() const
    {
        const auto changed = emitted.changed();
        EXPECT_FALSE(changed.empty());
        return changed.empty() ? GameInstallScopeConfig("", {}, {}, "", "") : changed.back();
    }
    std::vector<orvel_json::Value> calls_for(const fs::path& pfx)
    {
        std::vector<orvel_json::Value> out;
        for (const auto& call : wine_calls()) {
            if (call["env"].contains("WINEPREFIX") && call["env"]["WINEPREFIX"].get<std::string>() == pfx.string())
                out.push_back(call);
        }
        return out;
    }
};

TEST_F(InstallScopeConfigurationTest, ShowsConfiguringThenTheRebuiltReadyRecord)
{
    const QString id = discovered_wine_scope();
    const std::size_t before = emitted.changed().size();
    manager._configure_install_scope_npclient_mode_worker(id, Mode::OPTIMIZED);
    const auto changed = emitted.changed();
    ASSERT_EQ(changed.size(), before + 2);
    EXPECT_EQ(changed[before].readiness_status(), Readiness::CONFIGURING);
    EXPECT_EQ(changed[before].npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_EQ(changed.back().readiness_status(), Readiness::READY);
    EXPECT_EQ(changed.back().npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_EQ(changed.back().readiness_error_details(), "");
    EXPECT_EQ(manager.get_install_scope_config(id), changed.back());
    EXPECT_NE(log().find("GameInstallScopeManager: applying NPClient mode configuration: install_scope_id=" + id.toStdString()
                         + ", mode=OPTIMIZED"),
              std::string::npos);
}

struct ModeFolderCase {
    const char* name;
    Mode mode;
    bool compatibility_folder;
};
class InstallScopeModeFolderTest : public InstallScopeConfigurationTest,
                                   public ::testing::WithParamInterface<ModeFolderCase> {};

TEST_P(InstallScopeModeFolderTest, RegistersTheFolderOfTheMode)
{
    const QString id = discovered_wine_scope();
    manager._configure_install_scope_npclient_mode_worker(id, GetParam().mode);
    const auto registered = wpm::_read_npclient_path_from_user_reg(home() / "prefixes" / "main");
    ASSERT_TRUE(registered);
    const fs::path expected = GetParam().compatibility_folder ? runtime_assets_manager.compatibility_npclient_modules_path()
                                                              : runtime_assets_manager.optimized_npclient_modules_path();
    EXPECT_TRUE(wpm::_path_matches_npclient_modules_dir(*registered, expected)) << *registered;
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeModeFolderTest, ::testing::Values(
    ModeFolderCase{"Compatibility", Mode::COMPATIBILITY, true},
    ModeFolderCase{"Optimized", Mode::OPTIMIZED, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A prefix folder named in Latin-1 (a Windows tool's copy): its record cannot carry the name, and a decoded one names
// another folder. The scope is shown unusable with the folder named, and a request to set it up changes nothing.
TEST_F(InstallScopeConfigurationTest, FolderThatIsNotUtf8IsShownUnusableAndNeverConfigured)
{
    const QString id = discovered_wine_scope("Sp\xE9l");
    const fs::path pfx = home() / "prefixes" / "Sp\xE9l";
    const QString reason = QString::fromStdString(
        "Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click "
        "Refresh: " + (home() / "prefixes" / "Sp\\xe9l").string());
    const std::optional<GameInstallScopeConfig> shown = manager.get_install_scope_config(id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->readiness_status(), Readiness::UNMANAGED);
    EXPECT_EQ(shown->managed_state(), GameInstallScopeManagedState::UNMANAGED);
    EXPECT_EQ(shown->readiness_error_details(), reason);
    EXPECT_EQ(shown->prefix_or_bottle_path(), "");

    const std::size_t before = emitted.changed().size();
    manager._configure_install_scope_npclient_mode_worker(id, Mode::OPTIMIZED);
    const auto changed = emitted.changed();
    ASSERT_EQ(changed.size(), before + 1);
    EXPECT_EQ(changed.back(), *shown);
    EXPECT_EQ(manager.get_install_scope_config(id), shown);
    EXPECT_EQ(read(pfx / "user.reg"), "WINE REGISTRY Version 2\n");
    EXPECT_FALSE(fs::exists(home() / "prefixes" / "Sp\xEF\xBF\xBDl"));
    EXPECT_EQ(log().find(GENERIC_TEXT), std::string::npos) << log();
}

TEST_F(InstallScopeConfigurationTest, NotInstalledRevertsTheWiring)
{
    const QString id = discovered_wine_scope();
    manager._configure_install_scope_npclient_mode_worker(id, Mode::COMPATIBILITY);
    ASSERT_TRUE(wpm::_read_npclient_path_from_user_reg(home() / "prefixes" / "main"));
    manager._configure_install_scope_npclient_mode_worker(id, Mode::NOT_INSTALLED);
    EXPECT_FALSE(wpm::_read_npclient_path_from_user_reg(home() / "prefixes" / "main").has_value());
    EXPECT_EQ(last_changed().npclient_interface_mode(), Mode::NOT_INSTALLED);
    EXPECT_EQ(last_changed().readiness_status(), Readiness::READY);
}

struct NeverWiredCase {
    const char* name;
    const char* users_npclient_path;   // null: the prefix holds no value of the user
};
class InstallScopeNeverWiredTest : public InstallScopeConfigurationTest,
                                   public ::testing::WithParamInterface<NeverWiredCase> {};

// The user picks "Not installed" for a prefix the program never wired: the request goes through the queue as
// the page sends it (the intent is recorded first), and the worker must leave the prefix as it is.
TEST_P(InstallScopeNeverWiredTest, NotInstalledKeepsEveryValueAndReportsNoFailure)
{
    const QString id = discovered_wine_scope();
    const fs::path pfx = home() / "prefixes" / "main";
    if (GetParam().users_npclient_path != nullptr) {
        ASSERT_EQ(wpm::_write_registry_value(pfx, wine(), std::string(wpm::NPCLIENT_LOCATION_KEY), "Path",
                                             GetParam().users_npclient_path)
                      .returncode,
                  0);
    }
    const std::size_t calls_before = calls_for(pfx).size();
    const std::string user_reg_before = read(pfx / "user.reg");

    manager.configure_install_scope_npclient_mode_async(id, Mode::NOT_INSTALLED);
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
    while (!manager.is_idle() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(manager.is_idle());

    EXPECT_EQ(calls_for(pfx).size(), calls_before);   // no wine run, nothing deleted
    EXPECT_EQ(read(pfx / "user.reg"), user_reg_before);
    if (GetParam().users_npclient_path != nullptr) {
        EXPECT_EQ(wpm::_read_npclient_path_from_user_reg(pfx), GetParam().users_npclient_path);
    }
    const GameInstallScopeConfig shown = last_changed();
    EXPECT_EQ(shown.npclient_interface_mode(), Mode::NOT_INSTALLED);
    EXPECT_EQ(shown.readiness_status(), Readiness::READY);
    EXPECT_EQ(shown.readiness_error_details(), "");
    const auto record = wpm::_read_manifest(*wpm::make_candidate("vanilla-wine", pfx, "main"));
    EXPECT_TRUE(wpm::_manifest_intentionally_not_installed(record));
    EXPECT_FALSE(wpm::_manifest_records_an_apply(record));
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeNeverWiredTest, ::testing::Values(
    NeverWiredCase{"WithoutValuesOfTheUser", nullptr},
    NeverWiredCase{"WithTheUsersOwnOpenTrackPath", "C:\\Program Files (x86)\\opentrack\\"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CompatibilityFilesCase {
    const char* name;
    bool fetched;
    const char* removed;   // below the compatibility folder, after the fetch; null: none
    Readiness readiness;
};
class InstallScopeCompatibilityFilesTest : public InstallScopeConfigurationTest,
                                           public ::testing::WithParamInterface<CompatibilityFilesCase> {};

// The registry points at the compatibility folder either way; only the four files there make the scope ready.
TEST_P(InstallScopeCompatibilityFilesTest, ReadyOnlyWithTheFourFilesInTheFolder)
{
    const QString id = discovered_wine_scope();
    if (GetParam().fetched) {
        ASSERT_TRUE(fetch_opentrack_files());
    }
    if (GetParam().removed != nullptr)
        fs::remove(runtime_assets_manager.compatibility_opentrack_path() / GetParam().removed);
    manager._configure_install_scope_npclient_mode_worker(id, Mode::COMPATIBILITY);
    const auto registered = wpm::_read_npclient_path_from_user_reg(home() / "prefixes" / "main");
    ASSERT_TRUE(registered);
    EXPECT_TRUE(wpm::_path_matches_npclient_modules_dir(*registered,
                                                        runtime_assets_manager.compatibility_npclient_modules_path()));
    const GameInstallScopeConfig shown = last_changed();
    EXPECT_EQ(shown.npclient_interface_mode(), Mode::COMPATIBILITY);
    EXPECT_EQ(shown.readiness_status(), GetParam().readiness);
    EXPECT_EQ(shown.readiness_error_details(), GetParam().readiness == Readiness::READY ? "" : FILES_MISSING_TEXT);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallScopeCompatibilityFilesTest, ::testing::Values(
    CompatibilityFilesCase{"NothingDownloaded", false, nullptr, Readiness::NEEDS_SETUP},
    CompatibilityFilesCase{"AllFour", true, nullptr, Readiness::READY},
    CompatibilityFilesCase{"WithoutTrackIR", true, "modules/TrackIR.exe", Readiness::NEEDS_SETUP},
    CompatibilityFilesCase{"WithoutTheGamesList", true, "doc/settings/facetracknoir supported games.csv",
                           Readiness::NEEDS_SETUP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallScopeConfigurationTest, ACompatibilityScopeBecomesReadyAtTheRefreshAfterTheFilesArrive)
{
    const QString id = discovered_wine_scope();
    manager._configure_install_scope_npclient_mode_worker(id, Mode::COMPATIBILITY);
    ASSERT_EQ(last_changed().readiness_status(), Readiness::NEEDS_SETUP);
    ASSERT_TRUE(fetch_opentrack_files());
    EXPECT_EQ(opentrack.server.requests().size(), 4u);
    manager._refresh_install_scopes_worker();
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].readiness_status(), Readiness::READY);
    EXPECT_EQ(finished[0].readiness_error_details(), "");
}

TEST_F(InstallScopeConfigurationTest, AFailureThrownInTheWriteBecomesTheGenericText)
{
    // The prefix's folder goes after the discovery: no wine command can start in it, and the write throws.
    const auto prefix = add_wine_prefix("bad");
    manager._refresh_install_scopes_worker();
    fs::remove_all(prefix->pfx_path);
    manager._configure_install_scope_npclient_mode_worker(id_of(*prefix), Mode::COMPATIBILITY);
    EXPECT_EQ(last_changed().readiness_error_details(), GENERIC_TEXT);
    EXPECT_EQ(last_changed().readiness_status(), Readiness::NEEDS_SETUP);
    EXPECT_NE(log().find("GameInstallScopeManager: exception while applying NPClient mode configuration: install_scope_id="
                         + id_of(*prefix).toStdString() + ", mode=COMPATIBILITY, error=wine_and_proton_manager::"
                                                          "WineCommandError: "),
              std::string::npos)
        << log();
}

TEST_F(InstallScopeConfigurationTest, ARecordWithoutAPrefixStaysConfiguringWithTheGenericText)
{
    manager._set_or_update_install_scope_config(
        GameInstallScopeConfig("lost", GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, "Lost", "x"));
    manager._configure_install_scope_npclient_mode_worker("lost", Mode::OPTIMIZED);
    EXPECT_EQ(last_changed().readiness_status(), Readiness::CONFIGURING);
    EXPECT_EQ(last_changed().readiness_error_details(), GENERIC_TEXT);
}

TEST_F(InstallScopeConfigurationTest, AnUnknownIdEmitsNothing)
{
    manager._configure_install_scope_npclient_mode_worker("nobody", Mode::OPTIMIZED);
    manager._configure_install_scope_current_npclient_mode_worker("nobody");
    EXPECT_TRUE(emitted.names().empty());
}

TEST_F(InstallScopeConfigurationTest, ANewerModeDuringTheRunShowsThatModeInsteadOfTheRebuild)
{
    const QString id = discovered_wine_scope();
    hold_queue();
    manager.configure_install_scope_npclient_mode_async(id, Mode::OPTIMIZED);
    const std::size_t before = emitted.changed().size();
    manager._configure_install_scope_npclient_mode_worker(id, Mode::COMPATIBILITY);
    const auto changed = emitted.changed();
    ASSERT_EQ(changed.size(), before + 2);
    EXPECT_EQ(changed[before].npclient_interface_mode(), Mode::OPTIMIZED);   // the pending mode overlays the store
    EXPECT_EQ(changed.back().readiness_status(), Readiness::CONFIGURING);
    EXPECT_EQ(changed.back().npclient_interface_mode(), Mode::OPTIMIZED);
}

TEST_F(InstallScopeConfigurationTest, ReapplyingTheShownModeAppliesAWaitingRequest)
{
    const QString id = discovered_wine_scope();
    hold_queue();
    manager.configure_install_scope_npclient_mode_async(id, Mode::OPTIMIZED);
    manager._configure_install_scope_current_npclient_mode_worker(id);
    EXPECT_EQ(last_changed().npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_EQ(last_changed().readiness_status(), Readiness::READY);
    const auto registered = wpm::_read_npclient_path_from_user_reg(home() / "prefixes" / "main");
    ASSERT_TRUE(registered);
    EXPECT_TRUE(wpm::_path_matches_npclient_modules_dir(*registered, runtime_assets_manager.optimized_npclient_modules_path()));
}

TEST_F(InstallScopeConfigurationTest, TheStartUpPassWiresOnlyPrefixesTheUserAskedFor)
{
    ASSERT_TRUE(fetch_opentrack_files());
    const auto asked = add_wine_prefix("asked");
    const auto untouched = add_wine_prefix("untouched");
    const auto ready = add_wine_prefix("ready");
    const auto not_wanted = add_wine_prefix("not-wanted");
    wpm::record_wine_prefix_npclient_intent(*asked, Mode::OPTIMIZED);
    ASSERT_TRUE(wpm::apply_wine_prefix_setup(std::make_shared<wpm::WinePrefixCandidate>(*ready),
                                             runtime_assets_manager.compatibility_npclient_modules_path(),
                                             wpm::get_sdk_contract_file_path_on_host(), Mode::COMPATIBILITY,
                                             runtime_assets_manager.compatibility_opentrack_path())
                    .success);
    // Removed by the user earlier: reads as ready, and is never wired again without a request.
    ASSERT_TRUE(wpm::set_wine_prefix_npclient_not_installed(std::make_shared<wpm::WinePrefixCandidate>(*not_wanted)).success);
    const std::size_t ready_calls = calls_for(ready->pfx_path).size();

    manager._configure_discovered_install_scopes_worker();

    EXPECT_FALSE(calls_for(asked->pfx_path).empty());
    EXPECT_TRUE(calls_for(untouched->pfx_path).empty());
    EXPECT_EQ(calls_for(ready->pfx_path).size(), ready_calls);
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 4u);
    EXPECT_EQ(finished[0].stable_id(), id_of(*asked));
    EXPECT_EQ(finished[0].readiness_status(), Readiness::READY);
    EXPECT_EQ(finished[0].npclient_interface_mode(), Mode::OPTIMIZED);
    EXPECT_EQ(finished[1].readiness_status(), Readiness::NEEDS_SETUP);
    EXPECT_EQ(finished[1].npclient_interface_mode(), Mode::COMPATIBILITY);   // shown, and applied on Install
    EXPECT_EQ(finished[2].readiness_status(), Readiness::READY);
    EXPECT_EQ(finished[3].npclient_interface_mode(), Mode::NOT_INSTALLED);
    EXPECT_EQ(emitted.names().front(), "started");
}

// A run killed (or failed) in the middle of its wine commands leaves its record marked; the next start finishes it.
TEST_F(InstallScopeConfigurationTest, TheStartUpPassFinishesAnApplyAndARevertLeftHalfway)
{
    const auto half_applied = add_wine_prefix("half-applied");
    const auto half_reverted = add_wine_prefix("half-reverted");
    const auto copy = [](const wpm::WinePrefixCandidatePtr& prefix) {
        return std::make_shared<wpm::WinePrefixCandidate>(*prefix);
    };
    const auto apply = [&](const wpm::WinePrefixCandidatePtr& prefix) {
        return wpm::apply_wine_prefix_setup(copy(prefix), runtime_assets_manager.optimized_npclient_modules_path(),
                                            wpm::get_sdk_contract_file_path_on_host(), Mode::OPTIMIZED,
                                            runtime_assets_manager.compatibility_opentrack_path());
    };
    const auto control = [](const wpm::WinePrefixCandidatePtr& prefix, const std::string& json) {
        std::ofstream(prefix->pfx_path / "fake_wine_control.json") << json;
    };
    control(half_applied, R"({"fail_add": "", "status": 1})");
    ASSERT_FALSE(apply(half_applied).success);
    ASSERT_TRUE(apply(half_reverted).success);
    control(half_reverted, R"({"fail_command": "delete", "status": 1})");
    ASSERT_FALSE(wpm::set_wine_prefix_npclient_not_installed(copy(half_reverted)).success);
    for (const auto& prefix : {half_applied, half_reverted})
        fs::remove(prefix->pfx_path / "fake_wine_control.json");

    manager._configure_discovered_install_scopes_worker();

    for (const GameInstallScopeConfig& scope : emitted.last_finished()) {
        const bool applied = scope.stable_id() == id_of(*half_applied);
        EXPECT_EQ(scope.readiness_status(), Readiness::READY) << scope.stable_id().toStdString();
        EXPECT_EQ(scope.npclient_interface_mode(), applied ? Mode::OPTIMIZED : Mode::NOT_INSTALLED);
    }
    EXPECT_EQ(emitted.last_finished().size(), 2u);
    EXPECT_FALSE(wpm::_read_npclient_path_from_user_reg(half_reverted->pfx_path).has_value());
    for (const auto& prefix : {half_applied, half_reverted})
        EXPECT_FALSE(wpm::_manifest_pending_registry_change(wpm::_read_manifest(*prefix)));
}

TEST_F(InstallScopeConfigurationTest, TheStartUpPassDropsScopesNoLongerFound)
{
    discovered_wine_scope("gone");
    clear_prefixes();
    const auto kept = add_wine_prefix("kept");
    manager._configure_discovered_install_scopes_worker();
    const auto finished = emitted.last_finished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].stable_id(), id_of(*kept));
}

TEST_F(InstallScopeConfigurationTest, AStopDuringTheStartUpPassGivesNoFinishedList)
{
    add_wine_prefix("first");
    add_wine_prefix("second");
    QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged, [this] { manager.stop(); });
    manager._configure_discovered_install_scopes_worker();
    EXPECT_EQ(emitted.names(), (std::vector<std::string>{"started", "changed"}));
}


// The quit's stop gives the worker 2 s; a wine command that hangs past that is ended, so the body (and the
// destructor that waits for it) finishes long before the command's own 30 s limit.
TEST_F(InstallScopeConfigurationTest, AStopThatGivesUpOnAHangingWineCommandEndsTheCommand)
{
    ASSERT_NO_FATAL_FAILURE(start_a_hanging_wine_command());
    manager.stop();
    EXPECT_TRUE(_wait_until([&] { return manager.is_idle(); }, std::chrono::seconds(10)));
    EXPECT_NE(log().find("GameInstallScopeManager: the worker did not end within 2 s; ending its wine command"),
              std::string::npos)
        << log();
    EXPECT_NE(last_changed().readiness_status(), Readiness::READY);
}

// A quit asked while the start-up still ran has given the worker its time already: the command is ended at once.
TEST_F(InstallScopeConfigurationTest, AStopWhoseDeadlineHasPassedEndsTheHangingCommandAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(start_a_hanging_wine_command());
    const auto stopping = std::chrono::steady_clock::now();
    manager.stop(stopping - std::chrono::seconds(3));
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(1));   // not the whole 2 s again
    EXPECT_TRUE(_wait_until([&] { return manager.is_idle(); }, std::chrono::seconds(10)));
    EXPECT_NE(log().find("GameInstallScopeManager: the worker did not end within 2 s; ending its wine command"),
              std::string::npos)
        << log();
}

}   // namespace
