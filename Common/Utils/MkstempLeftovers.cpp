#include "Common/Utils/MkstempLeftovers.h"

#include <algorithm>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t MKSTEMP_RANDOM_LENGTH = 6;

bool _is_mkstemp_character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool _is_leftover_name(std::string_view name, std::string_view prefix, std::string_view suffix)
{
    if (name.size() != prefix.size() + MKSTEMP_RANDOM_LENGTH + suffix.size() || !name.starts_with(prefix)
        || !name.ends_with(suffix))
        return false;
    const std::string_view random = name.substr(prefix.size(), MKSTEMP_RANDOM_LENGTH);
    return std::all_of(random.begin(), random.end(), _is_mkstemp_character);
}

}   // namespace

void remove_mkstemp_leftovers(
    const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix) noexcept
try {
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        if (!_is_leftover_name(path.filename().string(), prefix, suffix))
            continue;
        struct stat info = {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
} catch (...) {
    // Only an allocation can fail here; the leftovers wait for the next write.
}
