#include "Common/Utils/OS/single_instance_name_claim.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "Common/Utils/OS/single_instance_channel.h"

SingleInstanceNameClaim::SingleInstanceNameClaim(std::string name)
    : _name(std::move(name))
{
    if (_name.empty()) {
        _failure = "no name to claim";
        return;
    }
#if defined(__linux__)
    _try_bind();
#else
    _failure = "this system has no abstract socket names";
#endif
}

SingleInstanceNameClaim::~SingleInstanceNameClaim()
{
    if (_fd >= 0)
        ::close(_fd);   // frees the name
}

std::string SingleInstanceNameClaim::description() const
{
    const std::string& shown = _held_name.empty() ? _name : _held_name;
    return single_instance_channel_text({SingleInstanceChannel::Kind::Abstract, shown});
}

bool SingleInstanceNameClaim::retry()
{
    if (_state == State::HeldElsewhere)
        _try_bind();
    return _state == State::Held;
}

void SingleInstanceNameClaim::_try_bind()
{
    _other_account.reset();
    const std::vector<std::string> choices = single_instance_name_choices(_name);
    const std::vector<std::optional<uid_t>> owners = single_instance_abstract_name_owners(choices);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (owners[i] && *owners[i] != ::geteuid()) {
            if (i == 0)
                _other_account = owners[i];
            continue;
        }
        if (_try_bind_choice(choices[i], owners[i]))
            return;
    }
    _failure = description() + " and its other choices are bound by another account"
        + (_other_account ? " (uid " + std::to_string(*_other_account) + ")" : std::string());
    _state = State::Unavailable;
}

bool SingleInstanceNameClaim::_try_bind_choice(const std::string& choice, std::optional<uid_t> seen_owner)
{
    sockaddr_un address;
    socklen_t length = 0;
    const SingleInstanceChannel channel{SingleInstanceChannel::Kind::Abstract, choice};
    if (!single_instance_channel_address(channel, address, length)) {
        if (choice != _name)
            return false;   // a later choice that does not fit is one fewer to try
        _failure = description() + ": the name is too long for a socket address";
        _state = State::Unavailable;
        return true;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        _failure = description() + ": " + std::strerror(errno);
        _state = State::Unavailable;
        return true;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        // Bound before the look at the others: of two starts that each hold a choice, the later look sees both.
        if (_another_choice_is_this_users(choice)) {
            ::close(fd);
            _state = State::HeldElsewhere;
            return true;
        }
        _fd = fd;
        _held_name = choice;
        _state = State::Held;
        return true;
    }
    const int error = errno;
    ::close(fd);
    if (error == EADDRINUSE) {
        // Seen as this user's: the claim, held elsewhere. Bound since the look: by another account, a choice to pass;
        // by this user (or no one can say), the claim.
        if (seen_owner == ::geteuid()) {
            _state = State::HeldElsewhere;
            return true;
        }
        const std::optional<uid_t> bound_by = single_instance_abstract_name_owners_now({choice}).front();
        if (bound_by && *bound_by != ::geteuid()) {
            if (choice == _name)
                _other_account = bound_by;
            return false;
        }
        _state = State::HeldElsewhere;
        return true;
    }
    _failure = description() + ": " + std::strerror(error);
    _state = State::Unavailable;
    return true;
}

bool SingleInstanceNameClaim::_another_choice_is_this_users(const std::string& held) const
{
    const std::vector<std::string> choices = single_instance_name_choices(_name);
    // Read now, after this bind: a read of the round from before it could miss the other start's.
    const std::vector<std::optional<uid_t>> owners = single_instance_abstract_name_owners_now(choices);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] != held && owners[i] == ::geteuid())
            return true;
    }
    return false;
}
