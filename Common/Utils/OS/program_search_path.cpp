#include "Common/Utils/OS/program_search_path.h"

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace program_search_path {
namespace {

std::vector<std::string> _entries(const char* path_value)
{
    const std::string value = path_value != nullptr && *path_value != '\0' ? path_value : DEFAULT_FOLDERS;
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(':', start), value.size());
        entries.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

bool _is_searched(const std::string& entry)
{
    return !entry.empty() && entry.front() == '/';
}

}   // namespace

std::vector<std::string> folders(const char* path_value)
{
    std::vector<std::string> found = _entries(path_value);
    found.erase(
        std::remove_if(found.begin(), found.end(), [](const std::string& entry) { return !_is_searched(entry); }),
        found.end());
    return found;
}

bool has_relative_entries(const char* path_value)
{
    const std::vector<std::string> entries = _entries(path_value);
    return std::any_of(entries.begin(), entries.end(),
        [](const std::string& entry) { return !entry.empty() && !_is_searched(entry); });
}

std::optional<std::string> find_program(const std::string& name, const char* path_value)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    for (const std::string& folder : folders(path_value)) {
        const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + name;
        struct stat info {
        };
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> find_program(const std::string& name)
{
    return find_program(name, std::getenv("PATH"));
}

}   // namespace program_search_path
