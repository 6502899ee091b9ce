// The wine program of a prefix and the processes running in it.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <sys/utsname.h>
#include <unistd.h>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/program_search_path.h"

namespace wine_and_proton_manager {

namespace {

std::mutex g_seam_lock;
fs::path g_proc_root;        // empty: /proc
std::string g_system_name;   // empty: the running system's

std::pair<fs::path, std::string> _process_table()
{
    std::lock_guard held(g_seam_lock);
    fs::path root = g_proc_root.empty() ? fs::path("/proc") : g_proc_root;
    std::string system = g_system_name;
    if (system.empty()) {
        struct utsname names {};
        system = ::uname(&names) == 0 ? names.sysname : "Linux";
    }
    return {root, system};
}

std::optional<std::string> _environment_value(const std::string& environ, std::string_view name)
{
    std::size_t start = 0;
    while (start < environ.size()) {
        std::size_t end = environ.find('\0', start);
        if (end == std::string::npos)
            end = environ.size();
        const std::string_view entry(environ.data() + start, end - start);
        if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
            return std::string(entry.substr(name.size() + 1));
        start = end + 1;
    }
    return std::nullopt;
}

}   // namespace

void _set_process_table_for_testing(const fs::path& proc_root, const std::string& system_name)
{
    std::lock_guard held(g_seam_lock);
    g_proc_root = proc_root;
    g_system_name = system_name;
}

std::optional<fs::path> _find_program_on_search_path(const std::string& name)
{
    const std::optional<std::string> found = program_search_path::find_program(name);
    if (!found)
        return std::nullopt;
    return fs::path(*found);
}

std::optional<fs::path> _resolve_system_wine_binary()
{
    for (const char* name : {"wine64", "wine"}) {
        if (auto found = _find_program_on_search_path(name))
            return found;
    }
    return std::nullopt;
}

std::optional<fs::path> _resolve_wine_binary(WinePrefixCandidate& prefix)
{
    if (_prefix_should_use_crossover_invocation(prefix))
        return _resolve_crossover_wine_binary(prefix);
    if (prefix.proton_or_wine_binary)
        return fs::path(_canonical_runner_path(prefix.proton_or_wine_binary->string()));
    const std::optional<fs::path> resolved = prefix.source == "steam-proton"
        ? _resolve_proton_wine_binary(prefix.pfx_path)
        : _resolve_system_wine_binary();
    prefix.proton_or_wine_binary = resolved;
    return resolved;
}

ProcessMap _processes_for_prefix(const fs::path& pfx_path)
{
    ProcessMap processes;
    const auto [root, system] = _process_table();
    if (system != "Linux")
        return processes;
    const fs::path wanted = _normalized_prefix_path(pfx_path);
    std::error_code error;
    fs::directory_iterator entries(root, error);
    if (error)
        return processes;
    std::vector<int> pids;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name.size() < 10 && name.find_first_not_of("0123456789") == std::string::npos)
            pids.push_back(std::stoi(name));
    }
    std::sort(pids.begin(), pids.end());
    for (const int pid : pids) {
        const fs::path folder = root / std::to_string(pid);
        // A process may end, or belong to another user, between the listing and the reads: it is passed over. The
        // system's table holds regular files (of size 0 to stat, read to their end), so the regular read takes them.
        std::string environ;
        std::string command;
        try {
            environ = read_regular_file_bytes(folder / "environ");
            command = read_regular_file_bytes(folder / "comm");
        } catch (const std::exception&) {
            continue;
        }
        const auto wineprefix = _environment_value(environ, "WINEPREFIX");
        if (!wineprefix || wineprefix->empty())
            continue;
        if (_normalized_prefix_path(_pure_path(*wineprefix)) != wanted)
            continue;
        while (!command.empty() && (command.back() == '\n' || command.back() == '\0'))
            command.pop_back();
        processes[_decode_utf8_replacing(command)].push_back(pid);
    }
    return processes;
}

bool _is_game_running_in_prefix(const ProcessMap& processes)
{
    for (const auto& [name, ids] : processes) {
        if (name != "wineserver")
            return true;
    }
    return false;
}

}   // namespace wine_and_proton_manager
