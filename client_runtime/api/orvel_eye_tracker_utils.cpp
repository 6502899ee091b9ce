#include "client_runtime/api/orvel_eye_tracker_utils.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

#include "client_runtime/api/system_name.h"
#include "client_runtime/framework/fork_guard.h"
#include "client_runtime/framework/logger.h"

extern char** environ;

namespace corvane::orvel_eye_tracker {

namespace fs = std::filesystem;

namespace {

constexpr const char* SETSID_PROGRAM = "/usr/bin/setsid";

std::mutex _seam_lock;
std::optional<std::string> _opener_override;   // guarded by _seam_lock
std::optional<uid_t> _owner_override;          // guarded by _seam_lock
[[maybe_unused]] const bool g_seam_lock_held_across_fork =
    framework::fork_guard::hold_across_fork(_seam_lock, framework::fork_guard::Depth::LEAF);

std::string _opener(const std::string& system_name)
{
    std::lock_guard held(_seam_lock);
    if (_opener_override)
        return *_opener_override;
    return system_name == "Darwin" ? "/usr/bin/open" : "/usr/bin/xdg-open";
}

uid_t _contract_owner()
{
    std::lock_guard held(_seam_lock);
    return _owner_override ? *_owner_override : ::geteuid();
}

bool _has_uri_scheme(const std::string& target)
{
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(target[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(target[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// Only the product's own scheme and a Steam game start: the contract is a user-writable file, and every
// other URI would let any program of the user decide what a game opens.
bool _is_allowed_uri(const std::string& target)
{
    if (!_has_uri_scheme(target))
        return false;
    static constexpr std::string_view STEAM_RUN = "steam://run/";
    if (target.size() > STEAM_RUN.size() && target.compare(0, STEAM_RUN.size(), STEAM_RUN) == 0) {
        for (size_t i = STEAM_RUN.size(); i < target.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(target[i])))
                return false;
        return true;
    }
    static constexpr std::string_view OWN_SCHEME = "orveleyetracker";
    const auto colon = target.find(':');
    if (colon != OWN_SCHEME.size())
        return false;
    for (size_t i = 0; i < colon; ++i)
        if (std::tolower(static_cast<unsigned char>(target[i])) != OWN_SCHEME[i])
            return false;
    for (unsigned char c : target)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

bool _is_app_bundle(const std::string& target)
{
    if (target.empty() || target[0] != '/')
        return false;
    std::error_code error;
    const fs::path path(target);
    return fs::exists(fs::symlink_status(path, error)) && path.extension() == ".app";
}

bool _is_trusted_executable(const std::string& target)
{
    if (target.empty() || target[0] != '/')
        return false;
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 && (info.st_mode & S_IWOTH) == 0;
}

// The opener is started through setsid --fork, which answers before the opener's exec: one that is not there would
// count as a start, and the game would wait out the pending start for nothing.
bool _opener_can_run(const std::string& opener)
{
    struct stat info {};
    std::string refused;
    if (::stat(opener.c_str(), &info) != 0)
        refused = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        refused = "it is not a regular file";
    else if (::access(opener.c_str(), X_OK) != 0)
        refused = std::strerror(errno);
    if (refused.empty())
        return true;
    ORV_LOG_ERROR(CLIENT_LOGGER, "Failed to launch Orvel Eye Zevarez: the opener %s cannot be run: %s", opener.c_str(),
                  refused.c_str());
    return false;
}

std::vector<char*> make_posix_argv(const std::string& file, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& argument : args)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Spawn attributes and file actions, released on every path.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    bool ready = false;

    explicit SpawnSetup(const std::string& working_directory)
    {
        if (posix_spawnattr_init(&attr) != 0)
            return;
        if (posix_spawn_file_actions_init(&actions) != 0) {
            posix_spawnattr_destroy(&attr);
            return;
        }
        sigset_t defaults;
        sigfillset(&defaults);
        sigdelset(&defaults, SIGKILL);
        sigdelset(&defaults, SIGSTOP);
        sigset_t mask;
        sigemptyset(&mask);
        bool ok = posix_spawnattr_setsigdefault(&attr, &defaults) == 0
                  && posix_spawnattr_setsigmask(&attr, &mask) == 0
                  && posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0
                  && posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0
                  && posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0
                  && posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0;
#if defined(__GLIBC__)
        ok = ok && posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
        if (ok && !working_directory.empty())
            ok = posix_spawn_file_actions_addchdir_np(&actions, working_directory.c_str()) == 0;
#endif
        ready = true;
        if (!ok) {
            release();
            ready = false;
        }
    }
    ~SpawnSetup() { release(); }
    void release()
    {
        if (ready) {
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attr);
            ready = false;
        }
    }
};

bool _launch_method(const SdkLaunchMethod& method, const std::string& system_name)
{
    const bool darwin = system_name == "Darwin";
    if (method.kind == SdkLaunchMethodKind::EXECUTABLE) {
        // The starter ends at once; the program runs in a session of its own, away from the game.
        std::vector<std::string> args = {"--fork", method.target};
        args.insert(args.end(), method.argv.begin(), method.argv.end());
        return launch_detached_posix(SETSID_PROGRAM, args, {});
    }
    const std::string opener = _opener(system_name);
    if (darwin)
        return launch_detached_posix(opener, {method.target}, {});
    return launch_detached_posix(SETSID_PROGRAM, {"--fork", opener, method.target}, {});
}

}   // namespace

bool is_launchable_method(const SdkLaunchMethod& method, const std::string& system_name)
{
    // A leading dash would reach an opener as an option.
    if (method.target.empty() || method.target[0] == '-')
        return false;
    const bool darwin = system_name == "Darwin";
    switch (method.kind) {
    case SdkLaunchMethodKind::URI:
        return _is_allowed_uri(method.target) && (darwin || _opener_can_run(_opener(system_name)));
    case SdkLaunchMethodKind::APP_BUNDLE:
        return darwin && _is_app_bundle(method.target);
    case SdkLaunchMethodKind::EXECUTABLE:
        return !darwin && _is_trusted_executable(method.target);
    }
    return false;
}

bool launch_detached_posix(const std::string& file, const std::vector<std::string>& args,
                           const std::string& working_directory)
{
    // Everything is built before the spawn: nothing allocates in the child of a multithreaded game.
    std::vector<char*> argv = make_posix_argv(file, args);
    SpawnSetup setup(working_directory);
    if (!setup.ready) {
        ORV_LOG_ERROR(CLIENT_LOGGER, "Failed to launch Orvel Eye Zevarez (fork). errno: %d", ENOMEM);
        return false;
    }
    pid_t child = -1;
    const int spawned = posix_spawn(&child, file.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
    if (spawned != 0) {
        ORV_LOG_ERROR(CLIENT_LOGGER, "Failed to launch Orvel Eye Zevarez (fork). errno: %d", spawned);
        return false;
    }
    int status = 0;
    for (;;) {
        if (::waitpid(child, &status, 0) == child)
            break;
        if (errno == EINTR)
            continue;
        const int wait_error = errno;
        if (wait_error == ECHILD)   // a game that ignores SIGCHLD: the starter was reaped for us
            return true;
        ORV_LOG_ERROR(CLIENT_LOGGER, "Failed to launch Orvel Eye Zevarez (waitpid). errno: %d", wait_error);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void create_client_auto_launch_marker_file()
{
    const fs::path contract = get_sdk_contract_file_path();
    const fs::path folder = contract.empty() ? get_orvel_local_app_data_dir() : contract.parent_path();
    if (folder.empty())
        return;
    const fs::path marker = folder / CLIENT_MARKER_FILE_NAME;
    struct stat info {};
    if (::lstat(marker.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return;   // a link or anything else is left alone
    // A fresh empty file renamed over the marker: never truncates through a link, and the time is new.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string temporary = marker.string() + ".tmp." + std::to_string(::getpid()) + "."
                                      + std::to_string(attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;   // the folder is missing or refuses: no marker, no folder
        }
        ::close(fd);
        if (::rename(temporary.c_str(), marker.c_str()) != 0)
            ::unlink(temporary.c_str());
        return;
    }
}

bool try_launching_orvel_app()
{
    const auto contract = read_trusted_sdk_contract(_contract_owner());
    if (!contract || contract->launch_methods.empty())
        return false;
    const std::string system_name = current_system_name();
    for (const SdkLaunchMethod& method : contract->launch_methods) {
        if (!is_launchable_method(method, system_name))
            continue;
        create_client_auto_launch_marker_file();
        if (_launch_method(method, system_name))
            return true;
    }
    return false;
}

int get_current_process_id()
{
    return static_cast<int>(::getpid());
}

fs::path get_current_process_executable_path()
{
    fs::path path;
#ifdef __APPLE__
    std::vector<char> buffer(1024);
    uint32_t size = static_cast<uint32_t>(buffer.size());
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        buffer.resize(size + 1);
        size = static_cast<uint32_t>(buffer.size());
        if (_NSGetExecutablePath(buffer.data(), &size) != 0)
            return {};
    }
    path = buffer.data();
#else
    std::error_code error;
    path = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
#endif
    std::error_code error2;
    fs::path canonical = fs::weakly_canonical(path, error2);
    return error2 ? path : canonical;
}

void testing_api::set_opener(std::optional<std::string> opener)
{
    std::lock_guard held(_seam_lock);
    _opener_override = std::move(opener);
}

void testing_api::set_contract_owner(std::optional<uid_t> owner)
{
    std::lock_guard held(_seam_lock);
    _owner_override = owner;
}

}   // namespace corvane::orvel_eye_tracker
