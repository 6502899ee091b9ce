// Probe subcommands for the game-connection runtime assets: one preparation pass on the calling thread and the
// client runtime variants. The user folder comes from HOME (or --user-folder DIR), the package from the environment
// as in the application (CORE_INSTALL_ROOT_PATH in a source run).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Common/Utils/Json.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

using orvel_json::Value;

void _use_user_folder(const std::optional<std::string>& user_folder)
{
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    if (!UserFolderManager::setName(Info::app_product_name().toStdString()))
        throw std::runtime_error("cannot determine the user folder");
    if (!user_folder)
        return;
    const std::filesystem::path base = std::filesystem::path(UserFolderManager::userFolderPath()).parent_path();
    const std::filesystem::path wanted = std::filesystem::absolute(*user_folder);
    if (!UserFolderManager::setName(wanted.lexically_relative(base).string()))
        throw std::runtime_error("cannot use the user folder " + *user_folder);
}

RuntimeAssetDigests _digests_from(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::invalid_argument("cannot read " + path);
    const Value document = orvel_json::parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    if (!document.is_object())
        throw std::invalid_argument(path + " must hold a JSON object");
    RuntimeAssetDigests digests;
    for (const auto& [repository_path, digest] : document.items()) {
        if (!digest.is_string())
            throw std::invalid_argument("the digest of " + repository_path + " must be a text");
        digests[repository_path] = digest.get<std::string>();
    }
    return digests;
}

}   // namespace

// runtime-assets pass [--raw-base URL] [--digests FILE] | variants, with [--user-folder DIR] [--debug]
int probe_runtime_assets(const ProbeArguments& arguments)
{
    if (arguments.empty() || (arguments[0] != "pass" && arguments[0] != "variants"))
        throw ProbeUsageError("usage: orvel_probe runtime-assets pass [--raw-base URL] [--digests FILE] | variants "
                              "[--user-folder DIR] [--debug]");
    GameConnectionRuntimeAssetsManager::Options options;
    options.start_worker = false;
    std::optional<std::string> user_folder;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw ProbeUsageError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--raw-base")
            options.raw_base_url = value();
        else if (argument == "--digests")
            options.digests = _digests_from(value());
        else if (argument == "--user-folder")
            user_folder = value();
        else if (argument == "--debug") {
            Logger::set_output_fd_for_testing(2);
            Logger::ENABLE_DEBUG_LOG = true;
        } else
            throw ProbeUsageError("unknown option " + argument);
    }
    try {
        _use_user_folder(user_folder);
        GameConnectionRuntimeAssetsManager manager(options);
        Value out;
        if (arguments[0] == "pass") {
            out = Value{{"ready", manager._stage_runtime_assets(true)}};
        } else {
            out = Value::array();
            for (const OrvelSdkRuntimeVariant& variant : manager.orvel_sdk_runtime_variants())
                out.push_back(Value{{"os", variant.os}, {"arch", variant.arch}, {"crt", variant.crt},
                                    {"path", variant.path}});
        }
        std::printf("%s\n", orvel_json::dump(out).c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::printf("%s\n", orvel_json::dump(Value{{"error", "Error"}, {"message", failure.what()}}).c_str());
        return 3;
    }
}
