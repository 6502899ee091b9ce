#include "Common/Utils/MkstempLeftovers.h"

#include <algorithm>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t MKSTEMP_RANDOM_LENGTH = 6;
constexpr std::string_view MKSTEMP_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool _is_leftover_name(std::string_view name, std::string_view prefix, std::size_t random_length,
                       std::string_view random_alphabet, std::string_view suffix)
{
    if (name.size() != prefix.size() + random_length + suffix.size() || !name.starts_with(prefix)
        || !name.ends_with(suffix))
        return false;
    const std::string_view random = name.substr(prefix.size(), random_length);
    return std::all_of(random.begin(), random.end(),
                       [random_alphabet](char c) { return random_alphabet.find(c) != std::string_view::npos; });
}

}   // namespace

void remove_leftover_temporaries(const std::filesystem::path& folder, std::string_view prefix,
    std::size_t random_length, std::string_view random_alphabet, std::string_view suffix) noexcept
try {
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        if (!_is_leftover_name(path.filename().string(), prefix, random_length, random_alphabet, suffix))
            continue;
        struct stat info = {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
} catch (...) {
    // Only an allocation can fail here; the leftovers wait for the next write.
}

void remove_mkstemp_leftovers(
    const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix) noexcept
{
    remove_leftover_temporaries(folder, prefix, MKSTEMP_RANDOM_LENGTH, MKSTEMP_ALPHABET, suffix);
}
