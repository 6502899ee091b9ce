#include "corvane/streaming/streaming.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

#include "corvane/network/network_tracker.h"
#include "corvane/oculith/synthetic_truth.h"
#include "corvane/oculith_utils/serial_worker.h"
#include "corvane/streaming/device_impl.h"
#include "corvane/streaming/file_source.h"
#include "corvane/streaming/orientation.h"
#include "corvane/streaming/logs.h"
#include "corvane/streaming/scenario.h"
#include "corvane/streaming/test_picture.h"
#include "corvane/streaming/v4l2_webcams.h"
#include "corvane/streaming/video_file_header.h"

namespace corvane::streaming {

using oculith_utils::Image2d;
using oculith_utils::PixelFormat;
using oculith_utils::SerialWorker;

namespace {

struct Format {
    int width = 0;
    int height = 0;
    int fps = 0;
};

// "WxH@F"; no value when malformed.
std::optional<Format> _parse_format(const std::string& text)
{
    Format format;
    char x = 0, at = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &format.width, &x, &format.height, &at, &format.fps, &consumed) != 5
        || x != 'x' || at != '@' || consumed != static_cast<int>(text.size()) || format.width <= 0
        || format.height <= 0 || format.fps <= 0)
        return std::nullopt;
    return format;
}

oculith::SyntheticTruth _truth_at(const std::vector<ScenarioKeyframe>& script, int index)
{
    oculith::SyntheticTruth truth;
    truth.frame_index = static_cast<std::uint32_t>(index);
    if (script.empty())
        return truth;
    std::size_t k = 0;
    while (k + 1 < script.size() && script[k + 1].frame <= index)
        ++k;
    const auto& a = script[k];
    const auto& b = k + 1 < script.size() ? script[k + 1] : script[k];
    const double t = (b.frame > a.frame && index > a.frame) ? std::min(1.0, double(index - a.frame) / (b.frame - a.frame)) : 0.0;
    const auto lerp = [t](double p, double q) { return p + (q - p) * t; };
    truth.face = a.face;
    truth.engine_error = a.engine_error;
    truth.gaze_screen = a.gaze_screen;
    truth.yaw = static_cast<float>(lerp(a.head[0], b.head[0]));
    truth.pitch = static_cast<float>(lerp(a.head[1], b.head[1]));
    truth.roll = static_cast<float>(lerp(a.head[2], b.head[2]));
    truth.x = lerp(a.head[3], b.head[3]);
    truth.y = lerp(a.head[4], b.head[4]);
    truth.z = lerp(a.head[5], b.head[5]);
    truth.u = static_cast<float>(lerp(a.u, b.u));
    truth.v = static_cast<float>(lerp(a.v, b.v));
    return truth;
}

DeviceDescriptor _network_descriptor()
{
    return {Driver::NETWORK_DEVICE, 0, "Network Device", NETWORK_DEVICE_GUID};
}

// Runs its action when the scope ends, however it ends: a listener may throw.
class Finally
{
public:
    explicit Finally(std::function<void()> action) : _action(std::move(action)) {}
    ~Finally() { _action(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    std::function<void()> _action;
};

// How long a disconnect waits for a frame or failure under way; a listener that blocks longer (one waiting for the
// caller's own lock) is left to return on its own, and no later call is made.
constexpr auto DEVICE_STOP_WAIT = std::chrono::seconds(1);
// How long a device that goes waits for its thread; its tasks hold the device, so the thread is idle by then.
constexpr auto DEVICE_THREAD_JOIN_LIMIT = std::chrono::seconds(2);
// How often a file webcam whose file cannot be read looks at it again.
constexpr auto FILE_RETRY_PERIOD = std::chrono::seconds(1);

// A file webcam is listed at the size its file's header gives, without the decoders; only a file whose header
// this layer does not read is opened by them here.
std::optional<PictureSize> _listed_size(const std::string& file, std::string& why)
{
    if (const auto problem = file_read_problem(file)) {
        why = *problem;
        return std::nullopt;
    }
    if (const auto size = picture_size_of_file(file))
        return size;
    const auto source = VideoFileSource::open(file, &why);
    if (!source)
        return std::nullopt;
    return PictureSize{source->width(), source->height()};
}

// Gives each file webcam its file's size at its rate as its one format; one whose file cannot be read is left
// out, with a problem line.
std::vector<std::string> _with_unreadable_files_left_out(Scenario& scenario, std::vector<std::string> problems,
                                                         const std::string& origin)
{
    auto& devices = scenario.devices;
    for (auto device = devices.begin(); device != devices.end();) {
        if (!device->source || !device->formats.empty()) {
            ++device;
            continue;
        }
        std::string why;
        const auto size = _listed_size(device->source->file, why);
        if (!size) {
            problems.push_back(origin + "device '" + device->descriptor.guid + "' is left out: its video file '"
                               + device->source->file + "': " + why);
            device = devices.erase(device);
            continue;
        }
        const bool quarter = device->source->rotation == 90 || device->source->rotation == 270;
        const int width = quarter ? size->height : size->width;
        const int height = quarter ? size->width : size->height;
        device->formats = {std::to_string(width) + "x" + std::to_string(height) + "@"
                           + std::to_string(device->source->fps)};
        ++device;
    }
    return problems;
}

}   // namespace

// The shared state of one context: scenario, drivers, plugged devices, listeners and the context thread.
class SyntheticDevice;

class SyntheticLayer : public std::enable_shared_from_this<SyntheticLayer>
{
public:
    // `origin` names where the scenario came from in the problems found here, which join `problems`.
    explicit SyntheticLayer(Scenario scenario, std::vector<std::string> problems = {}, const std::string& origin = "")
        : scenario(std::move(scenario))
        , problems(_with_unreadable_files_left_out(this->scenario, std::move(problems), origin))
    {
        realtime = this->scenario.realtime_frames;
        for (const auto& problem : this->problems)
            log_line(logging::LogSeverity::ERROR, "SyntheticLayer: " + problem);
        for (const auto& device : this->scenario.devices)
            plugged.insert(device.descriptor.guid);
        oculith::testing::EngineProbe::set_gaze_bias(this->scenario.bias_px[0], this->scenario.bias_px[1]);
        for (const auto& phone : this->scenario.phones)
            network::testing::SimulatedPhones::add_phone(phone);
        (void)context_thread();   // a refusal here is said, and the next driver start tries again
    }

    // The context thread, started here if a refusal left none; null, said, while the system refuses it.
    SerialWorker* context_thread()
    {
        std::string refusal;
        {
            std::lock_guard held(_context_thread_lock);
            if (_context_thread)
                return _context_thread.get();
            try {
                _context_thread = std::make_unique<SerialWorker>("streaming-ctx");
                return _context_thread.get();
            } catch (const std::system_error& error) {
                refusal = error.what();
            }
        }
        log_line(logging::LogSeverity::WARN, "SyntheticLayer: the context thread did not start; no camera listing "
                                             "or hot-plug reaches the listeners: " + refusal);
        return nullptr;
    }

    // The context thread if one runs; never starts one.
    SerialWorker* running_context_thread() const
    {
        std::lock_guard held(_context_thread_lock);
        return _context_thread.get();
    }

    void record(const std::string& call, const std::string& subject)
    {
        std::lock_guard held(lock);
        // The production context records too: every driver start and camera made of a long run would stay.
        records.push_back({call, subject});
        if (records.size() > testing::SyntheticCameras::CALLS_KEPT)
            records.pop_front();
    }

    std::optional<ScenarioDevice> spec_of_nolock(const std::string& guid) const
    {
        if (guid == NETWORK_DEVICE_GUID)
            return ScenarioDevice{_network_descriptor(), {"1280x720@30"}, std::nullopt, false, "ok", "ok", "ok",
                                  std::nullopt};
        for (const auto& device : extra_devices) {
            if (device.descriptor.guid == guid)
                return device;
        }
        for (const auto& device : scenario.devices) {
            if (device.descriptor.guid == guid)
                return device;
        }
        return std::nullopt;
    }

    std::vector<DeviceDescriptor> list_nolock() const
    {
        std::vector<DeviceDescriptor> list;
        const auto visible = [&](Driver driver) { return scenario.list_unstarted_drivers || started.count(driver) > 0; };
        std::vector<ScenarioDevice> all = scenario.devices;
        all.insert(all.end(), extra_devices.begin(), extra_devices.end());
        for (const auto& device : all) {
            if (plugged.count(device.descriptor.guid) > 0 && visible(device.descriptor.driver))
                list.push_back(device.descriptor);
        }
        if (v4l2 && started.count(Driver::V4L2_WEBCAM) > 0) {
            for (const auto& descriptor : v4l2->list())
                list.push_back(descriptor);
        }
        if (started.count(Driver::NETWORK_DEVICE) > 0)
            list.push_back(_network_descriptor());
        return list;
    }

    // Calls every context listener on the context thread with what `event` makes of them.
    void notify(std::function<void(DevicesConnectionStatusListener&)> event)
    {
        SerialWorker* worker = context_thread();
        if (worker == nullptr)
            return;
        worker->post([self = shared_from_this(), event] {
            std::vector<DevicesConnectionStatusListener*> targets;
            {
                std::lock_guard held(self->lock);
                targets = self->listeners;
            }
            for (auto* listener : targets)
                event(*listener);
        });
    }

    void notify_list()
    {
        SerialWorker* worker = context_thread();
        if (worker == nullptr)
            return;
        worker->post([self = shared_from_this()] {
            std::vector<DevicesConnectionStatusListener*> targets;
            std::vector<DeviceDescriptor> list;
            {
                std::lock_guard held(self->lock);
                targets = self->listeners;
                list = self->list_nolock();
            }
            for (auto* listener : targets)
                listener->on_devices_list_updated(list);
        });
    }

    std::vector<std::shared_ptr<SyntheticDevice>> live_devices(const std::string& guid);

    std::vector<std::shared_ptr<DeviceImpl>> live_v4l2_cameras();

    // The machine's webcams, in a world without a scenario; reports hot-plug as the scenario devices do.
    void attach_v4l2(std::shared_ptr<V4l2System> system)
    {
        std::weak_ptr<SyntheticLayer> weak = weak_from_this();
        v4l2 = std::make_unique<V4l2Webcams>(
            std::move(system), [weak](const std::vector<DeviceDescriptor>& plugged, const std::vector<DeviceDescriptor>& unplugged) {
                auto self = weak.lock();
                if (!self)
                    return;
                for (const auto& descriptor : plugged)
                    self->notify([descriptor](DevicesConnectionStatusListener& l) { l.on_device_connection(descriptor); });
                for (const auto& descriptor : unplugged)
                    self->notify([descriptor](DevicesConnectionStatusListener& l) { l.on_device_disconnection(descriptor); });
                self->notify_list();
            });
    }

    Scenario scenario;
    const std::vector<std::string> problems;   // what was wrong with the scenario, one line each
    mutable std::mutex lock;   // guards everything below
    std::set<Driver> started;
    std::set<std::string> plugged;
    std::vector<ScenarioDevice> extra_devices;
    std::vector<DevicesConnectionStatusListener*> listeners;
    std::vector<std::weak_ptr<SyntheticDevice>> devices;
    std::deque<testing::CallRecord> records;   // the newest CALLS_KEPT
    std::vector<std::weak_ptr<DeviceImpl>> v4l2_cameras;
    std::map<std::string, std::shared_ptr<DeviceImpl>> stand_ins;   // by guid
    bool realtime = true;

private:
    mutable std::mutex _context_thread_lock;   // guards _context_thread; held around no call but its start
    std::unique_ptr<SerialWorker> _context_thread;   // null while the system refuses it; then kept

public:
    std::unique_ptr<V4l2Webcams> v4l2;   // last: its watcher stops first
};

// One created device: settings, connection state and its device thread.
class SyntheticDevice final : public DeviceImpl, public std::enable_shared_from_this<SyntheticDevice>
{
public:
    SyntheticDevice(std::weak_ptr<SyntheticLayer> layer, ScenarioDevice spec)
        : spec(std::move(spec))
        , _layer(std::move(layer))
        , _thread("dev-" + this->spec.descriptor.guid, DEVICE_THREAD_JOIN_LIMIT)
    {
        if (!this->spec.formats.empty()) {
            if (auto format = _parse_format(this->spec.formats.front()))
                _format = *format;
        }
        if (_format.fps == 0)
            _format = {640, 480, 30};
    }

    const ScenarioDevice spec;

    DeviceDescriptor descriptor() const override { return spec.descriptor; }

    void apply_settings(const DeviceSettings& settings) override
    {
        _record("apply_settings");
        std::lock_guard held(_lock);
        _settings = settings;
        if (settings.format.empty())
            return;
        const bool listed = std::find(spec.formats.begin(), spec.formats.end(), settings.format) != spec.formats.end();
        const auto format = _parse_format(settings.format);
        _unsupported_format = !listed || !format;
        if (!_unsupported_format)
            _format = *format;
    }

    DeviceSettings settings() const override { std::lock_guard held(_lock); return _settings; }

    void set_transform(const oculith::AffineTransform3D& transform) override
    {
        std::lock_guard held(_lock);
        _transform = transform;
    }

    void add_listener(DeviceListener* listener) override
    {
        std::lock_guard held(_lock);
        if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
            _listeners.push_back(listener);
    }

    void remove_listener(DeviceListener* listener) override
    {
        std::unique_lock held(_lock);
        _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
        if (_thread.on_worker_thread())
            return;
        _task_done.wait(held, [&] { return _calling != listener; });   // no call to it is still under way
    }

    bool connect() override
    {
        _record("connect");
        if (!_plugged())
            return false;
        if (spec.connect == "throw")
            throw std::runtime_error("synthetic device connect failed: " + spec.descriptor.guid);
        if (spec.connect == "fail")
            return false;
        if (spec.descriptor.guid == NETWORK_DEVICE_GUID) {
            const auto settings = this->settings();
            if (!network::testing::SimulatedPhones::video_available(settings.hostname, settings.port_number))
                return false;
        }
        std::lock_guard held(_lock);
        _connected = true;
        return true;
    }

    bool start(Device* owner) override
    {
        _record("start");
        if (spec.start == "throw")
            throw std::runtime_error("synthetic device start failed: " + spec.descriptor.guid);
        bool unsupported = false;
        bool realtime = false;
        int generation = 0;
        {
            std::lock_guard held(_lock);
            if (!_connected || spec.start == "fail")
                return false;
            if (_streaming)
                return true;
            _streaming = true;
            _index = 0;
            unsupported = _unsupported_format;
            generation = ++_generation;
        }
        if (auto layer = _layer.lock()) {
            std::lock_guard held(layer->lock);
            realtime = layer->realtime;
        }
        if (unsupported)
            post_failure(owner, DeviceFailureType::UNSUPPORTED_FORMAT, generation);
        else if (realtime)
            _schedule_realtime(owner, generation, std::nullopt);
        return true;
    }

    // Once it returns no listener is called, and the device thread is idle unless a listener blocked it longer than
    // the wait.
    void disconnect() override
    {
        _record("disconnect");
        std::unique_lock held(_lock);
        _connected = false;
        _streaming = false;
        ++_generation;
        if (_thread.on_worker_thread())
            return;
        if (!_task_done.wait_for(held, DEVICE_STOP_WAIT, [this] { return _tasks_under_way == 0; })) {
            held.unlock();
            log_line(logging::LogSeverity::WARN, "SyntheticDevice.disconnect: a listener of " + spec.descriptor.guid
                                                     + " still runs after the wait; nothing more reaches it");
        }
    }

    bool connected() const override { std::lock_guard held(_lock); return _connected; }
    bool streaming() const override { std::lock_guard held(_lock); return _streaming; }

    // Camera models come with the connection, as a real device reports them.
    std::optional<KzCamera> texture_camera() const override
    {
        return connected() ? std::optional<KzCamera>(_camera_model()) : std::nullopt;
    }

    std::optional<KzCamera> depth_camera() const override { return connected() ? _depth_model() : std::nullopt; }

    std::vector<std::string> formats() const override
    {
        if (!_plugged()) {
            auto layer = _layer.lock();
            if (layer && layer->scenario.formats_after_unplug_throw)
                throw std::runtime_error("synthetic device is unplugged: " + spec.descriptor.guid);
            return {};
        }
        return spec.formats;
    }

    // A disconnection reaches a connected device's listeners, any other failure a streaming one's; with a
    // generation, only while the device still streams that start.
    void post_failure(Device* owner, DeviceFailureType failure, std::optional<int> generation = std::nullopt)
    {
        const Gate gate{failure != DeviceFailureType::DISCONNECTION, generation};
        _post(std::chrono::milliseconds(0), gate, [owner, failure, gate](SyntheticDevice& self) {
            self._call_listeners(gate, [&](DeviceListener& listener) { listener.on_runtime_device_failure(*owner, failure); });
        });
    }

    void post_frame(Device* owner)
    {
        const Gate gate{true, std::nullopt};
        _post(std::chrono::milliseconds(0), gate, [owner, gate](SyntheticDevice& self) { self._produce_frame(owner, gate); });
    }

    void wait_idle() { _thread.wait_idle(); }
    int file_tries() const { return _file_tries.load(); }
    std::vector<std::string> caught_errors() const { return _thread.caught_errors(); }

private:
    KzCamera _camera_model() const
    {
        std::lock_guard held(_lock);
        KzCamera camera = make_synthetic_kz_camera(_format.width, _format.height);
        camera.extrinsics = _transform;
        camera.valid_extrinsics = true;
        return camera;
    }

    std::optional<KzCamera> _depth_model() const
    {
        if (!_has_depth())
            return std::nullopt;
        return _camera_model();
    }

    bool _plugged() const
    {
        if (spec.descriptor.guid == NETWORK_DEVICE_GUID)
            return true;
        auto layer = _layer.lock();
        if (!layer)
            return false;
        std::lock_guard held(layer->lock);
        return layer->plugged.count(spec.descriptor.guid) > 0;
    }

    bool _has_depth() const
    {
        if (spec.descriptor.guid == NETWORK_DEVICE_GUID)
            return network::testing::SimulatedPhones::rgbd_streaming(settings().hostname);
        return spec.depth;
    }

    void _record(const std::string& call)
    {
        if (auto layer = _layer.lock())
            layer->record(call, spec.descriptor.guid);
    }

    // When a task may still call listeners.
    struct Gate {
        bool needs_streaming = true;      // false: connected is enough
        std::optional<int> generation;    // only while the device streams from that start; none: any start
    };

    bool _open_nolock(const std::lock_guard<std::mutex>&, const Gate& gate) const
    {
        if (gate.generation && *gate.generation != _generation)
            return false;
        return gate.needs_streaming ? _streaming : _connected;
    }

    // Runs `body` on the device thread if the gate is open when its turn comes; a disconnect waits for it. The task
    // holds the device only while it runs, so a device nobody uses goes with its thread idle.
    void _post(std::chrono::milliseconds delay, const Gate& gate, std::function<void(SyntheticDevice&)> body)
    {
        _thread.post_after(delay, [weak = weak_from_this(), gate, body = std::move(body)] {
            const std::shared_ptr<SyntheticDevice> self = weak.lock();
            if (!self)
                return;
            {
                std::lock_guard held(self->_lock);
                if (!self->_open_nolock(held, gate))
                    return;
                ++self->_tasks_under_way;
            }
            const Finally leave([&self] {
                {
                    std::lock_guard held(self->_lock);
                    --self->_tasks_under_way;
                }
                self->_task_done.notify_all();
            });
            body(*self);
        });
    }

    // Calls each listener while the gate stays open: a disconnect or a removal meanwhile spares the rest.
    void _call_listeners(const Gate& gate, const std::function<void(DeviceListener&)>& call)
    {
        std::vector<DeviceListener*> targets;
        {
            std::lock_guard held(_lock);
            targets = _listeners;
        }
        for (auto* listener : targets) {
            {
                std::lock_guard held(_lock);
                if (!_open_nolock(held, gate)
                    || std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
                    continue;
                _calling = listener;
            }
            const Finally called([this] {
                {
                    std::lock_guard held(_lock);
                    _calling = nullptr;
                }
                _task_done.notify_all();
            });
            call(*listener);
        }
    }

    // Frames are due on a fixed schedule from the start, as a webcam's are: the time a frame takes to make and
    // hand over does not stretch the period. One that falls a frame behind is made at once, without a backlog.
    // A file webcam waiting for its file is next tried when it is due, not at the frame rate; one whose clip ended
    // is not woken again until the next start.
    void _schedule_realtime(Device* owner, int generation,
                            std::optional<std::chrono::steady_clock::time_point> previous_due,
                            std::optional<std::chrono::steady_clock::time_point> retry_at = std::nullopt)
    {
        int fps = 30;
        {
            std::lock_guard held(_lock);
            if (generation != _generation)
                return;
            fps = _format.fps;
        }
        const auto now = std::chrono::steady_clock::now();
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, fps)));
        const auto due = retry_at       ? std::max(*retry_at, now)
                         : previous_due ? std::max(*previous_due + period, now)
                                        : now + period;
        const Gate gate{true, generation};
        _post(std::chrono::ceil<std::chrono::milliseconds>(due - now), gate,
              [owner, gate, due](SyntheticDevice& self) {
                  const Produced produced = self._produce_frame(owner, gate);
                  if (produced == Produced::CLIP_ENDED)
                      return;
                  self._schedule_realtime(owner, *gate.generation, due,
                                          produced == Produced::WAITING_FOR_FILE
                                              ? std::optional(self._playback.next_try)
                                              : std::nullopt);
              });
    }

    enum class Produced { FRAME, NOTHING, WAITING_FOR_FILE, CLIP_ENDED };

    // What a file that went bad looked like, so that the same bad file is not handed to the decoders again.
    struct FileIdentity {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified_ns = 0;
        std::int64_t changed_ns = 0;   // a change of permissions too
        bool operator==(const FileIdentity&) const = default;
    };

    static FileIdentity _identity(const std::string& file)
    {
        struct stat status{};
        if (::stat(file.c_str(), &status) != 0)
            return {};
        const auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
        return {true, status.st_dev, status.st_ino, status.st_size, ns(status.st_mtim), ns(status.st_ctim)};
    }

    // A file webcam's picture of one start; device thread only.
    struct FilePlayback {
        int generation = -1;   // the start it belongs to: each start plays the file from its beginning
        std::unique_ptr<VideoFileSource> source;
        bool failure_reported = false;   // until the file plays again
        bool ended = false;              // a clip that does not loop came to its end
        std::optional<FileIdentity> failed;
        std::chrono::steady_clock::time_point next_try{};
    };

    void _file_failed(Device* owner, const Gate& gate, const std::string& why)
    {
        _playback.source.reset();
        _playback.failed = _identity(spec.source->file);
        _playback.next_try = std::chrono::steady_clock::now() + FILE_RETRY_PERIOD;
        if (std::exchange(_playback.failure_reported, true))
            return;
        log_line(logging::LogSeverity::WARN, "SyntheticDevice: the video file '" + spec.source->file + "' of "
                                                 + spec.descriptor.guid + " cannot be read: " + why
                                                 + "; it is tried again every second");
        _call_listeners(gate, [&](DeviceListener& listener) {
            listener.on_runtime_device_failure(*owner, DeviceFailureType::STREAM_ERROR);
        });
    }

    // The file webcam's next picture into `texture`. The file is opened here, on the device thread, so that neither
    // the decoder module nor the file's decoder is made on the caller's.
    Produced _next_file_picture(Device* owner, const Gate& gate, int generation, bool mirror, Image2d& texture)
    {
        FilePlayback& playback = _playback;
        if (playback.generation != generation) {
            playback = FilePlayback{};
            playback.generation = generation;
        }
        if (playback.ended)
            return Produced::CLIP_ENDED;
        if (!playback.source) {
            const auto now = std::chrono::steady_clock::now();
            if (now < playback.next_try)
                return Produced::WAITING_FOR_FILE;
            playback.next_try = now + FILE_RETRY_PERIOD;
            ++_file_tries;
            if (playback.failed && *playback.failed == _identity(spec.source->file))
                return Produced::WAITING_FOR_FILE;   // the same bad file: the decoders would only fail again
            std::string why;
            playback.source = VideoFileSource::open(spec.source->file, &why);
            if (!playback.source) {
                _file_failed(owner, gate, why);
                return Produced::WAITING_FOR_FILE;
            }
            playback.failed.reset();
            if (std::exchange(playback.failure_reported, false))
                log_line(logging::LogSeverity::INFO, "SyntheticDevice: the video file '" + spec.source->file + "' of "
                                                         + spec.descriptor.guid + " can be read again");
        }
        std::string why;
        switch (playback.source->next_into(spec.source->loop, mirror, texture, &why)) {
        case VideoFileSource::Next::PICTURE:
            return Produced::FRAME;
        case VideoFileSource::Next::END:
            playback.ended = true;
            log_line(logging::LogSeverity::INFO, "SyntheticDevice: the video file '" + spec.source->file + "' of "
                                                     + spec.descriptor.guid + " ended after "
                                                     + std::to_string(playback.source->pictures_read())
                                                     + " pictures; it does not loop");
            playback.source.reset();
            return Produced::CLIP_ENDED;
        case VideoFileSource::Next::UNREADABLE:
            break;
        }
        _file_failed(owner, gate, why);
        return Produced::WAITING_FOR_FILE;
    }

    Produced _produce_frame(Device* owner, const Gate& gate)
    {
        Format format;
        int index = 0;
        bool carries_cameras = true;
        std::vector<ScenarioKeyframe> script;
        bool mirror = false;
        int generation = 0;
        {
            std::lock_guard held(_lock);
            if (!_open_nolock(held, gate))
                return Produced::NOTHING;
            format = _format;
            index = _index++;
            mirror = _settings.mirror;
            generation = _generation;
        }
        if (auto layer = _layer.lock()) {
            std::lock_guard held(layer->lock);
            carries_cameras = layer->scenario.frame_carries_cameras;
            script = layer->scenario.script;
        }
        Image2d texture = std::move(_frame_buffer);
        oculith::DataOrientation orientation = oculith::DataOrientation::NORMAL;
        if (spec.source) {
            // A file webcam's pictures carry no truth block: the engine has to look at them.
            const Produced picture = _next_file_picture(owner, gate, generation, mirror, texture);
            if (picture != Produced::FRAME) {
                _frame_buffer = std::move(texture);
                return picture;
            }
            texture = turned_clockwise(std::move(texture), spec.source->rotation);
            orientation = orientation_turned_clockwise(spec.source->rotation);
            format.width = texture.width;
            format.height = texture.height;
        } else {
            texture.reshape(format.width, format.height, PixelFormat::R8G8B8_UINT);
            std::fill(texture.bytes.begin(), texture.bytes.end(), std::uint8_t{0});
            const oculith::SyntheticTruth truth = _truth_at(script, index);
            draw_test_picture(truth, texture);
            oculith::encode_synthetic_truth(truth, texture.bytes);
        }
        std::optional<Image2d> depth;
        const auto depth_camera = _depth_model();
        if (depth_camera) {
            depth = Image2d::create(format.width, format.height, PixelFormat::R32_SFLOAT);
            const float metres = 0.6F;
            for (std::size_t i = 0; i + 4 <= depth->bytes.size(); i += 4)
                std::memcpy(depth->bytes.data() + i, &metres, 4);
        }
        DeviceFrame frame(std::move(texture), std::move(depth), static_cast<double>(index) / format.fps,
                          carries_cameras ? std::optional<KzCamera>(_camera_model()) : std::nullopt,
                          carries_cameras ? depth_camera : std::nullopt, orientation);
        _call_listeners(gate, [&](DeviceListener& listener) {
            if (spec.hang_after_frames && index >= *spec.hang_after_frames)
                _hang_for_good(index);
            listener.on_frame_ready(*owner, frame);
        });
        _frame_buffer = frame.take_texture_image2d();
        return Produced::FRAME;
    }

    // The scenario's driver held in a call: the delivery stays under way, so whatever waits for it waits for good.
    [[noreturn]] void _hang_for_good(int index)
    {
        log_line(logging::LogSeverity::WARN, "SyntheticDevice: the delivery of frame " + std::to_string(index) + " of "
                                                 + spec.descriptor.guid + " hangs for good, as its scenario asks");
        std::mutex never_lock;
        std::condition_variable never;
        std::unique_lock held(never_lock);
        for (;;)
            never.wait(held);
    }

    std::weak_ptr<SyntheticLayer> _layer;
    mutable std::mutex _lock;   // guards everything below
    DeviceSettings _settings;
    Format _format;
    bool _unsupported_format = false;
    oculith::AffineTransform3D _transform;
    std::vector<DeviceListener*> _listeners;
    DeviceListener* _calling = nullptr;   // the listener being called on the device thread
    int _tasks_under_way = 0;             // on the device thread, past their gate
    std::condition_variable _task_done;   // either of the two above went down
    bool _connected = false;
    bool _streaming = false;
    int _index = 0;
    int _generation = 0;
    FilePlayback _playback;                     // the device thread's, outside the lock
    std::atomic<int> _file_tries{0};            // looks at a file that could not be read, opens included
    Image2d _frame_buffer;                      // the device thread's, outside the lock: each frame's picture
    SerialWorker _thread;   // last: stopped first
};

std::vector<std::shared_ptr<SyntheticDevice>> SyntheticLayer::live_devices(const std::string& guid)
{
    std::vector<std::shared_ptr<SyntheticDevice>> found;
    std::lock_guard held(lock);
    for (auto it = devices.begin(); it != devices.end();) {
        if (auto device = it->lock()) {
            if (guid.empty() || device->spec.descriptor.guid == guid)
                found.push_back(device);
            ++it;
        } else {
            it = devices.erase(it);
        }
    }
    return found;
}

std::vector<std::shared_ptr<DeviceImpl>> SyntheticLayer::live_v4l2_cameras()
{
    std::vector<std::shared_ptr<DeviceImpl>> found;
    std::lock_guard held(lock);
    for (auto it = v4l2_cameras.begin(); it != v4l2_cameras.end();) {
        if (auto camera = it->lock()) {
            found.push_back(camera);
            ++it;
        } else {
            it = v4l2_cameras.erase(it);
        }
    }
    return found;
}

DeviceFrame::DeviceFrame(Image2d texture, std::optional<Image2d> depth, double timestamp,
                         std::optional<KzCamera> texture_camera, std::optional<KzCamera> depth_camera,
                         oculith::DataOrientation orientation)
    : _texture(std::move(texture))
    , _depth(std::move(depth))
    , _timestamp(timestamp)
    , _texture_camera(std::move(texture_camera))
    , _depth_camera(std::move(depth_camera))
    , _orientation(orientation)
{
}

Device::Device(std::shared_ptr<DeviceImpl> device) : _device(std::move(device))
{
    _device->owner = this;
}

Device::~Device()
{
    _device->disconnect();
    _device->owner = nullptr;
}

DeviceDescriptor Device::get_descriptor() const { return _device->descriptor(); }
void Device::apply_settings(const DeviceSettings& settings) { _device->apply_settings(settings); }
DeviceSettings Device::get_settings() const { return _device->settings(); }
void Device::set_transform_from_tcs_to_wcs(const oculith::AffineTransform3D& transform) { _device->set_transform(transform); }
void Device::register_listener(DeviceListener* listener) { _device->add_listener(listener); }
void Device::unregister_listener(DeviceListener* listener) { _device->remove_listener(listener); }
bool Device::connect() { return _device->connect(); }
bool Device::start() { return _device->start(this); }
void Device::disconnect() { _device->disconnect(); }
bool Device::is_connected() const { return _device->connected(); }
bool Device::is_streaming() const { return _device->streaming(); }
std::optional<KzCamera> Device::get_texture_camera() const { return _device->texture_camera(); }
std::optional<KzCamera> Device::get_depth_camera() const { return _device->depth_camera(); }
std::vector<std::string> Device::list_compatible_resolution_and_fps_formats() const { return _device->formats(); }

namespace {

std::shared_ptr<SyntheticLayer> _layer_from_file(const std::filesystem::path& file)
{
    ScenarioReading reading = read_scenario_file(file);
    return std::make_shared<SyntheticLayer>(std::move(reading.scenario), std::move(reading.problems),
                                            "camera scenario " + file.string() + ": ");
}

std::shared_ptr<SyntheticLayer> _layer_from_environment()
{
    const char* file = std::getenv("CORVANE_STREAMING_SCENARIO");
    if (file != nullptr && *file != '\0')
        return _layer_from_file(file);
    auto layer = std::make_shared<SyntheticLayer>(hardware_scenario());
    layer->attach_v4l2(real_v4l2_system());
    return layer;
}

}   // namespace

Context::Context() : _layer(_layer_from_environment())
{
}

Context::Context(const std::filesystem::path& scenario_file)
    : _layer(_layer_from_file(scenario_file))
{
}

Context::Context(std::shared_ptr<V4l2System> v4l2_system) : _layer(std::make_shared<SyntheticLayer>(hardware_scenario()))
{
    _layer->attach_v4l2(std::move(v4l2_system));
}

Context::~Context()
{
    for (const auto& device : _layer->live_devices(""))
        device->disconnect();
    for (const auto& camera : _layer->live_v4l2_cameras())
        camera->disconnect();
    if (_layer->v4l2)
        _layer->v4l2->stop();
}

void Context::register_listener(DevicesConnectionStatusListener* listener)
{
    std::lock_guard held(_layer->lock);
    if (std::find(_layer->listeners.begin(), _layer->listeners.end(), listener) == _layer->listeners.end())
        _layer->listeners.push_back(listener);
}

void Context::unregister_listener(DevicesConnectionStatusListener* listener)
{
    {
        std::lock_guard held(_layer->lock);
        auto& listeners = _layer->listeners;
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    if (SerialWorker* worker = _layer->running_context_thread())
        worker->wait_idle();   // no call to it is still under way
}

std::vector<std::string> Context::problems() const
{
    return _layer->problems;
}

std::vector<Driver> Context::list_available_drivers() const
{
    return _layer->scenario.drivers;
}

bool Context::start_driver(Driver driver)
{
    _layer->record("start_driver", driver_member_name(driver));
    const auto& drivers = _layer->scenario.drivers;
    if (std::find(drivers.begin(), drivers.end(), driver) == drivers.end())
        return false;
    // A driver without the context thread would list nothing: it fails, said, and the next start tries again.
    SerialWorker* const worker = _layer->context_thread();
    if (worker == nullptr)
        return false;
    {
        std::lock_guard held(_layer->lock);
        _layer->started.insert(driver);
    }
    if (driver == Driver::V4L2_WEBCAM && _layer->v4l2)
        _layer->v4l2->start();
    switch (_layer->scenario.listing) {
    case Scenario::Listing::DURING_START:
        _layer->notify_list();
        worker->wait_idle();   // the listing arrives before this call returns
        break;
    case Scenario::Listing::DELAYED:
        worker->post_after(std::chrono::milliseconds(_layer->scenario.listing_delay_ms),
                                           [layer = _layer] { layer->notify_list(); });
        break;
    case Scenario::Listing::NEVER:
        break;
    }
    return true;
}

void Context::stop_driver(Driver driver)
{
    _layer->record("stop_driver", driver_member_name(driver));
    {
        std::lock_guard held(_layer->lock);
        _layer->started.erase(driver);
    }
    for (const auto& device : _layer->live_devices("")) {
        if (device->spec.descriptor.driver == driver)
            device->disconnect();
    }
    if (driver == Driver::V4L2_WEBCAM && _layer->v4l2) {
        for (const auto& camera : _layer->live_v4l2_cameras())
            camera->disconnect();
        _layer->v4l2->stop();
    }
}

std::vector<DeviceDescriptor> Context::list_devices() const
{
    std::lock_guard held(_layer->lock);
    return _layer->list_nolock();
}

std::vector<std::string> Context::list_compatible_resolution_and_fps_formats_for_device(
    const DeviceDescriptor& descriptor) const
{
    if (_layer->v4l2) {
        if (auto formats = _layer->v4l2->formats(descriptor.guid))
            return *formats;
    }
    std::optional<ScenarioDevice> spec;
    bool plugged = false;
    {
        std::lock_guard held(_layer->lock);
        spec = _layer->spec_of_nolock(descriptor.guid);
        plugged = descriptor.guid == NETWORK_DEVICE_GUID || _layer->plugged.count(descriptor.guid) > 0;
    }
    if (!spec)
        return {};
    if (!plugged) {
        if (_layer->scenario.formats_after_unplug_throw)
            throw std::runtime_error("synthetic device is unplugged: " + descriptor.guid);
        return {};
    }
    return spec->formats;
}

std::shared_ptr<Device> Context::create_device(const DeviceDescriptor& descriptor)
{
    _layer->record("create_device", descriptor.guid.empty() ? driver_member_name(descriptor.driver) : descriptor.guid);
    if (_layer->v4l2) {
        std::shared_ptr<DeviceImpl> camera;
        bool started = false;
        {
            std::lock_guard held(_layer->lock);
            started = _layer->started.count(Driver::V4L2_WEBCAM) > 0;
        }
        if (started && !descriptor.guid.empty())
            camera = _layer->v4l2->create(descriptor.guid);
        else if (started && descriptor.driver == Driver::V4L2_WEBCAM)
            camera = _layer->v4l2->create(_layer->v4l2->first_guid().value_or(""));
        if (camera) {
            std::lock_guard held(_layer->lock);
            // Cameras made and dropped between two driver stops would stay as expired entries.
            std::erase_if(_layer->v4l2_cameras, [](const auto& weak) { return weak.expired(); });
            _layer->v4l2_cameras.push_back(camera);
        }
        if (camera)
            return std::make_shared<Device>(camera);
    }
    std::optional<ScenarioDevice> spec;
    std::shared_ptr<DeviceImpl> stand_in;
    {
        std::lock_guard held(_layer->lock);
        if (!descriptor.guid.empty()) {
            if (descriptor.guid == NETWORK_DEVICE_GUID || _layer->plugged.count(descriptor.guid) > 0)
                spec = _layer->spec_of_nolock(descriptor.guid);
            if (spec && _layer->stand_ins.count(descriptor.guid) > 0)
                stand_in = _layer->stand_ins.at(descriptor.guid);
        } else {
            for (const auto& known : _layer->list_nolock()) {
                if (known.driver == descriptor.driver) {
                    spec = _layer->spec_of_nolock(known.guid);
                    break;
                }
            }
        }
    }
    if (stand_in)
        return std::make_shared<Device>(stand_in);
    if (!spec || spec->create == "none")
        return nullptr;
    if (spec->create == "throw")
        throw std::runtime_error("synthetic device creation failed: " + spec->descriptor.guid);
    std::shared_ptr<SyntheticDevice> device;
    try {
        device = std::make_shared<SyntheticDevice>(_layer, *spec);
    } catch (const std::system_error& error) {
        // Null, as for a device the layer cannot create: the caller's next creation tries again.
        log_line(logging::LogSeverity::WARN, "Context.create_device: " + spec->descriptor.guid
                                                 + ": the device thread did not start; the device is not made: "
                                                 + error.what());
        return nullptr;
    }
    {
        std::lock_guard held(_layer->lock);
        _layer->devices.push_back(device);
    }
    return std::make_shared<Device>(device);
}

namespace testing {

SyntheticCameras::SyntheticCameras(Context& context) : _layer(context.layer())
{
}

void SyntheticCameras::plug(const DeviceDescriptor& descriptor, const std::vector<std::string>& formats, bool depth)
{
    {
        std::lock_guard held(_layer->lock);
        ScenarioDevice device;
        device.descriptor = descriptor;
        device.formats = formats;
        device.depth = depth;
        auto& extra = _layer->extra_devices;
        extra.erase(std::remove_if(extra.begin(), extra.end(),
                                   [&](const auto& known) { return known.descriptor.guid == descriptor.guid; }),
                    extra.end());
        extra.push_back(device);
    }
    plug(descriptor.guid);
}

void SyntheticCameras::plug(const std::string& guid)
{
    std::optional<ScenarioDevice> spec;
    bool visible = false;
    {
        std::lock_guard held(_layer->lock);
        spec = _layer->spec_of_nolock(guid);
        if (!spec)
            return;
        _layer->plugged.insert(guid);
        visible = _layer->scenario.list_unstarted_drivers || _layer->started.count(spec->descriptor.driver) > 0;
    }
    if (!visible)
        return;
    const DeviceDescriptor descriptor = spec->descriptor;
    _layer->notify([descriptor](DevicesConnectionStatusListener& listener) { listener.on_device_connection(descriptor); });
    _layer->notify_list();
}

void SyntheticCameras::unplug(const std::string& guid)
{
    std::optional<ScenarioDevice> spec;
    bool visible = false;
    {
        std::lock_guard held(_layer->lock);
        spec = _layer->spec_of_nolock(guid);
        if (!spec || _layer->plugged.erase(guid) == 0)
            return;
        visible = _layer->scenario.list_unstarted_drivers || _layer->started.count(spec->descriptor.driver) > 0;
    }
    for (const auto& device : _layer->live_devices(guid)) {
        if (device->streaming() && device->owner != nullptr) {
            device->post_failure(device->owner, DeviceFailureType::DISCONNECTION);
            device->wait_idle();
        }
        device->disconnect();
    }
    if (!visible)
        return;
    const DeviceDescriptor descriptor = spec->descriptor;
    _layer->notify([descriptor](DevicesConnectionStatusListener& listener) { listener.on_device_disconnection(descriptor); });
    _layer->notify_list();
}

void SyntheticCameras::fail(const std::string& guid, DeviceFailureType failure)
{
    for (const auto& device : _layer->live_devices(guid)) {
        if (device->owner != nullptr)
            device->post_failure(device->owner, failure);
    }
}

void SyntheticCameras::set_frame_mode(FrameMode mode)
{
    std::lock_guard held(_layer->lock);
    _layer->realtime = mode == FrameMode::REALTIME;
}

void SyntheticCameras::pump(const std::string& guid, int count)
{
    for (const auto& device : _layer->live_devices(guid)) {
        if (!device->streaming() || device->owner == nullptr)
            continue;
        for (int i = 0; i < count; ++i)
            device->post_frame(device->owner);
        device->wait_idle();
    }
}

void SyntheticCameras::wait_idle()
{
    SerialWorker* const worker = _layer->running_context_thread();
    if (worker != nullptr)
        worker->wait_idle();
    for (const auto& device : _layer->live_devices(""))
        device->wait_idle();
    if (worker != nullptr)
        worker->wait_idle();
}

std::vector<CallRecord> SyntheticCameras::calls() const
{
    std::lock_guard held(_layer->lock);
    return {_layer->records.begin(), _layer->records.end()};
}

std::size_t SyntheticCameras::v4l2_cameras_tracked() const
{
    std::lock_guard held(_layer->lock);
    return _layer->v4l2_cameras.size();
}

void SyntheticCameras::stand_in(const std::string& guid, std::shared_ptr<DeviceImpl> device)
{
    std::lock_guard held(_layer->lock);
    _layer->stand_ins[guid] = std::move(device);
}

std::vector<std::string> SyntheticCameras::caught_errors() const
{
    std::vector<std::string> errors;
    if (const SerialWorker* worker = _layer->running_context_thread())
        errors = worker->caught_errors();
    for (const auto& device : _layer->live_devices("")) {
        auto more = device->caught_errors();
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

int SyntheticCameras::file_tries(const std::string& guid) const
{
    int tries = 0;
    for (const auto& device : _layer->live_devices(guid))
        tries += device->file_tries();
    return tries;
}

void SyntheticCameras::refresh_listing()
{
    _layer->notify_list();
}

void SyntheticCameras::set_v4l2_recheck_interval(std::chrono::milliseconds interval)
{
    if (_layer->v4l2)
        _layer->v4l2->set_recheck_interval(interval);
}

}   // namespace testing

}   // namespace corvane::streaming
