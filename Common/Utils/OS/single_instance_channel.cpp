#include "Common/Utils/OS/single_instance_channel.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/private_folder.h"

namespace {

bool _fits(const std::string& path)
{
    return !path.empty() && path.size() < sizeof(sockaddr_un::sun_path);
}

std::optional<SingleInstanceChannel> _file_in(const std::string& folder, const std::string& main_window_name)
{
    const std::string path = (std::filesystem::path(folder) / main_window_name).string();
    if (!_fits(path))
        return std::nullopt;
    return SingleInstanceChannel{SingleInstanceChannel::Kind::File, path};
}

// The path with every link resolved, so that two spellings of one folder give one name; as written when it cannot be
// resolved.
std::string _canonical(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error || resolved.empty() ? path : resolved.string();
}

#if !defined(__linux__)
std::optional<SingleInstanceChannel> _in_user_folder(const std::string& main_window_name)
{
    try {
        return _file_in(UserFolderManager::userFolderPath(), main_window_name);
    } catch (const std::logic_error&) {
        return std::nullopt;   // the user folder is not known yet
    }
}
#endif

}   // namespace

std::string single_instance_abstract_name(const std::string& main_window_name)
{
    std::string name = main_window_name + "." + std::to_string(::geteuid());
    // One instance per user folder, as when the socket lived there: programs run with another HOME (tests, a
    // second profile) must not find each other, and a home reached through a link is the folder it leads to.
    // FNV-1a, so every build derives the same name.
    try {
        name += "." + fnv1a_hex(_canonical(UserFolderManager::userFolderPath()));
    } catch (const std::logic_error&) {
        // the user folder is not known yet: the user's plain name
    }
    return name;
}

std::optional<std::string> single_instance_lock_path(const std::string& main_window_name)
{
    const std::optional<SingleInstanceChannel> channel = single_instance_channel(main_window_name);
    if (!channel)
        return std::nullopt;
    const std::string file_name = main_window_name + ".lock";
    if (channel->kind == SingleInstanceChannel::Kind::File)
        return (std::filesystem::path(channel->name).parent_path() / file_name).string();
    // The abstract name is kept per user folder; so is its lock, in the folder itself.
    try {
        return (std::filesystem::path(UserFolderManager::userFolderPath()) / file_name).string();
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

std::optional<SingleInstanceChannel> single_instance_channel(const std::string& main_window_name)
{
    if (main_window_name.empty())
        return std::nullopt;
#if defined(__linux__)
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && is_private_folder(runtime)) {
        if (auto channel = _file_in(runtime, main_window_name))
            return channel;
    }
    const std::string name = single_instance_abstract_name(main_window_name);
    if (1 + name.size() > sizeof(sockaddr_un::sun_path))
        return std::nullopt;
    return SingleInstanceChannel{SingleInstanceChannel::Kind::Abstract, name};
#elif defined(__APPLE__)
    char temporary[PATH_MAX] = {};
    const std::size_t size = ::confstr(_CS_DARWIN_USER_TEMP_DIR, temporary, sizeof temporary);
    if (size > 0 && size <= sizeof temporary && is_private_folder(temporary)) {
        if (auto channel = _file_in(temporary, main_window_name))
            return channel;
    }
    return _in_user_folder(main_window_name);
#else
    return _in_user_folder(main_window_name);
#endif
}

bool single_instance_channel_address(const SingleInstanceChannel& channel, sockaddr_un& address, socklen_t& length)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t offset = offsetof(sockaddr_un, sun_path);
    if (channel.kind == SingleInstanceChannel::Kind::Abstract) {
        // The address is exactly the NUL and the name: trailing zero bytes would be part of the name.
        if (channel.name.empty() || 1 + channel.name.size() > sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path + 1, channel.name.data(), channel.name.size());
        length = static_cast<socklen_t>(offset + 1 + channel.name.size());
        return true;
    }
    if (!_fits(channel.name))
        return false;
    std::memcpy(address.sun_path, channel.name.c_str(), channel.name.size() + 1);
    length = static_cast<socklen_t>(offset + channel.name.size() + 1);
    return true;
}

int listen_on_single_instance_channel(const SingleInstanceChannel& channel, int backlog)
{
    sockaddr_un address;
    socklen_t length = 0;
    if (!single_instance_channel_address(channel, address, length)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, backlog) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool single_instance_peer_is_this_user(int fd)
{
#if defined(__linux__)
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
           && peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(fd, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}
