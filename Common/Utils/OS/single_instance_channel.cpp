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

std::optional<SingleInstanceChannel> _file_in(const std::string& folder, const std::string& file_name)
{
    const std::string path = (std::filesystem::path(folder) / file_name).string();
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

// ".<hash of the user folder's canonical path>", empty while the user folder is not known. FNV-1a, so every build
// derives the same name.
std::string _user_folder_suffix()
{
    try {
        return std::string(".").append(fnv1a_hex(_canonical(UserFolderManager::userFolderPath())));
    } catch (const std::logic_error&) {
        return {};
    }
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
    // One instance per user folder: programs run with another HOME (tests, a second profile) must not find each
    // other, and a home reached through a link is the folder it leads to. Without a known user folder, the user's
    // plain name.
    return main_window_name + "." + std::to_string(::geteuid()) + _user_folder_suffix();
}

std::string single_instance_claim_name(const std::string& main_window_name)
{
    return main_window_name.empty() ? std::string() : single_instance_abstract_name(main_window_name) + ".claim";
}

std::optional<std::string> single_instance_lock_path(const std::string& main_window_name)
{
    if (main_window_name.empty())
        return std::nullopt;
    try {
        return (std::filesystem::path(UserFolderManager::userFolderPath()) / (main_window_name + ".lock")).string();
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
        // Other user folders' instances may share the runtime folder: the file is named per user folder too.
        if (auto channel = _file_in(runtime, main_window_name + _user_folder_suffix()))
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
        if (auto channel = _file_in(temporary, main_window_name + _user_folder_suffix()))
            return channel;
    }
    return _in_user_folder(main_window_name);
#else
    return _in_user_folder(main_window_name);
#endif
}

std::string single_instance_channel_text(const SingleInstanceChannel& channel)
{
    return channel.kind == SingleInstanceChannel::Kind::Abstract ? "@" + channel.name : channel.name;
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
