#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/streaming/v4l2_system.h"

// A scripted V4L2 kernel: nodes with capabilities and formats, frames handed in by the test, nodes that vanish,
// refuse to open or are busy. Descriptors are real eventfds, so poll blocks and wakes as on a real node.
namespace orvel_test {

struct FakeV4l2Format
{
    std::uint32_t pixel_format = 0;
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> rates;
};

struct FakeV4l2Node
{
    std::string path = "/dev/video0";
    std::string card = "HD Webcam";
    std::string bus_info = "usb-0000:00:14.0-1";
    std::uint32_t device_caps = 0;   // 0: video capture and streaming
    std::vector<FakeV4l2Format> formats;
    int open_error = 0;     // errno of every open
    int format_error = 0;   // errno of every VIDIOC_S_FMT
    int dequeue_error = 0;   // errno of every VIDIOC_DQBUF
    bool poll_error = false;   // poll marks an error once a frame is filled, as a driver's queue in error does
    std::optional<std::pair<int, int>> set_size;   // the size every VIDIOC_S_FMT gives; none: the one asked for
    int size_listing_error = 0;   // errno of every VIDIOC_ENUM_FRAMESIZES; 0: the sizes are listed
    std::optional<int> sensor_rotation;   // degrees; none: the node has no such control
    // The node's own format, as VIDIOC_G_FMT and VIDIOC_G_PARM give it and every opener's S_FMT and S_PARM set it;
    // a zero pixel format: the first listed format at its first size.
    std::uint32_t current_pixel_format = 0;
    std::pair<int, int> current_size;
    int current_rate = 30;
    std::map<std::string, std::string> sysfs;   // "serial", "idVendor", "idProduct", "index"
};

class FakeV4l2System final : public corvane::streaming::V4l2System
{
public:
    ~FakeV4l2System() override;

    // Plugs a node and wakes the /dev watch.
    void plug(FakeV4l2Node node);
    // Replaces a plugged node's capabilities and formats without waking the /dev watch, as a virtual camera's
    // producer does when it starts.
    void change(FakeV4l2Node node);
    // The node leaves /dev; its open descriptors fail from now on, as an unplugged camera's do.
    void unplug(const std::string& path);
    // Fills one queued buffer of the node's streaming descriptor; false when none is queued.
    bool deliver(const std::string& path, const std::vector<std::uint8_t>& bytes, double timestamp);
    // Waits until the node's stream has taken every filled buffer and queued it again, so that what the camera made
    // of them is done (bounded); false when it has not.
    bool wait_buffers_back(const std::string& path);
    std::vector<std::string> calls(const std::string& path) const;   // "S_FMT 640x480 YUYV", "STREAMON", ...
    int open_descriptors() const;
    // errno of every wake descriptor asked for from now on; 0: they are given.
    void refuse_wake_descriptors(int error);
    // The clock jumps this far ahead of real time, and a poll under way returns as timed out: a camera's silence
    // without the wait. Returns once a poll has timed out on the new time, so what the camera makes of it is done
    // before the next step (bounded).
    void pass_time(std::chrono::milliseconds time);
    // A frame that waits in its buffer while the clock jumps ahead: the program was held, its camera was not. `flags`
    // are the buffer's as the driver sets them (V4L2_BUF_FLAG_ERROR: its data is damaged).
    bool deliver_after(const std::string& path, const std::vector<std::uint8_t>& bytes, double timestamp,
                       std::chrono::milliseconds time, std::uint32_t flags = 0);

    int open(const std::string& path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void* address, std::size_t length) override;
    int poll(pollfd* fds, nfds_t count, int timeout_ms) override;
    std::chrono::steady_clock::time_point now() override;
    std::vector<std::string> list_video_nodes() override;
    std::optional<std::string> read_sysfs(const std::string& path) override;
    int watch_device_folder() override;
    void drain_watch(int fd) override;
    int wake_descriptor() override;

private:
    struct Open {
        std::string path;
        bool vanished = false;
        bool streaming = false;
        int width = 0;
        int height = 0;
        std::uint32_t pixel_format = 0;
        std::vector<std::vector<std::uint8_t>> buffers;
        std::vector<std::uint32_t> queued;
        struct Filled {
            std::uint32_t index = 0;
            std::size_t bytes = 0;
            double time = 0.0;
            std::uint32_t flags = 0;
        };
        std::vector<Filled> filled;
    };

    int _ioctl_nolock(int fd, Open& open, FakeV4l2Node& node, unsigned long request, void* argument);
    void _wake(int fd);

    mutable std::mutex _lock;   // guards everything below
    std::map<std::string, FakeV4l2Node> _nodes;
    std::map<int, Open> _open;
    std::map<std::string, std::vector<std::string>> _calls;
    std::vector<int> _watches;
    int _wake_error = 0;
    bool _deliver_nolock(const std::string& path, const std::vector<std::uint8_t>& bytes, double timestamp,
                         std::uint32_t flags = 0);
    std::chrono::milliseconds _passed{0};
    std::uint64_t _jumps = 0;        // times pass_time moved the clock
    std::uint64_t _jumps_seen = 0;   // of them, those a poll has timed out after
    std::condition_variable _jump_seen;   // how far the clock is ahead of real time
    std::condition_variable _queued;      // a buffer was queued
};

}   // namespace orvel_test
