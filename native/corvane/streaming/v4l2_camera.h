#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <corvane/logging/logging.h>

#include "corvane/streaming/device_impl.h"
#include "corvane/streaming/streaming.h"
#include "corvane/streaming/v4l2_system.h"

// One V4L2 capture node opened as a camera: connect opens the node, start sets the format and streams through
// memory-mapped buffers on the camera's own thread, where frames and failures reach the listeners.
namespace corvane::streaming {

struct V4l2Mode
{
    std::string text;              // "640x480@30"
    std::uint32_t pixel_format = 0;   // V4L2_PIX_FMT_YUYV or V4L2_PIX_FMT_MJPEG
    int width = 0;
    int height = 0;
    int fps = 0;
};

struct V4l2Node
{
    std::string path;   // "/dev/video0"
    DeviceDescriptor descriptor;
    std::vector<V4l2Mode> modes;   // one per format text, in listing order
};

// Remembers which reason was logged for which node, so that a node left out or one the user may not open is
// reported once.
class V4l2OnceLog
{
public:
    void warn(const std::string& node, const std::string& reason, const std::string& text);
    void log(logging::LogSeverity severity, const std::string& node, const std::string& reason,
             const std::string& text);
    void forget(const std::string& node);

private:
    std::mutex _lock;   // guards everything below
    std::set<std::pair<std::string, std::string>> _logged;
};

class V4l2Camera final : public DeviceImpl, public std::enable_shared_from_this<V4l2Camera>
{
public:
    V4l2Camera(std::shared_ptr<V4l2System> system, V4l2Node node, std::shared_ptr<V4l2OnceLog> once_log);
    ~V4l2Camera() override;

    DeviceDescriptor descriptor() const override { return _node.descriptor; }
    void apply_settings(const DeviceSettings& settings) override;
    DeviceSettings settings() const override;
    void set_transform(const oculith::AffineTransform3D& transform) override;
    void add_listener(DeviceListener* listener) override;
    void remove_listener(DeviceListener* listener) override;
    bool connect() override;
    bool start(Device* owner) override;
    void disconnect() override;
    bool connected() const override;
    bool streaming() const override;
    std::optional<KzCamera> texture_camera() const override;
    std::optional<KzCamera> depth_camera() const override { return std::nullopt; }
    std::vector<std::string> formats() const override;

    struct Stream;
    struct Capture;

private:
    std::optional<V4l2Mode> _default_mode() const;   // what an empty format gets
    std::optional<V4l2Mode> _mode_for_nolock(const std::unique_lock<std::mutex>& held) const;
    std::optional<V4l2Mode> _mode_for(const Stream& stream);   // none: a format the camera cannot take
    void _run(std::shared_ptr<Stream> stream, std::shared_ptr<Capture> capture, Device* owner,
              std::optional<DeviceFailureType> first_failure, std::chrono::steady_clock::time_point started);
    void _set_silent(bool silent, const std::shared_ptr<Capture>& capture);   // for the capture still current
    DeviceFailureType _failure_for(int error, const Capture& capture);
    void _deliver_frame(Device* owner, const DeviceFrame& frame, const std::shared_ptr<Capture>& capture);
    void _deliver_failure(Device* owner, DeviceFailureType failure, const std::shared_ptr<Capture>& capture);
    std::vector<DeviceListener*> _begin_delivery(const std::shared_ptr<Capture>& capture);   // none once disconnected
    void _end_delivery();
    void _warn_open_failure(const std::string& operation, int error);

    const std::shared_ptr<V4l2System> _system;
    const V4l2Node _node;
    const std::shared_ptr<V4l2OnceLog> _once_log;
    mutable std::mutex _lock;   // guards everything below
    std::condition_variable _delivery_done;
    DeviceSettings _settings;
    oculith::AffineTransform3D _transform;
    std::vector<DeviceListener*> _listeners;
    int _deliveries = 0;
    std::shared_ptr<Stream> _stream;     // set while connected
    std::shared_ptr<Capture> _capture;   // set while streaming
    V4l2Mode _mode;
    bool _streaming = false;
    bool _silent = false;   // reported for sending no frame: a start streams afresh
    bool _reconfigure = false;
};

}   // namespace corvane::streaming
