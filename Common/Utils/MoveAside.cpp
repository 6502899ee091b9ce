#include "Common/Utils/MoveAside.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/Utils/RegularFile.h"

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

// Copies the bytes of `from` into a new file `to` with its permission bits; a copy that fails part-way is removed,
// so that no cut copy is taken for the file as it was. Answers errno, 0 on success.
int _copy_bytes_no_replace(const std::filesystem::path& from, const std::filesystem::path& to,
                           FileOperations& operations)
{
    const int source = operations.open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (source < 0)
        return errno;
    struct stat info {};
    const int status_error = operations.fstat(source, &info) == 0 ? 0 : errno;
    if (status_error != 0 || !S_ISREG(info.st_mode)) {
        operations.close(source);
        return status_error != 0 ? status_error : EINVAL;   // EINVAL: swapped for another kind since the look
    }
    const mode_t mode = info.st_mode & 07777;
    const int target = operations.open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (target < 0) {
        const int error = errno;
        operations.close(source);
        return error;
    }
    int error = operations.fchmod(target, mode) == 0 ? 0 : errno;
    char buffer[65536];
    while (error == 0) {
        const ssize_t got = operations.read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        error = write_whole(operations, target, std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    // On disk before the caller replaces the file: a crash must not keep the replacement and lose the copy.
    if (error == 0 && operations.fsync(target) != 0)
        error = errno;
    if (operations.close(target) != 0 && error == 0)
        error = errno;
    operations.close(source);
    if (error != 0)
        operations.unlink(to.c_str());
    return error;
}

// Flushes the content of `file` to disk; answers errno, 0 on success.
int _sync_file(const std::filesystem::path& file, FileOperations& operations)
{
    const int fd = operations.open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (operations.fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        operations.close(fd);
        return EINVAL;
    }
    const int error = operations.fsync(fd) == 0 ? 0 : errno;
    operations.close(fd);
    return error;
}

// Makes `to` a second name or a copy of `from`, never replacing it; answers errno, 0 on success.
int _copy_no_replace(const std::filesystem::path& from, const std::filesystem::path& to, FileOperations& operations)
{
    int error = 0;
    if (operations.link(from.c_str(), to.c_str()) == 0) {
        // The bytes are the file's own, which whoever wrote them may not have flushed.
        error = _sync_file(to, operations);
        if (error != 0)
            operations.unlink(to.c_str());
    } else {
        if (errno == EEXIST || errno == ENOENT || errno == EROFS || errno == ENOSPC || errno == EDQUOT)
            return errno;
        error = _copy_bytes_no_replace(from, to, operations);
    }
    // The new name too, as the atomic writer does after its rename.
    if (error == 0)
        sync_folder(to.has_parent_path() ? to.parent_path() : std::filesystem::path("."), operations);
    return error;
}

template <typename Place>
std::filesystem::path _aside(const std::filesystem::path& file, std::string_view tag,
                             std::chrono::system_clock::time_point now, const Place& place, const char* failure)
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
                                 std::chrono::system_clock::time_point now, FileOperations& operations)
{
    // Only a regular file is copied: a FIFO's open would wait for a writer, a device's bytes never end.
    struct stat info {};
    if (operations.stat(file.c_str(), &info) == 0) {
        if (const std::error_code refused = regular_file::refusal(info.st_mode))
            throw std::filesystem::filesystem_error("cannot copy file aside", file, refused);
    }
    const auto copy = [&operations](const std::filesystem::path& from, const std::filesystem::path& to) {
        return _copy_no_replace(from, to, operations);
    };
    return _aside(file, tag, now, copy, "cannot copy file aside");
}
