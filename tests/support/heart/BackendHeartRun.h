#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "Hushlens/Backend/backend_manager.h"

namespace orvel_test {

// The tracking heart without a GUI: the backend manager over the real components and their stand-ins, the
// result server listening on the user folder's endpoints, and the main window's answer to a client that asks
// for tracking. Its legacy result socket takes a port the system chooses. Needs a QGuiApplication and the user folder set (prepare_user_folder).
// GUI thread, except the accessors, which any thread may call.
class BackendHeartRun : public QObject
{
    Q_OBJECT

public:
    struct Result {
        std::int64_t frame_index = 0;
        double timestamp = 0.0;
        bool head_found = false;
        corvane::oculith::AffineTransform3D head;
    };

    static constexpr char USER_FOLDER_NAME[] = "Orvel Eye Zevarez";
    static constexpr char SYNTHETIC_WEBCAM_GUID[] = "SYN-WEBCAM-0001";

    // Sets and creates the user folder below HOME; answers its path, empty when it cannot be formed.
    static std::string prepare_user_folder();

    BackendHeartRun();
    ~BackendHeartRun() override;

    BackendManager& manager() { return *_manager; }

    bool activate_drivers();   // the phone-video and webcam drivers
    // The synthetic webcam on the offscreen screen (its uid as the screen manager forms it), tilt 0, on top.
    bool apply_synthetic_camera();
    // The same for another webcam of the scenario.
    bool apply_camera(const std::string& guid, const std::string& friendly_name);
    // Created with the launch methods of this package and a FreeTrack table of 8 zero bytes, its road started
    // and the client API listening; answers whether the legacy socket opened (on a port the system chose).
    bool start_result_server();
    bool set_tracker_requested(bool requested);
    void terminate();

    std::vector<DeviceUsage> usages() const;
    std::vector<std::string> published_guids() const;   // the last list published
    std::vector<Result> results() const;
    std::size_t result_count() const;
    std::vector<std::string> client_requests() const;   // friendly names, in order
    bool terminated() const { return _terminated; }

    // Runs the GUI thread's events until the condition holds or the time is up; answers the condition.
    static bool process_events_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
    static void process_events_for(std::chrono::milliseconds duration);
    // The names of this process's threads, sorted.
    static std::vector<std::string> thread_names();

private:
    void _serveClientRequests();
    void _answerClientRequest();

    std::unique_ptr<BackendManager> _manager;
    bool _terminated = false;

    mutable std::mutex _lock;   // guards the records below; signals arrive on driver, engine and GUI threads
    std::vector<DeviceUsage> _usages;
    std::vector<std::string> _published_guids;
    std::vector<Result> _results;
    std::vector<std::string> _client_requests;
    std::size_t _pending_client_requests = 0;   // answered by the GUI thread's poll
};

}   // namespace orvel_test
