#include "corvane/streaming/v4l2_system.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace corvane::streaming {

namespace {

class RealV4l2System final : public V4l2System
{
public:
    int open(const std::string& path, int flags) override { return ::open(path.c_str(), flags); }
    int close(int fd) override { return ::close(fd); }

    int ioctl(int fd, unsigned long request, void* argument) override
    {
        int result = 0;
        do {
            result = ::ioctl(fd, request, argument);
        } while (result == -1 && errno == EINTR);
        return result;
    }

    void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) override
    {
        return ::mmap(nullptr, length, protection, flags, fd, offset);
    }

    int munmap(void* address, std::size_t length) override { return ::munmap(address, length); }
    int poll(pollfd* fds, nfds_t count, int timeout_ms) override { return ::poll(fds, count, timeout_ms); }
    std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }

    std::vector<std::string> list_video_nodes() override
    {
        std::vector<std::string> nodes;
        std::error_code error;
        // Stepped with the error code too: a range loop's step throws when /dev cannot be read further.
        for (std::filesystem::directory_iterator entry("/dev", error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (name.rfind("video", 0) == 0 && name.size() > 5
                && std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                nodes.push_back(entry->path().string());
        }
        std::sort(nodes.begin(), nodes.end());
        return nodes;
    }

    std::optional<std::string> read_sysfs(const std::string& path) override
    {
        std::ifstream in(path);
        std::string text;
        if (!in || !std::getline(in, text))
            return std::nullopt;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        return text;
    }

    int wake_descriptor() override { return ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

    int watch_device_folder() override
    {
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd < 0)
            return -1;
        // Attribute changes too: udev grants access to a new node only after creating it.
        if (::inotify_add_watch(fd, "/dev", IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void drain_watch(int fd) override
    {
        alignas(inotify_event) char buffer[4096];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
    }
};

}   // namespace

std::shared_ptr<V4l2System> real_v4l2_system()
{
    return std::make_shared<RealV4l2System>();
}

}   // namespace corvane::streaming
