// orvel_probe SUBCOMMAND [ARGUMENTS...]: runs one part of the application on its own and prints what it does, for
// tests and shells to check from outside.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QCoreApplication>

#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

using Command = int (*)(const ProbeArguments&);

const std::map<std::string, Command>& _commands()
{
    static const std::map<std::string, Command> COMMANDS{
        {"about-version", probe_about_version},
        {"analytics", probe_analytics},
        {"anr", probe_anr},
        {"autostart", probe_autostart},
        {"coerce", probe_coerce},
        {"colors", probe_colors},
        {"credits", probe_credits},
        {"crossover-config", probe_crossover_config},
        {"crossover-path-list", probe_crossover_path_list},
        {"crossover-template", probe_crossover_template},
        {"freetrack", probe_freetrack},
        {"hotkey-access", probe_hotkey_access},
        {"hotkeys-context", probe_hotkeys_context},
        {"gaze-svg", probe_gaze_svg},
        {"presence-countdown", probe_presence_countdown},
        {"processing-devices", probe_processing_devices},
        {"info", probe_info},
        {"install-scopes", probe_install_scopes},
        {"json-format", probe_json_format},
        {"json-write", probe_json_write},
        {"linux-input", probe_linux_input},
        {"macos-metadata", probe_macos_metadata},
        {"macos-plist", probe_macos_plist},
        {"param-to-ui", probe_param_to_ui},
        {"profiles", probe_profiles},
        {"quick-setup-flow", probe_quick_setup_flow},
        {"resources", probe_resources},
        {"runtime-assets", probe_runtime_assets},
        {"settings-load", probe_settings_load},
        {"settings-save", probe_settings_save},
        {"settings-records", probe_settings_records},
        {"share-url", probe_share_url},
        {"ui-to-param", probe_ui_to_param},
        {"uistrings", probe_uistrings},
        {"user-auth", probe_user_auth},
        {"user-settings", probe_user_settings},
        {"watchdog", probe_watchdog},
        {"wine", probe_wine},
        {"wine-custom", probe_wine_custom},
        {"wine-path", probe_wine_path},
        {"wine-prefixes", probe_wine_prefixes},
        {"wine-proton-binary", probe_wine_proton_binary},
        {"wine-steam-roots", probe_wine_steam_roots},
    };
    return COMMANDS;
}

int _usage()
{
    std::fputs("usage: orvel_probe SUBCOMMAND [ARGUMENTS...]\nsubcommands:", stderr);
    for (const auto& [name, command] : _commands())
        std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    return 2;
}

int _run_tool(int argc, char** argv)
{
    // hotkey-access builds a settings page and presence-countdown shows toasts: they need a widget application,
    // offscreen unless told otherwise.
    const bool widgets
        = argc >= 2 && (std::string(argv[1]) == "hotkey-access" || std::string(argv[1]) == "presence-countdown");
    if (widgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> application = widgets
        ? std::make_unique<QApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    if (argc < 2)
        return _usage();
    const auto found = _commands().find(argv[1]);
    if (found == _commands().end())
        return _usage();
    try {
        return found->second(ProbeArguments(argv + 2, argv + argc));
    } catch (const ProbeUsageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return _usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("orvel_probe", _run_tool(argc, argv));
}
