#include "corvane/streaming/v4l2_webcams.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>
#include <set>
#include <tuple>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <pthread.h>
#include <unistd.h>

#include "Common/Utils/ShownText.h"
#include "corvane/streaming/logs.h"

namespace corvane::streaming {

using logging::LogSeverity;

namespace {

// Sizes tried on a camera that gives a size range instead of a list.
constexpr std::pair<int, int> RANGE_SIZES[] = {{320, 240}, {640, 480}, {800, 600}, {1280, 720}, {1920, 1080}};
constexpr int ENUM_LIMIT = 256;   // a driver that never ends a listing
// The rate of a camera that neither lists its rates nor says its current one; the start's S_PARM then leaves the
// camera's own rate standing.
constexpr int NOMINAL_FPS = 30;
// A virtual camera gets its formats when its producer starts, which makes no event in /dev.
constexpr std::chrono::milliseconds RECHECK_INTERVAL = std::chrono::seconds(3);

std::string _fixed_text(const std::uint8_t* text, std::size_t size)
{
    const auto* chars = reinterpret_cast<const char*>(text);
    return std::string(chars, strnlen(chars, size));
}

std::string _node_name(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

int _fps_of(const v4l2_fract& interval)
{
    if (interval.numerator == 0 || interval.denominator == 0)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(interval.denominator) / interval.numerator));
}

std::vector<int> _rates(V4l2System& system, int fd, std::uint32_t pixel_format, int width, int height)
{
    std::set<int> rates;
    for (std::uint32_t index = 0; index < ENUM_LIMIT; ++index) {
        v4l2_frmivalenum interval{};
        interval.index = index;
        interval.pixel_format = pixel_format;
        interval.width = static_cast<std::uint32_t>(width);
        interval.height = static_cast<std::uint32_t>(height);
        if (system.ioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &interval) < 0)
            break;
        if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            rates.insert(_fps_of(interval.discrete));
            continue;
        }
        // A range: its fastest rate, and 30 where the range holds it.
        const int fastest = _fps_of(interval.stepwise.min);
        const int slowest = _fps_of(interval.stepwise.max);
        rates.insert(fastest);
        if (slowest <= 30 && 30 <= fastest)
            rates.insert(30);
        break;
    }
    rates.erase(0);
    if (rates.empty()) {
        // Listing rates is optional (drivers without a rate table answer ENOTTY or EINVAL): the one it runs at.
        v4l2_streamparm parameters{};
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        const int current = system.ioctl(fd, VIDIOC_G_PARM, &parameters) == 0
                                ? _fps_of(parameters.parm.capture.timeperframe)
                                : 0;
        rates.insert(current > 0 ? current : NOMINAL_FPS);
    }
    return {rates.begin(), rates.end()};
}

std::vector<std::pair<int, int>> _sizes(V4l2System& system, int fd, std::uint32_t pixel_format)
{
    std::vector<std::pair<int, int>> sizes;
    for (std::uint32_t index = 0; index < ENUM_LIMIT; ++index) {
        v4l2_frmsizeenum size{};
        size.index = index;
        size.pixel_format = pixel_format;
        if (system.ioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) < 0) {
            if (index == 0 && errno == ENOTTY) {
                // A driver that cannot list sizes: the size the node is set to.
                v4l2_format format{};
                format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
                if (system.ioctl(fd, VIDIOC_G_FMT, &format) == 0 && format.fmt.pix.width != 0
                    && format.fmt.pix.height != 0)
                    sizes.emplace_back(format.fmt.pix.width, format.fmt.pix.height);
            }
            break;
        }
        if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            sizes.emplace_back(size.discrete.width, size.discrete.height);
            continue;
        }
        const auto& range = size.stepwise;
        for (const auto& [width, height] : RANGE_SIZES) {
            const auto w = static_cast<std::uint32_t>(width);
            const auto h = static_cast<std::uint32_t>(height);
            const bool on_step = (range.step_width == 0 || (w - range.min_width) % range.step_width == 0)
                                 && (range.step_height == 0 || (h - range.min_height) % range.step_height == 0);
            if (w >= range.min_width && w <= range.max_width && h >= range.min_height && h <= range.max_height && on_step)
                sizes.emplace_back(width, height);
        }
        break;
    }
    return sizes;
}

std::vector<V4l2Mode> _modes(V4l2System& system, int fd)
{
    std::vector<V4l2Mode> modes;
    for (std::uint32_t index = 0; index < ENUM_LIMIT; ++index) {
        v4l2_fmtdesc description{};
        description.index = index;
        description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (system.ioctl(fd, VIDIOC_ENUM_FMT, &description) < 0)
            break;
        const std::uint32_t pixel_format = description.pixelformat;
        if (pixel_format != V4L2_PIX_FMT_YUYV && pixel_format != V4L2_PIX_FMT_MJPEG)
            continue;
        for (const auto& [width, height] : _sizes(system, fd, pixel_format)) {
            for (const int fps : _rates(system, fd, pixel_format, width, height)) {
                const std::string text = std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(fps);
                auto known = std::find_if(modes.begin(), modes.end(), [&](const V4l2Mode& mode) { return mode.text == text; });
                // Where both carry a mode, YUYV wins: no decoding and no compression loss.
                if (known == modes.end())
                    modes.push_back({text, pixel_format, width, height, fps});
                else if (pixel_format == V4L2_PIX_FMT_YUYV)
                    known->pixel_format = pixel_format;
            }
        }
    }
    std::sort(modes.begin(), modes.end(), [](const V4l2Mode& a, const V4l2Mode& b) {
        return std::tie(a.width, a.height, a.fps) < std::tie(b.width, b.height, b.fps);
    });
    return modes;
}

// Bus position plus the USB serial, or vendor and product where the camera has no serial, and the node's
// index within its device: the same camera in the same port gets the same guid whatever node number it gets.
std::string _guid(V4l2System& system, const std::string& path, const std::string& bus_info)
{
    const std::string sysfs = "/sys/class/video4linux/" + _node_name(path);
    std::string identity;
    if (auto serial = system.read_sysfs(sysfs + "/device/../serial"); serial && !serial->empty()) {
        identity = *serial;
    } else {
        const auto vendor = system.read_sysfs(sysfs + "/device/../idVendor");
        const auto product = system.read_sysfs(sysfs + "/device/../idProduct");
        if (vendor && product)
            identity = *vendor + ":" + *product;
    }
    const auto index = system.read_sysfs(sysfs + "/index");
    return "V4L2:" + bus_info + (identity.empty() ? "" : "/" + identity) + "/" + (index ? *index : "0");
}

}   // namespace

std::optional<V4l2Node> V4l2Webcams::probe(V4l2System& system, const std::string& path, V4l2OnceLog& once_log,
                                           bool* may_offer_later)
{
    if (may_offer_later != nullptr)
        *may_offer_later = false;
    const int fd = system.open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EBUSY)
            once_log.warn(path, error == EBUSY ? "busy" : "permission denied",
                          "V4l2Webcams.list: cannot open " + path + ": "
                              + (error == EBUSY ? "busy" : "permission denied") + "; it is left out");
        return std::nullopt;
    }
    std::optional<V4l2Node> node;
    v4l2_capability capability{};
    if (system.ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0) {
        const std::uint32_t caps =
            (capability.capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? capability.device_caps : capability.capabilities;
        // Metadata nodes of the same camera carry no video capture.
        if ((caps & V4L2_CAP_VIDEO_CAPTURE) != 0 && (caps & V4L2_CAP_STREAMING) != 0) {
            V4l2Node found;
            found.path = path;
            const std::string bus_info = _fixed_text(capability.bus_info, sizeof capability.bus_info);
            found.descriptor.driver = Driver::V4L2_WEBCAM;
            found.descriptor.friendly_name = _fixed_text(capability.card, sizeof capability.card);
            found.descriptor.guid = _guid(system, path, bus_info);
            try {
                found.descriptor.device_id = std::stoi(_node_name(path).substr(5));
            } catch (const std::exception&) {
                found.descriptor.device_id = 0;
            }
            found.modes = _modes(system, fd);
            if (found.modes.empty()) {
                once_log.log(LogSeverity::INFO, path, "no format",
                             "V4l2Webcams.list: " + path + " (" + shown_text(found.descriptor.friendly_name)
                                 + ") offers no MJPEG or YUYV format; it is left out");
                if (may_offer_later != nullptr)
                    *may_offer_later = true;
            } else {
                node = std::move(found);
            }
        } else if ((caps & V4L2_CAP_VIDEO_OUTPUT) != 0 && may_offer_later != nullptr) {
            *may_offer_later = true;   // a virtual camera that shows capture only while it has a producer
        }
    }
    system.close(fd);
    return node;
}

V4l2Webcams::V4l2Webcams(std::shared_ptr<V4l2System> system, ListChanged on_change)
    : _system(std::move(system)), _on_change(std::move(on_change)), _recheck_interval(RECHECK_INTERVAL)
{
}

V4l2Webcams::~V4l2Webcams()
{
    stop();
}

void V4l2Webcams::start()
{
    {
        std::lock_guard held(_lock);
        if (_running)
            return;
        _running = true;
    }
    // Watching before the first listing: a node that comes between the two is not missed.
    const int watch_fd = _system->watch_device_folder();
    _rescan(false);   // the start's own listing reports these
    if (watch_fd < 0) {
        log_line(LogSeverity::WARN, "V4l2Webcams.start: cannot watch /dev; cameras plugged in later are not seen");
        return;
    }
    const int wake_fd = _system->wake_descriptor();
    if (wake_fd < 0) {
        // A watch that cannot be woken could never be stopped: the next stop would wait on it for good.
        const std::string reason = std::strerror(errno);
        _system->close(watch_fd);
        log_line(LogSeverity::WARN, "V4l2Webcams.start: no wake descriptor for the /dev watch; cameras plugged in "
                                    "later are not seen: " + reason);
        return;
    }
    std::string refusal;
    {
        std::lock_guard held(_lock);
        try {
            _watcher = std::thread([this, watch_fd, wake_fd] { _watch(watch_fd, wake_fd); });
            _wake_fd = wake_fd;
            return;
        } catch (const std::system_error& error) {
            refusal = error.what();
        }
    }
    // The cameras listed stay usable; only the watch for new ones is lost.
    _system->close(watch_fd);
    ::close(wake_fd);
    log_line(LogSeverity::WARN, "V4l2Webcams.start: the /dev watch thread did not start; cameras plugged in later "
                                "are not seen: " + refusal);
}

void V4l2Webcams::stop()
{
    std::thread watcher;
    int wake_fd = -1;
    {
        std::lock_guard held(_lock);
        _running = false;
        watcher = std::move(_watcher);
        wake_fd = std::exchange(_wake_fd, -1);
        _nodes.clear();
        _waiting.clear();
    }
    if (wake_fd >= 0) {
        const std::uint64_t one = 1;
        (void)::write(wake_fd, &one, sizeof one);
    }
    if (watcher.joinable())
        watcher.join();
    if (wake_fd >= 0)
        ::close(wake_fd);
}

void V4l2Webcams::_watch(int watch_fd, int wake_fd)
{
    pthread_setname_np(pthread_self(), "v4l2-hotplug");
    while (true) {
        int timeout_ms = -1;
        {
            std::lock_guard held(_lock);
            if (!_waiting.empty())
                timeout_ms = static_cast<int>(_recheck_interval.count());
        }
        pollfd fds[2] = {{watch_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
        const int ready = _system->poll(fds, 2, timeout_ms);
        if (ready < 0 && errno != EINTR)
            break;
        if ((fds[1].revents & POLLIN) != 0)
            break;
        if ((fds[0].revents & POLLIN) != 0) {
            _system->drain_watch(watch_fd);
            _rescan(true);
        } else if (ready == 0) {
            _rescan(true, true);
        }
    }
    _system->close(watch_fd);
}

void V4l2Webcams::_rescan(bool report, bool waiting_only)
{
    std::map<std::string, V4l2Node> known;
    std::set<std::string> waiting;
    {
        std::lock_guard held(_lock);
        known = _nodes;
        waiting = _waiting;
    }
    std::map<std::string, V4l2Node> now;
    std::set<std::string> still_waiting;
    const std::vector<std::string> present = _system->list_video_nodes();
    for (const auto& path : present) {
        if (auto it = known.find(path); it != known.end()) {
            now.emplace(path, it->second);
            continue;
        }
        if (waiting_only && waiting.count(path) == 0)
            continue;
        bool may_offer_later = false;
        if (auto node = probe(*_system, path, *_once_log, &may_offer_later))
            now.emplace(path, std::move(*node));
        else if (may_offer_later)
            still_waiting.insert(path);
    }
    for (const auto& path : waiting) {
        if (std::find(present.begin(), present.end(), path) == present.end())
            _once_log->forget(path);   // gone: a node plugged there later is told of again
    }
    // Two nodes of one device in one port: the node name keeps their guids apart.
    std::map<std::string, int> uses;
    for (const auto& [path, node] : now)
        ++uses[node.descriptor.guid];
    for (auto& [path, node] : now) {
        if (uses[node.descriptor.guid] > 1 && known.count(path) == 0)
            node.descriptor.guid.append("/").append(_node_name(path));
    }
    std::vector<DeviceDescriptor> plugged;
    std::vector<DeviceDescriptor> unplugged;
    for (const auto& [path, node] : now) {
        if (known.count(path) == 0)
            plugged.push_back(node.descriptor);
    }
    for (const auto& [path, node] : known) {
        if (now.count(path) == 0) {
            unplugged.push_back(node.descriptor);
            _once_log->forget(path);
        }
    }
    {
        std::lock_guard held(_lock);
        if (!_running)
            return;
        _nodes = std::move(now);
        _waiting = std::move(still_waiting);
    }
    if (report && (!plugged.empty() || !unplugged.empty()) && _on_change)
        _on_change(plugged, unplugged);
}

std::vector<DeviceDescriptor> V4l2Webcams::list() const
{
    std::lock_guard held(_lock);
    std::vector<DeviceDescriptor> descriptors;
    for (const auto& [path, node] : _nodes)
        descriptors.push_back(node.descriptor);
    return descriptors;
}

std::optional<std::vector<std::string>> V4l2Webcams::formats(const std::string& guid) const
{
    std::lock_guard held(_lock);
    for (const auto& [path, node] : _nodes) {
        if (node.descriptor.guid == guid) {
            std::vector<std::string> texts;
            for (const auto& mode : node.modes)
                texts.push_back(mode.text);
            return texts;
        }
    }
    return std::nullopt;
}

std::shared_ptr<DeviceImpl> V4l2Webcams::create(const std::string& guid)
{
    std::lock_guard held(_lock);
    for (const auto& [path, node] : _nodes) {
        if (node.descriptor.guid == guid)
            return std::make_shared<V4l2Camera>(_system, node, _once_log);
    }
    return nullptr;
}

void V4l2Webcams::set_recheck_interval(std::chrono::milliseconds interval)
{
    std::lock_guard held(_lock);
    _recheck_interval = std::max(interval, std::chrono::milliseconds(1));
}

std::optional<std::string> V4l2Webcams::first_guid() const
{
    std::lock_guard held(_lock);
    if (_nodes.empty())
        return std::nullopt;
    return _nodes.begin()->second.descriptor.guid;
}

}   // namespace corvane::streaming
