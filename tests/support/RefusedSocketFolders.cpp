#include "RefusedSocketFolders.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

using Bind = int (*)(int, const sockaddr*, socklen_t);

std::mutex g_lock;   // guards the two below
std::vector<std::string> g_folders;
int g_error = 0;
std::atomic<int> g_refused { 0 };

// The socket file's path of an AF_UNIX address; empty for an abstract name or another family.
std::string _socket_file(const sockaddr* address, socklen_t length)
{
    constexpr std::size_t offset = offsetof(sockaddr_un, sun_path);
    if (address == nullptr || length <= offset || address->sa_family != AF_UNIX)
        return {};
    const auto* un = reinterpret_cast<const sockaddr_un*>(address);
    const std::size_t size = std::min<std::size_t>(length - offset, sizeof un->sun_path);
    if (un->sun_path[0] == '\0')
        return {};
    return std::string(un->sun_path, ::strnlen(un->sun_path, size));
}

// The folder as a prefix of the paths inside it.
std::string _as_prefix(const std::filesystem::path& folder)
{
    std::string prefix = folder.lexically_normal().string();
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    return prefix;
}

// The error to refuse `path` with; 0 to let the bind go on.
int _refusal_for(const std::string& path)
{
    if (path.empty())
        return 0;
    const std::string folder = _as_prefix(std::filesystem::path(path).lexically_normal().parent_path());
    std::lock_guard held(g_lock);
    for (const std::string& refused : g_folders) {
        if (std::string_view(folder).substr(0, refused.size()) == refused)
            return g_error;
    }
    return 0;
}

}   // namespace

// Stands in for the C library's: the program's own definition is the one its code, and libzmq through the exported
// symbol, call. The next one in the search order is the C library's, or a sanitizer's that wraps it.
extern "C" __attribute__((visibility("default"))) int bind(int socket, const sockaddr* address, socklen_t length)
{
    if (const int error = _refusal_for(_socket_file(address, length))) {
        g_refused.fetch_add(1);
        errno = error;
        return -1;
    }
    static const auto next = reinterpret_cast<Bind>(::dlsym(RTLD_NEXT, "bind"));
    return next(socket, address, length);
}

namespace orvel_test {

RefusedSocketFolders::RefusedSocketFolders(std::vector<std::filesystem::path> folders, int error)
{
    std::lock_guard held(g_lock);
    g_folders.clear();
    for (const std::filesystem::path& folder : folders)
        g_folders.push_back(_as_prefix(folder));
    g_error = error;
    g_refused.store(0);
}

RefusedSocketFolders::~RefusedSocketFolders()
{
    std::lock_guard held(g_lock);
    g_folders.clear();
}

int RefusedSocketFolders::refused() const
{
    return g_refused.load();
}

}   // namespace orvel_test
