#include "Common/Utils/OS/single_instance_channel.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/time.h>

#include "netlink_message/netlink_message.h"
#endif

#include "Common/Utils/OS/OwnedFd.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/private_folder.h"

namespace {

// Each abstract name bound on the system, and its account.
using NameOwners = std::vector<std::pair<std::string, uid_t>>;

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

#if defined(__linux__)
// The socket states that hold a name: bound and listening (TCP_LISTEN), or bound only, as a claim (TCP_CLOSE).
constexpr unsigned NAME_HOLDING_STATES = (1u << 10) | (1u << 7);
// The system's answer never blocks for long, but a start must not hang on it.
constexpr int DIAGNOSTICS_TIMEOUT_MS = 1000;

// One socket of the dump: its abstract name (none for a file or no name) and its account.
void _note_owner(const unix_diag_msg& socket, int attributes_length, NameOwners& owners)
{
    std::optional<std::string_view> name;
    std::optional<uid_t> uid;
    for (auto* attribute = reinterpret_cast<const rtattr*>(&socket + 1); RTA_OK(attribute, attributes_length);
         attribute = RTA_NEXT(attribute, attributes_length)) {
        const char* payload = static_cast<const char*>(RTA_DATA(attribute));
        const std::size_t size = RTA_PAYLOAD(attribute);
        if (attribute->rta_type == UNIX_DIAG_NAME && size >= 1 && payload[0] == '\0')
            name = std::string_view(payload + 1, size - 1);
        if (attribute->rta_type == UNIX_DIAG_UID && size >= sizeof(std::uint32_t)) {
            std::uint32_t value = 0;
            std::memcpy(&value, payload, sizeof value);
            uid = static_cast<uid_t>(value);
        }
    }
    if (name && uid)
        owners.emplace_back(std::string(*name), *uid);
}
#endif

// The first of the choices that no other account has bound; none when every one is another's.
std::optional<std::string> _first_choice_of_this_user(const std::string& name)
{
    const std::vector<std::string> choices = single_instance_name_choices(name);
    const std::vector<std::optional<uid_t>> owners = single_instance_abstract_name_owners(choices);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if ((!owners[i] || *owners[i] == ::geteuid()) && 1 + choices[i].size() <= sizeof(sockaddr_un::sun_path))
            return choices[i];
    }
    return std::nullopt;
}

std::optional<SingleInstanceChannel> _in_user_folder(const std::string& main_window_name)
{
    try {
        return _file_in(UserFolderManager::userFolderPath(), main_window_name);
    } catch (const std::logic_error&) {
        return std::nullopt;   // the user folder is not known yet
    }
}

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

std::vector<std::string> single_instance_name_choices(const std::string& name)
{
    std::vector<std::string> choices;
    if (name.empty())
        return choices;
    choices.push_back(name);
    for (int i = 2; i <= SINGLE_INSTANCE_NAME_CHOICES; ++i)
        choices.push_back(name + "." + std::to_string(i));
    return choices;
}

namespace {

std::atomic<unsigned long> g_diagnostics_reads{0};
// The read of the round open on this thread, taken at its first look.
thread_local std::optional<NameOwners>* t_round_owners = nullptr;

// Every abstract name bound on the system (listening or only bound) and its account; none where the system does not
// say. One pass over the system's local sockets.
std::optional<NameOwners> _read_name_owners()
{
#if defined(__linux__)
    g_diagnostics_reads.fetch_add(1, std::memory_order_relaxed);
    const OwnedFd diagnostics(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (diagnostics.get() < 0)
        return std::nullopt;
    const timeval limit{DIAGNOSTICS_TIMEOUT_MS / 1000, (DIAGNOSTICS_TIMEOUT_MS % 1000) * 1000};
    ::setsockopt(diagnostics.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } ask {};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = AF_UNIX;
    ask.request.udiag_states = NAME_HOLDING_STATES;
    ask.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diagnostics.get(), &ask, sizeof ask, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel)
        != static_cast<ssize_t>(sizeof ask))
        return std::nullopt;
    NameOwners owners;
    std::vector<char> buffer(32768);   // new's alignment serves the messages' headers
    for (;;) {
        const ssize_t got = ::recv(diagnostics.get(), buffer.data(), buffer.size(), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return owners;   // a dump cut short says what it said
        int left = static_cast<int>(got);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer.data()); netlink_message::fits(message, left);
             message = NLMSG_NEXT(message, left)) {
            if (message->nlmsg_type == NLMSG_DONE || message->nlmsg_type == NLMSG_ERROR)
                return owners;
            if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY || message->nlmsg_len < NLMSG_LENGTH(sizeof(unix_diag_msg)))
                continue;
            _note_owner(*static_cast<const unix_diag_msg*>(NLMSG_DATA(message)),
                        static_cast<int>(message->nlmsg_len - NLMSG_LENGTH(sizeof(unix_diag_msg))), owners);
        }
    }
#else
    return std::nullopt;
#endif
}

std::vector<std::optional<uid_t>> _owners_of(const std::vector<std::string>& names,
                                             const std::optional<NameOwners>& read)
{
    std::vector<std::optional<uid_t>> owners(names.size());
    if (!read)
        return owners;
    for (const auto& [name, uid] : *read) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name)
                owners[i] = uid;
        }
    }
    return owners;
}

}   // namespace

SingleInstanceNameOwnersRound::SingleInstanceNameOwnersRound()
{
    if (t_round_owners == nullptr) {
        t_round_owners = &_read;
        _outermost = true;
    }
}

SingleInstanceNameOwnersRound::~SingleInstanceNameOwnersRound()
{
    if (_outermost)
        t_round_owners = nullptr;
}

std::vector<std::optional<uid_t>> single_instance_abstract_name_owners(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    if (t_round_owners == nullptr)
        return _owners_of(names, _read_name_owners());
    if (!t_round_owners->has_value())
        *t_round_owners = _read_name_owners().value_or(NameOwners{});
    return _owners_of(names, *t_round_owners);
}

std::vector<std::optional<uid_t>> single_instance_abstract_name_owners_now(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    return _owners_of(names, _read_name_owners());
}

unsigned long single_instance_diagnostics_reads()
{
    return g_diagnostics_reads.load(std::memory_order_relaxed);
}

std::optional<uid_t> single_instance_channel_owner(const SingleInstanceChannel& channel)
{
    if (channel.kind == SingleInstanceChannel::Kind::Abstract)
        return single_instance_abstract_name_owners({channel.name}).front();
    struct stat info {};
    if (::lstat(channel.name.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return std::nullopt;
    return info.st_uid;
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

std::optional<SingleInstanceChannel> single_instance_abstract_channel(const std::string& main_window_name)
{
#if defined(__linux__)
    if (main_window_name.empty())
        return std::nullopt;
    const std::string name = single_instance_abstract_name(main_window_name);
    if (1 + name.size() > sizeof(sockaddr_un::sun_path))
        return std::nullopt;
    if (const std::optional<std::string> choice = _first_choice_of_this_user(name))
        return SingleInstanceChannel{SingleInstanceChannel::Kind::Abstract, *choice};
#else
    (void)main_window_name;
#endif
    return std::nullopt;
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
    if (std::optional<SingleInstanceChannel> abstract = single_instance_abstract_channel(main_window_name))
        return abstract;
    // Every name is another account's: the user folder is this user's alone to write in, so the starts meet there.
    if (const std::optional<SingleInstanceChannel> file = _in_user_folder(main_window_name))
        return file;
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
    // The umask narrows a socket file's bits, and a connect needs write on it: a later start of this account must
    // reach the file in its private folder whatever the mask of this one.
    if (channel.kind == SingleInstanceChannel::Kind::File)
        ::chmod(channel.name.c_str(), 0600);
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
