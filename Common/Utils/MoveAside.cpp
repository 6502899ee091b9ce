#include "Common/Utils/MoveAside.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int MAX_NUMBERED_NAMES = 1000;

std::string _time_stamp(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without replacing an existing file; answers errno, 0 on success.
int _rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without RENAME_NOREPLACE: check, then rename.
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ignored)))
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Makes `to` a second name or a copy of `from`, never replacing it; answers errno, 0 on success.
int _copy_no_replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::link(from.c_str(), to.c_str()) == 0)
        return 0;
    if (errno == EEXIST || errno == ENOENT || errno == EROFS || errno == ENOSPC || errno == EDQUOT)
        return errno;
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, error);
    return error.value();
}

std::filesystem::path _aside(const std::filesystem::path& file, std::string_view tag,
                             std::chrono::system_clock::time_point now,
                             int (*place)(const std::filesystem::path&, const std::filesystem::path&),
                             const char* failure)
{
    const std::string base = file.filename().string() + "." + std::string(tag) + "-" + _time_stamp(now);
    int error = EEXIST;
    for (int number = 1; number <= MAX_NUMBERED_NAMES && error == EEXIST; ++number) {
        const std::filesystem::path candidate =
            file.parent_path() / (number == 1 ? base : base + "-" + std::to_string(number));
        error = place(file, candidate);
        if (error == 0)
            return candidate;
    }
    throw std::filesystem::filesystem_error(failure, file, std::error_code(error, std::generic_category()));
}

}   // namespace

std::filesystem::path move_aside(const std::filesystem::path& file, std::string_view tag,
                                 std::chrono::system_clock::time_point now)
{
    return _aside(file, tag, now, &_rename_no_replace, "cannot move file aside");
}

std::filesystem::path copy_aside(const std::filesystem::path& file, std::string_view tag,
                                 std::chrono::system_clock::time_point now)
{
    return _aside(file, tag, now, &_copy_no_replace, "cannot copy file aside");
}
