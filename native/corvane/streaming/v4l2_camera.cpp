#include "corvane/streaming/v4l2_camera.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Common/Utils/ShownText.h"
#include "corvane/streaming/frame_decoding.h"
#include "corvane/streaming/logs.h"
#include "corvane/streaming/orientation.h"

namespace corvane::streaming {

using logging::LogSeverity;
using oculith_utils::Image2d;

namespace {

constexpr unsigned BUFFER_COUNT = 4;
constexpr int POLL_TIMEOUT_MS = 1000;
// A node that stays open but fills no buffer this long is reported once as a stream error. A camera's first frame
// after it starts streaming, and a frame of a dark scene's long exposure, can take a second or two.
constexpr auto SILENCE_LIMIT = std::chrono::seconds(5);
// How long a disconnect waits for the capture thread to let go of the node; a listener that blocks longer
// (one waiting for the caller's own lock) keeps the thread, which then ends on its own.
constexpr auto CAPTURE_STOP_WAIT = std::chrono::seconds(1);
// EIO comes both from an unplugged camera, shortly before its node leaves, and from a driver's fatal error that
// keeps the node: a node still listed after this long is a stream error, one that stays dead without a word if
// taken for an unplug.
constexpr auto NODE_GONE_WAIT = std::chrono::seconds(1);

std::string _reason(int error)
{
    if (error == EACCES || error == EPERM)
        return "permission denied";
    if (error == EBUSY)
        return "busy";
    return std::strerror(error);
}

bool _vanished(int error)
{
    return error == ENODEV || error == ENXIO || error == EIO;
}

}   // namespace

void V4l2OnceLog::warn(const std::string& node, const std::string& reason, const std::string& text)
{
    log(LogSeverity::WARN, node, reason, text);
}

void V4l2OnceLog::log(LogSeverity severity, const std::string& node, const std::string& reason,
                      const std::string& text)
{
    {
        std::lock_guard held(_lock);
        if (!_logged.insert({node, reason}).second)
            return;
    }
    log_line(severity, text);
}

void V4l2OnceLog::forget(const std::string& node)
{
    std::lock_guard held(_lock);
    for (auto it = _logged.begin(); it != _logged.end();)
        it = it->first == node ? _logged.erase(it) : std::next(it);
}

// The open node and its mapped buffers; released through the seam when the last holder lets go.
struct V4l2Camera::Stream
{
    struct Buffer {
        void* data = nullptr;
        std::size_t length = 0;
    };

    Stream(std::shared_ptr<V4l2System> system, int fd) : system(std::move(system)), fd(fd) {}
    ~Stream()
    {
        release();
        system->close(fd);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void release()
    {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (on)
            system->ioctl(fd, VIDIOC_STREAMOFF, &type);
        on = false;
        for (const auto& buffer : buffers)
            system->munmap(buffer.data, buffer.length);
        if (!buffers.empty()) {
            v4l2_requestbuffers request{};
            request.count = 0;
            request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            request.memory = V4L2_MEMORY_MMAP;
            system->ioctl(fd, VIDIOC_REQBUFS, &request);
        }
        buffers.clear();
    }

    // The format the node is set to now, by this opener or another; none when the layer cannot decode it.
    std::optional<V4l2Mode> current_mode() const
    {
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (system->ioctl(fd, VIDIOC_G_FMT, &format) < 0)
            return std::nullopt;
        const std::uint32_t code = format.fmt.pix.pixelformat;
        if ((code != V4L2_PIX_FMT_YUYV && code != V4L2_PIX_FMT_MJPEG) || format.fmt.pix.width == 0
            || format.fmt.pix.height == 0)
            return std::nullopt;
        V4l2Mode mode;
        mode.pixel_format = code;
        mode.width = static_cast<int>(format.fmt.pix.width);
        mode.height = static_cast<int>(format.fmt.pix.height);
        v4l2_streamparm parameters{};
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (system->ioctl(fd, VIDIOC_G_PARM, &parameters) == 0) {
            const auto& interval = parameters.parm.capture.timeperframe;
            if (interval.numerator != 0 && interval.denominator != 0)
                mode.fps = static_cast<int>((interval.denominator + interval.numerator / 2) / interval.numerator);
        }
        mode.text = std::to_string(mode.width) + "x" + std::to_string(mode.height) + "@" + std::to_string(mode.fps);
        return mode;
    }

    // 0, or the errno of the failed step, named in `step`.
    int configure(const V4l2Mode& mode, bool exclusive, std::string& step)
    {
        release();
        if (exclusive) {
            // Exclusive control is the record priority: other openers may watch but not change the format.
            v4l2_priority priority = V4L2_PRIORITY_RECORD;
            if (system->ioctl(fd, VIDIOC_S_PRIORITY, &priority) < 0 && errno == EBUSY)
                return step = "exclusive control", EBUSY;
        }
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = static_cast<std::uint32_t>(mode.width);
        format.fmt.pix.height = static_cast<std::uint32_t>(mode.height);
        format.fmt.pix.pixelformat = mode.pixel_format;
        format.fmt.pix.field = V4L2_FIELD_ANY;
        if (system->ioctl(fd, VIDIOC_S_FMT, &format) < 0)
            return step = "set format", errno;
        if (format.fmt.pix.pixelformat != mode.pixel_format || format.fmt.pix.width == 0 || format.fmt.pix.height == 0)
            return step = "set format", EINVAL;
        width = static_cast<int>(format.fmt.pix.width);
        height = static_cast<int>(format.fmt.pix.height);
        stride = format.fmt.pix.bytesperline;
        pixel_format = mode.pixel_format;
        v4l2_streamparm parameters{};
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        parameters.parm.capture.timeperframe.numerator = 1;
        parameters.parm.capture.timeperframe.denominator = static_cast<std::uint32_t>(mode.fps);
        if (mode.fps > 0)
            system->ioctl(fd, VIDIOC_S_PARM, &parameters);   // a camera with one rate refuses; its rate stands
        v4l2_requestbuffers request{};
        request.count = BUFFER_COUNT;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        if (system->ioctl(fd, VIDIOC_REQBUFS, &request) < 0)
            return step = "request buffers", errno;
        if (request.count < 2)
            return step = "request buffers", ENOMEM;
        for (std::uint32_t index = 0; index < request.count; ++index) {
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            buffer.index = index;
            if (system->ioctl(fd, VIDIOC_QUERYBUF, &buffer) < 0)
                return step = "query buffer", errno;
            void* data = system->mmap(buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
            if (data == MAP_FAILED)
                return step = "map buffer", errno;
            buffers.push_back({data, buffer.length});
            if (system->ioctl(fd, VIDIOC_QBUF, &buffer) < 0)
                return step = "queue buffer", errno;
        }
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (system->ioctl(fd, VIDIOC_STREAMON, &type) < 0)
            return step = "start streaming", errno;
        on = true;
        // A sensor mounted turned says by how much its pictures must turn back counter-clockwise, which is how
        // far they lie turned clockwise; most cameras have no such control, and their pictures are upright.
        v4l2_control rotation{};
        rotation.id = V4L2_CID_CAMERA_SENSOR_ROTATION;
        orientation = system->ioctl(fd, VIDIOC_G_CTRL, &rotation) == 0 ? orientation_turned_clockwise(rotation.value)
                                                                        : oculith::DataOrientation::NORMAL;
        return 0;
    }

    const std::shared_ptr<V4l2System> system;
    const int fd;
    std::vector<Buffer> buffers;
    bool on = false;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::uint32_t pixel_format = 0;
    oculith::DataOrientation orientation = oculith::DataOrientation::NORMAL;
};

// The capture thread's stop signal and end report.
struct V4l2Camera::Capture
{
    Capture() : wake_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~Capture()
    {
        if (thread.joinable())
            thread.detach();   // finished or about to: it holds its own state
        if (wake_fd >= 0)
            ::close(wake_fd);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    void stop()
    {
        stopping = true;
        const std::uint64_t one = 1;
        if (wake_fd >= 0)
            (void)::write(wake_fd, &one, sizeof one);
    }

    void wake()
    {
        const std::uint64_t one = 1;
        if (wake_fd >= 0)
            (void)::write(wake_fd, &one, sizeof one);
    }

    void finish()
    {
        {
            std::lock_guard held(lock);
            finished = true;
        }
        ended.notify_all();
    }

    bool on_own_thread() const { return std::this_thread::get_id() == thread.get_id(); }

    const int wake_fd;
    std::atomic<bool> stopping{false};
    std::thread thread;
    std::mutex lock;   // guards `finished`
    std::condition_variable ended;
    bool finished = false;
};

V4l2Camera::V4l2Camera(std::shared_ptr<V4l2System> system, V4l2Node node, std::shared_ptr<V4l2OnceLog> once_log)
    : _system(std::move(system)), _node(std::move(node)), _once_log(std::move(once_log))
{
}

V4l2Camera::~V4l2Camera()
{
    std::shared_ptr<Capture> capture;
    {
        std::lock_guard held(_lock);
        capture = std::move(_capture);
    }
    if (capture)
        capture->stop();
}

void V4l2Camera::apply_settings(const DeviceSettings& settings)
{
    std::shared_ptr<Capture> capture;
    {
        std::lock_guard held(_lock);
        const bool format_changed = settings.format != _settings.format;
        _settings = settings;
        if (format_changed && _streaming) {
            _reconfigure = true;
            capture = _capture;
        }
    }
    if (capture)
        capture->wake();
}

DeviceSettings V4l2Camera::settings() const
{
    std::lock_guard held(_lock);
    return _settings;
}

void V4l2Camera::set_transform(const oculith::AffineTransform3D& transform)
{
    std::lock_guard held(_lock);
    _transform = transform;
}

void V4l2Camera::add_listener(DeviceListener* listener)
{
    std::lock_guard held(_lock);
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(listener);
}

void V4l2Camera::remove_listener(DeviceListener* listener)
{
    std::unique_lock held(_lock);
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
    if (_capture && _capture->on_own_thread())
        return;
    _delivery_done.wait(held, [this] { return _deliveries == 0; });
}

void V4l2Camera::_warn_open_failure(const std::string& operation, int error)
{
    _once_log->warn(_node.path, _reason(error),
                    "V4l2Camera." + operation + ": cannot use " + _node.path + " ("
                        + shown_text(_node.descriptor.friendly_name) + "): " + _reason(error));
}

bool V4l2Camera::connect()
{
    {
        std::lock_guard held(_lock);
        if (_stream)
            return true;
    }
    const int fd = _system->open(_node.path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        _warn_open_failure("connect", errno);
        return false;
    }
    auto stream = std::make_shared<Stream>(_system, fd);
    v4l2_capability capability{};
    if (_system->ioctl(fd, VIDIOC_QUERYCAP, &capability) < 0) {
        _warn_open_failure("connect", errno);
        return false;
    }
    std::lock_guard held(_lock);
    if (!_stream)
        _stream = std::move(stream);
    return true;
}

std::optional<V4l2Mode> V4l2Camera::_default_mode() const
{
    if (_node.modes.empty())
        return std::nullopt;
    const auto vga = std::find_if(_node.modes.begin(), _node.modes.end(),
                                  [](const V4l2Mode& mode) { return mode.text == "640x480@30"; });
    return vga != _node.modes.end() ? *vga : _node.modes.front();
}

std::optional<V4l2Mode> V4l2Camera::_mode_for_nolock(const std::unique_lock<std::mutex>&) const
{
    if (_settings.format.empty())
        return _default_mode();
    for (const auto& mode : _node.modes) {
        if (mode.text == _settings.format)
            return mode;
    }
    return std::nullopt;
}

std::optional<V4l2Mode> V4l2Camera::_mode_for(const Stream& stream)
{
    bool exclusive = false;
    {
        std::unique_lock held(_lock);
        if (auto mode = _mode_for_nolock(held))
            return mode;
        exclusive = _settings.exclusive_control;
    }
    if (exclusive)
        return std::nullopt;
    // Shared access leaves the format to whoever else uses the node, so one the node does not list (the settings
    // store "Externally controlled" there) is no error: the node streams as it is set.
    if (auto current = stream.current_mode())
        return current;
    return _default_mode();
}

bool V4l2Camera::start(Device* owner)
{
    std::shared_ptr<Stream> stream;
    std::optional<V4l2Mode> mode;
    bool exclusive = false;
    std::shared_ptr<Capture> silent_capture;
    {
        std::unique_lock held(_lock);
        if (!_stream)
            return false;
        if (_streaming && !_silent)
            return true;
        if (_streaming) {
            // A stop leaves a camera reported silent open; a driver that stopped filling buffers may fill them
            // again once its stream starts afresh, which the capture thread does.
            _reconfigure = true;
            silent_capture = _capture;
        }
        stream = _stream;
        exclusive = _settings.exclusive_control;
    }
    if (silent_capture) {
        silent_capture->wake();
        return true;
    }
    mode = _mode_for(*stream);
    std::optional<DeviceFailureType> first_failure;
    if (mode) {
        std::string step;
        if (const int error = stream->configure(*mode, exclusive, step); error != 0) {
            stream->release();
            if (error == EBUSY || error == EACCES || error == EPERM)
                _warn_open_failure("start", error);
            else
                log_line(LogSeverity::WARN, "V4l2Camera.start: " + _node.path + ": " + step + " failed: " + _reason(error));
            return false;
        }
        // A driver may set another size than the one asked for; the camera's model is that of its pictures.
        mode->width = stream->width;
        mode->height = stream->height;
    } else {
        first_failure = DeviceFailureType::UNSUPPORTED_FORMAT;   // reported on the camera's thread, as frames are
    }
    const auto started = _system->now();
    auto capture = std::make_shared<Capture>();
    std::string refusal;
    {
        std::lock_guard held(_lock);
        if (_streaming || _stream != stream)
            return _streaming;   // a concurrent start won, or a disconnect came between
        try {
            // The thread's body holds the stream only while it runs, so the node is closed when it says it ended.
            capture->thread =
                std::thread([self = shared_from_this(), stream, capture, owner, first_failure, started]() mutable {
                    self->_run(std::move(stream), std::move(capture), owner, first_failure, started);
                });
            _streaming = true;
            _silent = false;
            _reconfigure = false;
            if (mode)
                _mode = *mode;
            _capture = capture;
        } catch (const std::system_error& error) {
            refusal = error.what();
        }
    }
    if (!refusal.empty()) {
        stream->release();   // a later start configures the node again
        log_line(LogSeverity::WARN,
                 "V4l2Camera.start: " + _node.path + ": the capture thread did not start; no frames: " + refusal);
        return false;
    }
    return true;
}

void V4l2Camera::disconnect()
{
    std::shared_ptr<Capture> capture;
    {
        std::lock_guard held(_lock);
        _stream.reset();
        capture = std::move(_capture);
        _streaming = false;
    }
    if (!capture)
        return;
    capture->stop();
    if (capture->on_own_thread())
        return;
    std::unique_lock held(capture->lock);
    capture->ended.wait_for(held, CAPTURE_STOP_WAIT, [&] { return capture->finished; });
}

bool V4l2Camera::connected() const
{
    std::lock_guard held(_lock);
    return _stream != nullptr;
}

bool V4l2Camera::streaming() const
{
    std::lock_guard held(_lock);
    return _streaming;
}

std::optional<KzCamera> V4l2Camera::texture_camera() const
{
    std::unique_lock held(_lock);
    if (!_stream)
        return std::nullopt;
    const auto mode = _streaming ? std::optional<V4l2Mode>(_mode) : _mode_for_nolock(held);
    if (!mode)
        return std::nullopt;
    KzCamera camera = make_synthetic_kz_camera(mode->width, mode->height);   // nominal lens: V4L2 gives none
    camera.extrinsics = _transform;
    camera.valid_extrinsics = true;
    return camera;
}

std::vector<std::string> V4l2Camera::formats() const
{
    std::vector<std::string> texts;
    for (const auto& mode : _node.modes)
        texts.push_back(mode.text);
    return texts;
}

std::vector<DeviceListener*> V4l2Camera::_begin_delivery(const std::shared_ptr<Capture>& capture)
{
    std::lock_guard held(_lock);
    ++_deliveries;
    if (_capture != capture)
        return {};   // disconnected meanwhile: its listeners hear nothing more of this capture
    return _listeners;
}

void V4l2Camera::_end_delivery()
{
    {
        std::lock_guard held(_lock);
        --_deliveries;
    }
    _delivery_done.notify_all();
}

void V4l2Camera::_deliver_frame(Device* owner, const DeviceFrame& frame, const std::shared_ptr<Capture>& capture)
{
    for (auto* listener : _begin_delivery(capture)) {
        try {
            listener->on_frame_ready(*owner, frame);
        } catch (const std::exception& error) {
            log_line(LogSeverity::ERROR, "V4l2Camera: a frame listener failed: " + std::string(error.what()));
        } catch (...) {
            log_line(LogSeverity::ERROR, "V4l2Camera: a frame listener failed");
        }
    }
    _end_delivery();
}

void V4l2Camera::_deliver_failure(Device* owner, DeviceFailureType failure, const std::shared_ptr<Capture>& capture)
{
    for (auto* listener : _begin_delivery(capture)) {
        try {
            listener->on_runtime_device_failure(*owner, failure);
        } catch (const std::exception& error) {
            log_line(LogSeverity::ERROR, "V4l2Camera: a failure listener failed: " + std::string(error.what()));
        } catch (...) {
            log_line(LogSeverity::ERROR, "V4l2Camera: a failure listener failed");
        }
    }
    _end_delivery();
}

void V4l2Camera::_set_silent(bool silent, const std::shared_ptr<Capture>& capture)
{
    std::lock_guard held(_lock);
    if (_capture == capture)
        _silent = silent;
}

DeviceFailureType V4l2Camera::_failure_for(int error, const Capture& capture)
{
    if (error != EIO)
        return _vanished(error) ? DeviceFailureType::DISCONNECTION : DeviceFailureType::STREAM_ERROR;
    const auto listed = [&] {
        const std::vector<std::string> nodes = _system->list_video_nodes();
        return std::find(nodes.begin(), nodes.end(), _node.path) != nodes.end();
    };
    const auto until = _system->now() + NODE_GONE_WAIT;
    while (listed()) {
        if (capture.stopping || _system->now() >= until) {
            log_line(LogSeverity::WARN, "V4l2Camera: " + _node.path + ": " + _reason(error)
                                            + " while the node stays; a stream error");
            return DeviceFailureType::STREAM_ERROR;
        }
        pollfd wake{capture.wake_fd, POLLIN, 0};
        if (_system->poll(&wake, 1, 50) > 0 && (wake.revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            (void)::read(capture.wake_fd, &count, sizeof count);
        }
    }
    return DeviceFailureType::DISCONNECTION;
}

void V4l2Camera::_run(std::shared_ptr<Stream> stream, std::shared_ptr<Capture> capture, Device* owner,
                      std::optional<DeviceFailureType> first_failure, std::chrono::steady_clock::time_point started)
{
    const std::string name = "v4l2-" + _node.path.substr(_node.path.rfind('/') + 1);
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    std::optional<DeviceFailureType> failure = first_failure;
    bool decode_failure_logged = false;
    auto last_buffer = started;   // a first frame that never comes is a silence too
    bool silence_reported = false;
    // Buffers that keep coming without a picture in them hide the camera's failure from the silence above. Timed from
    // the first such buffer, not from the last picture: after the program was held, a first buffer cut short is no
    // failure.
    std::optional<std::chrono::steady_clock::time_point> no_picture_since;
    bool no_picture_reported = false;
    const std::string camera = _node.path + " (" + shown_text(_node.descriptor.friendly_name) + ")";
    Image2d image;   // every frame is decoded into this one buffer
    while (!failure && !capture->stopping) {
        pollfd fds[2] = {{stream->fd, POLLIN, 0}, {capture->wake_fd, POLLIN, 0}};
        const int ready = _system->poll(fds, 2, POLL_TIMEOUT_MS);
        if (capture->stopping)
            break;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            failure = DeviceFailureType::STREAM_ERROR;
            break;
        }
        if ((fds[1].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            (void)::read(capture->wake_fd, &count, sizeof count);
        }
        // No error comes from a node that stays open while its driver or producer stopped: only the silence shows.
        // A buffer waiting now is no silence, however long ago the last one came (a process held, then let go).
        if (!silence_reported && !no_picture_reported && (fds[0].revents & POLLIN) == 0
            && _system->now() - last_buffer >= SILENCE_LIMIT) {
            silence_reported = true;
            _set_silent(true, capture);
            log_line(LogSeverity::WARN, "V4l2Camera: " + camera + " has sent no frame for "
                                            + std::to_string(SILENCE_LIMIT.count()) + " seconds; a stream error");
            _deliver_failure(owner, DeviceFailureType::STREAM_ERROR, capture);
        }
        bool reconfigure = false;
        DeviceSettings settings;
        oculith::AffineTransform3D transform;
        {
            std::lock_guard held(_lock);
            reconfigure = std::exchange(_reconfigure, false);
            settings = _settings;
            transform = _transform;
        }
        if (reconfigure) {
            const auto mode = _mode_for(*stream);
            if (!mode) {
                failure = DeviceFailureType::UNSUPPORTED_FORMAT;
                break;
            }
            {
                std::lock_guard held(_lock);
                _mode = *mode;
            }
            std::string step;
            if (const int error = stream->configure(*mode, settings.exclusive_control, step); error != 0) {
                log_line(LogSeverity::WARN, "V4l2Camera: " + _node.path + ": " + step + " failed: " + _reason(error));
                failure = _failure_for(error, *capture);
                continue;
            }
            {
                std::lock_guard held(_lock);
                _mode.width = stream->width;
                _mode.height = stream->height;
            }
            // A stream started afresh gets its own time for a first frame, and its own report.
            last_buffer = _system->now();
            no_picture_since.reset();
            if (std::exchange(silence_reported, false) | std::exchange(no_picture_reported, false)) {
                _set_silent(false, capture);
                log_line(LogSeverity::INFO, "V4l2Camera: " + camera + " streams afresh after its silence");
            }
            continue;
        }
        // A driver's fatal error shows at poll as it does at dequeue, and it keeps the node: only a node that leaves
        // is an unplug.
        if ((fds[0].revents & POLLERR) != 0) {
            failure = _failure_for(EIO, *capture);
            break;
        }
        if ((fds[0].revents & (POLLHUP | POLLNVAL)) != 0) {
            failure = DeviceFailureType::DISCONNECTION;
            break;
        }
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (_system->ioctl(stream->fd, VIDIOC_DQBUF, &buffer) < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            failure = _failure_for(errno, *capture);
            break;
        }
        last_buffer = _system->now();
        if (std::exchange(silence_reported, false)) {
            no_picture_since.reset();   // one report for the silence and whatever comes first after it
            _set_silent(false, capture);
            log_line(LogSeverity::INFO, "V4l2Camera: " + camera + " sends frames again");
        }
        bool decoded = false;
        if (buffer.index < stream->buffers.size() && (buffer.flags & V4L2_BUF_FLAG_ERROR) == 0) {
            const auto* data = static_cast<const std::uint8_t*>(stream->buffers[buffer.index].data);
            const std::size_t size = std::min<std::size_t>(buffer.bytesused, stream->buffers[buffer.index].length);
            if (stream->pixel_format == V4L2_PIX_FMT_YUYV)
                decoded = decode_yuyv_into(data, size, stream->width, stream->height, stream->stride, settings.mirror,
                                           image);
            else
                decoded = decode_mjpeg_into(data, size, settings.mirror, image);
        }
        const double timestamp = static_cast<double>(buffer.timestamp.tv_sec) + buffer.timestamp.tv_usec / 1e6;
        if (_system->ioctl(stream->fd, VIDIOC_QBUF, &buffer) < 0 && _vanished(errno)) {
            failure = _failure_for(errno, *capture);
            break;
        }
        if (!decoded) {
            if (!std::exchange(decode_failure_logged, true))
                log_line(LogSeverity::WARN, "V4l2Camera: " + _node.path + ": a frame did not decode; such frames are dropped");
            if (!no_picture_since)
                no_picture_since = last_buffer;
            if (!no_picture_reported && last_buffer - *no_picture_since >= SILENCE_LIMIT) {
                no_picture_reported = true;
                _set_silent(true, capture);
                log_line(LogSeverity::WARN, "V4l2Camera: " + camera + " has sent no frame that decodes for "
                                                + std::to_string(SILENCE_LIMIT.count()) + " seconds; a stream error");
                _deliver_failure(owner, DeviceFailureType::STREAM_ERROR, capture);
            }
            continue;
        }
        no_picture_since.reset();
        if (std::exchange(no_picture_reported, false)) {
            _set_silent(false, capture);
            log_line(LogSeverity::INFO, "V4l2Camera: " + camera + " sends frames that decode again");
        }
        KzCamera camera = make_synthetic_kz_camera(image.width, image.height);
        camera.extrinsics = transform;
        camera.valid_extrinsics = true;
        DeviceFrame frame(std::move(image), std::nullopt, timestamp, camera, std::nullopt, stream->orientation);
        _deliver_frame(owner, frame, capture);
        image = frame.take_texture_image2d();
    }
    if (failure && !capture->stopping) {
        {
            std::lock_guard held(_lock);
            if (_capture == capture) {
                _streaming = false;
                if (*failure == DeviceFailureType::DISCONNECTION)
                    _stream.reset();
            }
        }
        if (*failure == DeviceFailureType::DISCONNECTION)
            log_line(LogSeverity::WARN, "V4l2Camera: " + camera + " went away");
        _deliver_failure(owner, *failure, capture);
    }
    stream.reset();
    capture->finish();
}

}   // namespace corvane::streaming
