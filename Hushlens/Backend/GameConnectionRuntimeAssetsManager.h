#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Hushlens/Backend/game_connection_runtime_assets.h"

// The game-connection assets in the user folder: interface modules, OpenTrack compatibility files and the client
// runtime libraries staged for games. The staging itself runs on a worker of its own. Any thread.
class GameConnectionRuntimeAssetsManager
{
public:
    GameConnectionRuntimeAssetsManager();
    ~GameConnectionRuntimeAssetsManager();

    // Final: no preparation starts afterwards.
    void stop();
    bool is_stop_requested() const;

    std::filesystem::path optimized_npclient_modules_path() const;
    std::filesystem::path compatibility_opentrack_path() const;
    std::filesystem::path compatibility_npclient_modules_path() const;
    std::vector<OrvelSdkRuntimeVariant> orvel_sdk_runtime_variants();
    // The four files a Windows game needs from an OpenTrack folder, in their fixed order.
    static std::vector<std::filesystem::path> windows_compatibility_runtime_file_paths(const std::filesystem::path& base_path);
    static std::filesystem::path windows_opentrack_modules_path(const std::filesystem::path& base_path);

private:
    const std::filesystem::path _compatibility_opentrack_app_data_path;

    mutable std::mutex _lock;   // guards everything below
    bool _stop_requested = false;
};
