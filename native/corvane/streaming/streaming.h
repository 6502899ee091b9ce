#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "corvane/oculith/engine.h"
#include "corvane/oculith/geometry.h"
#include "corvane/oculith_utils/engine_utils_types.h"
#include "corvane/streaming/camera.h"
#include "corvane/streaming/devices.h"

// The camera layer. Without a scenario it serves the machine's V4L2 webcams; a scenario makes it a synthetic
// layer whose devices, listings and frames follow the scenario, with webcams that play video files.
// Frames and device failures arrive on a device thread, list and plug events on the context thread, never
// the caller's. What a listener throws is caught, recorded and reported.
namespace corvane::streaming {

inline constexpr char NETWORK_DEVICE_GUID[] = "617D932C-57F7-4FBE-A8F2-F03641C0B8CD";

struct VideoDescriptor
{
    std::string color_file;
    std::string depth_file;
};

struct DeviceSettings
{
    bool exclusive_control = false;
    std::string format;
    bool mirror = false;
    std::string hostname;
    int port_number = 0;
    int connection_timeout_in_ms = 0;

    bool operator==(const DeviceSettings&) const = default;
};

class DeviceFrame
{
public:
    DeviceFrame(oculith_utils::Image2d texture, std::optional<oculith_utils::Image2d> depth, double timestamp,
                std::optional<KzCamera> texture_camera, std::optional<KzCamera> depth_camera,
                oculith::DataOrientation orientation = oculith::DataOrientation::NORMAL);

    const std::optional<KzCamera>& get_texture_camera() const { return _texture_camera; }
    const std::optional<KzCamera>& get_depth_camera() const { return _depth_camera; }
    const oculith_utils::Image2d& get_texture_image2d() const { return _texture; }
    const std::optional<oculith_utils::Image2d>& get_depth_image2d() const { return _depth; }
    const oculith_utils::Image2d& get_color_image2d() const { return _texture; }
    // How the picture lies relative to the camera's upright (a camera mounted turned).
    oculith::DataOrientation get_data_orientation() const { return _orientation; }
    double get_timestamp() const { return _timestamp; }
    oculith::DetectionRectangle get_detection_rectangle() const { return _detection_rectangle; }
    // For the producer once every listener has returned: it decodes its next frame into the same buffer.
    oculith_utils::Image2d take_texture_image2d() { return std::move(_texture); }

private:
    oculith_utils::Image2d _texture;
    std::optional<oculith_utils::Image2d> _depth;
    double _timestamp;
    std::optional<KzCamera> _texture_camera;
    std::optional<KzCamera> _depth_camera;
    oculith::DataOrientation _orientation;
    oculith::DetectionRectangle _detection_rectangle;
};

class Device;

class DeviceListener
{
public:
    virtual ~DeviceListener() = default;
    virtual void on_frame_ready(Device& device, const DeviceFrame& frame) = 0;              // device thread
    virtual void on_runtime_device_failure(Device& device, DeviceFailureType failure) = 0;  // device thread
};

class DevicesConnectionStatusListener
{
public:
    virtual ~DevicesConnectionStatusListener() = default;
    virtual void on_devices_list_updated(const std::vector<DeviceDescriptor>& descriptors) = 0;   // context thread
    virtual void on_device_connection(const DeviceDescriptor& descriptor) = 0;                    // context thread
    virtual void on_device_disconnection(const DeviceDescriptor& descriptor) = 0;                 // context thread
};

class SyntheticLayer;
class DeviceImpl;
class V4l2System;

class Device
{
public:
    explicit Device(std::shared_ptr<DeviceImpl> device);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    DeviceDescriptor get_descriptor() const;
    void apply_settings(const DeviceSettings& settings);
    DeviceSettings get_settings() const;
    void set_transform_from_tcs_to_wcs(const oculith::AffineTransform3D& transform);
    void register_listener(DeviceListener* listener);   // harmless when repeated
    void unregister_listener(DeviceListener* listener);
    bool connect();
    bool start();
    void disconnect();   // harmless when not connected; never joins from the device's own thread
    bool is_connected() const;
    bool is_streaming() const;
    std::optional<KzCamera> get_texture_camera() const;   // none until connected
    std::optional<KzCamera> get_depth_camera() const;     // none until connected, or without depth
    std::vector<std::string> list_compatible_resolution_and_fps_formats() const;

private:
    std::shared_ptr<DeviceImpl> _device;
};

class Context
{
public:
    // Reads the scenario CORVANE_STREAMING_SCENARIO names; unset, the machine's own webcams. A scenario file that
    // cannot be used gives no cameras, a bad device in it is left out; problems() names each.
    Context();
    explicit Context(const std::filesystem::path& scenario_file);
    // The machine's webcams as the given system shows them.
    explicit Context(std::shared_ptr<V4l2System> v4l2_system);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void register_listener(DevicesConnectionStatusListener* listener);
    void unregister_listener(DevicesConnectionStatusListener* listener);
    // What was wrong with the scenario (the file, or a device left out), one line each naming the file; already in
    // the layer's log.
    std::vector<std::string> problems() const;
    std::vector<Driver> list_available_drivers() const;
    // False for a driver the scenario lacks, or while the system refuses the context thread (logged).
    bool start_driver(Driver driver);
    void stop_driver(Driver driver);   // harmless on a stopped or never started driver
    std::vector<DeviceDescriptor> list_devices() const;
    std::vector<std::string> list_compatible_resolution_and_fps_formats_for_device(const DeviceDescriptor& descriptor) const;
    std::shared_ptr<Device> create_device(const DeviceDescriptor& descriptor);   // null when it cannot serve it

    std::shared_ptr<SyntheticLayer> layer() const { return _layer; }

private:
    std::shared_ptr<SyntheticLayer> _layer;
};

namespace testing {

enum class FrameMode { MANUAL, REALTIME };

struct CallRecord
{
    std::string call;   // "start_driver", "create_device", "connect", "start", "apply_settings", ...
    std::string subject;   // driver member name or device guid
};

// Test handle of the synthetic layer behind a context.
class SyntheticCameras
{
public:
    // The layer keeps the newest calls only, so that a long run through it stays bounded.
    static constexpr std::size_t CALLS_KEPT = 1024;

    explicit SyntheticCameras(Context& context);

    void plug(const DeviceDescriptor& descriptor, const std::vector<std::string>& formats = {"640x480@30"},
              bool depth = false);
    void plug(const std::string& guid);     // a scenario device that was unplugged
    void unplug(const std::string& guid);
    void fail(const std::string& guid, DeviceFailureType failure);   // a started device's runtime failure
    void set_frame_mode(FrameMode mode);
    // Produces n frames of a started device and returns when on_frame_ready has returned n times.
    void pump(const std::string& guid, int count);
    void wait_idle();   // context and device threads
    std::vector<CallRecord> calls() const;   // the newest CALLS_KEPT, oldest first
    std::size_t v4l2_cameras_tracked() const;   // webcams made that the layer still holds an entry for
    std::vector<std::string> caught_errors() const;   // what listeners threw
    void refresh_listing();   // a list update with the current devices, on the context thread
    // How often the webcam driver looks again at nodes that may offer capture later (3 s unless set).
    void set_v4l2_recheck_interval(std::chrono::milliseconds interval);
    int file_tries(const std::string& guid) const;   // a file webcam's looks at its file while it could not be read
    // From now on a device created for `guid` (a plugged one) is a handle on `device`, the test's own.
    void stand_in(const std::string& guid, std::shared_ptr<DeviceImpl> device);

private:
    std::shared_ptr<SyntheticLayer> _layer;
};

}   // namespace testing

}   // namespace corvane::streaming
