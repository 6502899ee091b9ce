#include "Hushlens/Backend/game_install_scope_manager.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <QVariant>
#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OutsideTextRows.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The user folder is named before the managers exist, as at start-up.
struct NamedUserFolder
{
    NamedUserFolder() { UserFolderManager::setName("Orvel Eye Zevarez"); }
    ~NamedUserFolder() { UserFolderManager::reset_for_testing(); }
};

class GameInstallScopeManagerTest : public orvel_test::ScratchHomeTest
{
protected:
    NamedUserFolder user_folder;
    GameConnectionRuntimeAssetsManager runtime_assets_manager;
    GameInstallScopeManager manager{&runtime_assets_manager, NPClientInterfaceMode::OPTIMIZED,
                                    [] { return NPClientInterfaceMode::COMPATIBILITY; }};
};

TEST_F(GameInstallScopeManagerTest, AFreshManagerKnowsNoScopeAndHasEmittedNothing)
{
    int started = 0;
    QObject::connect(&manager, &GameInstallScopeManager::installScopesRefreshStarted, [&] { ++started; });
    EXPECT_TRUE(manager.get_all_install_scope_configs().empty());
    EXPECT_FALSE(manager.get_install_scope_config("windows-system").has_value());
    EXPECT_TRUE(manager.requested_operations().empty());
    EXPECT_EQ(started, 0);
}

TEST_F(GameInstallScopeManagerTest, RecordsTheRequestedModeAndLogsTheScheduling)
{
    manager._set_or_update_install_scope_config(GameInstallScopeConfig(
        "windows-system", GameInstallScopeSource::WINDOWS, GameInstallScopeTargetType::SHARED, "Your system", "x"));
    orvel_test::LogCapture log;
    const bool debug_was_on = Logger::ENABLE_DEBUG_LOG.exchange(true);
    manager.configure_install_scope_npclient_mode_async("windows-system", NPClientInterfaceMode::COMPATIBILITY);
    Logger::ENABLE_DEBUG_LOG = debug_was_on;
    EXPECT_EQ(manager.latest_requested_npclient_mode("windows-system"), NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_EQ(manager.requested_operations(),
              std::vector<QString>{"configure_install_scope_npclient_mode_async(windows-system, COMPATIBILITY)"});
    EXPECT_NE(log.text().find("GameInstallScopeManager: scheduling NPClient mode configuration: install_scope_id="
                              "windows-system, mode=COMPATIBILITY"),
              std::string::npos)
        << log.text();
}

// A Steam scope's id holds its compat folder's name, and the reason a scope cannot be set up names its folder: the
// lines that tell of configuring it stay one line each, whatever they hold. The requests keep the real id.
TEST_F(GameInstallScopeManagerTest, AScopesIdAndReasonStayInsideTheConfigurationLines)
{
    orvel_test::LogCapture log;
    for (const auto& row : orvel_test::outside_text_rows("20", "20 twenty", "20-été-正面")) {
        SCOPED_TRACE(row.name);
        const QString id = QString::fromStdString("steam-" + row.text);
        manager._set_or_update_install_scope_config(GameInstallScopeConfig(
            id, GameInstallScopeSource::STEAM_PROTON, GameInstallScopeTargetType::GAME_SPECIFIC, "Game", "x", {}, {},
            {}, {}, NPClientInterfaceMode::NOT_INSTALLED, GameInstallScopeManagedState::UNMANAGED,
            GameInstallScopeReadinessStatus::UNMANAGED, QString::fromStdString("not UTF-8: /g/" + row.text)));
        manager._configure_install_scope_npclient_mode_worker(id, NPClientInterfaceMode::COMPATIBILITY);
        manager.configure_install_scope_npclient_mode_async(id, NPClientInterfaceMode::COMPATIBILITY);
        EXPECT_EQ(manager.requested_operations().back(),
                  "configure_install_scope_npclient_mode_async(" + id + ", COMPATIBILITY)");
        const std::string text = log.text();
        for (const std::string& line :
             {"GameInstallScopeManager: install scope steam-" + row.shown
                  + " has no folder to configure: not UTF-8: /g/" + row.shown + "\n",
              "GameInstallScopeManager: scheduling NPClient mode configuration: install_scope_id=steam-" + row.shown
                  + ", mode=COMPATIBILITY\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(GameInstallScopeManagerTest, StopIsFinalAndStopsTheRuntimeAssetsManager)
{
    manager.start_install_scopes_refresh();
    manager.stop();
    manager.stop();
    manager.remove_custom_install_scope_async("custom-1");
    manager.configure_install_scope_npclient_mode_async("custom-1", NPClientInterfaceMode::OPTIMIZED);
    EXPECT_TRUE(manager.is_stopped());
    EXPECT_TRUE(runtime_assets_manager.is_stop_requested());
    EXPECT_EQ(manager.requested_operations(), (std::vector<QString>{"start_install_scopes_refresh()", "stop()"}));
    EXPECT_FALSE(manager.latest_requested_npclient_mode("custom-1").has_value());
}

using Operation = GameInstallScopeManager::_GameInstallScopeOperation;
using OperationId = GameInstallScopeManager::_GameInstallScopeOperationId;

// Records what the worker runs; the first operation waits at a gate until the test opens it, so requests made
// meanwhile queue up behind it.
class GameInstallScopeQueueRecorder
{
public:
    void run(const Operation& operation)
    {
        std::unique_lock held(_lock);
        _ran.push_back(operation);
        _changed.notify_all();
        if (_ran.size() == 1)
            _changed.wait(held, [this] { return _open; });
        if (operation.operation_key == "throw")
            throw std::runtime_error("body failed");
    }
    void open()
    {
        std::lock_guard held(_lock);
        _open = true;
        _changed.notify_all();
    }
    bool wait_for(std::size_t count)
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(
            held, orvel_test::load_scaled(std::chrono::seconds(5)), [&] { return _ran.size() >= count; });
    }
    std::vector<Operation> ran()
    {
        std::lock_guard held(_lock);
        return _ran;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::vector<Operation> _ran;
    bool _open = false;
};

class GameInstallScopeQueueTest : public GameInstallScopeManagerTest
{
protected:
    GameInstallScopeQueueTest()
    {
        // The worker holds the recorder through its copy of the dispatch, also when it outlives a stop.
        manager._set_operation_dispatch_for_testing(
            [shared = _recorder](const Operation& operation) { shared->run(operation); });
    }
    ~GameInstallScopeQueueTest() override
    {
        recorder.open();
        manager.stop();
    }
    // Starts the worker on a first operation that holds it at the gate.
    void hold_worker()
    {
        manager.configure_discovered_install_scopes_async();
        ASSERT_TRUE(recorder.wait_for(1));
    }
    // Opens the gate and waits until `count` operations ran in all, then stops so nothing else can run.
    std::vector<Operation> release_and_collect(std::size_t count)
    {
        recorder.open();
        EXPECT_TRUE(recorder.wait_for(count));
        manager.stop();
        return recorder.ran();
    }
    static GameInstallScopeConfig scope(const QString& id, GameInstallScopeSource source = GameInstallScopeSource::WINDOWS,
                                        const QString& path = {})
    {
        return GameInstallScopeConfig(id, source, GameInstallScopeTargetType::SHARED, id, "impact", path);
    }
    static std::vector<QString> keys(const std::vector<Operation>& operations)
    {
        std::vector<QString> out;
        for (const Operation& operation : operations)
            out.push_back(operation.operation_key);
        return out;
    }

    std::shared_ptr<GameInstallScopeQueueRecorder> _recorder = std::make_shared<GameInstallScopeQueueRecorder>();
    GameInstallScopeQueueRecorder& recorder = *_recorder;
};

TEST_F(GameInstallScopeQueueTest, TwoRefreshesWaitingAsOneRunOnce)
{
    hold_worker();
    manager.start_install_scopes_refresh();
    manager.start_install_scopes_refresh();
    const auto ran = release_and_collect(2);
    EXPECT_EQ(keys(ran), (std::vector<QString>{"configure_discovered_scopes", "refresh"}));
}

TEST_F(GameInstallScopeQueueTest, TheNewestModeOfAWaitingConfigurationRunsAndShowsAtOnce)
{
    manager._set_or_update_install_scope_config(scope("windows-system"));
    std::vector<GameInstallScopeConfig> emitted;
    QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged,
                     [&](const GameInstallScopeConfig& changed) { emitted.push_back(changed); });
    hold_worker();
    manager.configure_install_scope_npclient_mode_async("windows-system", NPClientInterfaceMode::COMPATIBILITY);
    manager.configure_install_scope_npclient_mode_async("windows-system", NPClientInterfaceMode::OPTIMIZED);
    const auto stored = manager.get_install_scope_config("windows-system");
    EXPECT_EQ(stored->npclient_interface_mode(), NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(stored->readiness_status(), GameInstallScopeReadinessStatus::CONFIGURING);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted.back(), *stored);
    const auto ran = release_and_collect(2);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].operation_id, OperationId::CONFIGURE_NPCLIENT_MODE);
    EXPECT_EQ(ran[1].npclient_mode, NPClientInterfaceMode::OPTIMIZED);
}

TEST_F(GameInstallScopeQueueTest, AReplacedRequestKeepsItsPlaceInTheQueue)
{
    hold_worker();
    manager.start_install_scopes_refresh();
    manager.configure_install_scope_npclient_mode_async("A", NPClientInterfaceMode::COMPATIBILITY);
    manager.configure_install_scope_npclient_mode_async("B", NPClientInterfaceMode::COMPATIBILITY);
    manager.configure_install_scope_npclient_mode_async("A", NPClientInterfaceMode::OPTIMIZED);
    const auto ran = release_and_collect(4);
    EXPECT_EQ(keys(ran), (std::vector<QString>{"configure_discovered_scopes", "refresh", "configure:A", "configure:B"}));
    EXPECT_EQ(ran[2].npclient_mode, NPClientInterfaceMode::OPTIMIZED);
}

TEST_F(GameInstallScopeQueueTest, AReapplyAfterAModeChangeRunsAsTheReapply)
{
    hold_worker();
    manager.configure_install_scope_npclient_mode_async("A", NPClientInterfaceMode::COMPATIBILITY);
    manager.configure_install_scope_current_npclient_mode_async("A");
    const auto ran = release_and_collect(2);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].operation_id, OperationId::CONFIGURE_CURRENT_NPCLIENT_MODE);
}

TEST_F(GameInstallScopeQueueTest, AModeRequestedWhileItsConfigurationRunsRunsAfterwards)
{
    manager.configure_install_scope_npclient_mode_async("A", NPClientInterfaceMode::COMPATIBILITY);
    ASSERT_TRUE(recorder.wait_for(1));
    manager.configure_install_scope_npclient_mode_async("A", NPClientInterfaceMode::OPTIMIZED);
    const auto ran = release_and_collect(2);
    EXPECT_EQ(keys(ran), (std::vector<QString>{"configure:A", "configure:A"}));
    EXPECT_EQ(ran[1].npclient_mode, NPClientInterfaceMode::OPTIMIZED);
}

TEST_F(GameInstallScopeQueueTest, AddRequestsDifferingOnlyInModeAddOnceWithTheLaterMode)
{
    hold_worker();
    manager.add_custom_install_scope_async("/p", "/r", NPClientInterfaceMode::COMPATIBILITY, "N");
    manager.add_custom_install_scope_async("/p", "/r", NPClientInterfaceMode::OPTIMIZED, "N");
    manager.add_custom_install_scope_async("/q", "/r", std::nullopt, "N");
    const auto ran = release_and_collect(3);
    EXPECT_EQ(keys(ran), (std::vector<QString>{"configure_discovered_scopes", "add_custom:/p:/r:N", "add_custom:/q:/r:N"}));
    EXPECT_EQ(ran[1].npclient_mode, NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(ran[2].npclient_mode, NPClientInterfaceMode::OPTIMIZED);   // the default for new scopes
    EXPECT_EQ(ran[1].location, "/p");
}

TEST_F(GameInstallScopeQueueTest, AThrowingBodyIsLoggedAndTheNextOperationStillRuns)
{
    orvel_test::LogCapture log;
    hold_worker();
    manager.update_install_scope_runner_async("S", "/r", NPClientInterfaceMode::OPTIMIZED);
    manager.remove_custom_install_scope_async("S");
    manager._set_operation_dispatch_for_testing([shared = _recorder](const Operation& operation) {
        shared->run(operation);
        if (operation.operation_id == OperationId::UPDATE_RUNNER)
            throw std::runtime_error("runner body failed");
    });
    const auto ran = release_and_collect(3);
    EXPECT_EQ(keys(ran), (std::vector<QString>{"configure_discovered_scopes", "update_runner:S", "remove_custom:S"}));
    EXPECT_NE(log.text().find("GameInstallScopeManager: install-scope operation failed: operation_id=UPDATE_RUNNER, "
                              "operation_key=update_runner:S, error=std::runtime_error: runner body failed"),
              std::string::npos)
        << log.text();
}

// A worker the system refuses (at its thread limit) leaves what was asked queued, and the next request's worker
// runs it.
TEST_F(GameInstallScopeQueueTest, ARefusedWorkerIsLoggedAndTheNextRequestsWorkerRunsWhatWaits)
{
    orvel_test::LogCapture log;
    {
        const orvel_test::RefusedThreads refused;
        EXPECT_NO_THROW(manager.start_install_scopes_refresh());
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_NE(log.text().find("GameInstallScopeManager: the install-scope worker did not start; install-scope "
                              "operations wait for the next request: Resource temporarily unavailable"),
              std::string::npos)
        << log.text();
    EXPECT_FALSE(manager.is_idle());
    recorder.open();
    manager.configure_discovered_install_scopes_async();
    ASSERT_TRUE(recorder.wait_for(2));
    EXPECT_EQ(keys(recorder.ran()), (std::vector<QString>{"refresh", "configure_discovered_scopes"}));
}

TEST_F(GameInstallScopeQueueTest, StopDropsWaitingWorkAndWaitsAtMostTwoSecondsForABusyWorker)
{
    hold_worker();
    manager.start_install_scopes_refresh();
    const auto started = std::chrono::steady_clock::now();
    manager.stop();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::milliseconds(4000));
    manager.start_install_scopes_refresh();
    recorder.open();
    EXPECT_EQ(keys(recorder.ran()), std::vector<QString>{"configure_discovered_scopes"});
}

// True once no worker runs; false while a body still runs after the wait.
TEST_F(GameInstallScopeQueueTest, StopTellsWhetherTheWorkerEnded)
{
    struct Case {
        const char* name;
        bool run_one;        // an operation has run, or runs
        bool keep_it_held;   // and its body still runs at the stop
        bool ended;
    };
    for (const Case& tried : {Case{"no worker yet", false, false, true}, Case{"an idle worker", true, false, true},
                              Case{"a body still running", true, true, false}}) {
        SCOPED_TRACE(tried.name);
        const auto gate = std::make_shared<GameInstallScopeQueueRecorder>();
        GameInstallScopeManager stopped{&runtime_assets_manager, NPClientInterfaceMode::OPTIMIZED};
        stopped._set_operation_dispatch_for_testing([gate](const Operation& operation) { gate->run(operation); });
        if (tried.run_one) {
            stopped.start_install_scopes_refresh();
            ASSERT_TRUE(gate->wait_for(1));
        }
        if (!tried.keep_it_held) {
            gate->open();
            const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
            while (!stopped.is_idle() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        }
        // Room for an idle worker to end; none for a held one.
        const auto wait_end = std::chrono::steady_clock::now()
            + (tried.ended ? orvel_test::load_scaled(std::chrono::seconds(5)) : std::chrono::milliseconds(0));
        EXPECT_EQ(stopped.stop(wait_end), tried.ended);
        gate->open();   // the destructor waits for a held body
    }
}

TEST_F(GameInstallScopeQueueTest, AStopOnceTheBodyLeftRunningEndedSaysTheWorkerEnded)
{
    hold_worker();
    ASSERT_FALSE(manager.stop(std::chrono::steady_clock::now()));
    EXPECT_FALSE(manager.stop(std::chrono::steady_clock::now())) << "its body still runs";
    recorder.open();
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    bool ended = false;
    while (!(ended = manager.stop(std::chrono::steady_clock::now())) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));   // the worker ends on its own
    EXPECT_TRUE(ended);
}

TEST_F(GameInstallScopeQueueTest, StopWithoutAWorkerReturnsAtOnce)
{
    const auto started = std::chrono::steady_clock::now();
    manager.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1900));
    manager.start_install_scopes_refresh();
    EXPECT_TRUE(recorder.ran().empty());
}

TEST_F(GameInstallScopeQueueTest, AModeChangeAfterStopStillRecordsAndShowsItsMode)
{
    manager._set_or_update_install_scope_config(scope("windows-system"));
    manager.stop();
    int emitted = 0;
    QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged, [&] { ++emitted; });
    manager.configure_install_scope_npclient_mode_async("windows-system", NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(manager.get_install_scope_config("windows-system")->readiness_status(),
              GameInstallScopeReadinessStatus::CONFIGURING);
    EXPECT_TRUE(recorder.ran().empty());
}

TEST_F(GameInstallScopeQueueTest, AWineScopesModeGoesIntoItsPrefixManifestAndAnUnknownScopeRecordsNothing)
{
    const fs::path pfx = home() / "pfx";
    fs::create_directories(pfx / "drive_c");
    manager._set_or_update_install_scope_config(scope("custom-x", GameInstallScopeSource::CUSTOM_WINE,
                                                      QString::fromStdString(pfx.string())));
    int emitted = 0;
    QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged, [&] { ++emitted; });
    manager.configure_install_scope_npclient_mode_async("custom-x", NPClientInterfaceMode::NOT_INSTALLED);
    const auto prefix = wine_and_proton_manager::make_candidate("custom", pfx, "custom-x");
    const auto record = wine_and_proton_manager::_read_manifest(*prefix);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["intended_npclient_mode"], 0);
    EXPECT_EQ((*record)["intentionally_not_installed"], true);
    manager.configure_install_scope_npclient_mode_async("unknown", NPClientInterfaceMode::OPTIMIZED);
    EXPECT_EQ(emitted, 1);
    EXPECT_FALSE(manager.latest_requested_npclient_mode("unknown"));
    const auto ran = release_and_collect(2);
    EXPECT_EQ(keys(ran), (std::vector<QString>{"configure:custom-x", "configure:unknown"}));
}

TEST_F(GameInstallScopeQueueTest, TheStoreKeepsFirstInsertionOrderAndHandsOutCopies)
{
    manager._set_or_update_install_scope_config(scope("A"));
    manager._set_or_update_install_scope_config(scope("B"));
    const auto before = manager.get_install_scope_config("A");
    manager._set_or_update_install_scope_config(scope("A").with_user_facing_label("changed"));
    auto all = manager.get_all_install_scope_configs();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].user_facing_label(), "changed");
    EXPECT_EQ(before->user_facing_label(), "A");
    all.clear();
    EXPECT_EQ(manager.get_all_install_scope_configs().size(), 2u);
}

TEST_F(GameInstallScopeQueueTest, TheOverlayShowsAPendingModeAndLeavesOtherScopesAlone)
{
    hold_worker();
    manager.configure_install_scope_npclient_mode_async("A", NPClientInterfaceMode::COMPATIBILITY);
    const auto shown = manager._install_scope_with_operation_state(
        scope("A").with_readiness_status(GameInstallScopeReadinessStatus::READY).with_readiness_error_details("x"));
    EXPECT_EQ(shown.npclient_interface_mode(), NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_EQ(shown.readiness_status(), GameInstallScopeReadinessStatus::CONFIGURING);
    EXPECT_EQ(shown.readiness_error_details(), "");
    EXPECT_EQ(manager._install_scope_with_operation_state(scope("B")), scope("B"));
}

TEST(GameInstallScopeConfigListTest, CarriesItsScopesThroughAQueuedSignal)
{
    const GameInstallScopeConfig scope("windows-system", GameInstallScopeSource::WINDOWS,
                                       GameInstallScopeTargetType::SHARED, "Windows", "impact");
    const GameInstallScopeConfigList list({scope});
    const QVariant carried = QVariant::fromValue(list);
    ASSERT_TRUE(carried.canConvert<GameInstallScopeConfigList>());
    EXPECT_EQ(carried.value<GameInstallScopeConfigList>().install_scopes, std::vector<GameInstallScopeConfig>{scope});
}

}   // namespace

namespace {

TEST_F(GameInstallScopeQueueTest, IsIdleOnlyWithAnEmptyQueueAndNoOperationRunning)
{
    EXPECT_TRUE(manager.is_idle());
    hold_worker();
    EXPECT_FALSE(manager.is_idle());   // one operation runs
    manager.start_install_scopes_refresh();
    recorder.open();
    ASSERT_TRUE(recorder.wait_for(2));
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    while (!manager.is_idle() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_TRUE(manager.is_idle());
}

}   // namespace
