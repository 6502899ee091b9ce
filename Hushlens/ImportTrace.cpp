#include "Hushlens/ImportTrace.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <set>

#include "Common/Utils/OS/Logger.h"

namespace {

std::atomic<bool> g_installed{false};
std::atomic<int> g_import_log_indent{0};

struct Registry {
    std::mutex lock;   // guards names
    std::set<std::string> names;
};

Registry& _registry()
{
    static Registry* registry = new Registry;   // late loads on other threads may outlive static teardown
    return *registry;
}

bool _mark_loaded(const std::string& name)
{
    Registry& registry = _registry();
    std::lock_guard held(registry.lock);
    return registry.names.insert(name).second;
}

std::string _indent(int level)
{
    return std::string(static_cast<std::size_t>(level > 0 ? level : 0) * 2, ' ');
}

}   // namespace

std::string ImportTrace::display_name(const std::string& name, const std::string& requester,
                                      const std::vector<std::string>& members)
{
    if (!name.empty())
        return name;
    const std::size_t dot = requester.rfind('.');
    std::string text = "from .(" + (dot == std::string::npos ? requester : requester.substr(0, dot)) + ") import ";
    for (std::size_t i = 0; i < members.size(); ++i)
        text += (i == 0 ? "" : "&&") + members[i];
    return text;
}

ImportTrace::ImportTrace(std::string name, std::string requester, std::vector<std::string> members)
    : _name(std::move(name))
    , _uncaught_at_start(std::uncaught_exceptions())
{
    if (!g_installed.load())
        return;
    // A relative request has no name to find, so it is always announced.
    if (!_name.empty() && is_loaded(_name))
        return;
    _display_name = display_name(_name, requester, members);
    _indent_level = g_import_log_indent.fetch_add(1);
    Logger::log_import(_indent(_indent_level) + "Importing: " + _display_name);
}

ImportTrace::~ImportTrace()
{
    const bool failed = std::uncaught_exceptions() > _uncaught_at_start;
    // The registry is kept whether or not the trace is installed, as a loader keeps it.
    if (!failed && !_name.empty())
        _mark_loaded(_name);
    if (_indent_level < 0)
        return;
    g_import_log_indent.fetch_sub(1);
    Logger::log_import(_indent(_indent_level) + (failed ? "Failed to import: " : "Successfully imported: ")
                       + _display_name);
}

void ImportTrace::install()
{
    if (g_installed.load())
        return;
    Logger::log_import("Setting up import logging...");
    g_installed.store(true);
}

bool ImportTrace::installed()
{
    return g_installed.load();
}

bool ImportTrace::is_loaded(const std::string& name)
{
    Registry& registry = _registry();
    std::lock_guard held(registry.lock);
    return registry.names.count(name) != 0;
}

int ImportTrace::depth()
{
    return g_import_log_indent.load();
}

void ImportTrace::reset_for_testing()
{
    g_installed.store(false);
    g_import_log_indent.store(0);
    Registry& registry = _registry();
    std::lock_guard held(registry.lock);
    registry.names.clear();
}
