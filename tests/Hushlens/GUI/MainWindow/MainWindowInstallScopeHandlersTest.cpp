// The main window between the install-scope manager and the game connections page: the cache of scopes, the
// refresh flag, the debounced mode changes and the requests passed on.
#include <filesystem>
#include <fstream>

#include <QSignalSpy>
#include <QTest>

#include "Hushlens/Backend/game_install_scope_manager.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/TimerRunDown.h"

namespace orvel_test {
namespace {

class InstallScopeHandlersTest : public MainWindowTest
{
protected:
    // A window whose first discovery has ended, so the manager's own reports do not mix into a test.
    void make_settled_window()
    {
        make_window();
        // The page exists before the reports, as it does once the first window is on screen.
        ASSERT_NE(window->_settingsDialog(), nullptr);
        ASSERT_TRUE(process_until([this] { return log.count("game install scopes refresh finished") > 0; }));
        window->_game_install_scope_manager->_set_operation_dispatch_for_testing([](const auto&) {});
    }
    static GameInstallScopeConfig scope(const QString& id, const QString& label = "label")
    {
        return GameInstallScopeConfig(id, GameInstallScopeSource::WINE, GameInstallScopeTargetType::SHARED, label, "x",
            "/p/" + id, {}, "/usr/bin/wine", "vanilla-wine", NPClientInterfaceMode::COMPATIBILITY,
            GameInstallScopeManagedState::MANAGED, GameInstallScopeReadinessStatus::NEEDS_SETUP);
    }
    // The manager's requests that start with `start`, in order.
    std::vector<QString> requests(const QString& start) const
    {
        std::vector<QString> out;
        for (const QString& request : window->_game_install_scope_manager->requested_operations()) {
            if (request.startsWith(start))
                out.push_back(request);
        }
        return out;
    }
    std::vector<QString> cached_ids() const
    {
        std::vector<QString> out;
        for (const auto& [id, record] : window->_game_install_scope_configs_by_id)
            out.push_back(id);
        return out;
    }
    GameConnectionsSettingsWidget& page() const { return *window->_settingsDialog()->_game_connections_settings_widget; }
    bool wait_for_debounce() const
    {
        QSignalSpy fired(window->_game_install_scope_mode_change_debounce_timer.get(), &QTimer::timeout);
        return fired.wait(orvel_test::load_scaled_ms(2000));
    }

    LogCapture log;
};

const QString CONFIGURE = "configure_install_scope_npclient_mode_async(";

TEST_F(InstallScopeHandlersTest, TwoChangesOfOneScopeReachTheManagerOnceWithTheSecondMode)
{
    make_settled_window();
    window->_onGameInstallScopeModeChanged("scope-a", NPClientInterfaceMode::COMPATIBILITY);
    orvel_test::let_timer_run_down(*window->_game_install_scope_mode_change_debounce_timer, 300);
    window->_onGameInstallScopeModeChanged("scope-a", NPClientInterfaceMode::OPTIMIZED);
    EXPECT_GT(window->_game_install_scope_mode_change_debounce_timer->remainingTime(), 300);
    EXPECT_TRUE(requests(CONFIGURE).empty());
    ASSERT_TRUE(wait_for_debounce());
    EXPECT_EQ(requests(CONFIGURE), std::vector<QString>{CONFIGURE + "scope-a, OPTIMIZED)"});
    EXPECT_TRUE(window->_pending_game_install_scope_mode_changes.empty());
}

TEST_F(InstallScopeHandlersTest, ChangesReachTheManagerInTheOrderTheirScopesWereFirstChanged)
{
    make_settled_window();
    QTimer& debounce = *window->_game_install_scope_mode_change_debounce_timer;
    window->_onGameInstallScopeModeChanged("zeta", NPClientInterfaceMode::COMPATIBILITY);
    orvel_test::let_timer_run_down(debounce, 100);
    window->_onGameInstallScopeModeChanged("alpha", NPClientInterfaceMode::COMPATIBILITY);
    orvel_test::let_timer_run_down(debounce, 300);
    window->_onGameInstallScopeModeChanged("zeta", NPClientInterfaceMode::NOT_INSTALLED);
    ASSERT_TRUE(wait_for_debounce());
    EXPECT_EQ(requests(CONFIGURE),
        (std::vector<QString>{CONFIGURE + "zeta, NOT_INSTALLED)", CONFIGURE + "alpha, COMPATIBILITY)"}));
}

TEST_F(InstallScopeHandlersTest, WithoutAManagerChangesWaitAndRequestsDoNothing)
{
    make_settled_window();
    window->_game_install_scope_manager->stop();
    window->_game_install_scope_manager.reset();
    window->_onGameInstallScopeModeChanged("scope-a", NPClientInterfaceMode::OPTIMIZED);
    ASSERT_TRUE(wait_for_debounce());
    ASSERT_EQ(window->_pending_game_install_scope_mode_changes.size(), 1u);
    EXPECT_EQ(window->_pending_game_install_scope_mode_changes[0].second, NPClientInterfaceMode::OPTIMIZED);
    window->_onGameInstallScopeInstallRequested("scope-a");
    window->_onGameInstallScopeRunnerChanged("scope-a", "Name", "/r", NPClientInterfaceMode::OPTIMIZED);
    window->_onGameInstallScopeRemoveRequested("scope-a");
    window->_onCompatibilityEnvironmentAddRequested("/p", "N", "/r", QVariant());
    window->_onGameInstallScopesRefreshRequested();
}

TEST_F(InstallScopeHandlersTest, RequestsArePassedOnAtOnceWithTheManagersArgumentOrder)
{
    make_settled_window();
    window->_onGameInstallScopeInstallRequested("scope-a");
    window->_onGameInstallScopeRunnerChanged("scope-a", "Name", "/usr/bin/wine", NPClientInterfaceMode::OPTIMIZED);
    window->_onGameInstallScopeRemoveRequested("custom-b");
    window->_onCompatibilityEnvironmentAddRequested(
        "/pfx", "Mine", "/usr/bin/wine", QVariant::fromValue(NPClientInterfaceMode::COMPATIBILITY));
    window->_onCompatibilityEnvironmentAddRequested("/pfx2", "", "", QVariant());
    window->_onGameInstallScopesRefreshRequested();
    EXPECT_EQ(requests("configure_install_scope_current"),
        std::vector<QString>{"configure_install_scope_current_npclient_mode_async(scope-a)"});
    EXPECT_EQ(requests("update_install_scope_runner_async"),
        std::vector<QString>{"update_install_scope_runner_async(scope-a, /usr/bin/wine, OPTIMIZED, Name)"});
    EXPECT_EQ(requests("remove_custom"), std::vector<QString>{"remove_custom_install_scope_async(custom-b)"});
    EXPECT_EQ(requests("add_custom"), (std::vector<QString>{
        "add_custom_install_scope_async(/pfx, /usr/bin/wine, COMPATIBILITY, Mine)",
        "add_custom_install_scope_async(/pfx2, , None, )"}));
    EXPECT_EQ(requests("start_install_scopes_refresh"), std::vector<QString>{"start_install_scopes_refresh()"});
    EXPECT_TRUE(window->_pending_game_install_scope_mode_changes.empty());
}

TEST_F(InstallScopeHandlersTest, AnEmptyFinishedListEmptiesTheCacheAndThePage)
{
    make_settled_window();
    window->_onGameInstallScopesRefreshStarted();
    window->_onGameInstallScopeDiscoveredOrChanged(scope("a"));
    EXPECT_TRUE(page().isGameConnectionMethodsRefreshInProgress());
    window->_onGameInstallScopesRefreshFinished(GameInstallScopeConfigList());
    EXPECT_TRUE(window->_game_install_scope_configs_by_id.empty());
    EXPECT_TRUE(page().gameConnectionMethods().empty());
    EXPECT_FALSE(page().isGameConnectionMethodsRefreshInProgress());
    EXPECT_FALSE(window->_game_install_scopes_refresh_in_progress);
}

TEST_F(InstallScopeHandlersTest, AFinishedListWithADuplicateIdCountsBothButCachesAndShowsOne)
{
    make_settled_window();
    const GameInstallScopeConfig later = scope("steam-440", "later");
    window->_onGameInstallScopesRefreshFinished(
        GameInstallScopeConfigList({scope("steam-440", "first"), scope("b"), later}));
    EXPECT_EQ(log.count("MainWindow: game install scopes refresh finished: scope_count=3"), 1);
    // The page gets the whole list and keeps the later record of the repeated id at the id's first place.
    const std::vector<GameInstallScopeConfig> shown = page().gameConnectionMethods();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], later);
    EXPECT_EQ(cached_ids(), (std::vector<QString>{"steam-440", "b"}));
    EXPECT_EQ(window->_game_install_scope_configs_by_id[0].second, later);
}

TEST_F(InstallScopeHandlersTest, AScopeReportedAfterTheRefreshGoesLastUntilTheNextList)
{
    make_settled_window();
    window->_onGameInstallScopesRefreshFinished(GameInstallScopeConfigList({scope("z"), scope("m")}));
    window->_onGameInstallScopeDiscoveredOrChanged(scope("a"));
    window->_onGameInstallScopeDiscoveredOrChanged(scope("z", "changed"));
    EXPECT_EQ(cached_ids(), (std::vector<QString>{"z", "m", "a"}));
    EXPECT_EQ(log.count("install_scope_id=a, mode=COMPATIBILITY, readiness=NEEDS_SETUP, cached_scope_count=3"), 1);
    ASSERT_EQ(page().gameConnectionMethods().size(), 3u);
    window->_onGameInstallScopesRefreshFinished(GameInstallScopeConfigList({scope("z")}));
    EXPECT_EQ(cached_ids(), std::vector<QString>{"z"});
}

TEST_F(InstallScopeHandlersTest, OpeningTheDialogDuringARefreshShowsWhatIsKnownSoFar)
{
    make_settled_window();
    window->_onGameInstallScopesRefreshStarted();
    window->_onGameInstallScopeDiscoveredOrChanged(scope("a"));
    page().setGameConnectionMethodsRefreshInProgress(false);
    page().updateGameConnectionMethods({});
    window->_syncGameConnectionMethodsSettingsDialogState();
    EXPECT_TRUE(page().isGameConnectionMethodsRefreshInProgress());
    ASSERT_EQ(page().gameConnectionMethods().size(), 1u);
    EXPECT_EQ(page().gameConnectionMethods()[0].stable_id(), "a");
    EXPECT_EQ(log.count("MainWindow: syncing game connection methods settings dialog: scope_count=1, "
                        "refresh_in_progress=True"), 1);
}


// A wine that only notes its arguments, one call a line, and answers every command with success and no output.
class FirstStartTest : public InstallScopeHandlersTest
{
protected:
    FirstStartTest()
        : _wineprefix("WINEPREFIX", std::nullopt)
        , _path("PATH", (_scratch / "bin").string() + ":/usr/bin:/bin")
    {
        const std::filesystem::path prefix = home() / ".wine";
        std::filesystem::create_directories(prefix / "drive_c");
        _scratch.write_file(".wine/user.reg", "WINE REGISTRY Version 2\n");
        _scratch.write_file(".wine/system.reg", "WINE REGISTRY Version 2\n");
        for (const char* name : {"wine64", "wine", "wineserver"}) {
            const auto program = _scratch.write_file(std::string("bin/") + name,
                "#!/bin/sh\necho \"$*\" >> '" + calls_file().string() + "'\nexit 0\n");
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
    }
    std::filesystem::path calls_file() const { return _scratch / "wine-calls.txt"; }
    std::string calls() const
    {
        std::ifstream in(calls_file());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<GameInstallScopeConfig> listed_wine_prefix() const
    {
        for (const GameInstallScopeConfig& listed : page().gameConnectionMethods()) {
            if (listed.source() == GameInstallScopeSource::WINE)
                return listed;
        }
        return std::nullopt;
    }

    orvel_test::ScopedEnv _wineprefix;
    orvel_test::ScopedEnv _path;
};

// A plain prefix without a chosen runner waits as missing its runner; here the runner was chosen before.
TEST_F(FirstStartTest, AStartLeavesAPrefixAloneUntilTheUserAskedForIt)
{
    namespace wap = wine_and_proton_manager;
    const wap::WinePrefixCandidatePtr prefix = wap::make_candidate("vanilla-wine", home() / ".wine");
    ASSERT_TRUE(wap::record_wine_prefix_runner(*prefix, (_scratch / "bin" / "wine64").string()).valid);
    make_window();
    ASSERT_TRUE(process_until([this] { return log.count("game install scopes refresh finished") > 0; }));
    EXPECT_EQ(calls().find("reg add"), std::string::npos) << calls();
    EXPECT_EQ(calls().find("reg delete"), std::string::npos) << calls();
    EXPECT_EQ(calls().find("OrvelOpenTrackBridge"), std::string::npos) << calls();
    const std::optional<GameInstallScopeConfig> listed = listed_wine_prefix();
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->readiness_status(), GameInstallScopeReadinessStatus::NEEDS_SETUP);
    window->_onQuit();
    window.reset();

    // An Install or a mode change of an earlier run leaves its intent in the manifest.
    wap::record_wine_prefix_npclient_intent(*prefix, NPClientInterfaceMode::COMPATIBILITY);
    const int finished = log.count("game install scopes refresh finished");
    make_window();
    ASSERT_TRUE(process_until([&] { return log.count("game install scopes refresh finished") > finished; }));
    EXPECT_NE(calls().find("reg add"), std::string::npos) << calls();
}

}   // namespace
}   // namespace orvel_test
