#include "Common/Utils/OS/app_instance_checker.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <fcntl.h>

#include "Common/Utils/OS/UserFolderManager.h"

namespace {

enum class ConnectOutcome { Connected, Refused, TimedOut, Failed };

class SocketHandle
{
public:
    SocketHandle() : _fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~SocketHandle()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

bool _socket_address(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool _wait_writable(int fd, int timeout_ms)
{
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

ConnectOutcome _connect(const SocketHandle& socket, const std::string& path, int timeout_ms)
{
    sockaddr_un address;
    if (socket.fd() < 0 || !_socket_address(path, address))
        return ConnectOutcome::Failed;
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return ConnectOutcome::Connected;
    if (errno == ECONNREFUSED)
        return ConnectOutcome::Refused;
    // A full backlog or a slow listener: someone holds the channel.
    if (errno != EINPROGRESS && errno != EAGAIN)
        return ConnectOutcome::Failed;
    if (!_wait_writable(socket.fd(), timeout_ms))
        return ConnectOutcome::TimedOut;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return ConnectOutcome::Failed;
    if (error == 0)
        return ConnectOutcome::Connected;
    return error == ECONNREFUSED ? ConnectOutcome::Refused : ConnectOutcome::Failed;
}

// Only our own socket file is removed, never a file of another kind or owner.
void _remove_if_own_stale_socket(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid())
        ::unlink(path.c_str());
}

bool _send_all(int fd, const char* data, std::size_t size, int timeout_ms)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && _wait_writable(fd, timeout_ms))
            continue;
        return false;
    }
    return true;
}

}   // namespace

std::string single_instance_channel_path(const std::string& main_window_name)
{
    if (main_window_name.empty())
        return {};
    try {
        return (std::filesystem::path(UserFolderManager::userFolderPath()) / main_window_name).string();
    } catch (const std::logic_error&) {
        return {};
    }
}

AppInstanceChecker::AppInstanceChecker(std::string app_name, std::string executable_filename,
                                       std::string main_window_name)
    : _mutex_name("Global" + app_name)
    , _executable_filename(std::move(executable_filename))
    , _main_window_name(std::move(main_window_name))
{
}

bool AppInstanceChecker::instance_already_running() const
{
    const std::string path = single_instance_channel_path(_main_window_name);
    if (path.empty())
        return false;
    const SocketHandle socket;
    switch (_connect(socket, path, PROBE_TIMEOUT_MS)) {
    case ConnectOutcome::Connected:
    case ConnectOutcome::TimedOut:
        return true;
    case ConnectOutcome::Refused:
        _remove_if_own_stale_socket(path);
        return false;
    case ConnectOutcome::Failed:
        return false;
    }
    return false;
}

bool AppInstanceChecker::try_activate_main_window_in_already_running_instance(
    [[maybe_unused]] const std::string& action_message) const
{
    const std::string path = single_instance_channel_path(_main_window_name);
    const SocketHandle socket;
    if (_connect(socket, path, ACTIVATE_TIMEOUT_MS) != ConnectOutcome::Connected)
        return false;
    static constexpr char SHOW[] = "show";
    return _send_all(socket.fd(), SHOW, sizeof SHOW - 1, ACTIVATE_TIMEOUT_MS);
}
