#include "Common/Backend/client_endpoint_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Common/Utils/OS/OwnedFd.h"
#include "Common/Utils/OS/private_folder.h"

namespace {

constexpr std::size_t LONGEST_ENDPOINT_NAME = sizeof("/comms1") - 1;

std::string _folder_for(const std::string& base, const std::string& user_folder)
{
    return (std::filesystem::path(base) / ("orvel-" + fnv1a_hex(user_folder))).string();
}

// errno of a probe bound at `address` and removed at once; 0 when it was bound, -1 when no socket could be made.
int _probe_bind(const sockaddr_un& address)
{
    const OwnedFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (probe.get() < 0)
        return -1;
    if (::bind(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno;
    ::unlink(address.sun_path);
    return 0;
}

bool _peer_answers(const sockaddr_un& address)
{
    const OwnedFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return false;
    // EAGAIN: a listener whose queue is full.
    return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        || errno == EAGAIN;
}

// Why `folder` cannot hold the endpoint `name`, or nothing when it can. The probe is bound at the endpoint's own name;
// a folder still to be made leaves the verdict to the service's own bind. The service removes an endpoint already
// there before its bind, so the folder takes the endpoint only where that name can be removed: a stale one is removed
// here (a read-only mount names it before refusing), a live peer's is left alone and only the folder's write access
// asked.
std::optional<std::string> _socket_file_refused(const std::string& folder, const char* name)
{
    const std::string path = (std::filesystem::path(folder) / name).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int error = _probe_bind(address);
    const bool name_taken = error == EADDRINUSE;
    if (name_taken) {
        std::error_code removal;
        if (_peer_answers(address))
            error = ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
        else if (std::filesystem::remove(path, removal))
            error = _probe_bind(address);
        else
            error = removal ? removal.value() : 0;   // gone meanwhile: the service's bind decides
    }
    // No socket at all (-1) is not this folder's fault; a name taken again meanwhile is left to the service's bind.
    if (error <= 0 || error == EADDRINUSE || error == ENOENT)
        return std::nullopt;
    return folder + " refuses socket files: " + std::strerror(error)
        + (name_taken ? " (the " + std::string(name) + " left there cannot be replaced)" : "");
}

// Why `folder` cannot hold both endpoints, or nothing when it can: the service binds both there.
std::optional<std::string> _socket_file_refused(const std::string& folder)
{
    for (const char* name : {"comms1", "comms2"}) {
        if (std::optional<std::string> refused = _socket_file_refused(folder, name))
            return refused;
    }
    return std::nullopt;
}

// Whether the endpoints can lie in `folder`; a refusal is added to `passed_over`.
bool _takes_sockets(const std::string& folder, std::string& passed_over)
{
    const std::optional<std::string> refused = _socket_file_refused(folder);
    if (!refused)
        return true;
    passed_over += (passed_over.empty() ? "" : "; ") + *refused;
    return false;
}

}   // namespace

bool client_endpoint_paths_fit(const std::string& folder)
{
    return !folder.empty() && folder.size() + LONGEST_ENDPOINT_NAME <= CLIENT_ENDPOINT_PATH_MAXIMUM;
}

ClientEndpointFolder choose_client_endpoint_folder(const std::string& user_folder)
{
    return choose_client_endpoint_folder(user_folder, std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

ClientEndpointFolder choose_client_endpoint_folder(const std::string& user_folder, const char* runtime_folder,
                                                   const std::string& short_base)
{
    std::string passed_over;
    // Each folder passed over is named with its reason: the log's line is all a user sees of the choice.
    const auto pass_over = [&passed_over](const std::string& why) {
        passed_over += (passed_over.empty() ? "" : "; ") + why;
    };
    if (!client_endpoint_paths_fit(user_folder))
        pass_over(user_folder + " is too long for a socket address");
    else if (_takes_sockets(user_folder, passed_over))
        return {user_folder, {}, {}};
    std::string why_not;
    if (runtime_folder == nullptr || *runtime_folder == '\0') {
        pass_over("XDG_RUNTIME_DIR is not set");
    } else if (!is_private_folder(runtime_folder)) {
        pass_over(std::string(runtime_folder) + " (XDG_RUNTIME_DIR) is not a folder of this user's alone");
    } else {
        const std::string folder = _folder_for(runtime_folder, user_folder);
        if (!client_endpoint_paths_fit(folder))
            pass_over(folder + " is too long for a socket address");
        else if (!make_private_folder(folder, why_not))
            pass_over(why_not);
        else if (_takes_sockets(folder, passed_over))
            return {folder, {}, passed_over};
    }
    const std::string base = (std::filesystem::path(short_base) / ("orvel-eye-tracker-" + std::to_string(::geteuid())))
                                 .string();
    const std::string folder = _folder_for(base, user_folder);
    if (!client_endpoint_paths_fit(folder))
        return {{}, "no folder for the endpoints fits a socket address: " + folder, passed_over};
    if (!make_private_folder(base, why_not) || !make_private_folder(folder, why_not))
        return {{}, why_not, passed_over};
    if (!_takes_sockets(folder, passed_over))
        return {{}, "no folder for the endpoints takes a socket file: " + passed_over, passed_over};
    return {folder, {}, passed_over};
}
