#include "client_runtime/framework/standard_descriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace corvane::framework::standard_descriptors {

int occupy_closed() noexcept
{
    int occupied = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, unless another of the game's threads has just opened it.
        const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null_fd < 0)
            continue;
        if (null_fd == fd)
            ++occupied;
        else
            ::close(null_fd);
    }
    return occupied;
}

}   // namespace corvane::framework::standard_descriptors
