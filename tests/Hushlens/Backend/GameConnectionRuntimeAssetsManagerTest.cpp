#include "Hushlens/Backend/GameConnectionRuntimeAssetsManager.h"

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class GameConnectionRuntimeAssetsManagerTest : public orvel_test::ScratchHomeTest
{
protected:
    GameConnectionRuntimeAssetsManagerTest() { UserFolderManager::setName("Orvel Eye Zevarez"); }
    ~GameConnectionRuntimeAssetsManagerTest() override { UserFolderManager::reset_for_testing(); }
};

TEST_F(GameConnectionRuntimeAssetsManagerTest, LaysItsFoldersOutInTheUserFolder)
{
    GameConnectionRuntimeAssetsManager manager;
    const fs::path user_folder = UserFolderManager::userFolderPath();
    EXPECT_EQ(manager.compatibility_opentrack_path(), user_folder / "interop" / "compatibility" / "opentrack");
    EXPECT_EQ(manager.compatibility_npclient_modules_path(),
              user_folder / "interop" / "compatibility" / "opentrack" / "modules");
    EXPECT_EQ(manager.optimized_npclient_modules_path(), user_folder / "interop" / "optimized" / "opentrack" / "modules");
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, NamesTheFourWindowsCompatibilityFilesInOrder)
{
    const fs::path base = "/opt/opentrack";
    const std::vector<fs::path> expected = {base / "modules" / "NPClient.dll", base / "modules" / "NPClient64.dll",
                                            base / "modules" / "TrackIR.exe",
                                            base / "doc" / "settings" / "facetracknoir supported games.csv"};
    EXPECT_EQ(GameConnectionRuntimeAssetsManager::windows_compatibility_runtime_file_paths(base), expected);
    EXPECT_EQ(GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(base), base / "modules");
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, StopIsRemembered)
{
    GameConnectionRuntimeAssetsManager manager;
    EXPECT_FALSE(manager.is_stop_requested());
    manager.stop();
    EXPECT_TRUE(manager.is_stop_requested());
}

}   // namespace
