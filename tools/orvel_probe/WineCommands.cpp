// Probe subcommands for the Wine and Proton layer: prefixes by source, path forms, the custom list, Proton and
// CrossOver lookups, property lists and the metadata command. JSON lines on standard output; debug lines (--debug)
// on standard error. HOME and the environment decide, as in the application.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <utf8.h>

#include "Common/Utils/Json.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

// Seconds as written, a point whatever the locale Qt has set; a refusal names the option.
double _seconds(const std::string& text)
{
    return probe_number("--timeout", text, 0.0, 86400.0);
}

namespace wpm = wine_and_proton_manager;
using orvel_json::Value;

void _print(const Value& value)
{
    std::printf("%s\n", value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace).c_str());
}

Value _optional_path(const std::optional<std::filesystem::path>& path)
{
    return path ? Value(path->string()) : Value(nullptr);
}

// Output is UTF-8 JSON: a text that is only shown (a label, a message, a prefix path) goes out with U+FFFD for what
// is not UTF-8.
std::string _shown(const std::string& text)
{
    return wpm::_decode_utf8_replacing(text);
}

// A runner path names a program; in other bytes than UTF-8 it goes out as null, since a replaced one names none.
Value _runner_path(const std::string& path)
{
    return py_text::is_valid_utf8(path) ? Value(path) : Value(nullptr);
}

// As the install-scope manifest keeps a prefix: its path and names in other bytes than UTF-8 with U+FFFD, a runner
// path in other bytes not at all (replaced, it would name no program).
Value _candidate(const wpm::WinePrefixCandidate& candidate)
{
    Value out = Value::object();
    out["source"] = candidate.source;
    out["pfx_path"] = utf8::replace_invalid(candidate.pfx_path.string());
    out["display_name"] = utf8::replace_invalid(candidate.display_name);
    out["appid"] = candidate.appid ? Value(utf8::replace_invalid(*candidate.appid)) : Value(nullptr);
    const auto& runner = candidate.proton_or_wine_binary;
    out["proton_or_wine_binary"] =
        _optional_path(runner && py_text::is_valid_utf8(runner->string()) ? runner : std::nullopt);
    return out;
}

Value _plist(const wpm::PlistValue& value)
{
    Value out = Value::array();
    for (const std::string& text : wpm::_strings_from_nested_plist_value(value))
        out.push_back(text);
    return out;
}

// Removes --debug wherever it stands (before a "--"), switches the debug lines on and sends them to stderr; sets
// the user folder from HOME as the application does.
ProbeArguments _prepare(const ProbeArguments& arguments)
{
    ProbeArguments rest;
    bool debug = false;
    bool after_separator = false;
    for (const std::string& argument : arguments) {
        if (!after_separator && argument == "--debug") {
            debug = true;
            continue;
        }
        if (argument == "--")
            after_separator = true;
        rest.push_back(argument);
    }
    if (debug) {
        Logger::set_output_fd_for_testing(2);
        Logger::ENABLE_DEBUG_LOG = true;
    }
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    if (!UserFolderManager::setName(Info::app_product_name().toStdString()))
        throw std::runtime_error("cannot determine the user folder");
    return rest;
}

void _need(const ProbeArguments& arguments, std::size_t count, const char* usage)
{
    if (arguments.size() != count)
        throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
}

Value _validation(const wpm::WinePathValidationResult& result)
{
    return Value{{"valid", result.valid}, {"error_ui_string", result.error_ui_string}};
}

}   // namespace

// wine-prefixes --source steam-proton|vanilla-wine|lutris|bottles|heroic|custom [--debug]
int probe_wine_prefixes(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    static const std::map<std::string, std::function<wpm::WinePrefixCandidates()>> SOURCES = {
        {"steam-proton", wpm::_discover_steam_proton_prefixes}, {"vanilla-wine", wpm::_discover_vanilla_wine_prefixes},
        {"lutris", wpm::_discover_lutris_prefixes},             {"bottles", wpm::_discover_bottles_prefixes},
        {"heroic", wpm::_discover_heroic_prefixes},             {"custom", wpm::_discover_custom_prefixes},
    };
    const char* usage = "wine-prefixes --source steam-proton|vanilla-wine|lutris|bottles|heroic|custom [--debug]";
    _need(arguments, 2, usage);
    const auto found = SOURCES.find(arguments[1]);
    if (arguments[0] != "--source" || found == SOURCES.end())
        throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
    for (const auto& candidate : found->second())
        _print(_candidate(*candidate));
    return 0;
}

// wine-path stable-id|z-drive|normalize|validate-prefix|validate-runner PATH, wine-path runner-label LABEL PATH
int probe_wine_path(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    const char* usage = "wine-path stable-id|z-drive|normalize|validate-prefix|validate-runner PATH | "
                        "wine-path runner-label LABEL PATH";
    if (arguments.empty())
        throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
    const std::string& operation = arguments[0];
    if (operation == "runner-label") {
        _need(arguments, 3, usage);
        _print(Value{{"result", wpm::_runner_label(arguments[1], arguments[2])}});
        return 0;
    }
    _need(arguments, 2, usage);
    const std::string& path = arguments[1];
    if (operation == "stable-id")
        _print(Value{{"result", wpm::stable_id_for_path(path)}});
    else if (operation == "z-drive")
        _print(Value{{"result", wpm::_host_path_to_wine_z_drive(path)}});
    else if (operation == "normalize")
        _print(Value{{"result", wpm::normalized_wine_path(path)}});
    else if (operation == "validate-prefix")
        _print(Value{{"result", _validation(wpm::validate_wine_prefix_path(path))}});
    else if (operation == "validate-runner")
        _print(Value{{"result", _validation(wpm::validate_wine_runner_path(path))}});
    else
        throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
    return 0;
}

// wine-custom upsert PFX [--name N] [--runner R] | wine-custom list
int probe_wine_custom(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    const char* usage = "wine-custom upsert PFX [--name N] [--runner R] | wine-custom list";
    if (arguments.size() == 1 && arguments[0] == "list") {
        for (const auto& record : wpm::_load_custom_prefix_records())
            _print(Value{{"pfx_path", record.pfx_path}, {"display_name", record.display_name},
                         {"runner_path", record.runner_path}});
        return 0;
    }
    if (arguments.size() < 2 || arguments[0] != "upsert")
        throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
    std::string name;
    std::string runner;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        if (i + 1 >= arguments.size())
            throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
        if (arguments[i] == "--name")
            name = arguments[++i];
        else if (arguments[i] == "--runner")
            runner = arguments[++i];
        else
            throw ProbeUsageError(std::string("usage: orvel_probe ") + usage);
    }
    wpm::_upsert_custom_prefix_record(arguments[1], name, runner);
    return 0;
}

// wine-proton-binary PFX
int probe_wine_proton_binary(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    _need(arguments, 1, "wine-proton-binary PFX");
    const auto binary = wpm::_resolve_proton_wine_binary(arguments[0]);
    _print(Value{{"binary", binary ? _runner_path(binary->string()) : Value(nullptr)}});
    return 0;
}

// wine-steam-roots
int probe_wine_steam_roots(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    _need(arguments, 0, "wine-steam-roots");
    for (const auto& root : wpm::_find_steam_roots())
        _print(Value{{"path", root.string()}});
    return 0;
}

// crossover-config values FILE KEY
int probe_crossover_config(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    _need(arguments, 3, "crossover-config values FILE KEY");
    if (arguments[0] != "values")
        throw ProbeUsageError("usage: orvel_probe crossover-config values FILE KEY");
    Value values = Value::array();
    for (const std::string& value : wpm::_crossover_config_values(arguments[1], arguments[2]))
        values.push_back(value);
    _print(Value{{"values", values}});
    return 0;
}

// crossover-template TEXT
int probe_crossover_template(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    _need(arguments, 1, "crossover-template TEXT");
    _print(Value{{"result", wpm::_expand_crossover_path_template(arguments[0])}});
    return 0;
}

// crossover-path-list TEXT
int probe_crossover_path_list(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    _need(arguments, 1, "crossover-path-list TEXT");
    Value paths = Value::array();
    for (const auto& path : wpm::_crossover_bottles_dir_paths_from_path_list(arguments[0]))
        paths.push_back(path.string());
    _print(Value{{"paths", paths}});
    return 0;
}

// macos-plist FILE
int probe_macos_plist(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    _need(arguments, 1, "macos-plist FILE");
    const auto value = wpm::_read_macos_plist(arguments[0]);
    if (value)
        _print(Value{{"strings", _plist(*value)}});
    else
        _print(Value{{"value", nullptr}});
    return 0;
}

// macos-metadata [--timeout S] -- PROGRAM ARGS...
int probe_macos_metadata(const ProbeArguments& raw)
{
    const ProbeArguments arguments = _prepare(raw);
    const char* usage = "usage: orvel_probe macos-metadata [--timeout S] -- PROGRAM ARGS...";
    double timeout = wpm::MACOS_METADATA_COMMAND_TIMEOUT_SECONDS;
    std::size_t i = 0;
    if (i < arguments.size() && arguments[i] == "--timeout") {
        if (i + 1 >= arguments.size())
            throw ProbeUsageError(usage);
        timeout = _seconds(arguments[i + 1]);
        i += 2;
    }
    if (i >= arguments.size() || arguments[i] != "--" || i + 1 >= arguments.size())
        throw ProbeUsageError(usage);
    const std::vector<std::string> command(arguments.begin() + static_cast<std::ptrdiff_t>(i + 1), arguments.end());
    Value lines = Value::array();
    for (const std::string& line : wpm::_run_macos_metadata_command(command, timeout))
        lines.push_back(line);
    _print(Value{{"lines", lines}});
    return 0;
}

namespace {

struct WineOptions {
    std::optional<std::string> prefix;
    std::optional<std::string> source;
    std::optional<std::string> binary;
    std::optional<std::string> appid;
    std::optional<std::string> display_name;
    std::optional<double> timeout;
    std::map<std::string, std::string> named;   // the prefix set-up's own options, by name without "--"
    bool prune = false;
    std::vector<std::string> rest;   // positional words, and everything after "--"
};

WineOptions _wine_options(const ProbeArguments& arguments, std::size_t first)
{
    WineOptions options;
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw ProbeUsageError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--") {
            options.rest.insert(options.rest.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                arguments.end());
            break;
        }
        if (argument == "--prefix")
            options.prefix = value();
        else if (argument == "--source")
            options.source = value();
        else if (argument == "--binary")
            options.binary = value();
        else if (argument == "--appid")
            options.appid = value();
        else if (argument == "--display-name")
            options.display_name = value();
        else if (argument == "--timeout")
            options.timeout = _seconds(value());
        else if (argument == "--prune")
            options.prune = true;
        else if (argument == "--modules" || argument == "--contract" || argument == "--mode"
                 || argument == "--service-dir" || argument == "--optimized" || argument == "--compatibility"
                 || argument == "--default-mode" || argument == "--runner" || argument == "--folder")
            options.named[argument.substr(2)] = value();
        else
            options.rest.push_back(argument);
    }
    return options;
}

wpm::WinePrefixCandidatePtr _probe_prefix(const WineOptions& options)
{
    if (!options.prefix || !options.source)
        throw ProbeUsageError("--prefix DIR and --source S are needed");
    std::optional<std::filesystem::path> binary;
    if (options.binary)
        binary = *options.binary;
    return wpm::make_candidate(*options.source, *options.prefix, options.display_name.value_or(""), options.appid,
                               binary);
}

Value _completed(const wpm::CompletedCommand& completed)
{
    return Value{{"returncode", completed.returncode}, {"stdout", completed.stdout_text},
                 {"stderr", completed.stderr_text}};
}

std::filesystem::path _wine_binary_of(wpm::WinePrefixCandidate& prefix)
{
    const auto binary = wpm::_resolve_wine_binary(prefix);
    if (!binary)
        throw wpm::WineCommandError("NoWineBinary", "no wine binary available for prefix " + prefix.pfx_path.string());
    return *binary;
}

Value _read_json_argument(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::invalid_argument("cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return orvel_json::parse(text);
}

Value _wine_value(const WineOptions& options)
{
    const auto prefix = _probe_prefix(options);
    const std::filesystem::path wine = _wine_binary_of(*prefix);
    const std::vector<std::string>& words = options.rest;
    const auto need = [&](std::size_t count) {
        if (words.size() != count)
            throw ProbeUsageError("usage: orvel_probe wine value --prefix DIR --source S [--binary PATH] OP ARG...");
    };
    const auto text_or_null = [](const std::optional<std::string>& text) { return text ? Value(*text) : Value(nullptr); };
    // A value is printed in Wine's console code page, not UTF-8.
    const auto printed_or_null = [](const std::optional<std::string>& printed) {
        return printed ? Value(wpm::_printed_registry_value_text(*printed)) : Value(nullptr);
    };
    if (words.empty())
        need(1);
    const std::string& op = words[0];
    if (op == "get") {
        need(3);
        return printed_or_null(wpm::_query_registry_value(prefix->pfx_path, wine, words[1], words[2]));
    }
    if (op == "get-dword") {
        need(3);
        return printed_or_null(wpm::_query_registry_dword_value(prefix->pfx_path, wine, words[1], words[2]));
    }
    if (op == "set") {
        need(4);
        return _completed(wpm::_write_registry_value(prefix->pfx_path, wine, words[1], words[2], words[3]));
    }
    if (op == "set-dword") {
        need(4);
        return _completed(wpm::_write_registry_dword_value(prefix->pfx_path, wine, words[1], words[2], words[3]));
    }
    if (op == "delete") {
        need(3);
        return _completed(wpm::_delete_registry_value(prefix->pfx_path, wine, words[1], words[2]));
    }
    if (op == "delete-key") {
        need(2);
        return _completed(wpm::_delete_registry_key(prefix->pfx_path, wine, words[1]));
    }
    if (op == "key-exists") {
        need(2);
        return wpm::_registry_key_exists(prefix->pfx_path, wine, words[1]);
    }
    if (op == "verify") {
        need(2);
        std::vector<wpm::RegistryEdit> edits;
        for (const Value& edit : _read_json_argument(words[1])) {
            wpm::RegistryEdit converted;
            for (const auto& [key, value] : edit.items())
                converted[key] = value.is_string() ? value.get<std::string>() : value.dump();
            edits.push_back(std::move(converted));
        }
        return text_or_null(wpm::_verify_registry_edits(*prefix, wine, edits));
    }
    need(0);
    return nullptr;
}

NPClientInterfaceMode _mode_named(const std::string& name)
{
    for (const NPClientInterfaceMode mode :
         {NPClientInterfaceMode::NOT_INSTALLED, NPClientInterfaceMode::COMPATIBILITY, NPClientInterfaceMode::OPTIMIZED}) {
        if (memberName(mode) == name)
            return mode;
    }
    throw ProbeUsageError("unknown mode " + name + " (NOT_INSTALLED, COMPATIBILITY or OPTIMIZED)");
}

std::string _required(const WineOptions& options, const std::string& name)
{
    const auto found = options.named.find(name);
    if (found == options.named.end())
        throw ProbeUsageError("--" + name + " is needed");
    return found->second;
}

std::optional<std::filesystem::path> _optional_named_path(const WineOptions& options, const std::string& name)
{
    const auto found = options.named.find(name);
    return found == options.named.end() ? std::nullopt : std::optional<std::filesystem::path>(found->second);
}

Value _outcome(const wpm::PrefixApplyOutcome& outcome)
{
    Value processes = Value::object();
    for (const auto& [name, ids] : outcome.running_processes)
        processes[_shown(name)] = ids;
    return Value{{"success", outcome.success}, {"no_change", outcome.no_change},
                 {"refused_because_game_running", outcome.refused_because_game_running},
                 {"running_processes", processes}, {"error_message", _shown(outcome.error_message)}};
}

// apply, not-installed, revert, inspect, intent, runner and add-custom: the prefix set-up as the install-scope
// worker calls it.
std::optional<Value> _wine_setup_command(const std::string& command, const ProbeArguments& arguments)
{
    if (command == "add-custom") {
        const WineOptions options = _wine_options(arguments, 1);
        const auto runner = options.named.find("runner");
        const auto outcome = wpm::add_custom_wine_prefix_to_manage(
            _required(options, "folder"), options.display_name.value_or(""),
            runner == options.named.end() ? std::string() : runner->second, std::nullopt, std::nullopt, std::nullopt,
            false);
        Value out = _outcome(outcome);
        out["prefix"] = _candidate(*outcome.prefix);
        return out;
    }
    if (command != "apply" && command != "not-installed" && command != "revert" && command != "inspect"
        && command != "intent" && command != "runner")
        return std::nullopt;
    const WineOptions options = _wine_options(arguments, 1);
    const auto prefix = _probe_prefix(options);
    if (command == "apply") {
        const auto mode = options.named.count("mode") > 0 ? _mode_named(options.named.at("mode"))
                                                           : NPClientInterfaceMode::OPTIMIZED;
        return _outcome(wpm::apply_wine_prefix_setup(prefix, _required(options, "modules"),
                                                     _required(options, "contract"), mode,
                                                     _optional_named_path(options, "service-dir")));
    }
    if (command == "not-installed")
        return _outcome(wpm::set_wine_prefix_npclient_not_installed(prefix));
    if (command == "revert")
        return _outcome(wpm::revert_wine_prefix_setup(prefix));
    if (command == "inspect") {
        const auto state = wpm::inspect_prefix_npclient_state(
            *prefix, _required(options, "optimized"), _required(options, "compatibility"),
            _mode_named(_required(options, "default-mode")), _optional_named_path(options, "service-dir"));
        const auto name = [](NPClientInterfaceMode mode) { return std::string(memberName(mode)); };
        return Value{{"intended_mode", name(state.intended_mode)},
                     {"actual_mode", state.actual_mode ? Value(name(*state.actual_mode)) : Value(nullptr)},
                     {"ready", state.ready},
                     {"intentionally_not_installed", state.intentionally_not_installed},
                     {"actual_npclient_path", state.actual_npclient_path}};
    }
    if (command == "intent") {
        wpm::record_wine_prefix_npclient_intent(*prefix, _mode_named(_required(options, "mode")));
        return Value{{"result", nullptr}};
    }
    return _validation(wpm::record_wine_prefix_runner(*prefix, _required(options, "runner")));
}

Value _wine_command(const ProbeArguments& arguments)
{
    if (arguments.empty())
        throw ProbeUsageError("usage: orvel_probe wine discover|runners|reg|value|stop-server|manifest ...");
    const std::string& command = arguments[0];
    if (auto setup = _wine_setup_command(command, arguments))
        return *setup;
    if (command == "discover") {
        const bool prune = arguments.size() == 2 && arguments[1] == "--prune";
        if (arguments.size() > 2 || (arguments.size() == 2 && !prune))
            throw ProbeUsageError("usage: orvel_probe wine discover [--prune]");
        const auto prefixes = wpm::discover_all_wine_prefixes();
        if (prune)
            wpm::prune_install_scope_manifest_for_discovered_prefixes(prefixes);
        Value list = Value::array();
        for (const auto& prefix : prefixes)
            list.push_back(_candidate(*prefix));
        return list;
    }
    if (command == "runners") {
        if (arguments.size() != 1)
            throw ProbeUsageError("usage: orvel_probe wine runners");
        Value list = Value::array();
        for (const auto& runner : wpm::discover_known_wine_runners())
            list.push_back(
                Value{{"label", _shown(runner.label)}, {"path", _runner_path(runner.path)}, {"source", runner.source}});
        return list;
    }
    if (command == "reg") {
        const WineOptions options = _wine_options(arguments, 1);
        const auto prefix = _probe_prefix(options);
        const std::filesystem::path wine = _wine_binary_of(*prefix);
        const auto completed = wpm::_run_wine_reg(prefix->pfx_path, wine, options.rest,
                                                  options.timeout.value_or(wpm::WINE_REG_TIMEOUT_SECONDS));
        Value out = _completed(completed);
        out["wine_binary"] = _runner_path(wine.string());
        return out;
    }
    if (command == "value")
        return Value{{"result", _wine_value(_wine_options(arguments, 1))}};
    if (command == "stop-server") {
        const WineOptions options = _wine_options(arguments, 1);
        if (!options.prefix || !options.binary)
            throw ProbeUsageError("usage: orvel_probe wine stop-server --prefix DIR --binary PATH");
        wpm::_stop_wineserver(*options.prefix, *options.binary,
                              options.timeout.value_or(wpm::WINESERVER_STOP_TIMEOUT_SECONDS));
        return Value{{"result", nullptr}};
    }
    if (command == "manifest" && arguments.size() >= 2) {
        const WineOptions options = _wine_options(arguments, 2);
        const auto prefix = _probe_prefix(options);
        const std::string& op = arguments[1];
        if (op == "get") {
            const auto record = wpm::_read_manifest(*prefix);
            return Value{{"result", record ? *record : Value(nullptr)}};
        }
        if (op == "put" && options.rest.size() == 1) {
            wpm::_write_manifest(*prefix, _read_json_argument(options.rest[0]));
            return Value{{"result", nullptr}};
        }
        if (op == "delete") {
            wpm::_delete_manifest(*prefix);
            return Value{{"result", nullptr}};
        }
    }
    throw ProbeUsageError("usage: orvel_probe wine discover [--prune] | runners | reg ... | value ... | "
                          "stop-server ... | manifest get|put|delete ... | apply|not-installed|revert|inspect|"
                          "intent|runner PREFIX ... | add-custom --folder DIR ...");
}

}   // namespace

// wine discover|runners|reg|value|stop-server|manifest [--user-folder DIR] [--debug] ...: one JSON document; a call
// that raised ends with 3 and {"error", "message"} (a time-out adds "command" and "timeout_seconds").
int probe_wine(const ProbeArguments& raw)
{
    ProbeArguments arguments;
    std::optional<std::string> user_folder;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == "--")
            arguments.insert(arguments.end(), raw.begin() + static_cast<std::ptrdiff_t>(i), raw.end()), i = raw.size();
        else if (raw[i] == "--user-folder" && i + 1 < raw.size())
            user_folder = raw[++i];
        else if (raw[i] == "--user-folder")
            throw ProbeUsageError("--user-folder needs a value");
        else
            arguments.push_back(raw[i]);
    }
    arguments = _prepare(arguments);
    if (user_folder) {
        // The user folder is named below HOME's data folder; a relative name reaches any folder.
        const std::filesystem::path base = std::filesystem::path(UserFolderManager::userFolderPath()).parent_path();
        const std::filesystem::path wanted = std::filesystem::absolute(*user_folder);
        if (!UserFolderManager::setName(wanted.lexically_relative(base).string()))
            throw std::runtime_error("cannot use the user folder " + *user_folder);
    }
    try {
        const Value out = _wine_command(arguments);
        std::printf("%s\n", orvel_json::dump(out).c_str());
        return 0;
    } catch (const wpm::WineCommandTimeout& timeout) {
        Value command = Value::array();
        for (const std::string& word : timeout.command)
            command.push_back(_shown(word));
        _print(Value{{"error", timeout.kind}, {"message", _shown(timeout.what())}, {"command", command},
                     {"timeout_seconds", timeout.timeout_seconds}});
    } catch (const wpm::WineCommandError& failure) {
        _print(Value{{"error", failure.kind}, {"message", _shown(failure.what())}});
    } catch (const std::filesystem::filesystem_error& failure) {
        _print(Value{{"error", "OSError"}, {"message", _shown(failure.what())}});
    } catch (const orvel_json::JsonError& failure) {
        _print(Value{{"error", "JSONDecodeError"}, {"message", _shown(failure.what())}});
    } catch (const std::invalid_argument&) {
        throw;   // a usage error or an unreadable argument file, not a failed call
    } catch (const std::exception& failure) {
        _print(Value{{"error", "Error"}, {"message", _shown(failure.what())}});
    }
    return 3;
}
