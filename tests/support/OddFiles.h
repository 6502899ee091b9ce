#pragma once
// What can stand in a folder in place of a regular file, made for a test at a path of its scratch folder.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Common/Utils/RegularFile.h"

namespace orvel_test {

enum class OddFile { Folder, Fifo, Socket, DeviceLink };

// Makes it at `path` (a socket file no one listens on, a link to /dev/null); throws std::system_error.
inline void make_odd_file(const std::filesystem::path& path, OddFile kind)
{
    const auto check = [&path](bool made) {
        if (!made)
            throw std::system_error(errno, std::generic_category(), "cannot make " + path.string());
    };
    switch (kind) {
    case OddFile::Folder:
        std::filesystem::create_directories(path);
        return;
    case OddFile::Fifo:
        check(::mkfifo(path.c_str(), 0600) == 0);
        return;
    case OddFile::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        check(fd >= 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        check(bound);
        return;
    }
    case OddFile::DeviceLink:
        std::filesystem::create_symlink("/dev/null", path);
        return;
    }
}

// The refusal the regular-file opening gives for it: the message a line about it carries.
inline std::error_code odd_file_refusal(OddFile kind)
{
    const auto refused = [](regular_file::Refused why) {
        return std::error_code(static_cast<int>(why), regular_file::category());
    };
    switch (kind) {
    case OddFile::Folder: return std::error_code(EISDIR, std::generic_category());
    case OddFile::Fifo: return refused(regular_file::Refused::Fifo);
    case OddFile::Socket: return refused(regular_file::Refused::Socket);
    case OddFile::DeviceLink: return refused(regular_file::Refused::CharacterDevice);
    }
    return {};
}

}   // namespace orvel_test
