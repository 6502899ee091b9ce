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

// Why `folder` cannot hold a socket file, or nothing when it can. The probe is bound at the endpoint's own name, so a
// name already there (a socket that is not ours to remove) or a folder still to be made leaves the verdict to the
// service's own bind.
std::optional<std::string> _socket_file_refused(const std::string& folder)
{
    const OwnedFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (probe.get() < 0)
        return std::nullopt;   // no socket at all is not this folder's fault
    const std::string path = (std::filesystem::path(folder) / "comms1").string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::bind(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    const int error = errno;
    if (error == EADDRINUSE || error == ENOENT)
        return std::nullopt;
    return folder + " refuses socket files: " + std::strerror(error);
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
    if (client_endpoint_paths_fit(user_folder) && _takes_sockets(user_folder, passed_over))
        return {user_folder, {}, {}};
    std::string why_not;
    if (runtime_folder != nullptr && is_private_folder(runtime_folder)) {
        const std::string folder = _folder_for(runtime_folder, user_folder);
        if (client_endpoint_paths_fit(folder) && make_private_folder(folder, why_not)
            && _takes_sockets(folder, passed_over))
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
