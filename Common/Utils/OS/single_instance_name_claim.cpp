#include "Common/Utils/OS/single_instance_name_claim.h"

#include <cerrno>
#include <cstring>
#include <utility>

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
    return single_instance_channel_text({SingleInstanceChannel::Kind::Abstract, _name});
}

bool SingleInstanceNameClaim::retry()
{
    if (_state == State::HeldElsewhere)
        _try_bind();
    return _state == State::Held;
}

void SingleInstanceNameClaim::_try_bind()
{
    sockaddr_un address;
    socklen_t length = 0;
    const SingleInstanceChannel channel{SingleInstanceChannel::Kind::Abstract, _name};
    if (!single_instance_channel_address(channel, address, length)) {
        _failure = description() + ": the name is too long for a socket address";
        _state = State::Unavailable;
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        _failure = description() + ": " + std::strerror(errno);
        _state = State::Unavailable;
        return;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        _fd = fd;
        _state = State::Held;
        return;
    }
    const int error = errno;
    ::close(fd);
    if (error == EADDRINUSE) {
        _state = State::HeldElsewhere;
        return;
    }
    _failure = description() + ": " + std::strerror(error);
    _state = State::Unavailable;
}
