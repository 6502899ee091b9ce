#include "module_logs.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/RegularFile.h"

namespace corvane::logging {
namespace {

struct ModuleLogState {
    std::mutex lock;   // guards everything below
    std::vector<testing::ModuleLogCall> calls;
    std::set<std::string> unavailable;
    std::set<std::string> configure_throws;
    std::set<std::string> refused_paths;   // said once until a write there goes through
};

ModuleLogState& _module_state()
{
    static ModuleLogState* state = new ModuleLogState;   // outlives late callers at exit
    return *state;
}

}   // namespace

std::string log_severity_name(LogSeverity severity)
{
    switch (severity) {
    case LogSeverity::DEBUG: return "DEBUG";
    case LogSeverity::INFO: return "INFO";
    case LogSeverity::WARN: return "WARN";
    case LogSeverity::ERROR: return "ERROR";
    }
    return "INFO";
}

void load_module(const std::string& module)
{
    ModuleLogState& state = _module_state();
    std::lock_guard held(state.lock);
    if (state.unavailable.count(module) != 0)
        throw std::runtime_error("No module named '" + module + "'");
}

void configure_module_log(const std::string& module, const std::string& folder, const std::string& file_name,
                          std::optional<LogSeverity> severity)
{
    {
        ModuleLogState& state = _module_state();
        std::lock_guard held(state.lock);
        state.calls.push_back({module, folder, severity});
        if (state.configure_throws.count(module) != 0)
            throw std::runtime_error(module + ": cannot configure logs in " + folder);
    }
    const std::string path = folder + "/" + file_name;
    std::string line = module + ": logging to " + path;
    if (severity)
        line += " at " + log_severity_name(*severity);
    if (const std::error_code error = append_to_module_log(module, path, line + '\n'))
        throw std::system_error(error, module + ": cannot write " + path);
}

std::error_code append_to_module_log(const std::string& module, const std::string& path, const std::string& text)
{
    std::error_code error;
    try {
        const int fd = regular_file::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644, "cannot write");
        error = regular_file::write_all(fd, text);
        ::close(fd);
    } catch (const std::filesystem::filesystem_error& refused) {
        error = refused.code();
    }
    bool first_refusal = false;
    {
        ModuleLogState& state = _module_state();
        std::lock_guard held(state.lock);
        if (!error)
            state.refused_paths.erase(path);
        else
            first_refusal = state.refused_paths.insert(path).second;
    }
    if (first_refusal)
        std::fprintf(stderr, "%s: cannot write %s: %s; its lines are dropped until it can\n", module.c_str(),
                     path.c_str(), error.message().c_str());
    return error;
}

namespace testing {

std::vector<ModuleLogCall> module_log_calls()
{
    ModuleLogState& state = _module_state();
    std::lock_guard held(state.lock);
    return state.calls;
}

namespace {

void _switch(std::set<std::string> ModuleLogState::*names, const std::string& module, bool on)
{
    ModuleLogState& state = _module_state();
    std::lock_guard held(state.lock);
    if (on)
        (state.*names).insert(module);
    else
        (state.*names).erase(module);
}

}   // namespace

void set_module_unavailable(const std::string& module, bool unavailable)
{
    _switch(&ModuleLogState::unavailable, module, unavailable);
}

void set_configure_throws(const std::string& module, bool throws)
{
    _switch(&ModuleLogState::configure_throws, module, throws);
}

void reset_module_logs()
{
    ModuleLogState& state = _module_state();
    std::lock_guard held(state.lock);
    state.calls.clear();
    state.unavailable.clear();
    state.configure_throws.clear();
    state.refused_paths.clear();
}

}   // namespace testing
}   // namespace corvane::logging
