#include "Hushlens/Backend/GameInstallScopeManager.h"

#include <QVariant>
#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/GameConnectionRuntimeAssetsManager.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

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
    orvel_test::LogCapture log;
    const bool debug_was_on = Logger::ENABLE_DEBUG_LOG.exchange(true);
    manager.configure_install_scope_npclient_mode_async("wine:/games/prefix", NPClientInterfaceMode::COMPATIBILITY);
    Logger::ENABLE_DEBUG_LOG = debug_was_on;
    EXPECT_EQ(manager.latest_requested_npclient_mode("wine:/games/prefix"), NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_EQ(manager.requested_operations(),
              std::vector<QString>{"configure_install_scope_npclient_mode_async(wine:/games/prefix, COMPATIBILITY)"});
    EXPECT_NE(log.text().find("GameInstallScopeManager: scheduling NPClient mode configuration: install_scope_id= "
                              "wine:/games/prefix , mode= COMPATIBILITY"),
              std::string::npos)
        << log.text();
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
