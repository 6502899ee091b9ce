#include "Hushlens/Backend/backend_components.h"

#include <stdexcept>
#include <utility>

#include <QPointer>

#include "Common/Backend/VirtualCamera.h"
#include "Common/Utils/OS/windows_os_notifications_manager.h"

namespace {

class RealScreenManager : public ScreenManagerPort
{
public:
    RealScreenManager(QObject* parent, ScreensChangedCallback cb)
        : _screen_manager(new ScreenManager(parent, std::move(cb)))
    {
    }

    ScreenInfosPtr get_current_screens_configuration() override
    {
        return _screen_manager->get_current_screens_configuration();
    }
    bool set_screen_and_camera_pose_parameters(const std::string& main_screen_uid, int camera_tilt,
                                               CameraPosition camera_position) override
    {
        return _screen_manager->set_screen_and_camera_pose_parameters(main_screen_uid, camera_tilt, camera_position);
    }

private:
    QPointer<ScreenManager> _screen_manager;   // owned by its Qt parent
};

class RealPresenceDetector : public PresenceDetectorPort
{
public:
    explicit RealPresenceDetector(SinglePersonPresenceDetector::RemainingTimeCallback cb)
        : _detector(std::move(cb))
    {
    }

    void set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec) override
    {
        _detector.set_duration_lost_to_report_person_lost_in_sec(duration_in_sec);
    }
    void set_enabled_status(bool enabled) override { _detector.set_enabled_status(enabled); }
    bool is_enabled() override { return _detector.is_enabled(); }
    void reset() override { _detector.reset(); }
    PersonPresenceStatus update_and_get_person_presence_status(bool is_person_lost_in_frame) override
    {
        return _detector.update_and_get_person_presence_status(is_person_lost_in_frame);
    }

private:
    SinglePersonPresenceDetector _detector;
};

class RealPowerModeManager : public PowerModeManagerPort
{
public:
    explicit RealPowerModeManager(PowerModeManager::TrackingPowerModeChangedCallback cb)
        : _manager(std::move(cb))
    {
    }

    void set_power_mode(PowerMode power_mode) override { _manager.set_power_mode(power_mode); }

private:
    PowerModeManager _manager;
};

class RealVirtualCamera : public VirtualCameraPort
{
public:
    void start_streaming() override { _camera.start_streaming(); }
    void stop_streaming() override {}
    void update_frame(const Image2d& /*frame*/) override
    {
        if (!_camera.is_streaming())
            throw std::logic_error("VirtualCamera.update_frame: the virtual camera is not streaming");
    }
    void clear_all_frames() override {}
    bool has_active_readers() override { return false; }

private:
    VirtualCamera _camera;
};

class RealOSNotificationsManager : public OSNotificationsManagerPort
{
public:
    RealOSNotificationsManager(std::int64_t win_id, BackendComponentFactory::OSNotificationsCallbacks callbacks)
        : _manager(win_id, std::move(callbacks.system_lock_callback), std::move(callbacks.system_unlock_callback),
                   std::move(callbacks.system_suspended_callback), std::move(callbacks.system_resumed_callback))
    {
    }

    void update_window_id(std::int64_t window_id) override { _manager.update_window_id(window_id); }
    void terminate() override { _manager.terminate(); }

private:
    WindowsOSNotificationsManager _manager;
};

class DefaultBackendComponentFactory : public BackendComponentFactory
{
public:
    std::unique_ptr<ConnectionManagerPort> make_connection_manager(ConnectionManagerPort::Callbacks /*callbacks*/) override
    {
        throw std::logic_error("BackendManager: the camera connection manager is not part of this build yet");
    }
    std::unique_ptr<ScreenManagerPort> make_screen_manager(QObject* parent,
                                                           ScreenManagerPort::ScreensChangedCallback cb) override
    {
        return std::make_unique<RealScreenManager>(parent, std::move(cb));
    }
    std::unique_ptr<TrackingManagerPort> make_tracking_manager(const std::string& /*calibration_file_abs_path*/,
                                                               const TrackingProfile& /*tracking_profile*/,
                                                               TrackingManagerPort::Callbacks /*callbacks*/) override
    {
        throw std::logic_error("BackendManager: the tracking manager is not part of this build yet");
    }
    std::unique_ptr<PresenceDetectorPort> make_presence_detector(
        SinglePersonPresenceDetector::RemainingTimeCallback cb) override
    {
        return std::make_unique<RealPresenceDetector>(std::move(cb));
    }
    std::unique_ptr<PowerModeManagerPort> make_power_mode_manager(
        PowerModeManager::TrackingPowerModeChangedCallback cb) override
    {
        return std::make_unique<RealPowerModeManager>(std::move(cb));
    }
    std::shared_ptr<VirtualCameraPort> make_virtual_camera() override { return std::make_shared<RealVirtualCamera>(); }
    std::unique_ptr<OSNotificationsManagerPort> make_os_notifications_manager(std::int64_t win_id,
                                                                              OSNotificationsCallbacks callbacks) override
    {
        return std::make_unique<RealOSNotificationsManager>(win_id, std::move(callbacks));
    }
    std::unique_ptr<ScreenLocker> make_screen_locker() override { return std::make_unique<ProcessScreenLocker>(); }
};

}   // namespace

std::unique_ptr<BackendComponentFactory> make_default_backend_component_factory()
{
    return std::make_unique<DefaultBackendComponentFactory>();
}
