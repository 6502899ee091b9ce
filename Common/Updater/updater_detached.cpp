#include "Common/Updater/updater.h"

#include <cerrno>
#include <system_error>

#include "Common/Utils/OS/child_spawn.h"

extern char** environ;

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

    ChildSpawn spawn;
    spawn.path = argv.front();
    spawn.argv = argv.data();
    spawn.envp = envp.data();
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    spawn.stdout_fd = ChildSpawn::NULL_DEVICE;
    spawn.stderr_fd = ChildSpawn::NULL_DEVICE;
    // Descriptors opened by other threads without close-on-exec must not leak into a process that outlives us.
    spawn.close_other_descriptors = true;
    spawn.group = ChildSpawn::Group::Session;
    pid_t pid = -1;
    const int error = spawn_child(spawn, pid);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Unable to start " + command.front());
    return pid;
}

}   // namespace updater
