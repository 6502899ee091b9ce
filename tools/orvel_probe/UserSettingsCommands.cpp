// Probe subcommands for the user settings store and the Linux input set-up.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Utils/Json.h"
#include "Hushlens/Backend/LinuxInputSetup.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

using orvel_json::Value;

constexpr int PERMISSION_ERROR_EXIT = 3;

std::string _option_value(const ProbeArguments& arguments, std::size_t& i)
{
    if (i + 1 >= arguments.size())
        throw ProbeUsageError(arguments[i] + " needs a value");
    return arguments[++i];
}

Value _as_json(const UserSettingsManager::ConvertedValue& value)
{
    if (const auto* hotkeys = std::get_if<HotkeyActionHotkeys>(&value))
        return Value{{"HotkeyActionHotkeys", UserSettingsManager::_hotkey_action_hotkeys_to_storage_value(*hotkeys)}};
    if (const auto* profile_id = std::get_if<InGameCameraProfileId>(&value)) {
        Value record = UserSettingsManager::_in_game_camera_profile_id_to_storage_value(*profile_id);
        record["source"] = std::string(memberName(profile_id->source()));
        return Value{{"InGameCameraProfileId", record}};
    }
    return std::get<Value>(value);
}

void _print(const Value& value)
{
    std::printf("%s\n", orvel_json::dump(value).c_str());
}

}   // namespace

// user-settings --user-folder DIR --analytics-id ID [--legacy-key KEY]... [--set KEY JSON]... [--get KEY]...
// Constructs the store (the legacy keys stand in for the settings migration's), applies the sets, prints the start-up
// facts and the converted values. A permission error exits with 3.
int probe_user_settings(const ProbeArguments& arguments)
{
    std::optional<std::string> user_folder;
    std::optional<std::string> analytics_id;
    std::vector<std::string> legacy_keys;
    std::vector<std::pair<std::string, Value>> sets;
    std::vector<std::string> gets;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--user-folder") {
            user_folder = _option_value(arguments, i);
        } else if (argument == "--analytics-id") {
            analytics_id = _option_value(arguments, i);
        } else if (argument == "--legacy-key") {
            legacy_keys.push_back(_option_value(arguments, i));
        } else if (argument == "--get") {
            gets.push_back(_option_value(arguments, i));
        } else if (argument == "--set") {
            const std::string key = _option_value(arguments, i);
            sets.emplace_back(key, probe_json("--set " + key, _option_value(arguments, i)));
        } else {
            throw ProbeUsageError("unknown option " + argument);
        }
    }
    if (!user_folder || !analytics_id)
        throw ProbeUsageError("usage: orvel_probe user-settings --user-folder DIR --analytics-id ID "
                              "[--legacy-key KEY]... [--set KEY JSON]... [--get KEY]...");

    Info::initialize(AppInfo());
    const auto migration = [legacy_keys](UserSettingsManager& store) {
        for (const std::string& key : legacy_keys)
            store._add(key, Value(""), {}, true);
    };
    try {
        UserSettingsManager& store = UserSettingsManager::instance(*user_folder, migration, *analytics_id);
        for (const auto& [key, value] : sets)
            store.setProperty(key, value);
        Value values = Value::object();
        for (const auto& [key, value] : store.getConvertedProperties(gets))
            values[key] = _as_json(value);
        const std::optional<std::string>& failure = store.save_failure_reason();
        _print(Value{{"settings_file_existed_at_startup", store.settings_file_existed_at_startup()},
                     {"app_version_at_startup", store.app_version_at_startup()},
                     {"values", values},
                     {"save_failure", failure ? Value(*failure) : Value()}});
        return 0;
    } catch (const UserSettingsPermissionError& error) {
        std::fprintf(stderr, "permission error: %s\n", error.what());
        return PERMISSION_ERROR_EXIT;
    }
}

// linux-input stage --user-folder DIR --package-dir DIR [--server PATH] [--uninstall-only]
// linux-input server [--server SDK_ROOT]   (a source-tree run; prints the path, or an empty line after the warning)
// linux-input context --install-dir DIR [--KEY VALUE]...   (keys as the set-up context's field names)
// linux-input quote TEXT
int probe_linux_input(const ProbeArguments& arguments)
{
    const std::string usage = "usage: orvel_probe linux-input stage|server|context|quote ...";
    if (arguments.empty())
        throw ProbeUsageError(usage);
    const std::string& mode = arguments.front();
    if (mode == "quote") {
        if (arguments.size() != 2)
            throw ProbeUsageError("usage: orvel_probe linux-input quote TEXT");
        std::printf("%s\n", LinuxInputSetup::_quote_env_value(arguments[1]).c_str());
        return 0;
    }

    std::optional<std::string> user_folder, package_dir, server, install_dir;
    bool uninstall_only = false;
    LinuxInputSetup::SetupContext context;
    const std::vector<std::pair<std::string, std::string*>> fields = {
        {"--keyboard-backend-slug", &context.keyboard_backend_slug},
        {"--keyboard-default", &context.keyboard_default},
        {"--keyboard-reason", &context.keyboard_reason},
        {"--keyboard-message", &context.keyboard_message},
        {"--gamepad-default", &context.gamepad_default},
        {"--gamepad-reason", &context.gamepad_reason},
        {"--gamepad-message", &context.gamepad_message},
        {"--already-installed-reboot-tip", &context.already_installed_reboot_tip},
        {"--locale", &context.locale},
        {"--source", &context.source}};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool known = true;
        if (argument == "--user-folder")
            user_folder = _option_value(arguments, i);
        else if (argument == "--package-dir")
            package_dir = _option_value(arguments, i);
        else if (argument == "--server")
            server = _option_value(arguments, i);
        else if (argument == "--install-dir")
            install_dir = _option_value(arguments, i);
        else if (argument == "--uninstall-only")
            uninstall_only = true;
        else
            known = false;
        for (const auto& [name, field] : fields) {
            if (!known && argument == name) {
                *field = _option_value(arguments, i);
                known = true;
            }
        }
        if (!known)
            throw ProbeUsageError("unknown option " + argument);
    }

    if (mode == "stage") {
        if (!user_folder || !package_dir)
            throw ProbeUsageError("usage: orvel_probe linux-input stage --user-folder DIR --package-dir DIR "
                                  "[--server PATH] [--uninstall-only]");
        const std::optional<std::filesystem::path> server_path =
            server ? std::optional<std::filesystem::path>(*server) : std::nullopt;
        std::printf("%s\n", LinuxInputSetup::prepare_install_package_for_user(*package_dir, server_path, *user_folder,
                                                                              uninstall_only).c_str());
        return 0;
    }
    if (mode == "server") {
        // A source-tree run: the server lies under the engine root, when one is given.
        PackageTree::PackageContext source_tree;
        source_tree.system_name = "Linux";
        source_tree.kind = PackageTree::RuntimePackageKind::Source;
        const std::optional<std::string> sdk_root = server;
        source_tree.environment = [sdk_root](const std::string& name) -> std::optional<std::string> {
            return name == "OCULITH_SDK_ROOT" ? sdk_root : std::nullopt;
        };
        std::printf("%s\n", LinuxInputSetup::resolve_keyinput_server_path(source_tree).c_str());
        return 0;
    }
    if (mode == "context") {
        if (!install_dir)
            throw ProbeUsageError("usage: orvel_probe linux-input context --install-dir DIR [--FIELD TEXT]...");
        LinuxInputSetup::write_setup_context(*install_dir, context);
        return 0;
    }
    throw ProbeUsageError(usage);
}
