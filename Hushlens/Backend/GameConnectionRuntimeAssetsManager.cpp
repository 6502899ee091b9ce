#include "Hushlens/Backend/GameConnectionRuntimeAssetsManager.h"

#include "Common/Utils/OS/UserFolderManager.h"

namespace {

std::filesystem::path user_folder()
{
    return std::filesystem::path(UserFolderManager::userFolderPath());
}

}   // namespace

GameConnectionRuntimeAssetsManager::GameConnectionRuntimeAssetsManager()
    : _compatibility_opentrack_app_data_path(user_folder() / "interop" / "compatibility" / "opentrack")
{
}

GameConnectionRuntimeAssetsManager::~GameConnectionRuntimeAssetsManager()
{
    stop();
}

void GameConnectionRuntimeAssetsManager::stop()
{
    std::lock_guard held(_lock);
    _stop_requested = true;
}

bool GameConnectionRuntimeAssetsManager::is_stop_requested() const
{
    std::lock_guard held(_lock);
    return _stop_requested;
}

std::filesystem::path GameConnectionRuntimeAssetsManager::optimized_npclient_modules_path() const
{
    return user_folder() / "interop" / "optimized" / "opentrack" / "modules";
}

std::filesystem::path GameConnectionRuntimeAssetsManager::compatibility_opentrack_path() const
{
    return _compatibility_opentrack_app_data_path;
}

std::filesystem::path GameConnectionRuntimeAssetsManager::compatibility_npclient_modules_path() const
{
    return _compatibility_opentrack_app_data_path / "modules";
}

std::vector<OrvelSdkRuntimeVariant> GameConnectionRuntimeAssetsManager::orvel_sdk_runtime_variants()
{
    return {};
}

std::vector<std::filesystem::path>
GameConnectionRuntimeAssetsManager::windows_compatibility_runtime_file_paths(const std::filesystem::path& base_path)
{
    return {base_path / "modules" / "NPClient.dll", base_path / "modules" / "NPClient64.dll",
            base_path / "modules" / "TrackIR.exe", base_path / "doc" / "settings" / "facetracknoir supported games.csv"};
}

std::filesystem::path GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(const std::filesystem::path& base_path)
{
    return base_path / "modules";
}
