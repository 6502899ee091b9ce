#pragma once
#include <unistd.h>

// A descriptor closed with its owner; -1 holds none.
class OwnedFd
{
public:
    explicit OwnedFd(int fd)
        : _fd(fd)
    {
    }
    ~OwnedFd()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;

    int get() const { return _fd; }

private:
    int _fd;
};
