#include "tests/support/heart/BackendHeartRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Common/Backend/screen_manager.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/sdk_launch_methods.h"

namespace orvel_test {

std::string BackendHeartRun::prepare_user_folder()
{
    if (!UserFolderManager::setName(USER_FOLDER_NAME))
        return {};
    UserFolderManager::createUserFolderIfNonExisting();
    return UserFolderManager::userFolderPath();
}

BackendHeartRun::BackendHeartRun()
    : _manager(std::make_unique<BackendManager>(TrackingProfile::DESKTOP, UserFolderManager::calibrationBaseFilePath(), 0,
                                                make_default_backend_component_factory(0)))
{
    BackendManager* manager = _manager.get();
    QObject::connect(manager, &BackendManager::DeviceUsageChanged, this, [this](DeviceUsage usage) {
        std::lock_guard held(_lock);
        _usages.push_back(usage);
    }, Qt::DirectConnection);
    QObject::connect(manager, &BackendManager::DevicesHaveUpdated, this, [this](const DevicesInfo& devices) {
        std::vector<std::string> guids;
        for (const DeviceInfo& device : devices.list())
            guids.push_back(device.descriptor().guid);
        std::lock_guard held(_lock);
        _published_guids = std::move(guids);
    }, Qt::DirectConnection);
    QObject::connect(manager, &BackendManager::TrackingResultUpdate, this, [this](const TrackingInfo& info) {
        const corvane::oculith::TrackingEvent& event = info.tracking_event();
        Result result;
        result.frame_index = event.frame_index;
        result.timestamp = event.timestamp;
        if (!event.people.empty() && !event.people[0].tracking_info.head_pose.is_lost) {
            result.head_found = true;
            result.head = event.people[0].tracking_info.head_pose.transform;
        }
        std::lock_guard held(_lock);
        _results.push_back(result);
    }, Qt::DirectConnection);
    // As the main window: the request arrives on the client API's thread, the answer is given on the GUI thread.
    // It crosses through a count under our lock and a GUI-thread timer, not a queued signal: Qt's event queue
    // hands its events over behind futexes ThreadSanitizer cannot see, so a queued event's arguments read as a
    // race whenever the GUI thread takes the event without having slept for it.
    QObject::connect(manager, &BackendManager::TrackingRequestedByClient, this, [this](const QString& name) {
        std::lock_guard held(_lock);
        _client_requests.push_back(name.toStdString());
        ++_pending_client_requests;
    }, Qt::DirectConnection);
    auto* client_request_poll = new QTimer(this);
    QObject::connect(client_request_poll, &QTimer::timeout, this, &BackendHeartRun::_serveClientRequests);
    client_request_poll->start(5);
}

BackendHeartRun::~BackendHeartRun()
{
    terminate();
}

bool BackendHeartRun::activate_drivers()
{
    const bool activated = _manager->activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM});
    QCoreApplication::processEvents();
    return activated;
}

bool BackendHeartRun::apply_synthetic_camera()
{
    return apply_camera(SYNTHETIC_WEBCAM_GUID, "Synthetic Webcam");
}

bool BackendHeartRun::apply_camera(const std::string& guid, const std::string& friendly_name)
{
    const std::string screen_uid = ScreenManager::get_screen_uid(QGuiApplication::primaryScreen()).toStdString();
    return _manager->set_webcam_screen_and_camera_pose_parameters(
        DeviceConfig(guid, friendly_name, false, "", false, NetworkConnectionMode::USB, ""), screen_uid, 0,
        CameraPosition::Top);
}

bool BackendHeartRun::start_result_server()
{
    const auto zero_table = [](int) { return std::string(8, '\0'); };
    _manager->init_tracking_result_server(zero_table, build_orvel_sdk_launch_methods());
    const bool legacy_socket = _manager->start_tracking_result_server(zero_table);
    _manager->start_listening_api_requests([](bool) { return true; });
    return legacy_socket;
}

bool BackendHeartRun::set_tracker_requested(bool requested)
{
    return _manager->set_tracker_active_for_features_usage(requested);
}

void BackendHeartRun::terminate()
{
    if (_terminated)
        return;
    _terminated = true;
    _manager->terminate();
}

void BackendHeartRun::_serveClientRequests()
{
    std::size_t pending = 0;
    {
        std::lock_guard held(_lock);
        std::swap(pending, _pending_client_requests);
    }
    for (std::size_t i = 0; i < pending; ++i)
        _answerClientRequest();
}

void BackendHeartRun::_answerClientRequest()
{
    if (_terminated)
        return;
    if (_manager->is_tracker_active_for_features_usage()) {
        _manager->set_tracking_request_from_client_status(true);
        return;
    }
    set_tracker_requested(true);
    if (_manager->tracking_request_from_client_status().has_value())
        return;   // answered meanwhile
    _manager->set_tracking_request_from_client_status(_manager->is_tracker_active_for_features_usage());
}

std::vector<DeviceUsage> BackendHeartRun::usages() const
{
    std::lock_guard held(_lock);
    return _usages;
}

std::vector<std::string> BackendHeartRun::published_guids() const
{
    std::lock_guard held(_lock);
    return _published_guids;
}

std::vector<BackendHeartRun::Result> BackendHeartRun::results() const
{
    std::lock_guard held(_lock);
    return _results;
}

std::size_t BackendHeartRun::result_count() const
{
    std::lock_guard held(_lock);
    return _results.size();
}

std::vector<std::string> BackendHeartRun::client_requests() const
{
    std::lock_guard held(_lock);
    return _client_requests;
}

bool BackendHeartRun::process_events_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    // The timer wakes the wait so the condition is looked at without spinning.
    QTimer tick;
    tick.start(10);
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < timeout.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

void BackendHeartRun::process_events_for(std::chrono::milliseconds duration)
{
    process_events_until([] { return false; }, duration);
}

std::vector<std::string> BackendHeartRun::thread_names()
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}   // namespace orvel_test
