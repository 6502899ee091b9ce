#include "Common/Backend/connection_manager.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Corvane/Core/engine_utils/oculith_tracker.h"

namespace {

std::string _device_text(const std::shared_ptr<Device>& device)
{
    if (!device)
        return std::string(py_text::NONE_TEXT);
    return "<Device " + shown_text(device->get_descriptor().guid) + ">";
}

void _check(const ConnectionManager::Callbacks& callbacks)
{
    const bool complete = callbacks.devices_updated_cb && callbacks.connection_cb && callbacks.new_frame_cb
                          && callbacks.failure_cb && callbacks.disconnection_cb
                          && callbacks.independent_device_new_frame_cb && callbacks.independent_device_failure_cb
                          && callbacks.independent_device_disconnection_cb;
    if (!complete)
        throw std::invalid_argument("ConnectionManager: every callback is required");
}

void _real_sleep(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The formats the camera layer lists for a device, or none: it may throw for a device that is gone, and nothing may
// be thrown back into the layer from its own callback.
template <typename List>
std::vector<std::string> _formats_or_none(const std::string& guid, List list) noexcept
{
    try {
        return list();
    } catch (const std::exception& failure) {
        Logger::logd("ConnectionManager: could not list the formats of device", shown_text(guid) + ":",
                     shown_text(failure.what()));
    } catch (...) {
        Logger::logd("ConnectionManager: could not list the formats of device", shown_text(guid));
    }
    return {};
}

// Nothing a callback into the owner throws goes back into the camera layer.
template <typename Body>
void _guarded(const char* operation, Body body) noexcept
{
    try {
        body();
    } catch (const std::exception& failure) {
        Logger::logd(std::string("ConnectionManager.") + operation + ": failed:", failure.what());
    } catch (...) {
        Logger::logd(std::string("ConnectionManager.") + operation + ": failed");
    }
}

}   // namespace

ActiveDevice::ActiveDevice(DeviceInfo info, std::shared_ptr<Device> device, DeviceSettings settings)
    : _info(std::move(info)), _device(std::move(device)), _settings(std::move(settings))
{
}

ConnectionManager::ConnectionManager(Callbacks callbacks, Sleeper sleeper, Context* context)
    : _callbacks((_check(callbacks), std::move(callbacks)))
    , _sleeper(sleeper ? std::move(sleeper) : Sleeper(_real_sleep))
    , _context(context != nullptr ? *context : ctx())
{
    _context.register_listener(this);
}

ConnectionManager::~ConnectionManager()
{
    _context.unregister_listener(this);
    std::vector<std::weak_ptr<Device>> registered;
    {
        std::lock_guard held(_lock);
        registered = _registered_devices;
    }
    for (const auto& weak : registered) {
        if (auto device = weak.lock())
            device->unregister_listener(this);
    }
}

// --- core -------------------------------------------------------------------------------------------------

bool ConnectionManager::_is_working_device(const std::string& guid) const
{
    std::lock_guard held(_shared_lock);
    return std::find(_working_guids.begin(), _working_guids.end(), guid) != _working_guids.end();
}

bool ConnectionManager::_is_independent_device(const std::string& guid) const
{
    std::shared_ptr<Device> device;
    {
        std::lock_guard held(_shared_lock);
        device = _independent_device;
    }
    return device && device->get_descriptor().guid == guid;
}

void ConnectionManager::_publish_working_guids_nolock(const Held&)
{
    std::vector<std::string> guids;
    std::vector<std::weak_ptr<Device>> devices;
    for (const auto& working : _working_devices) {
        guids.push_back(working.info().descriptor().guid);
        devices.push_back(working.device());
    }
    std::lock_guard held(_shared_lock);
    _working_guids = std::move(guids);
    _working_device_refs = std::move(devices);
}

std::shared_ptr<Device> ConnectionManager::_device_in_use(const Device& device) const
{
    std::lock_guard held(_shared_lock);
    if (_independent_device.get() == &device)
        return _independent_device;
    for (const auto& weak : _working_device_refs) {
        if (auto working = weak.lock(); working.get() == &device)
            return working;
    }
    return nullptr;
}

void ConnectionManager::_set_independent_nolock(const Held&, std::shared_ptr<Device> device)
{
    std::shared_ptr<Device> previous;
    {
        std::lock_guard held(_shared_lock);
        previous = std::exchange(_independent_device, std::move(device));
    }
    // `previous` goes here, outside the small lock.
}

void ConnectionManager::_register_with(const std::shared_ptr<Device>& device)
{
    device->register_listener(this);
    _registered_devices.erase(std::remove_if(_registered_devices.begin(), _registered_devices.end(),
                                             [](const auto& weak) { return weak.expired(); }),
                              _registered_devices.end());
    _registered_devices.push_back(device);
}

void ConnectionManager::on_frame_ready(Device& device, const DeviceFrame& frame)
{
    _guarded("on_frame_ready", [&] {
        // Dropped, not queued: a late frame is worse than a missing one.
        std::unique_lock held(_lock, std::try_to_lock);
        if (!held.owns_lock()) {
            Logger::logd("ConnectionManager: Could not acquire lock for frame:",
                         shown_text(device.get_descriptor().guid));
            return;
        }
        auto texture_camera = frame.get_texture_camera();
        if (!texture_camera)
            texture_camera = device.get_texture_camera();
        auto depth_camera = frame.get_depth_camera();
        if (!depth_camera)
            depth_camera = device.get_depth_camera();
        if (!texture_camera)
            return;
        Logger::logdf("ConnectionManager: got frame " + std::to_string(texture_camera->resolution.width) + "x"
                      + std::to_string(texture_camera->resolution.height));
        const std::string guid = device.get_descriptor().guid;
        if (_is_working_device(guid)) {
            Logger::logdf("ConnectionManager: working device on_frame_ready");
            KzCameras cameras;
            cameras.texture_cam = texture_camera;
            cameras.depth_cam = depth_camera;
            _callbacks.new_frame_cb(cameras, frame);
        }
        if (_is_independent_device(guid)) {
            Logger::logdf("ConnectionManager: preview device on_frame_ready");
            _callbacks.independent_device_new_frame_cb(frame);
        }
        Logger::logdf("ConnectionManager: done");
    });
}

// --- drivers ----------------------------------------------------------------------------------------------

std::vector<DriverInfo> ConnectionManager::get_supported_drivers() const
{
    std::vector<DriverInfo> drivers;
    for (const Driver driver : _context.list_available_drivers())
        drivers.emplace_back(backend_device_name(driver), driver);
    return drivers;
}

std::optional<Driver> ConnectionManager::_get_critical_initial_listing_driver_from_drivers_list(
    const std::vector<Driver>& drivers)
{
    std::optional<Driver> found;
    for (const Driver driver : drivers) {
        if (driver == Driver::ADVANCED_WEBCAM || driver == Driver::AVFOUNDATION_WEBCAM || driver == Driver::V4L2_WEBCAM)
            found = driver;
    }
    return found;
}

bool ConnectionManager::activate_drivers(const std::vector<Driver>& drivers)
{
    Logger::logd("ConnectionManager.activate_drivers:", record_text(drivers));
    Held held(_lock);
    Logger::logd("ConnectionManager.activate_drivers: acquired lock");
    const bool result = _activate_drivers_nolock(held, drivers);
    Logger::logd("ConnectionManager.activate_drivers: returning", result);
    return result;
}

bool ConnectionManager::_activate_drivers_nolock(const Held& held, const std::vector<Driver>& drivers)
{
    std::vector<Driver> ordered = drivers;
    const auto initial = _get_critical_initial_listing_driver_from_drivers_list(ordered);
    _initial_listing_driver = initial ? static_cast<int>(*initial) : -1;
    _initial_listing_driver_devices_received = !initial.has_value();
    _first_devices_listing_sent = false;
    if (initial) {
        ordered.erase(std::find(ordered.begin(), ordered.end(), *initial));
        ordered.push_back(*initial);
    }
    Logger::logd("ConnectionManager._activate_drivers_nolock: activating drivers", record_text(ordered));
    _deactivate_drivers_nolock(held);
    Logger::logd("ConnectionManager._activate_drivers_nolock: previous drivers have been deactivated");
    bool all_started = true;
    for (const Driver driver : ordered) {
        Logger::logd("ConnectionManager._activate_drivers_nolock: handling", record_text(driver));
        if (!_context.start_driver(driver)) {
            Logger::logd("ConnectionManager._activate_drivers_nolock: could not start", record_text(driver));
            all_started = false;
            break;
        }
        Logger::logd("ConnectionManager._activate_drivers_nolock: successfully started", record_text(driver));
        if (initial && driver == *initial) {
            // Summed steps, not a clock: the same 51 passes at most, however slow the machine.
            double elapsed = 0.0;
            while (!_initial_listing_driver_devices_received && elapsed < 5.0) {
                Logger::logd("ConnectionManager._activate_drivers_nolock: waiting driver");
                _sleeper(0.1);
                elapsed += 0.1;
            }
            if (elapsed >= 5.0)
                Logger::logd("ConnectionManager._activate_drivers_nolock: driver activation has timed out");
            else
                Logger::logd("ConnectionManager._activate_drivers_nolock: driver activation has waited the first listing for",
                             py_text::float_repr(elapsed), "seconds");
        }
    }
    if (!all_started) {
        Logger::logd("ConnectionManager._activate_drivers_nolock: drivers activation failed");
        for (const Driver driver : ordered)
            _context.stop_driver(driver);
        return false;
    }
    _active_drivers = ordered;
    _active_drivers_are_currently_paused = false;
    Logger::logd("ConnectionManager._activate_drivers_nolock: drivers activation success");
    if (!_first_devices_listing_sent) {
        _callbacks.devices_updated_cb(_get_available_devices_nolock(held));
        _first_devices_listing_sent = true;
    }
    return true;
}

void ConnectionManager::_deactivate_drivers_nolock(const Held&)
{
    for (const Driver driver : _active_drivers)
        _context.stop_driver(driver);
    _active_drivers.clear();
    _active_drivers_are_currently_paused = false;
}

void ConnectionManager::deactivate_drivers()
{
    Held held(_lock);
    _deactivate_drivers_nolock(held);
}

// --- discovery and hot-plug ---------------------------------------------------------------------------------

std::vector<DeviceInfo> ConnectionManager::_get_available_devices_nolock(const Held&)
{
    std::vector<DeviceInfo> available;
    for (const auto& descriptor : _context.list_devices()) {
        if (std::find(_active_drivers.begin(), _active_drivers.end(), descriptor.driver) != _active_drivers.end())
            available.emplace_back(descriptor, _context.list_compatible_resolution_and_fps_formats_for_device(descriptor));
    }
    return available;
}

bool ConnectionManager::_is_device_available_nolock(const Held& held, const std::string& guid)
{
    for (const auto& info : _get_available_devices_nolock(held)) {
        if (info.descriptor().guid == guid)
            return true;
    }
    return false;
}

std::vector<DeviceInfo> ConnectionManager::get_available_devices()
{
    Held held(_lock);
    return _get_available_devices_nolock(held);
}

bool ConnectionManager::is_device_available(const std::string& camera_guid)
{
    Held held(_lock);
    return _is_device_available_nolock(held, camera_guid);
}

void ConnectionManager::refresh_available_devices()
{
    Held held(_lock);
    _callbacks.devices_updated_cb(_get_available_devices_nolock(held));
}

bool ConnectionManager::_are_lists_equivalent(const std::vector<DeviceInfo>& l1, const std::vector<DeviceInfo>& l2)
{
    const auto contains_all = [](const auto& a, const auto& b) {
        return std::all_of(a.begin(), a.end(), [&](const auto& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
    };
    return contains_all(l1, l2) && contains_all(l2, l1);
}

void ConnectionManager::on_devices_list_updated(const std::vector<DeviceDescriptor>& devices_list)
{
    _guarded("on_devices_list_updated", [&] {
        Logger::logd("ConnectionManager: Devices list has updated");
        std::vector<DeviceInfo> infos;
        const int initial = _initial_listing_driver;
        for (const auto& descriptor : devices_list) {
            Logger::logd("ConnectionManager.on_devices_list_updated: Iterating over device: "
                         + shown_text(descriptor.friendly_name));
            if (initial >= 0 && static_cast<int>(descriptor.driver) == initial)
                _initial_listing_driver_devices_received = true;
            infos.emplace_back(descriptor, _formats_or_none(descriptor.guid, [&] {
                return _context.list_compatible_resolution_and_fps_formats_for_device(descriptor);
            }));
        }
        Logger::logd("ConnectionManager.on_devices_list_updated: device_info_list: " + record_text(infos));
        if (_initial_listing_driver_devices_received) {
            _first_devices_listing_sent = true;
            Logger::logd("ConnectionManager: Calling _devices_updated_cb");
            _callbacks.devices_updated_cb(infos);
        }
        Logger::logd("ConnectionManager: Devices list update handled");
    });
}

void ConnectionManager::on_device_connection(const DeviceDescriptor& device_descriptor)
{
    _guarded("on_device_connection", [&] {
        Logger::logd("ConnectionManager: Device has connected:", shown_text(device_descriptor.guid));
        if (_is_working_device(device_descriptor.guid)) {
            std::lock_guard held(_shared_lock);
            _working_devices_requiring_reinitialization.insert(device_descriptor.guid);
        }
        Logger::logd("ConnectionManager.on_device_connection: calling list_compatible_resolution_and_fps_formats_for_device");
        const DeviceInfo info(device_descriptor, _formats_or_none(device_descriptor.guid, [&] {
            return _context.list_compatible_resolution_and_fps_formats_for_device(device_descriptor);
        }));
        Logger::logd("ConnectionManager.on_device_connection: calling _connection_cb");
        _callbacks.connection_cb(info);
        Logger::logd("ConnectionManager: Device connection handled:", shown_text(device_descriptor.guid));
    });
}

void ConnectionManager::on_device_disconnection(const DeviceDescriptor& device_descriptor)
{
    _guarded("on_device_disconnection", [&] {
        Logger::logd("ConnectionManager: Device has disconnected:", shown_text(device_descriptor.guid));
        const DeviceInfo info(device_descriptor, _formats_or_none(device_descriptor.guid, [&] {
            return _context.list_compatible_resolution_and_fps_formats_for_device(device_descriptor);
        }));
        // The device the slot held before goes last, outside the locks: its disconnect may wait up to a second.
        std::shared_ptr<Device> released;
        std::shared_ptr<Device> preview;
        std::shared_ptr<Device> previous_safety;
        {
            std::lock_guard held(_shared_lock);
            preview = _independent_device;
            previous_safety = _independent_device_second_destruction_safety;
        }
        if (preview && preview->get_descriptor().guid == info.descriptor().guid) {
            Logger::logd("ConnectionManager: preview device disconnection event", _device_text(previous_safety));
            {
                std::lock_guard held(_shared_lock);
                released = std::exchange(_independent_device_second_destruction_safety, preview);
            }
            _callbacks.independent_device_disconnection_cb(info);
            std::lock_guard held(_shared_lock);
            // Only the device that went: a new selection made meanwhile stays.
            if (_independent_device == preview)
                _independent_device.reset();
        }
        _callbacks.disconnection_cb(info);
        Logger::logd("ConnectionManager: Device disconnection handled:", shown_text(device_descriptor.guid));
    });
}

void ConnectionManager::on_runtime_device_failure(Device& failed_device, DeviceFailureType device_failure_type)
{
    _guarded("on_runtime_device_failure", [&] {
        // Read the device before waiting for the lock: a close that holds it may give up waiting for this call and
        // drop the device meanwhile. After the wait it is only compared by address, never called.
        const DeviceDescriptor descriptor = failed_device.get_descriptor();
        const DeviceInfo info(descriptor, _formats_or_none(descriptor.guid, [&] {
            return failed_device.list_compatible_resolution_and_fps_formats();
        }));
        const std::string guid = info.descriptor().guid;
        Logger::logd("ConnectionManager: device encountered runtime failure", record_text(device_failure_type),
                     shown_text(guid));
        // The failure is the device object's own: a late failure of a device dropped while this call waits is not
        // that of a newer device with the same id. Held from here, the device cannot go and its address be reused.
        // Both go after the locks: a device's disconnect may wait up to a second.
        std::shared_ptr<Device> released;
        const std::shared_ptr<Device> reporter = _device_in_use(failed_device);
        Held held(_lock);
        const bool working = reporter && std::any_of(_working_devices.begin(), _working_devices.end(),
                                                     [&](const auto& active) { return active.device() == reporter; });
        const std::shared_ptr<Device> current_preview = independent_device();
        const bool preview = reporter && current_preview == reporter;
        if (!working && !preview)
            Logger::logd("ConnectionManager: runtime failure of a device not in use", shown_text(guid));
        if (working) {
            Logger::logd("ConnectionManager: working device runtime failure callback");
            // An unplugged device is still meant to stream, as when its unplugging comes without a failure: the set
            // that recreates it once it is back starts it again.
            if (device_failure_type != DeviceFailureType::DISCONNECTION)
                _working_devices_start_requested = false;
            _callbacks.failure_cb(info, device_failure_type);
        }
        if (preview) {
            Logger::logd("ConnectionManager: preview device runtime failure callback");
            {
                std::lock_guard shared(_shared_lock);
                released = std::exchange(_independent_device_first_destruction_safety, current_preview);
            }
            _callbacks.independent_device_failure_cb(info, device_failure_type);
        }
    });
}

// --- working devices -----------------------------------------------------------------------------------------

DeviceSettings ConnectionManager::_settings_for(const DeviceConfig& config) const
{
    DeviceSettings settings;
    if (config.unique_id() == NETWORK_DEVICE_KZ_GUID) {
        settings.hostname = get_ios_device_ip_from_device_config(config);
        settings.port_number = IOS_DEVICE_DEFAULT_VIDEO_STREAMING_PORT;
        settings.connection_timeout_in_ms = NETWORK_DEVICE_CONNECTION_TIMEOUT_IN_MS;
    } else {
        settings.exclusive_control = config.exclusive_control();
        settings.format = config.format();
        settings.mirror = config.mirror();
    }
    return settings;
}

bool ConnectionManager::set_working_devices(const std::vector<DeviceConfig>& devices_configs,
                                            const std::optional<AffineTransform3D>& transform)
{
    Held held(_lock);
    return _set_working_devices_nolock(held, devices_configs, transform);
}

bool ConnectionManager::_set_working_devices_nolock(const Held& held, const std::vector<DeviceConfig>& devices_configs,
                                                    const std::optional<AffineTransform3D>& transform)
{
    std::vector<std::pair<DeviceInfo, DeviceSettings>> candidates;
    bool all_candidate_devices_available = true;
    for (const auto& config : devices_configs) {
        bool found = false;
        for (const auto& info : _get_available_devices_nolock(held)) {
            if (info.descriptor().guid == config.unique_id()) {
                candidates.emplace_back(info, _settings_for(config));
                found = true;
                break;
            }
        }
        all_candidate_devices_available = all_candidate_devices_available && found;
    }
    if (!all_candidate_devices_available) {
        _disconnect_and_clear_working_devices_nolock(held);
        return false;
    }
    Logger::logd("ConnectionManager: Setting working devices");
    std::set<std::string> candidate_guids;
    for (const auto& [info, settings] : candidates)
        candidate_guids.insert(info.descriptor().guid);
    for (auto it = _working_devices.begin(); it != _working_devices.end();) {
        const std::string guid = it->info().descriptor().guid;
        if (candidate_guids.count(guid) > 0) {
            ++it;
            continue;
        }
        if (!_is_independent_device(guid))
            it->device()->disconnect();
        it = _working_devices.erase(it);
    }
    _publish_working_guids_nolock(held);
    _stored_transform = transform;
    _transform_from_texture_camera_cs_to_wcs = transform.value_or(AffineTransform3D());
    std::set<std::string> reinitialize;
    {
        std::lock_guard shared(_shared_lock);
        reinitialize = _working_devices_requiring_reinitialization;
    }
    bool all_working_devices_successfully_created = true;
    for (const auto& [device_info, device_settings] : candidates) {
        const std::string guid = device_info.descriptor().guid;
        auto previous = std::find_if(_working_devices.rbegin(), _working_devices.rend(),
                                     [&](const auto& working) { return working.info().descriptor().guid == guid; });
        if (previous != _working_devices.rend() && reinitialize.count(guid) > 0) {
            previous->device()->disconnect();
            _working_devices.erase(std::next(previous).base());
            previous = _working_devices.rend();
        }
        if (previous == _working_devices.rend()) {
            std::shared_ptr<Device> device;
            if (_is_independent_device(guid)) {
                std::lock_guard shared(_shared_lock);
                device = _independent_device;
            } else {
                device = create_device_from_source(_context, device_info.descriptor());
                if (device)
                    device->apply_settings(device_settings);
            }
            if (!device) {
                Logger::logd("ConnectionManager: Failed to create working device:", shown_text(guid),
                             shown_text(device_info.descriptor().friendly_name));
                all_working_devices_successfully_created = false;
                continue;
            }
            device->set_transform_from_tcs_to_wcs(_transform_from_texture_camera_cs_to_wcs);
            _register_with(device);
            Logger::logd("ConnectionManager: Appending working device:", shown_text(guid),
                         shown_text(device_info.descriptor().friendly_name));
            _working_devices.emplace_back(device_info, device, device_settings);
        } else {
            const ActiveDevice kept(previous->info(), previous->device(), device_settings);
            kept.device()->apply_settings(device_settings);
            kept.device()->set_transform_from_tcs_to_wcs(_transform_from_texture_camera_cs_to_wcs);
            _working_devices.erase(std::next(previous).base());
            _working_devices.push_back(kept);
        }
        _publish_working_guids_nolock(held);
    }
    {
        std::lock_guard shared(_shared_lock);
        _working_devices_requiring_reinitialization.clear();
    }
    if (!all_working_devices_successfully_created) {
        Logger::logd("Not all_working_devices_successfully_created! Cleanup.");
        _disconnect_and_clear_working_devices_nolock(held);
        return false;
    }
    if (_working_devices_start_requested) {
        Logger::logd("ConnectionManager: Going to also start set working devices");
        _working_devices_start_requested = false;
        return _start_working_devices_nolock(held);
    }
    return true;
}

void ConnectionManager::_disconnect_and_clear_working_devices_nolock(const Held& held)
{
    Logger::logd("ConnectionManager._disconnect_and_clear_working_devices_nolock");
    for (const auto& working : _working_devices) {
        if (!_is_independent_device(working.info().descriptor().guid))
            working.device()->disconnect();
    }
    _working_devices.clear();
    _publish_working_guids_nolock(held);
}

bool ConnectionManager::start_working_devices()
{
    Held held(_lock);
    return _start_working_devices_nolock(held);
}

bool ConnectionManager::_start_working_devices_nolock(const Held&)
{
    bool all_working_devices_streaming = true;
    for (const auto& working : _working_devices) {
        if (!all_working_devices_streaming)
            break;
        all_working_devices_streaming = working.device()->is_streaming();
    }
    if (_working_devices_start_requested && !_working_devices.empty() && all_working_devices_streaming) {
        Logger::logd("ConnectionManager: No need to start working devices");
        return true;
    }
    Logger::logd("ConnectionManager: Going to start working devices");
    _working_devices_start_requested = true;
    for (const auto& working : _working_devices) {
        const auto& device = working.device();
        if (_ios_device_should_stream_in_rgbd && working.info().descriptor().guid == NETWORK_DEVICE_KZ_GUID)
            attempt_to_set_ios_device_in_rgbd_streaming_mode(working.settings().hostname,
                                                             IOS_DEVICE_DEFAULT_RESULTS_LISTENER_PORT,
                                                             IOS_DEVICE_DEFAULT_CALIBRATION_PORT);
        if (!device->connect()) {
            Logger::logd("ConnectionManager: Failed to connect to working device",
                         shown_text(device->get_descriptor().friendly_name));
            return false;
        }
        if (!device->start()) {
            Logger::logd("ConnectionManager: Failed start working device",
                         shown_text(device->get_descriptor().friendly_name));
            device->disconnect();
            return false;
        }
        Logger::logd("ConnectionManager: Started working device:", shown_text(device->get_descriptor().guid));
    }
    return true;
}

void ConnectionManager::stop_working_devices()
{
    Held held(_lock);
    _stop_working_devices_nolock(held);
}

void ConnectionManager::_stop_working_devices_nolock(const Held&)
{
    // Whatever the flag says: a device that failed at run time cleared it and is still open (its light on).
    if (!_working_devices.empty()) {
        for (const auto& working : _working_devices) {
            const std::string guid = working.device()->get_descriptor().guid;
            if (_is_independent_device(guid))
                continue;
            Logger::logd("ConnectionManager._stop_working_devices_nolock: Disconnecting working device:",
                         shown_text(guid));
            working.device()->disconnect();
            Logger::logd("ConnectionManager._stop_working_devices_nolock: Disconnected working device:",
                         shown_text(guid));
        }
    }
    _working_devices_start_requested = false;
}

std::vector<std::optional<KzCameras>> ConnectionManager::get_working_device_camera_params()
{
    Held held(_lock);
    std::vector<std::optional<KzCameras>> params;
    for (const auto& working : _working_devices) {
        if (!working.device()->is_connected()) {
            params.emplace_back(std::nullopt);
            continue;
        }
        KzCameras cameras;
        cameras.texture_cam = working.device()->get_texture_camera();
        cameras.depth_cam = working.device()->get_depth_camera();
        params.emplace_back(cameras);
    }
    return params;
}

// --- preview device -------------------------------------------------------------------------------------------

void ConnectionManager::set_if_ios_device_should_stream_rgbd(bool in_rgbd)
{
    _ios_device_should_stream_in_rgbd = in_rgbd;
}

bool ConnectionManager::set_independent_device(const std::optional<DeviceConfig>& camera)
{
    Held held(_lock);
    return _set_independent_device_nolock(held, camera);
}

bool ConnectionManager::_set_independent_device_nolock(const Held& held, const std::optional<DeviceConfig>& camera)
{
    Logger::logd("ConnectionManager._set_independent_device_nolock: camera", record_text(camera));
    bool keeping_prev_valid_independent_device = false;
    const std::shared_ptr<Device> previous = independent_device();
    if (previous) {
        const std::string previous_guid = previous->get_descriptor().guid;
        const bool prev_independent_device_is_also_a_working_device = _is_working_device(previous_guid);
        if (camera)
            keeping_prev_valid_independent_device = camera->unique_id() == previous_guid;
        if (!keeping_prev_valid_independent_device) {
            Logger::logd("ConnectionManager._set_independent_device_nolock: not keeping previous independent device");
            if (prev_independent_device_is_also_a_working_device) {
                if (!_working_devices_start_requested) {
                    Logger::logd("ConnectionManager._set_independent_device_nolock: disconnecting - work devices not started");
                    previous->disconnect();
                }
                for (const auto& working : _working_devices) {
                    if (working.info().descriptor().guid == previous_guid)
                        working.device()->apply_settings(working.settings());
                }
            } else {
                Logger::logd("ConnectionManager._set_independent_device_nolock: disconnecting 2");
                previous->disconnect();
            }
            _set_independent_nolock(held, nullptr);
        }
    }
    if (!camera || camera->unique_id().empty()) {
        _set_independent_nolock(held, nullptr);
        return true;
    }
    if (!_is_device_available_nolock(held, camera->unique_id())) {
        Logger::logd("ConnectionManager._set_independent_device_nolock: device not available");
        return false;
    }
    const DeviceSettings settings = _settings_for(*camera);
    if (keeping_prev_valid_independent_device) {
        Logger::logd("ConnectionManager._set_independent_device_nolock: just applying settings as the device is the same");
        previous->apply_settings(settings);
        return true;
    }
    if (_is_working_device(camera->unique_id())) {
        for (const auto& working : _working_devices) {
            if (working.info().descriptor().guid == camera->unique_id()) {
                Logger::logd("ConnectionManager._set_independent_device_nolock: picked working device and applying settings");
                _set_independent_nolock(held, working.device());
                working.device()->apply_settings(settings);
                break;
            }
        }
    } else {
        for (const auto& info : _get_available_devices_nolock(held)) {
            if (info.descriptor().guid != camera->unique_id())
                continue;
            auto device = create_device_from_source(_context, info.descriptor());
            if (device) {
                device->apply_settings(settings);
                _register_with(device);
            }
            _set_independent_nolock(held, device);
            break;
        }
    }
    return independent_device() != nullptr;
}

bool ConnectionManager::start_independent_device()
{
    Held held(_lock);
    const auto device = independent_device();
    if (!device) {
        Logger::logd("ConnectionManager.start_independent_device: no independent device assigned");
        return false;
    }
    if (!device->connect())
        return false;
    return device->start();
}

void ConnectionManager::stop_independent_device()
{
    Held held(_lock);
    if (const auto device = independent_device())
        device->disconnect();
}

// --- pause and resume ---------------------------------------------------------------------------------------------

bool ConnectionManager::are_active_drivers_paused()
{
    Held held(_lock);
    return _active_drivers_are_currently_paused;
}

void ConnectionManager::pause_drivers()
{
    Logger::logd("ConnectionManager.pause_drivers: start");
    {
        Held held(_lock);
        Logger::logd("ConnectionManager.pause_drivers: acquired lock");
        if (_active_drivers_are_currently_paused) {
            Logger::logd("ConnectionManager.pause_drivers: skipping because drivers have been paused already");
            return;
        }
        _set_working_devices_nolock(held, {}, std::nullopt);
        Logger::logd("ConnectionManager.pause_drivers: working devices have been unset");
        _set_independent_device_nolock(held, std::nullopt);
        for (const Driver driver : _active_drivers)
            _context.stop_driver(driver);
        Logger::logd("ConnectionManager.pause_drivers: drivers have been stopped");
        _active_drivers_are_currently_paused = true;
    }
    Logger::logd("ConnectionManager.pause_drivers: done");
}

void ConnectionManager::unpause_drivers()
{
    Logger::logd("ConnectionManager.unpause_drivers: start");
    Held held(_lock);
    if (!_active_drivers_are_currently_paused) {
        Logger::logd("ConnectionManager::unpause_drivers, skipping because drivers have not been paused yet");
        return;
    }
    Logger::logd("ConnectionManager.unpause_drivers: lock acquired");
    const std::vector<Driver> drivers = _active_drivers;
    const bool result = _activate_drivers_nolock(held, drivers);
    Logger::logd("ConnectionManager.unpause_drivers: activation has returned", result);
}

// --- test views ----------------------------------------------------------------------------------------------------

std::set<std::string> ConnectionManager::working_devices_requiring_reinitialization() const
{
    std::lock_guard held(_shared_lock);
    return _working_devices_requiring_reinitialization;
}

std::shared_ptr<Device> ConnectionManager::independent_device() const
{
    std::lock_guard held(_shared_lock);
    return _independent_device;
}

std::shared_ptr<Device> ConnectionManager::first_destruction_safety() const
{
    std::lock_guard held(_shared_lock);
    return _independent_device_first_destruction_safety;
}

std::shared_ptr<Device> ConnectionManager::second_destruction_safety() const
{
    std::lock_guard held(_shared_lock);
    return _independent_device_second_destruction_safety;
}

bool ConnectionManager::working_devices_start_requested()
{
    Held held(_lock);
    return _working_devices_start_requested;
}
