#include "Common/Updater/updater.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

extern char** environ;

namespace {

void _check(int error, const char* what)
{
    if (error != 0)
        throw std::system_error(error, std::generic_category(), what);
}

// The spawn attribute and file actions, released on every exit.
struct DetachedSpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    bool has_actions = false;
    bool has_attr = false;

    ~DetachedSpawnSetup()
    {
        if (has_actions)
            posix_spawn_file_actions_destroy(&actions);
        if (has_attr)
            posix_spawnattr_destroy(&attr);
    }
};

}   // namespace

namespace updater {

Environment _current_environment()
{
    Environment env;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        env.emplace_back(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return env;
}

pid_t _start_detached_process(const std::vector<std::string>& command, const Environment& env)
{
    if (command.empty() || command.front().empty())
        throw std::system_error(ENOENT, std::generic_category(), "no program given");

    DetachedSpawnSetup setup;
    _check(posix_spawn_file_actions_init(&setup.actions), "posix_spawn_file_actions_init");
    setup.has_actions = true;
    _check(posix_spawnattr_init(&setup.attr), "posix_spawnattr_init");
    setup.has_attr = true;

    _check(posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0),
           "posix_spawn_file_actions_addopen");
    _check(posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0),
           "posix_spawn_file_actions_addopen");
    _check(posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0),
           "posix_spawn_file_actions_addopen");
    // Descriptors opened by other threads without close-on-exec must not leak into a process that outlives us.
    _check(posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1),
           "posix_spawn_file_actions_addclosefrom_np");

    // The caller's threads may block or ignore signals; the child starts with the defaults.
    sigset_t all_signals, no_signals;
    sigfillset(&all_signals);
    sigemptyset(&no_signals);
    _check(posix_spawnattr_setsigmask(&setup.attr, &no_signals), "posix_spawnattr_setsigmask");
    _check(posix_spawnattr_setsigdefault(&setup.attr, &all_signals), "posix_spawnattr_setsigdefault");
    _check(posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF),
           "posix_spawnattr_setflags");

    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const auto& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> env_texts;
    env_texts.reserve(env.size());
    for (const auto& [name, value] : env)
        env_texts.push_back(name + "=" + value);
    std::vector<char*> envp;
    envp.reserve(env_texts.size() + 1);
    for (auto& text : env_texts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv.front(), &setup.actions, &setup.attr, argv.data(), envp.data());
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Unable to start " + command.front());
    return pid;
}

}   // namespace updater
