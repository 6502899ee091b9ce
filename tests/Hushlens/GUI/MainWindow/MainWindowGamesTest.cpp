// The game-connection managers: the FreeTrack table callback and the Windows interface mode the install-scope
// worker asks for.
#include <thread>

#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "Hushlens/Backend/game_install_scope_manager.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

SettingsConfig _game_connections_only(NPClientInterfaceMode mode)
{
    return SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        GameConnectionsSettingsConfig(GameCameraOutputMode{}, 4242, mode), std::nullopt);
}

TEST_F(MainWindowTest, TheFreetrackTableBeforeTheSetUpIsEightZeroBytes)
{
    RecordingMainWindow unbuilt(ConfigIni {}, store());
    std::string table;
    on_worker([&] { table = unbuilt._get_freetrack_game_table(1001); });
    EXPECT_EQ(table, std::string(8, '\0'));
}

TEST_F(MainWindowTest, AfterTheSetUpTheTableComesFromTheProviderOnTheServersThread)
{
    make_window();
    ASSERT_TRUE(window->_freetrack_game_data_provider);
    std::string table;
    on_worker([&] { table = window->_get_freetrack_game_table(-5); });
    EXPECT_EQ(table, window->_freetrack_game_data_provider->get_freetrack_game_table(-5));
    EXPECT_EQ(table.size(), 8u);
}

TEST_F(MainWindowTest, TheManagersAreBuiltAndDiscoveryIsAskedFor)
{
    make_window();
    ASSERT_TRUE(window->_game_install_scope_manager);
    ASSERT_TRUE(window->_game_connection_presence_process_manager);
    EXPECT_EQ(window->_windowsNPClientModeForInstallScopes(),
        window->_getGameConnectionsSettingsConfig().windows_npclient_interface_mode());
}

// The worker's provider reads a copy the GUI thread refreshes: no read of the settings store off the GUI thread
// (the thread checker build runs this too).
TEST_F(MainWindowTest, TheInstallScopeWorkerReadsTheModeWhileTheGuiThreadWritesIt)
{
    make_window();
    std::atomic<bool> done { false };
    std::vector<NPClientInterfaceMode> seen;
    std::thread worker([&] {
        while (!done.load())
            seen.push_back(window->_windowsNPClientModeForInstallScopes());
    });
    for (int i = 0; i < 20; ++i)
        window->_onSaveModifiedSettings(
            _game_connections_only(i % 2 == 0 ? NPClientInterfaceMode::OPTIMIZED : NPClientInterfaceMode::COMPATIBILITY));
    window->_onSaveModifiedSettings(_game_connections_only(NPClientInterfaceMode::NOT_INSTALLED));
    done = true;
    worker.join();
    EXPECT_EQ(window->_windowsNPClientModeForInstallScopes(), NPClientInterfaceMode::NOT_INSTALLED);
    EXPECT_EQ(main_window_store::stored_int(store(), UserSettingsManager::GameConnectionsWindowsNPClientInterfaceMode),
        static_cast<int>(NPClientInterfaceMode::NOT_INSTALLED));
    for (NPClientInterfaceMode mode : seen)
        EXPECT_TRUE(mode == NPClientInterfaceMode::OPTIMIZED || mode == NPClientInterfaceMode::COMPATIBILITY
            || mode == NPClientInterfaceMode::NOT_INSTALLED);
}

TEST_F(MainWindowTest, AChangedGameConnectionsGroupReachesTheExtensionsHookOnce)
{
    make_window();
    window->calls.clear();
    const GameConnectionsSettingsConfig stored = window->_getGameConnectionsSettingsConfig();
    window->_onSaveModifiedSettings(SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, stored, std::nullopt));
    EXPECT_EQ(window->count("_updateExtensionsAPI"), 0u) << "nothing changed";
    window->_onSaveModifiedSettings(SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, stored.with_opentrack_udp_port(4343), std::nullopt));
    EXPECT_EQ(window->count("_updateExtensionsAPI"), 1u);
    EXPECT_EQ(main_window_store::stored_int(store(), UserSettingsManager::GameConnectionsOpentrackUdpPort), 4343);
}

}   // namespace
}   // namespace orvel_test
