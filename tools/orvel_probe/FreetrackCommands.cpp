// Probe subcommand for the FreeTrack game table of a game id, as the components that serve games ask for it.
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <QCoreApplication>

#include "Common/Utils/Json.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

// freetrack GAME_ID [--system-opentrack DIR] [--debug]: {"table": 16 hex digits, "game_name": text}
int probe_freetrack(const ProbeArguments& arguments)
{
    if (arguments.empty())
        throw ProbeUsageError("usage: orvel_probe freetrack GAME_ID [--system-opentrack DIR] [--debug]");
    const int game_id = static_cast<int>(probe_whole("GAME_ID", arguments[0], INT_MIN, INT_MAX));
    std::filesystem::path system_opentrack = OPENTRACK_PROGRAM_FILES_INSTALL_PATH;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--system-opentrack" && i + 1 < arguments.size()) {
            system_opentrack = arguments[++i];
        } else if (arguments[i] == "--debug") {
            Logger::set_output_fd_for_testing(2);
            Logger::ENABLE_DEBUG_LOG = true;
        } else {
            throw ProbeUsageError("unknown option " + arguments[i]);
        }
    }
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    if (!UserFolderManager::setName(Info::app_product_name().toStdString()))
        throw std::runtime_error("cannot determine the user folder");
    GameConnectionRuntimeAssetsManager::Options options;
    options.start_worker = false;
    GameConnectionRuntimeAssetsManager assets(options);
    FreetrackGameDataProvider provider(&assets, nullptr, system_opentrack);
    try {
        const auto [table, game_name] = provider.get_freetrack_game_data(game_id);
        static constexpr char DIGITS[] = "0123456789abcdef";
        std::string hex;
        for (const char byte : table) {
            hex.push_back(DIGITS[static_cast<unsigned char>(byte) >> 4]);
            hex.push_back(DIGITS[static_cast<unsigned char>(byte) & 15]);
        }
        const orvel_json::Value out{{"table", hex}, {"game_name", game_name.toStdString()}};
        std::printf("%s\n", orvel_json::dump(out).c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::printf("%s\n", orvel_json::dump(orvel_json::Value{{"error", "Error"}, {"message", failure.what()}}).c_str());
        return 3;
    }
}
