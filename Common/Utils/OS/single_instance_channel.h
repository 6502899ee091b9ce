#pragma once
#include <optional>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>

// Where the single-instance guard and the show-request receiver of one user meet: a socket file in a private
// folder whose path fits a socket address, or a name in Linux's abstract namespace. Never a shared /tmp path.
struct SingleInstanceChannel
{
    enum class Kind { File, Abstract };

    Kind kind = Kind::File;
    std::string name;   // the socket file's path, or the abstract name without its leading NUL

    bool operator==(const SingleInstanceChannel&) const = default;
};

// Linux: "$XDG_RUNTIME_DIR/<main window name>" when that folder is this user's with mode 0700 and the path fits,
// otherwise the abstract name "<main window name>.<user id>.<hash of the user folder's canonical path>". macOS:
// the per-user temporary folder. Other systems, or when neither is usable: the user folder. None for an empty name
// or when nothing fits.
std::optional<SingleInstanceChannel> single_instance_channel(const std::string& main_window_name);

// The abstract name of this user and user folder (its canonical path), without its leading NUL.
std::string single_instance_abstract_name(const std::string& main_window_name);

// The file whose lock claims the channel: "<main window name>.lock" beside the socket file, or in the user folder
// for an abstract name. None without a channel, or for an abstract name while the user folder is not known.
std::optional<std::string> single_instance_lock_path(const std::string& main_window_name);

// The socket address of a channel and its length; false when the name does not fit.
bool single_instance_channel_address(const SingleInstanceChannel& channel, sockaddr_un& address, socklen_t& length);

// A listening stream socket bound to the channel (close-on-exec), or -1 with errno set. The caller owns it.
int listen_on_single_instance_channel(const SingleInstanceChannel& channel, int backlog);

// Whether the peer of a connected local socket runs as this process's user. An abstract name can be bound and
// reached by any account, so both ends check who is on the other side.
bool single_instance_peer_is_this_user(int fd);
