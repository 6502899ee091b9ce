// The reduced environment of wine child processes, `wine reg` and `wineserver -k`, and the typed registry values.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

namespace wine_and_proton_manager {

namespace {

std::mutex g_host_root_lock;
fs::path g_host_root;   // empty: "/"

std::optional<std::string> _environment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

std::string _command_text(const std::vector<std::string>& command)
{
    return _quoted_list(command);
}

std::string _lf_line_endings(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string _decoded(const std::string& bytes, const char* stream)
{
    if (!py_text::is_valid_utf8(bytes))
        throw WineCommandError("UnicodeDecodeError", std::string("'utf-8' codec can't decode the ") + stream
                                                         + " of the command");
    return _lf_line_endings(bytes);
}

std::chrono::milliseconds _limit(double seconds)
{
    return std::chrono::milliseconds(static_cast<long long>(std::max(0.0, seconds) * 1000.0));
}

ChildProcessOptions _child_options(const std::vector<std::string>& command, const fs::path& pfx_path,
                                   const WineEnvironment& env)
{
    ChildProcessOptions options;
    options.argv = command;
    options.environment = std::vector<std::pair<std::string, std::string>>(env.begin(), env.end());
    options.working_directory = pfx_path.string();
    options.capture_output = true;
    options.inherit_stdin = false;
    options.own_process_group = true;   // the group is killed at the time-out, wine's helpers with it
    return options;
}


std::vector<std::string> _value_selector(const std::string& value_name)
{
    if (value_name == REGISTRY_DEFAULT_VALUE_NAME)
        return {"/ve"};
    return {"/v", value_name};
}

// The pattern is anchored at the start of each line.
std::vector<std::string> _joined(std::vector<std::string> first, const std::vector<std::string>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}   // namespace

// --- Environment ----------------------------------------------------------------------------------------------------

void _set_pressure_vessel_host_root_for_testing(const fs::path& root)
{
    std::lock_guard held(g_host_root_lock);
    g_host_root = root;
}

WineEnvironment _sanitized_wine_subprocess_env(const fs::path& pfx_path)
{
    WineEnvironment env;
    env["HOME"] = _environment("HOME").value_or(_home_folder_text());
    env["PATH"] = _environment("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    env["WINEPREFIX"] = pfx_path.string();
    env["WINEDEBUG"] = "-all";
    env["DISPLAY"] = "";
    for (const char* name : {"USER", "LOGNAME", "TMPDIR"}) {
        if (const auto value = _environment(name))
            env[name] = *value;
    }
    const auto bottle = _crossover_bottle_name_from_prefix_path(pfx_path);
    const auto bottles_dir = _crossover_bottles_dir_from_prefix_path(pfx_path);
    if (bottle && !bottle->empty() && bottles_dir) {
        env["CX_BOTTLE"] = *bottle;
        env["CX_BOTTLE_PATH"] = bottles_dir->string();
    }
    _add_pressure_vessel_host_library_paths_for_wine_subprocess_env(env);
    return env;
}

void _add_pressure_vessel_host_library_paths_for_wine_subprocess_env(WineEnvironment& env)
{
    const auto container = _environment("container");
    const auto runtime = _environment("PRESSURE_VESSEL_RUNTIME");
    if (!(container && *container == "pressure-vessel") && !(runtime && !runtime->empty()))
        return;
    fs::path root;
    {
        std::lock_guard held(g_host_root_lock);
        root = g_host_root;
    }
    std::vector<std::string> host_folders;
    for (const std::string_view folder : PRESSURE_VESSEL_HOST_LIBRARY_DIRS) {
        std::error_code error;
        const fs::path probed = root.empty() ? fs::path(folder) : root / fs::path(folder).relative_path();
        if (fs::is_directory(probed, error))
            host_folders.emplace_back(folder);
    }
    if (host_folders.empty())
        return;
    std::vector<std::string> list;
    const std::string own = _environment("LD_LIBRARY_PATH").value_or("");
    std::size_t start = 0;
    while (start <= own.size()) {
        const std::size_t colon = own.find(':', start);
        const std::size_t end = colon == std::string::npos ? own.size() : colon;
        if (end > start)
            list.push_back(own.substr(start, end - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    for (const std::string& folder : host_folders) {
        if (std::find(list.begin(), list.end(), folder) == list.end())
            list.push_back(folder);
    }
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i)
        joined += (i > 0 ? ":" : "") + list[i];
    env["LD_LIBRARY_PATH"] = joined;
}

std::string _wine_subprocess_env_summary(const WineEnvironment& env)
{
    std::string out = "{";
    bool first = true;
    for (const char* key :
         {"HOME", "PATH", "WINEPREFIX", "CX_BOTTLE", "CX_BOTTLE_PATH", "WINEDEBUG", "DISPLAY", "LD_LIBRARY_PATH"}) {
        const auto found = env.find(key);
        out += (first ? "" : ", ") + py_text::str_repr(key) + ": "
            + py_text::str_repr(found == env.end() ? std::string() : found->second);
        first = false;
    }
    return out + "}";
}

// --- Commands -------------------------------------------------------------------------------------------------------

WineCommandTimeout::WineCommandTimeout(std::vector<std::string> command_words, double seconds)
    : WineCommandError("TimeoutExpired", "Command '" + _command_text(command_words) + "' timed out after "
                                             + py_text::float_repr(seconds) + " seconds")
    , command(std::move(command_words))
    , timeout_seconds(seconds)
{
}

bool _wine_reg_command_should_log(const std::vector<std::string>& args)
{
    return !args.empty() && (args.front() == "add" || args.front() == "delete");
}

CompletedCommand _run_wine_reg(const fs::path& pfx_path, const fs::path& wine_binary,
                               const std::vector<std::string>& args, double timeout_seconds)
{
    const std::vector<std::string> command = _joined({wine_binary.string(), "reg"}, args);
    const WineEnvironment env = _sanitized_wine_subprocess_env(pfx_path);
    const bool should_log = _wine_reg_command_should_log(args);
    const std::string context = "cwd=" + pfx_path.string() + ", wine_binary=" + wine_binary.string()
        + ", args=" + _quoted_list(args);
    if (should_log)
        Logger::logd("WineCompat: running wine reg command: " + context + ", env=" + _wine_subprocess_env_summary(env));

    CompletedCommand completed;
    try {
        const ChildProcessResult result = run_child_process(_child_options(command, pfx_path, env),
                                                            _limit(timeout_seconds));
        if (!result.started()) {
            // With the prefix folder there, what did not start is the runner.
            std::error_code error;
            const bool prefix_there = fs::is_directory(pfx_path, error);
            throw WineCommandError("OSError", prefix_there ? "the runner could not start: " + result.start_error
                                                           : result.start_error);
        }
        if (result.timed_out)
            throw WineCommandTimeout(command, timeout_seconds);
        completed.returncode = result.exit_code;
        completed.stdout_text = _decoded(result.out, "standard output");
        completed.stderr_text = _decoded(result.err, "standard error");
    } catch (const WineCommandError& failure) {
        Logger::logd("WineCompat: wine reg command raised: " + context + ", env=" + _wine_subprocess_env_summary(env)
                     + ", error=" + failure.kind + ": " + failure.what() + "\n  in _run_wine_reg running "
                     + _command_text(command));
        throw;
    }
    if (should_log && completed.returncode != 0)
        Logger::logd("WineCompat: wine reg command failed: " + context + ", rc=" + std::to_string(completed.returncode)
                     + ", stdout=" + py_text::str_repr(py_text::strip(completed.stdout_text))
                     + ", stderr=" + py_text::str_repr(py_text::strip(completed.stderr_text)));
    return completed;
}

void _stop_wineserver(const fs::path& pfx_path, const fs::path& wine_binary, double timeout_seconds)
{
    fs::path candidate = wine_binary.parent_path() / "wineserver";
    std::error_code error;
    if (!fs::is_regular_file(candidate, error)) {
        if (const auto found = _find_program_on_search_path("wineserver"))
            candidate = *found;
    }
    if (!fs::is_regular_file(candidate, error)) {
        Logger::logd("WineCompat: no wineserver binary found for " + wine_binary.string()
                     + "; continuing without idle flush");
        return;
    }
    const std::vector<std::string> command = {candidate.string(), "-k"};
    const ChildProcessResult result = run_child_process(
        _child_options(command, pfx_path, _sanitized_wine_subprocess_env(pfx_path)), _limit(timeout_seconds));
    if (!result.started())
        throw WineCommandError("OSError", result.start_error);
    if (result.timed_out)
        Logger::logd("WineCompat: wineserver -k for " + pfx_path.string() + " raised: "
                     + WineCommandTimeout(command, timeout_seconds).what());
}

// --- Registry values ------------------------------------------------------------------------------------------------

namespace {

bool _is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What follows a value's name on its line of `wine reg query`: the type, then the data without the blanks around
// it. Built once; the name is compared as it is.
const RE2& _text_value_tail()
{
    static const RE2 pattern(R"re(^[[:space:]]+REG_SZ[[:space:]]*(.*?)[[:space:]]*$)re", byte_pattern::options());
    return pattern;
}

const RE2& _number_value_tail()
{
    static const RE2 pattern(R"re(^[[:space:]]+REG_DWORD[[:space:]]+(.*?)[[:space:]]*$)re", byte_pattern::options());
    return pattern;
}

// A value a runner could not look up is not absent: read as absent, it would be kept as the user's prior value.
void _throw_if_the_runner_could_not_run(const CompletedCommand& completed)
{
    if (_runner_could_not_run(completed))
        throw WineCommandError("OSError", _command_failure_detail(completed));
}

// The data of the first indented line that shows one of the names followed by `tail`.
std::optional<std::string> _value_after_name(const std::string& output, std::initializer_list<std::string_view> names,
                                             const RE2& tail)
{
    for (const std::string_view text : _splitline_views(output)) {
        std::size_t indent = 0;
        while (indent < text.size() && _is_blank(text[indent]))
            ++indent;
        if (indent == 0)
            continue;
        for (const std::string_view name : names) {
            std::size_t name_blanks = 0;
            while (name_blanks < name.size() && _is_blank(name[name_blanks]))
                ++name_blanks;
            std::size_t start = 0;
            if (name_blanks < name.size()) {
                // The name's own first character ends the indentation.
                if (indent <= name_blanks || text.compare(indent - name_blanks, name.size(), name) != 0)
                    continue;
                start = indent - name_blanks;
            } else {
                // A name of blanks alone lies somewhere inside the indentation, with a blank left after it.
                const std::size_t found = indent > 1 ? text.substr(1, indent - 2).find(name) : std::string_view::npos;
                if (found == std::string_view::npos)
                    continue;
                start = found + 1;
            }
            std::string value;
            if (RE2::PartialMatch(byte_pattern::piece(text.substr(start + name.size())), tail, &value))
                return value;
        }
    }
    return std::nullopt;
}

}   // namespace

std::optional<std::string> _registry_value_from_query_output(const std::string& output, const std::string& value_name)
{
    if (value_name == REGISTRY_DEFAULT_VALUE_NAME)
        return _value_after_name(output, {"(Default)", "@"}, _text_value_tail());
    return _value_after_name(output, {value_name}, _text_value_tail());
}

std::optional<std::string> _registry_dword_value_from_query_output(const std::string& output,
                                                                   const std::string& value_name)
{
    return _value_after_name(output, {value_name}, _number_value_tail());
}

std::optional<std::string> _query_registry_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                                 const std::string& key, const std::string& value_name)
{
    const CompletedCommand completed =
        _run_wine_reg(pfx_path, wine_binary, _joined({"query", key}, _value_selector(value_name)));
    _throw_if_the_runner_could_not_run(completed);
    if (completed.returncode != 0)
        return std::nullopt;
    return _registry_value_from_query_output(completed.stdout_text, value_name);
}

std::optional<std::string> _query_registry_dword_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                                       const std::string& key, const std::string& value_name)
{
    const CompletedCommand completed = _run_wine_reg(pfx_path, wine_binary, {"query", key, "/v", value_name});
    _throw_if_the_runner_could_not_run(completed);
    if (completed.returncode != 0)
        return std::nullopt;
    return _registry_dword_value_from_query_output(completed.stdout_text, value_name);
}

std::string _registry_value_for_reg_add(const fs::path& wine_binary, const std::string& value)
{
    // CrossOver's wrapper drops one trailing backslash of a /d value; the folder value needs its own kept.
    if (_wine_binary_is_crossover_wrapper(wine_binary) && !value.empty() && value.back() == '\\')
        return value + "\\";
    return value;
}

CompletedCommand _write_registry_value(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key,
                                       const std::string& value_name, const std::string& value)
{
    std::vector<std::string> args = _joined({"add", key}, _value_selector(value_name));
    args = _joined(args, {"/t", "REG_SZ", "/d", _registry_value_for_reg_add(wine_binary, value), "/f"});
    return _run_wine_reg(pfx_path, wine_binary, args);
}

CompletedCommand _write_registry_dword_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                             const std::string& key, const std::string& value_name,
                                             const std::string& value)
{
    return _run_wine_reg(pfx_path, wine_binary,
                         {"add", key, "/v", value_name, "/t", "REG_DWORD", "/d", value, "/f"});
}

CompletedCommand _delete_registry_value(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key,
                                        const std::string& value_name)
{
    return _run_wine_reg(pfx_path, wine_binary, _joined(_joined({"delete", key}, _value_selector(value_name)), {"/f"}));
}

CompletedCommand _delete_registry_key(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key)
{
    return _run_wine_reg(pfx_path, wine_binary, {"delete", key, "/f"});
}

bool _registry_key_exists(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key)
{
    return _run_wine_reg(pfx_path, wine_binary, {"query", key}).returncode == 0;
}

std::string _registry_edit_mismatch_message(const RegistryEdit& edit, const std::optional<std::string>& current_value)
{
    return "Wine registry value " + _registry_edit_field(edit, "key") + "\\" + _registry_edit_field(edit, "value_name")
        + " did not persist after writing. Expected " + py_text::str_repr(_registry_edit_field(edit, "orvel_value")) + ", found "
        + (current_value ? py_text::str_repr(*current_value) : std::string(py_text::NONE_TEXT)) + ".";
}

std::optional<std::string> _verify_registry_edits(const WinePrefixCandidate& prefix, const fs::path& wine_binary,
                                                  const std::vector<RegistryEdit>& edits)
{
    for (const RegistryEdit& edit : edits) {
        const auto current = _query_registry_value(prefix.pfx_path, wine_binary, _registry_edit_field(edit, "key"), _registry_edit_field(edit, "value_name"));
        if (!current || *current != _registry_edit_field(edit, "orvel_value"))
            return _registry_edit_mismatch_message(edit, current);
    }
    return std::nullopt;
}

}   // namespace wine_and_proton_manager
