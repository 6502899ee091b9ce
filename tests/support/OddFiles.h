#pragma once
// What can stand in a folder in place of a regular file, made for a test at a path of its scratch folder.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Common/Utils/RegularFile.h"

namespace orvel_test {

// The *Link kinds are a link at the path to that kind made beside it (`<path>.target`).
enum class OddFile { Folder, Fifo, Socket, DeviceLink, FolderLink, FifoLink, SocketLink };

inline constexpr OddFile EVERY_ODD_FILE[] = {OddFile::Folder,     OddFile::Fifo,     OddFile::Socket,
                                             OddFile::DeviceLink, OddFile::FolderLink, OddFile::FifoLink,
                                             OddFile::SocketLink};

inline const char* odd_file_name(OddFile kind)
{
    switch (kind) {
    case OddFile::Folder: return "Folder";
    case OddFile::Fifo: return "Fifo";
    case OddFile::Socket: return "Socket";
    case OddFile::DeviceLink: return "DeviceLink";
    case OddFile::FolderLink: return "FolderLink";
    case OddFile::FifoLink: return "FifoLink";
    case OddFile::SocketLink: return "SocketLink";
    }
    return "Unknown";
}

// One row of a table of files with one kind in its place: a case of a table test.
template <typename Row>
struct OddFileCase {
    const Row* row;
    OddFile kind;
};

// Every row with every kind.
template <typename Row, std::size_t N>
std::vector<OddFileCase<Row>> every_odd_file_case(const Row (&rows)[N])
{
    std::vector<OddFileCase<Row>> cases;
    for (const Row& row : rows) {
        for (const OddFile kind : EVERY_ODD_FILE)
            cases.push_back({&row, kind});
    }
    return cases;
}

// The case's name: the row's `name`, then the kind's.
template <typename Row>
std::string odd_file_case_name(const OddFileCase<Row>& odd_case)
{
    return std::string(odd_case.row->name) + odd_file_name(odd_case.kind);
}

inline bool odd_file_is_link(OddFile kind)
{
    return kind == OddFile::DeviceLink || kind == OddFile::FolderLink || kind == OddFile::FifoLink
        || kind == OddFile::SocketLink;
}

inline bool odd_file_is_folder(OddFile kind)
{
    return kind == OddFile::Folder || kind == OddFile::FolderLink;
}

// Makes it at `path` (a socket file no one listens on, a link to /dev/null); throws std::system_error.
inline void make_odd_file(const std::filesystem::path& path, OddFile kind)
{
    const auto linked = [&path](OddFile target_kind) {
        const std::filesystem::path target = path.string() + ".target";
        make_odd_file(target, target_kind);
        std::filesystem::create_symlink(target, path);
    };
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
        // Bound through the folder's descriptor: a deep scratch path may not fit in a socket's address.
        const int folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        check(folder >= 0);
        const std::string short_path = "/proc/self/fd/" + std::to_string(folder) + "/" + path.filename().string();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        bool bound = false;
        if (fd >= 0 && short_path.size() < sizeof address.sun_path) {
            short_path.copy(address.sun_path, short_path.size());
            bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        } else if (fd >= 0) {
            errno = ENAMETOOLONG;
        }
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::close(folder);
        errno = error;
        check(bound);
        return;
    }
    case OddFile::DeviceLink:
        std::filesystem::create_symlink("/dev/null", path);
        return;
    case OddFile::FolderLink:
        linked(OddFile::Folder);
        return;
    case OddFile::FifoLink:
        linked(OddFile::Fifo);
        return;
    case OddFile::SocketLink:
        linked(OddFile::Socket);
        return;
    }
}

// What stands at the path itself once it was made (a link is a link, whatever it leads to).
inline std::filesystem::file_type odd_file_type(OddFile kind)
{
    if (odd_file_is_link(kind))
        return std::filesystem::file_type::symlink;
    switch (kind) {
    case OddFile::Folder: return std::filesystem::file_type::directory;
    case OddFile::Fifo: return std::filesystem::file_type::fifo;
    default: return std::filesystem::file_type::socket;
    }
}

// The refusal the regular-file opening gives for it: the message a line about it carries.
inline std::error_code odd_file_refusal(OddFile kind)
{
    const auto refused = [](regular_file::Refused why) {
        return std::error_code(static_cast<int>(why), regular_file::category());
    };
    switch (kind) {
    case OddFile::Folder:
    case OddFile::FolderLink: return std::error_code(EISDIR, std::generic_category());
    case OddFile::Fifo:
    case OddFile::FifoLink: return refused(regular_file::Refused::Fifo);
    case OddFile::Socket:
    case OddFile::SocketLink: return refused(regular_file::Refused::Socket);
    case OddFile::DeviceLink: return refused(regular_file::Refused::CharacterDevice);
    }
    return {};
}

}   // namespace orvel_test
