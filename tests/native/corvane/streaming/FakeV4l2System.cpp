#include "FakeV4l2System.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <linux/videodev2.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

namespace orvel_test {

namespace {

constexpr off_t BUFFER_SPACING = 1 << 24;

void _copy_text(std::uint8_t* out, std::size_t size, const std::string& text)
{
    std::memset(out, 0, size);
    std::memcpy(out, text.data(), std::min(size, text.size()));
}

std::string _fourcc(std::uint32_t code)
{
    return code == V4L2_PIX_FMT_YUYV ? "YUYV" : code == V4L2_PIX_FMT_MJPEG ? "MJPG" : "other";
}

}   // namespace

FakeV4l2System::~FakeV4l2System()
{
    for (const auto& [fd, open] : _open)
        ::close(fd);
    for (const int fd : _watches)
        ::close(fd);
}

void FakeV4l2System::_wake(int fd)
{
    const std::uint64_t one = 1;
    (void)::write(fd, &one, sizeof one);
}

void FakeV4l2System::plug(FakeV4l2Node node)
{
    std::lock_guard held(_lock);
    _nodes[node.path] = std::move(node);
    for (const int fd : _watches)
        _wake(fd);
}

void FakeV4l2System::change(FakeV4l2Node node)
{
    std::lock_guard held(_lock);
    _nodes[node.path] = std::move(node);
}

void FakeV4l2System::unplug(const std::string& path)
{
    std::lock_guard held(_lock);
    _nodes.erase(path);
    for (auto& [fd, open] : _open) {
        if (open.path == path && !open.vanished) {
            open.vanished = true;
            _wake(fd);
        }
    }
    for (const int fd : _watches)
        _wake(fd);
}

bool FakeV4l2System::deliver_after(const std::string& path, const std::vector<std::uint8_t>& bytes, double timestamp,
                                   std::chrono::milliseconds time, std::uint32_t flags)
{
    std::lock_guard held(_lock);
    _passed += time;
    return _deliver_nolock(path, bytes, timestamp, flags);
}

bool FakeV4l2System::deliver(const std::string& path, const std::vector<std::uint8_t>& bytes, double timestamp)
{
    std::lock_guard held(_lock);
    return _deliver_nolock(path, bytes, timestamp);
}

bool FakeV4l2System::_deliver_nolock(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                     double timestamp, std::uint32_t flags)
{
    for (auto& [fd, open] : _open) {
        if (open.path != path || !open.streaming || open.vanished || open.queued.empty())
            continue;
        const std::uint32_t index = open.queued.front();
        open.queued.erase(open.queued.begin());
        auto& buffer = open.buffers[index];
        const std::size_t size = std::min(buffer.size(), bytes.size());
        std::copy_n(bytes.begin(), size, buffer.begin());
        open.filled.push_back({index, size, timestamp, flags});
        _wake(fd);
        return true;
    }
    return false;
}

std::vector<std::string> FakeV4l2System::calls(const std::string& path) const
{
    std::lock_guard held(_lock);
    const auto it = _calls.find(path);
    return it == _calls.end() ? std::vector<std::string>{} : it->second;
}

int FakeV4l2System::open_descriptors() const
{
    std::lock_guard held(_lock);
    return static_cast<int>(_open.size());
}

int FakeV4l2System::open(const std::string& path, int)
{
    std::lock_guard held(_lock);
    const auto node = _nodes.find(path);
    if (node == _nodes.end()) {
        errno = ENOENT;
        return -1;
    }
    if (node->second.open_error != 0) {
        errno = node->second.open_error;
        return -1;
    }
    const int fd = ::eventfd(0, EFD_SEMAPHORE | EFD_NONBLOCK | EFD_CLOEXEC);
    _open[fd].path = path;
    return fd;
}

int FakeV4l2System::close(int fd)
{
    std::lock_guard held(_lock);
    if (_open.erase(fd) == 0) {
        const auto watch = std::find(_watches.begin(), _watches.end(), fd);
        if (watch == _watches.end()) {
            errno = EBADF;
            return -1;
        }
        _watches.erase(watch);
    }
    return ::close(fd);
}

int FakeV4l2System::ioctl(int fd, unsigned long request, void* argument)
{
    std::lock_guard held(_lock);
    const auto open = _open.find(fd);
    if (open == _open.end()) {
        errno = EBADF;
        return -1;
    }
    const auto node = _nodes.find(open->second.path);
    if (open->second.vanished || node == _nodes.end()) {
        errno = ENODEV;
        return -1;
    }
    return _ioctl_nolock(fd, open->second, node->second, request, argument);
}

int FakeV4l2System::_ioctl_nolock(int fd, Open& open, FakeV4l2Node& node, unsigned long request, void* argument)
{
    auto& calls = _calls[node.path];
    const auto fail = [](int error) {
        errno = error;
        return -1;
    };
    const auto format_of = [&](std::uint32_t code) -> const FakeV4l2Format* {
        for (const auto& format : node.formats) {
            if (format.pixel_format == code)
                return &format;
        }
        return nullptr;
    };
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto* capability = static_cast<v4l2_capability*>(argument);
        std::memset(capability, 0, sizeof *capability);
        _copy_text(capability->driver, sizeof capability->driver, "uvcvideo");
        _copy_text(capability->card, sizeof capability->card, node.card);
        _copy_text(capability->bus_info, sizeof capability->bus_info, node.bus_info);
        capability->device_caps =
            node.device_caps != 0 ? node.device_caps : V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        capability->capabilities = capability->device_caps | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE
                                   | V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_ENUM_FMT: {
        auto* description = static_cast<v4l2_fmtdesc*>(argument);
        if (description->index >= node.formats.size())
            return fail(EINVAL);
        description->pixelformat = node.formats[description->index].pixel_format;
        return 0;
    }
    case VIDIOC_ENUM_FRAMESIZES: {
        auto* size = static_cast<v4l2_frmsizeenum*>(argument);
        if (node.size_listing_error != 0)
            return fail(node.size_listing_error);
        const auto* format = format_of(size->pixel_format);
        if (format == nullptr || size->index >= format->sizes.size())
            return fail(EINVAL);
        size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size->discrete.width = static_cast<std::uint32_t>(format->sizes[size->index].first);
        size->discrete.height = static_cast<std::uint32_t>(format->sizes[size->index].second);
        return 0;
    }
    case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto* interval = static_cast<v4l2_frmivalenum*>(argument);
        const auto* format = format_of(interval->pixel_format);
        if (format == nullptr || interval->index >= format->rates.size())
            return fail(EINVAL);
        interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
        interval->discrete = {1, static_cast<std::uint32_t>(format->rates[interval->index])};
        return 0;
    }
    case VIDIOC_S_PRIORITY:
        calls.push_back("S_PRIORITY " + std::to_string(*static_cast<v4l2_priority*>(argument)));
        return 0;
    case VIDIOC_S_FMT: {
        auto* format = static_cast<v4l2_format*>(argument);
        calls.push_back("S_FMT " + std::to_string(format->fmt.pix.width) + "x" + std::to_string(format->fmt.pix.height)
                        + " " + _fourcc(format->fmt.pix.pixelformat));
        if (node.format_error != 0)
            return fail(node.format_error);
        if (format_of(format->fmt.pix.pixelformat) == nullptr)
            return fail(EINVAL);
        if (node.set_size) {
            format->fmt.pix.width = static_cast<std::uint32_t>(node.set_size->first);
            format->fmt.pix.height = static_cast<std::uint32_t>(node.set_size->second);
        }
        open.width = static_cast<int>(format->fmt.pix.width);
        open.height = static_cast<int>(format->fmt.pix.height);
        open.pixel_format = format->fmt.pix.pixelformat;
        format->fmt.pix.bytesperline = open.pixel_format == V4L2_PIX_FMT_YUYV ? open.width * 2 : 0;
        node.current_pixel_format = open.pixel_format;
        node.current_size = {open.width, open.height};
        return 0;
    }
    case VIDIOC_G_FMT: {
        auto* format = static_cast<v4l2_format*>(argument);
        if (node.current_pixel_format == 0) {
            if (node.formats.empty())
                return fail(EINVAL);
            node.current_pixel_format = node.formats.front().pixel_format;
            if (!node.formats.front().sizes.empty())
                node.current_size = node.formats.front().sizes.front();
        }
        format->fmt.pix.pixelformat = node.current_pixel_format;
        format->fmt.pix.width = static_cast<std::uint32_t>(node.current_size.first);
        format->fmt.pix.height = static_cast<std::uint32_t>(node.current_size.second);
        return 0;
    }
    case VIDIOC_S_PARM: {
        const std::uint32_t rate = static_cast<v4l2_streamparm*>(argument)->parm.capture.timeperframe.denominator;
        calls.push_back("S_PARM " + std::to_string(rate));
        node.current_rate = static_cast<int>(rate);
        return 0;
    }
    case VIDIOC_G_PARM: {
        auto* parameters = static_cast<v4l2_streamparm*>(argument);
        parameters->parm.capture.timeperframe = {1, static_cast<std::uint32_t>(node.current_rate)};
        return 0;
    }
    case VIDIOC_REQBUFS: {
        auto* request_buffers = static_cast<v4l2_requestbuffers*>(argument);
        calls.push_back("REQBUFS " + std::to_string(request_buffers->count));
        open.buffers.assign(request_buffers->count,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(open.width) * open.height * 2 + 4096));
        open.queued.clear();
        open.filled.clear();
        return 0;
    }
    case VIDIOC_QUERYBUF: {
        auto* buffer = static_cast<v4l2_buffer*>(argument);
        if (buffer->index >= open.buffers.size())
            return fail(EINVAL);
        buffer->length = static_cast<std::uint32_t>(open.buffers[buffer->index].size());
        buffer->m.offset = static_cast<std::uint32_t>(buffer->index * BUFFER_SPACING);
        return 0;
    }
    case VIDIOC_QBUF: {
        auto* buffer = static_cast<v4l2_buffer*>(argument);
        if (buffer->index >= open.buffers.size())
            return fail(EINVAL);
        open.queued.push_back(buffer->index);
        _queued.notify_all();
        return 0;
    }
    case VIDIOC_DQBUF: {
        if (node.dequeue_error != 0 && !open.filled.empty())
            return fail(node.dequeue_error);
        if (open.filled.empty())
            return fail(EAGAIN);
        auto* buffer = static_cast<v4l2_buffer*>(argument);
        const Open::Filled filled = open.filled.front();
        open.filled.erase(open.filled.begin());
        std::uint64_t count = 0;
        (void)::read(fd, &count, sizeof count);
        buffer->index = filled.index;
        buffer->bytesused = static_cast<std::uint32_t>(filled.bytes);
        buffer->timestamp.tv_sec = static_cast<long>(filled.time);
        buffer->timestamp.tv_usec = static_cast<long>((filled.time - static_cast<long>(filled.time)) * 1e6 + 0.5);
        buffer->flags = filled.flags;
        return 0;
    }
    case VIDIOC_STREAMON:
        calls.push_back("STREAMON");
        open.streaming = true;
        return 0;
    case VIDIOC_G_CTRL: {
        auto* control = static_cast<v4l2_control*>(argument);
        if (control->id != V4L2_CID_CAMERA_SENSOR_ROTATION || !node.sensor_rotation)
            return fail(EINVAL);
        control->value = *node.sensor_rotation;
        return 0;
    }
    case VIDIOC_STREAMOFF:
        calls.push_back("STREAMOFF");
        open.streaming = false;
        open.queued.clear();
        open.filled.clear();
        return 0;
    default:
        return fail(ENOTTY);
    }
}

void* FakeV4l2System::mmap(std::size_t, int, int, int fd, off_t offset)
{
    std::lock_guard held(_lock);
    const auto open = _open.find(fd);
    const auto index = static_cast<std::size_t>(offset / BUFFER_SPACING);
    if (open == _open.end() || open->second.vanished || index >= open->second.buffers.size()) {
        errno = ENODEV;
        return MAP_FAILED;
    }
    return open->second.buffers[index].data();
}

int FakeV4l2System::munmap(void*, std::size_t)
{
    return 0;
}

int FakeV4l2System::poll(pollfd* fds, nfds_t count, int timeout_ms)
{
    // Only a camera's own wait sees the clock's jumps: the device folder's watch polls too.
    const auto a_stream_in = [&] {
        return std::any_of(fds, fds + count, [&](const pollfd& waited) {
            const auto open = _open.find(waited.fd);
            return open != _open.end() && open->second.streaming;
        });
    };
    const bool stream_waits = [&] {
        std::lock_guard held(_lock);
        return a_stream_in();
    }();
    // Waits in short slices, so that a jump of the clock not yet seen ends the wait as the time-out would.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    int ready = 0;
    for (;;) {
        int slice_ms = 10;
        if (timeout_ms >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            slice_ms = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, slice_ms));
        }
        ready = ::poll(fds, count, slice_ms);
        if (ready != 0 || (timeout_ms >= 0 && std::chrono::steady_clock::now() >= deadline))
            break;
        std::lock_guard held(_lock);
        if (stream_waits && _jumps_seen != _jumps)
            break;
    }
    if (ready < 0)
        return ready;
    std::lock_guard held(_lock);
    if (ready == 0 && stream_waits && a_stream_in() && _jumps_seen != _jumps) {
        _jumps_seen = _jumps;
        _jump_seen.notify_all();
    }
    int marked = 0;
    for (nfds_t i = 0; i < count; ++i) {
        const auto open = _open.find(fds[i].fd);
        if (open != _open.end() && open->second.vanished)
            fds[i].revents |= POLLERR;
        if (open != _open.end() && !open->second.filled.empty()) {
            const auto node = _nodes.find(open->second.path);
            if (node != _nodes.end() && node->second.poll_error)
                fds[i].revents |= POLLERR;
        }
        if (fds[i].revents != 0)
            ++marked;
    }
    return marked;
}

std::vector<std::string> FakeV4l2System::list_video_nodes()
{
    std::lock_guard held(_lock);
    std::vector<std::string> paths;
    for (const auto& [path, node] : _nodes)
        paths.push_back(path);
    return paths;
}

std::optional<std::string> FakeV4l2System::read_sysfs(const std::string& path)
{
    std::lock_guard held(_lock);
    const std::string prefix = "/sys/class/video4linux/";
    if (path.rfind(prefix, 0) != 0)
        return std::nullopt;
    const std::string rest = path.substr(prefix.size());
    const std::string node_path = "/dev/" + rest.substr(0, rest.find('/'));
    const std::string attribute = rest.substr(rest.rfind('/') + 1);
    const auto node = _nodes.find(node_path);
    if (node == _nodes.end())
        return std::nullopt;
    const auto value = node->second.sysfs.find(attribute);
    if (value == node->second.sysfs.end())
        return std::nullopt;
    return value->second;
}

int FakeV4l2System::watch_device_folder()
{
    std::lock_guard held(_lock);
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    _watches.push_back(fd);
    return fd;
}

void FakeV4l2System::drain_watch(int fd)
{
    std::uint64_t count = 0;
    (void)::read(fd, &count, sizeof count);
}

std::chrono::steady_clock::time_point FakeV4l2System::now()
{
    std::lock_guard held(_lock);
    return std::chrono::steady_clock::now() + _passed;
}

void FakeV4l2System::pass_time(std::chrono::milliseconds time)
{
    std::unique_lock held(_lock);
    _passed += time;
    const std::uint64_t jump = ++_jumps;
    (void)_jump_seen.wait_for(held, std::chrono::seconds(10), [&] { return _jumps_seen >= jump; });
}

bool FakeV4l2System::wait_buffers_back(const std::string& path)
{
    std::unique_lock held(_lock);
    return _queued.wait_for(held, std::chrono::seconds(10), [&] {
        return std::all_of(_open.begin(), _open.end(), [&](const auto& entry) {
            const Open& open = entry.second;
            return open.path != path || !open.streaming || open.vanished
                   || (open.filled.empty() && open.queued.size() == open.buffers.size());
        });
    });
}

void FakeV4l2System::refuse_wake_descriptors(int error)
{
    std::lock_guard held(_lock);
    _wake_error = error;
}

int FakeV4l2System::wake_descriptor()
{
    std::lock_guard held(_lock);
    if (_wake_error != 0) {
        errno = _wake_error;
        return -1;
    }
    return ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

}   // namespace orvel_test
