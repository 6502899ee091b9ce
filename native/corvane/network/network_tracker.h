#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/oculith/engine.h"
#include "corvane/oculith/geometry.h"
#include "corvane/oculith/tracking_types.h"

// Stand-in of the phone tracker link. Phones are simulated in-process (testing::SimulatedPhones): nothing opens
// a socket or resolves a name. Link errors arrive on the link thread, results on the reporting thread.
namespace corvane::network {

struct OneFrameCalibStats
{
    int screen_id = 0;
    double timestamp = 0.0;
    double ground_truth_x = 0.0;
    double ground_truth_y = 0.0;
    double prediction_x = 0.0;
    double prediction_y = 0.0;

    bool operator==(const OneFrameCalibStats&) const = default;
};

using NetworkErrorCallback = std::function<void(const std::string& error)>;

class PhoneLink;

class SinglePersonNetworkTracker
{
public:
    // Returns only with the link up; throws std::runtime_error when no phone answers within the connection
    // time-out. The tenth value has no meaning here and must be absent; the eleventh is recorded.
    SinglePersonNetworkTracker(const oculith::AffineTransform3D& camera_pose, const std::string& hostname,
                               int result_listener_port, int calibration_port, int connection_timeout_ms,
                               int tracking_info_timeout_ms, int calibration_timeout_ms, NetworkErrorCallback on_error,
                               const std::vector<oculith::ScreenConfig>& screen_watchlist, std::nullptr_t absent,
                               bool eleventh);
    ~SinglePersonNetworkTracker();
    SinglePersonNetworkTracker(const SinglePersonNetworkTracker&) = delete;
    SinglePersonNetworkTracker& operator=(const SinglePersonNetworkTracker&) = delete;

    void register_tracker_listener(oculith::TrackerListener* listener);
    void unregister_tracker_listener();
    void send_calibration_point(const oculith::CalibrationPoint& point);
    void reset_calibration();
    void save_calibration(const std::string& path);
    void load_calibration(const std::string& path);
    oculith::CalibrationState get_calibration_state() const;
    int get_calibration_sample_count() const;
    double get_calibration_timestamp() const;
    std::vector<OneFrameCalibStats> get_calibration_stats() const;
    oculith::AffineTransform3D get_screen_pose_scs_to_wcs(int screen_id) const;
    void set_screen_pose_scs_to_wcs(int screen_id, const oculith::AffineTransform3D& pose);
    void send_virtual_cam_readers_status(bool has_active_readers);
    void send_camera_streaming_mode_request();
    void disconnect();   // harmless on a closed or broken link; never joins a thread

private:
    std::shared_ptr<PhoneLink> _link;
};

namespace testing {

struct PhoneSpec
{
    std::string host;
    int results_port = 8888;
    int calibration_port = 8889;
    int video_port = 8890;
    // How the phone counts calibration points: this many samples per point (0: never), after this delay.
    int samples_per_point = 1;
    int sample_delay_ms = 0;
};

struct TrackerConstruction
{
    oculith::AffineTransform3D camera_pose;
    std::string hostname;
    int result_listener_port = 0;
    int calibration_port = 0;
    int connection_timeout_ms = 0;
    int tracking_info_timeout_ms = 0;
    int calibration_timeout_ms = 0;
    bool has_error_callback = false;
    std::vector<oculith::ScreenConfig> screen_watchlist;
    bool tenth_absent = true;
    bool eleventh = false;
};

// The in-process phones. Process-wide; reset() between tests.
class SimulatedPhones
{
public:
    // Each record keeps the newest only, so that a long run through the layer stays bounded.
    static constexpr std::size_t RECORDS_KEPT = 1024;

    static void reset();
    static void add_phone(const PhoneSpec& phone);
    static void remove_phone(const std::string& host);
    static void set_unreachable_delay_ms(int delay_ms);   // a failed connection waits min(this, time-out)
    static void set_connect_delay_ms(int delay_ms);       // a successful connection takes this long
    static void set_calibration_counting(const std::string& host, int samples_per_point, int sample_delay_ms);

    // Calls by name that then throw: "construct", "register_tracker_listener", "reset_calibration",
    // "send_virtual_cam_readers_status", "send_calibration_point", "disconnect", "send_camera_streaming_mode_request",
    // "save_calibration", "load_calibration", "get_screen_pose_scs_to_wcs", "set_screen_pose_scs_to_wcs",
    // "get_calibration_stats".
    static void fail_call(const std::string& name, bool fail);

    // Each live link of the host, once; `which` >= 0 breaks only that one, oldest first.
    static void break_link(const std::string& host, const std::string& error, int which = -1);
    static void pump_results(const std::string& host, int count);                // waits until delivered
    static void push_event(const std::string& host, const oculith::TrackingEvent& event);   // waits until delivered
    static void wait_idle();

    static std::vector<TrackerConstruction> constructions();   // the newest RECORDS_KEPT, oldest first
    static std::vector<std::string> calls();   // "name" of the newest RECORDS_KEPT calls a link received, in order
    static std::size_t links_tracked();        // links the layer still holds an entry for, live or not
    static int live_links(const std::string& host);
    static std::optional<bool> readers_status(const std::string& host);
    static bool rgbd_streaming(const std::string& host);
    static bool video_available(const std::string& host, int port);
};

}   // namespace testing

}   // namespace corvane::network
