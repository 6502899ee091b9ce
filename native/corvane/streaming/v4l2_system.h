#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/types.h>

// The operating-system calls the V4L2 webcam driver makes, behind one seam so that a scripted device can stand
// in for the kernel. Calls return what the system call returns and leave the reason in errno.
namespace corvane::streaming {

class V4l2System
{
public:
    virtual ~V4l2System() = default;

    virtual int open(const std::string& path, int flags) = 0;
    virtual int close(int fd) = 0;
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) = 0;
    virtual int munmap(void* address, std::size_t length) = 0;
    virtual int poll(pollfd* fds, nfds_t count, int timeout_ms) = 0;
    virtual std::chrono::steady_clock::time_point now() = 0;   // the monotonic clock

    // "/dev/videoN" paths present now, in name order.
    virtual std::vector<std::string> list_video_nodes() = 0;
    // A sysfs attribute's text without its line end; none when absent or unreadable.
    virtual std::optional<std::string> read_sysfs(const std::string& path) = 0;
    // A descriptor that turns readable when a node appears in or leaves /dev; -1 when none can be had.
    virtual int watch_device_folder() = 0;
    // Reads what made the watch descriptor readable, without blocking.
    virtual void drain_watch(int fd) = 0;
    // An eventfd a write makes readable, to wake a poll on the others; -1 when none can be had.
    virtual int wake_descriptor() = 0;
};

std::shared_ptr<V4l2System> real_v4l2_system();

}   // namespace corvane::streaming
