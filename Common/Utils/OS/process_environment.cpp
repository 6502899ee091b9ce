#include "Common/Utils/OS/process_environment.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

namespace process_environment {

namespace {

struct Found {
    std::mutex lock;
    std::map<std::string, std::optional<std::string>> values;   // what each variable set() changed held at first
};

Found& _found()
{
    static Found found;
    return found;
}

}   // namespace

void set(const std::string& name, const std::string& value, bool overwrite)
{
    const char* current = std::getenv(name.c_str());
    if (current != nullptr && !overwrite)
        return;
    Found& found = _found();
    const std::lock_guard<std::mutex> guard(found.lock);
    found.values.try_emplace(name, current != nullptr ? std::optional<std::string>(current) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
}

Variables as_found(Variables variables)
{
    Found& found = _found();
    const std::lock_guard<std::mutex> guard(found.lock);
    std::erase_if(variables, [&found](const auto& variable) {
        const auto at = found.values.find(variable.first);
        return at != found.values.end() && !at->second;
    });
    for (auto& [name, value] : variables) {
        if (const auto at = found.values.find(name); at != found.values.end())
            value = *at->second;
    }
    return variables;
}

bool changed(const std::string& name)
{
    Found& found = _found();
    const std::lock_guard<std::mutex> guard(found.lock);
    const auto at = found.values.find(name);
    if (at == found.values.end())
        return false;
    const char* current = std::getenv(name.c_str());
    return !at->second || current == nullptr || *at->second != current;
}

}   // namespace process_environment
