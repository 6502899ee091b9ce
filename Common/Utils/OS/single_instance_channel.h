#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/types.h>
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

// One per user folder, whatever the runtime folder: Linux: "$XDG_RUNTIME_DIR/<main window name>.<hash of the user
// folder's canonical path>" when that folder is this user's with mode 0700 and the path fits, otherwise the abstract
// name "<main window name>.<user id>.<the same hash>", or the first of its choices another account has not bound
// (single_instance_name_choices), or where another account has bound every one, "<main window name>" in the user
// folder (the name itself when that does not fit). macOS: the same file name in the per-user temporary folder.
// Other systems, or when neither is usable: "<main window name>" in the user folder. None for an empty name or when
// nothing fits. Starts that see other runtime folders find the holder's channel in its record
// (single_instance_holder.h).
std::optional<SingleInstanceChannel> single_instance_channel(const std::string& main_window_name);

// The abstract name of this user and user folder (its canonical path), without its leading NUL.
std::string single_instance_abstract_name(const std::string& main_window_name);

// The abstract-namespace channel of single_instance_channel: the abstract name or the first of its choices another
// account has not bound. None for an empty name, when it does not fit, or where another account has bound every one
// (Linux only). For a holder whose runtime folder refuses socket files.
std::optional<SingleInstanceChannel> single_instance_abstract_channel(const std::string& main_window_name);

// Any account can bind an abstract name first, so this user's starts try a few in turn: `name` itself, then `name`
// with ".2", ".3" and so on, SINGLE_INSTANCE_NAME_CHOICES in all. Empty for an empty name.
inline constexpr int SINGLE_INSTANCE_NAME_CHOICES = 4;
std::vector<std::string> single_instance_name_choices(const std::string& name);

// The file whose lock claims the user folder: "<main window name>.lock" in the user folder itself, so that every start
// for that folder meets there however its environment names the runtime folder. None for an empty name or while the
// user folder is not known.
std::optional<std::string> single_instance_lock_path(const std::string& main_window_name);

// The abstract name whose binding claims the user folder where its lock file cannot be used (Linux): the abstract
// name with ".claim", never the channel's own name. Empty for an empty name.
std::string single_instance_claim_name(const std::string& main_window_name);

// The socket file's path, or "@" and the abstract name, as the system's socket lists show it.
std::string single_instance_channel_text(const SingleInstanceChannel& channel);

// The socket address of a channel and its length; false when the name does not fit.
bool single_instance_channel_address(const SingleInstanceChannel& channel, sockaddr_un& address, socklen_t& length);

// A listening stream socket bound to the channel (close-on-exec), or -1 with errno set. The caller owns it.
int listen_on_single_instance_channel(const SingleInstanceChannel& channel, int backlog);

// The accounts whose sockets are bound to each of the abstract `names` (listening or only bound), in their order;
// none where nothing is bound to a name. Read from the system's socket diagnostics (Linux), in one pass over the
// system's local sockets, or from the read of the round open on this thread; none for every name where the system
// does not say.
std::vector<std::optional<uid_t>> single_instance_abstract_name_owners(const std::vector<std::string>& names);
// The same, always read now: for the look that must follow a bind of this process's own.
std::vector<std::optional<uid_t>> single_instance_abstract_name_owners_now(const std::vector<std::string>& names);

// One round of a start's wait for the running instance: while it lives, every look at the abstract names' owners on
// this thread answers from one read of the system's socket diagnostics, taken at the first look, so that a start
// that waits reads them once a round. A round opened inside another leaves the outer one's read in place.
class SingleInstanceNameOwnersRound
{
public:
    SingleInstanceNameOwnersRound();
    ~SingleInstanceNameOwnersRound();
    SingleInstanceNameOwnersRound(const SingleInstanceNameOwnersRound&) = delete;
    SingleInstanceNameOwnersRound& operator=(const SingleInstanceNameOwnersRound&) = delete;

private:
    std::optional<std::vector<std::pair<std::string, uid_t>>> _read;
    bool _outermost = false;
};

// How many times this process has read the system's socket diagnostics.
unsigned long single_instance_diagnostics_reads();

// Who has bound a channel: the account of the socket bound to the abstract name, or the owner of the socket file.
// None when nothing is bound there or the system does not say.
std::optional<uid_t> single_instance_channel_owner(const SingleInstanceChannel& channel);

// Whether the peer of a connected local socket runs as this process's user. An abstract name can be bound and
// reached by any account, so both ends check who is on the other side.
bool single_instance_peer_is_this_user(int fd);
