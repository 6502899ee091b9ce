#pragma once
#include <string>
#include <vector>

// Each subcommand takes the arguments after its name and answers the exit code.
using ProbeArguments = std::vector<std::string>;

int probe_json_format(const ProbeArguments& arguments);
int probe_json_write(const ProbeArguments& arguments);
int probe_settings_save(const ProbeArguments& arguments);
int probe_settings_load(const ProbeArguments& arguments);
int probe_coerce(const ProbeArguments& arguments);
int probe_uistrings(const ProbeArguments& arguments);
int probe_colors(const ProbeArguments& arguments);
int probe_info(const ProbeArguments& arguments);
int probe_resources(const ProbeArguments& arguments);
int probe_share_url(const ProbeArguments& arguments);
int probe_watchdog(const ProbeArguments& arguments);
int probe_anr(const ProbeArguments& arguments);
int probe_analytics(const ProbeArguments& arguments);
int probe_settings_records(const ProbeArguments& arguments);
int probe_ui_to_param(const ProbeArguments& arguments);
int probe_param_to_ui(const ProbeArguments& arguments);
int probe_user_settings(const ProbeArguments& arguments);
int probe_linux_input(const ProbeArguments& arguments);
int probe_hotkey_access(const ProbeArguments& arguments);
int probe_hotkeys_context(const ProbeArguments& arguments);
int probe_profiles(const ProbeArguments& arguments);
int probe_autostart(const ProbeArguments& arguments);
int probe_wine_prefixes(const ProbeArguments& arguments);
int probe_wine_path(const ProbeArguments& arguments);
int probe_wine_custom(const ProbeArguments& arguments);
int probe_wine_proton_binary(const ProbeArguments& arguments);
int probe_wine_steam_roots(const ProbeArguments& arguments);
int probe_crossover_config(const ProbeArguments& arguments);
int probe_crossover_template(const ProbeArguments& arguments);
int probe_crossover_path_list(const ProbeArguments& arguments);
int probe_macos_plist(const ProbeArguments& arguments);
int probe_macos_metadata(const ProbeArguments& arguments);
int probe_wine(const ProbeArguments& arguments);
int probe_runtime_assets(const ProbeArguments& arguments);
int probe_freetrack(const ProbeArguments& arguments);
int probe_gaze_svg(const ProbeArguments& arguments);
int probe_processing_devices(const ProbeArguments& arguments);
int probe_quick_setup_flow(const ProbeArguments& arguments);
int probe_about_version(const ProbeArguments& arguments);
int probe_credits(const ProbeArguments& arguments);
int probe_user_auth(const ProbeArguments& arguments);
int probe_install_scopes(const ProbeArguments& arguments);
int probe_presence_countdown(const ProbeArguments& arguments);
