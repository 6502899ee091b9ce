// The reduced environment of wine child processes, `wine reg` and `wineserver -k`, and the typed registry values.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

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
    // Wine reads the command words in the child's locale: under C it keeps 7 bits of every byte beyond ASCII. A fixed
    // value, so nothing of the user's shell reaches the child; where C.UTF-8 is missing the child falls back to C.
    env["LC_ALL"] = "C.UTF-8";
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
    // Only log lines carry it: the folders are named by whoever made them.
    const std::string context = shown_text("cwd=" + pfx_path.string() + ", wine_binary=" + wine_binary.string())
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
        // Wine prints in its console code page, not UTF-8: the bytes are kept for the readers of values.
        completed.stdout_bytes = _lf_line_endings(result.out);
        completed.stdout_text = _decode_utf8_replacing(completed.stdout_bytes);
        completed.stderr_text = _decode_utf8_replacing(_lf_line_endings(result.err));
    } catch (const WineCommandError& failure) {
        Logger::logd("WineCompat: wine reg command raised: " + context + ", env=" + _wine_subprocess_env_summary(env)
                     + ", error=" + failure.kind + ": " + shown_text(failure.what()) + "\n  in _run_wine_reg running "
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
        Logger::logd("WineCompat: no wineserver binary found for " + shown_text(wine_binary.string())
                     + "; continuing without idle flush");
        return;
    }
    const std::vector<std::string> command = {candidate.string(), "-k"};
    const ChildProcessResult result = run_child_process(
        _child_options(command, pfx_path, _sanitized_wine_subprocess_env(pfx_path)), _limit(timeout_seconds));
    if (!result.started())
        throw WineCommandError("OSError", result.start_error);
    if (result.timed_out)
        Logger::logd("WineCompat: wineserver -k for " + shown_text(pfx_path.string()) + " raised: "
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
    return _registry_value_from_query_output(completed.stdout_bytes, value_name);
}

std::optional<std::string> _query_registry_dword_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                                       const std::string& key, const std::string& value_name)
{
    const CompletedCommand completed = _run_wine_reg(pfx_path, wine_binary, {"query", key, "/v", value_name});
    _throw_if_the_runner_could_not_run(completed);
    if (completed.returncode != 0)
        return std::nullopt;
    return _registry_dword_value_from_query_output(completed.stdout_bytes, value_name);
}

namespace {

// Code page 437 from 0x80 on: the console code page Wine's `reg` prints in when its output is not a console.
constexpr std::array<char16_t, 128> CODE_PAGE_437_HIGH = {
    0x00c7, 0x00fc, 0x00e9, 0x00e2, 0x00e4, 0x00e0, 0x00e5, 0x00e7, 0x00ea, 0x00eb, 0x00e8, 0x00ef, 0x00ee, 0x00ec,
    0x00c4, 0x00c5, 0x00c9, 0x00e6, 0x00c6, 0x00f4, 0x00f6, 0x00f2, 0x00fb, 0x00f9, 0x00ff, 0x00d6, 0x00dc, 0x00a2,
    0x00a3, 0x00a5, 0x20a7, 0x0192, 0x00e1, 0x00ed, 0x00f3, 0x00fa, 0x00f1, 0x00d1, 0x00aa, 0x00ba, 0x00bf, 0x2310,
    0x00ac, 0x00bd, 0x00bc, 0x00a1, 0x00ab, 0x00bb, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255d, 0x255c, 0x255b, 0x2510, 0x2514, 0x2534, 0x252c, 0x251c, 0x2500, 0x253c,
    0x255e, 0x255f, 0x255a, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256c, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256b, 0x256a, 0x2518, 0x250c, 0x2588, 0x2584, 0x258c, 0x2590, 0x2580, 0x03b1, 0x00df,
    0x0393, 0x03c0, 0x03a3, 0x03c3, 0x00b5, 0x03c4, 0x03a6, 0x0398, 0x03a9, 0x03b4, 0x221e, 0x03c6, 0x03b5, 0x2229,
    0x2261, 0x00b1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00f7, 0x2248, 0x00b0, 0x2219, 0x00b7, 0x221a, 0x207f, 0x00b2,
    0x25a0, 0x00a0,
};

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

std::optional<unsigned char> _code_page_437_byte(char32_t code)
{
    if (code < 0x80)
        return static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < CODE_PAGE_437_HIGH.size(); ++i) {
        if (CODE_PAGE_437_HIGH[i] == code)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Wine's text of `expected`, one UTF-16 unit after the other, against one printed byte each: a character 437 has
// is its byte; U+FFFD is printed as "?"; for another one Wine prints "?" or a look-alike (a for U+0101).
bool _printed_in_code_page_437_as(std::string_view printed, const std::string& expected)
{
    const std::string text = _wine_text_of_unix_path(expected);
    std::size_t at_printed = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto code_point = py_text::next_code_point(text, at);
        if (!code_point)
            return false;
        at += code_point->length;
        const std::size_t units = code_point->code >= 0x10000 ? 2 : 1;
        if (printed.size() - at_printed < units)
            return false;
        for (std::size_t unit = 0; unit < units; ++unit) {
            const auto byte = static_cast<unsigned char>(printed[at_printed++]);
            if (const auto known = units == 1 ? _code_page_437_byte(code_point->code) : std::nullopt) {
                if (byte != *known)
                    return false;
            } else if (code_point->code == REPLACEMENT_CHARACTER ? byte != '?' : byte < 0x20) {
                return false;
            }
        }
    }
    return at_printed == printed.size();
}

}   // namespace

bool _registry_value_reads_back_as(const std::optional<std::string>& printed, const std::string& expected)
{
    // A runner that prints UTF-8 shows the value itself.
    return printed && (*printed == expected || _printed_in_code_page_437_as(*printed, expected));
}

std::string _printed_registry_value_text(const std::string& printed)
{
    return _decode_utf8_replacing(printed);
}

bool _printed_registry_value_is_exact(const std::string& printed)
{
    return std::all_of(printed.begin(), printed.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '?'; });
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
        + " did not persist after writing. Expected "
        + py_text::str_repr(_decode_utf8_replacing(_registry_edit_field(edit, "orvel_value"))) + ", found "
        + (current_value ? py_text::str_repr(_printed_registry_value_text(*current_value))
                         : std::string(py_text::NONE_TEXT))
        + ".";
}

std::optional<std::string> _verify_registry_edits(const WinePrefixCandidate& prefix, const fs::path& wine_binary,
                                                  const std::vector<RegistryEdit>& edits)
{
    for (const RegistryEdit& edit : edits) {
        const auto current = _query_registry_value(prefix.pfx_path, wine_binary, _registry_edit_field(edit, "key"), _registry_edit_field(edit, "value_name"));
        if (!_registry_value_reads_back_as(current, _registry_edit_field(edit, "orvel_value")))
            return _registry_edit_mismatch_message(edit, current);
    }
    return std::nullopt;
}

}   // namespace wine_and_proton_manager
