#include "Common/Utils/OS/single_instance_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never follows a link in the last step (a link planted there could make us create a file elsewhere), never blocks
// on a FIFO, never becomes a controlling terminal, never reaches a child.
constexpr int OPEN_FLAGS = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

std::string _reason(int error)
{
    return error == ELOOP ? "it is a symbolic link" : std::strerror(error);
}

}   // namespace

SingleInstanceLock::SingleInstanceLock(std::string path)
    : _path(std::move(path))
{
    if (_path.empty()) {
        _failure = "no place for the lock";
        return;
    }
    _open();
    if (_fd >= 0)
        _try_lock();
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (_fd >= 0)
        ::close(_fd);   // lets the claim go
}

bool SingleInstanceLock::retry()
{
    if (_state == State::HeldElsewhere)
        _try_lock();
    return _state == State::Held;
}

void SingleInstanceLock::_open()
{
    int fd = ::open(_path.c_str(), O_RDWR | O_CREAT | OPEN_FLAGS, 0600);
    int error = errno;
    // A read-only disk still locks a file an earlier start made: flock needs no write access.
    if (fd < 0 && (error == EROFS || error == EACCES)) {
        fd = ::open(_path.c_str(), O_RDONLY | OPEN_FLAGS);
        if (fd < 0 && errno != ENOENT)
            error = errno;
    }
    if (fd < 0) {
        _failure = _path + ": " + _reason(error);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        _failure = _path + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    // Another account's file could be held by that account to keep every start of ours out.
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        _failure = _path + (S_ISREG(info.st_mode) ? ": it belongs to another user" : ": it is not a regular file");
        ::close(fd);
        return;
    }
    _fd = fd;
}

void SingleInstanceLock::_try_lock()
{
    int result = 0;
    do {
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        _state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        _state = State::HeldElsewhere;
        return;
    }
    // A file system without locks (ENOLCK): there is nothing to claim with.
    _failure = _path + ": " + std::strerror(errno);
    _state = State::Unavailable;
    ::close(_fd);
    _fd = -1;
}
