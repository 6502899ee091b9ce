#include "Common/Utils/FileRead.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/RegularFile.h"

namespace {

[[noreturn]] void _throw_errno(const char* what, const std::filesystem::path& path, int error)
{
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

std::string _read_all(int fd, const std::filesystem::path& path)
{
    const Descriptor held{fd};
    std::string content;
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            _throw_errno("cannot read file", path, errno);
        }
        if (count == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

}   // namespace

std::string read_file_bytes(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        _throw_errno("cannot open file", path, errno);
    return _read_all(fd, path);
}

std::string read_regular_file_bytes(const std::filesystem::path& path)
{
    return regular_file::read(path, "cannot open file", "cannot read file");
}
