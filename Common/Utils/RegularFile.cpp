#include "Common/Utils/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Common/Utils/OS/ProcessSignals.h"

namespace {

class RefusedCategory : public std::error_category
{
public:
    const char* name() const noexcept override { return "regular_file"; }
    std::string message(int value) const override
    {
        switch (static_cast<regular_file::Refused>(value)) {
        case regular_file::Refused::Fifo: return "it is a FIFO, not a regular file";
        case regular_file::Refused::Socket: return "it is a socket, not a regular file";
        case regular_file::Refused::CharacterDevice: return "it is a character device, not a regular file";
        case regular_file::Refused::BlockDevice: return "it is a block device, not a regular file";
        case regular_file::Refused::Other: break;
        }
        return "it is not a regular file";
    }
};

[[noreturn]] void _throw(const char* what, const std::filesystem::path& path, std::error_code error)
{
    throw std::filesystem::filesystem_error(what, path, error);
}

}   // namespace

const std::error_category& regular_file::category() noexcept
{
    static const RefusedCategory instance;
    return instance;
}

std::error_code regular_file::refusal(mode_t mode) noexcept
{
    const auto refused = [](Refused kind) { return std::error_code(static_cast<int>(kind), category()); };
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return std::error_code(EISDIR, std::generic_category());
    if (S_ISFIFO(mode))
        return refused(Refused::Fifo);
    if (S_ISSOCK(mode))
        return refused(Refused::Socket);
    if (S_ISCHR(mode))
        return refused(Refused::CharacterDevice);
    if (S_ISBLK(mode))
        return refused(Refused::BlockDevice);
    return refused(Refused::Other);
}

std::error_code regular_file::refusal_at(const std::filesystem::path& path) noexcept
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return refusal(info.st_mode);
}

int regular_file::open(const std::filesystem::path& path, int flags, mode_t mode, const char* what)
{
    if ((flags & O_ACCMODE) != O_RDONLY)
        ignore_sigxfsz_once();
    // Looked at first, so that a device is not even opened; the check after the open closes the gap.
    if (const std::error_code refused = refusal_at(path))
        _throw(what, path, refused);
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
    if (fd < 0)
        _throw(what, path, std::error_code(errno, std::generic_category()));
    struct stat info {};
    std::error_code refused;
    if (::fstat(fd, &info) != 0)
        refused = std::error_code(errno, std::generic_category());
    else
        refused = refusal(info.st_mode);
    // Kept without O_NONBLOCK: the descriptor may be handed on (the log becomes descriptors 1 and 2).
    if (!refused && (flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refused = std::error_code(errno, std::generic_category());
    if (refused) {
        ::close(fd);
        _throw(what, path, refused);
    }
    return fd;
}

std::string regular_file::read(const std::filesystem::path& path, const char* what, const char* read_what)
{
    const int fd = open(path, O_RDONLY, 0, what);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            _throw(read_what != nullptr ? read_what : what, path, std::error_code(error, std::generic_category()));
        }
        if (count == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

std::error_code regular_file::write_all(int fd, std::string_view bytes) noexcept
{
    ignore_sigxfsz_once();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return std::error_code(written < 0 ? errno : EIO, std::generic_category());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

void regular_file::write(const std::filesystem::path& path, std::string_view bytes, mode_t mode, const char* what)
{
    // Truncated only once the descriptor is known to be a regular file's: O_TRUNC on a device is the device's.
    const int fd = open(path, O_WRONLY | O_CREAT, mode, what);
    std::error_code error;
    if (::ftruncate(fd, 0) != 0)
        error = std::error_code(errno, std::generic_category());
    if (!error)
        error = write_all(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = std::error_code(errno, std::generic_category());
    if (error)
        _throw(what, path, error);
}
