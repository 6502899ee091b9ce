#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <corvane/streaming/streaming.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"

// Connection time-out of the phone app's network video device, in milliseconds.
inline constexpr int NETWORK_DEVICE_CONNECTION_TIMEOUT_IN_MS = 500;

using corvane::streaming::DeviceFailureType;
using corvane::streaming::DeviceFrame;

// One working device: the device as listed, the opened device object and the settings applied to it.
class ActiveDevice
{
public:
    ActiveDevice(DeviceInfo info, std::shared_ptr<Device> device, DeviceSettings settings);

    const DeviceInfo& info() const { return _info; }
    const std::shared_ptr<Device>& device() const { return _device; }
    const DeviceSettings& settings() const { return _settings; }

private:
    DeviceInfo _info;
    std::shared_ptr<Device> _device;
    DeviceSettings _settings;
};

// The owner of the camera devices: activates drivers, keeps the available devices current through hot-plug
// events, opens the working devices and one preview device, and hands every frame on.
// Threads: the public operations come from the GUI thread; the camera layer calls the listener operations on
// its own threads. _lock (plain, never re-entered) is held by every public operation but get_supported_drivers
// and set_if_ios_device_should_stream_rgbd, also across camera-layer calls and the callbacks made from them; the
// frame path only tries it. The hot-plug handlers never wait for it: what they share with the GUI thread sits
// in atomics and behind _shared_lock, which is taken inside _lock and never held around a call, nor while a device
// goes (a device's disconnect may wait up to a second). A runtime failure reaches the callbacks only from the device
// object in use, never from a dropped one with the same id. Nothing thrown reaches the camera layer.
class ConnectionManager : public corvane::streaming::DeviceListener,
                          public corvane::streaming::DevicesConnectionStatusListener
{
public:
    struct Callbacks {
        std::function<void(const std::vector<DeviceInfo>&)> devices_updated_cb;
        std::function<void(const DeviceInfo&)> connection_cb;
        std::function<void(const KzCameras&, const DeviceFrame&)> new_frame_cb;                  // camera thread, lock held
        std::function<void(const DeviceInfo&, DeviceFailureType)> failure_cb;                     // camera thread, lock held
        std::function<void(const DeviceInfo&)> disconnection_cb;
        std::function<void(const DeviceFrame&)> independent_device_new_frame_cb;                  // camera thread, lock held
        std::function<void(const DeviceInfo&, DeviceFailureType)> independent_device_failure_cb;  // camera thread, lock held
        std::function<void(const DeviceInfo&)> independent_device_disconnection_cb;
    };
    using Sleeper = std::function<void(double seconds)>;

    // Every callback is required (std::invalid_argument otherwise). `context` defaults to the process's one.
    explicit ConnectionManager(Callbacks callbacks, Sleeper sleeper = nullptr, Context* context = nullptr);
    ~ConnectionManager() override;
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    std::vector<DriverInfo> get_supported_drivers() const;
    bool are_active_drivers_paused();
    void pause_drivers();
    void unpause_drivers();
    void deactivate_drivers();
    bool activate_drivers(const std::vector<Driver>& drivers);

    void refresh_available_devices();
    std::vector<DeviceInfo> get_available_devices();
    bool is_device_available(const std::string& camera_guid);

    bool set_working_devices(const std::vector<DeviceConfig>& devices_configs,
                             const std::optional<AffineTransform3D>& transform_from_texture_camera_cs_to_wcs);
    bool start_working_devices();
    void stop_working_devices();
    std::vector<std::optional<KzCameras>> get_working_device_camera_params();

    void set_if_ios_device_should_stream_rgbd(bool in_rgbd);
    bool set_independent_device(const std::optional<DeviceConfig>& camera = std::nullopt);
    bool start_independent_device();
    void stop_independent_device();

    void on_frame_ready(Device& device, const DeviceFrame& frame) override;
    void on_runtime_device_failure(Device& failed_device, DeviceFailureType device_failure_type) override;
    void on_devices_list_updated(const std::vector<DeviceDescriptor>& devices_list) override;
    void on_device_connection(const DeviceDescriptor& device_descriptor) override;
    void on_device_disconnection(const DeviceDescriptor& device_descriptor) override;

    static std::optional<Driver> _get_critical_initial_listing_driver_from_drivers_list(const std::vector<Driver>& drivers);
    static bool _are_lists_equivalent(const std::vector<DeviceInfo>& l1, const std::vector<DeviceInfo>& l2);

    // For tests: what the hot-plug handlers and the keep-alive slots hold.
    std::set<std::string> working_devices_requiring_reinitialization() const;
    std::shared_ptr<Device> independent_device() const;
    std::shared_ptr<Device> first_destruction_safety() const;
    std::shared_ptr<Device> second_destruction_safety() const;
    bool working_devices_start_requested();

private:
    using Held = std::unique_lock<std::mutex>;

    bool _activate_drivers_nolock(const Held& held, const std::vector<Driver>& drivers);
    void _deactivate_drivers_nolock(const Held& held);
    std::vector<DeviceInfo> _get_available_devices_nolock(const Held& held);
    bool _is_device_available_nolock(const Held& held, const std::string& guid);
    bool _set_working_devices_nolock(const Held& held, const std::vector<DeviceConfig>& devices_configs,
                                     const std::optional<AffineTransform3D>& transform);
    bool _start_working_devices_nolock(const Held& held);
    void _stop_working_devices_nolock(const Held& held);
    void _disconnect_and_clear_working_devices_nolock(const Held& held);
    bool _set_independent_device_nolock(const Held& held, const std::optional<DeviceConfig>& camera);

    bool _is_working_device(const std::string& guid) const;
    bool _is_independent_device(const std::string& guid) const;
    DeviceSettings _settings_for(const DeviceConfig& config) const;
    void _publish_working_guids_nolock(const Held& held);
    // The working or preview device that is `device`, held; none when it is no longer in use.
    std::shared_ptr<Device> _device_in_use(const Device& device) const;
    void _set_independent_nolock(const Held& held, std::shared_ptr<Device> device);
    void _register_with(const std::shared_ptr<Device>& device);

    const Callbacks _callbacks;
    const Sleeper _sleeper;
    Context& _context;

    std::mutex _lock;   // guards the fields below up to _shared_lock
    std::vector<ActiveDevice> _working_devices;
    std::vector<Driver> _active_drivers;
    AffineTransform3D _transform_from_texture_camera_cs_to_wcs;
    std::optional<AffineTransform3D> _stored_transform;
    bool _working_devices_start_requested = false;
    bool _active_drivers_are_currently_paused = false;
    std::vector<std::weak_ptr<Device>> _registered_devices;

    std::atomic<int> _initial_listing_driver{-1};   // a Driver code, -1 for none
    std::atomic<bool> _initial_listing_driver_devices_received{false};
    std::atomic<bool> _first_devices_listing_sent{false};
    std::atomic<bool> _ios_device_should_stream_in_rgbd{false};

    mutable std::mutex _shared_lock;   // guards the fields below; taken inside _lock, never around a call
    std::vector<std::string> _working_guids;   // snapshot of _working_devices
    std::vector<std::weak_ptr<Device>> _working_device_refs;   // the same devices, never kept alive from here
    std::shared_ptr<Device> _independent_device;
    std::set<std::string> _working_devices_requiring_reinitialization;
    std::shared_ptr<Device> _independent_device_first_destruction_safety;
    std::shared_ptr<Device> _independent_device_second_destruction_safety;
};
