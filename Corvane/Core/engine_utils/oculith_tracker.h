#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <corvane/network/network_tracker.h>
#include <corvane/oculith/engine.h>
#include <corvane/oculith/tracking_types.h>
#include <corvane/oculith_utils/engine_utils_types.h>
#include <corvane/streaming/streaming.h>

#include "Corvane/Core/engine_utils/calibration_stats.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Corvane/Core/engine_utils/oculith_rgbd_processor.h"

inline constexpr int NETWORK_CONNECTION_TIMEOUT_MS = 3000;
inline constexpr int CALIBRATION_NETWORK_TIMEOUT_MS = 5000;
inline constexpr int TRACKING_INFO_NETWORK_TIMEOUT_MS = CALIBRATION_NETWORK_TIMEOUT_MS + 2000;

using corvane::oculith::CalibrationPoint;
using corvane::oculith::CalibrationResult;
using corvane::oculith::CalibrationState;
using corvane::oculith::Filtering;
using corvane::oculith::OculithContext;
using corvane::oculith::PreferredAcceleratorInfo;
using corvane::oculith::TrackedEyesUsage;
using corvane::oculith::TrackerListener;
using corvane::oculith::TrackingProfile;

// Identity of one display as the screen manager fills it.
class OculithScreenDescription
{
public:
    OculithScreenDescription(std::string uid, std::string name);

    const std::string& uid() const { return _uid; }   // from the display's identification data; empty when it has none
    const std::string& name() const { return _name; }

    bool operator==(const OculithScreenDescription&) const = default;

private:
    std::string _uid;
    std::string _name;
};

// One display as the tracking engine knows it.
class OculithScreenConfig
{
public:
    OculithScreenConfig(OculithScreenDescription description, corvane::oculith::ScreenConfig screen_config);

    const OculithScreenDescription& description() const { return _description; }
    const corvane::oculith::ScreenConfig& screen_config() const { return _screen_config; }

    bool operator==(const OculithScreenConfig&) const = default;

private:
    OculithScreenDescription _description;
    corvane::oculith::ScreenConfig _screen_config;
};

// One calibration target: the person, the screen's tracking index and the target's pixel position on it.
class ScreenCalibrationInput
{
public:
    ScreenCalibrationInput(int person_uid, int screen_id, int u, int v);

    int person_uid() const { return _person_uid; }
    int screen_id() const { return _screen_id; }
    int u() const { return _u; }
    int v() const { return _v; }

    bool operator==(const ScreenCalibrationInput&) const = default;

private:
    int _person_uid;
    int _screen_id;
    int _u;
    int _v;
};

// Error callback of a temporary remote tracker: one line on standard output.
void dummy_on_network_tracker_error(const std::string& error);

// Asks the phone app at that address to stop tracking and stream colour and depth video. False on any failure.
bool attempt_to_set_ios_device_in_rgbd_streaming_mode(const std::string& hostname, int result_listener_port,
                                                      int calibration_port);

// The one engine tracker an adapter holds: a local single- or multi-person tracker, or the phone's.
struct EngineTracker
{
    enum class Kind { SINGLE, MULTI, REMOTE };

    Kind kind() const { return _kind; }

    static std::shared_ptr<EngineTracker> single(std::shared_ptr<corvane::oculith::SinglePersonTracker> tracker);
    static std::shared_ptr<EngineTracker> multi(std::shared_ptr<corvane::oculith::MultiPersonTracker> tracker);
    static std::shared_ptr<EngineTracker> remote(std::shared_ptr<corvane::network::SinglePersonNetworkTracker> tracker);

    std::shared_ptr<corvane::oculith::SinglePersonTracker> single_tracker;
    std::shared_ptr<corvane::oculith::MultiPersonTracker> multi_tracker;
    std::shared_ptr<corvane::network::SinglePersonNetworkTracker> remote_tracker;

private:
    Kind _kind = Kind::SINGLE;
};

// The application's interface to the tracking engine: one engine tracker, local or the phone's remote tracker,
// its frames, listener, settings, calibration files and, for the phone, its link.
// Threads: frames on the camera thread, link operations on the keep-alive thread, link errors on the link's thread;
// results reach the listener on the engine's reporting thread. _lock is held around the local frame call, the
// listener operations, the calibration reset, a load kept for the next link and a link start; the link state and
// the tracker slot are read without it.
class OculithTracker : public OculithRGBDProcessor
{
public:
    OculithTracker(const DeviceDescription& device,
                   const std::optional<std::vector<OculithScreenConfig>>& oc_screen_configs = std::nullopt,
                   int max_num_people = 1, bool calibrate_synchronously = false,
                   std::shared_ptr<OculithContext> oc_context = nullptr,
                   TrackingProfile tracking_profile = TrackingProfile::DESKTOP,
                   const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info = std::nullopt);
    ~OculithTracker() override;
    OculithTracker(const OculithTracker&) = delete;
    OculithTracker& operator=(const OculithTracker&) = delete;

    std::pair<double, double> convert_screen_coords_to_meters(int screen_id, int x, int y) const;
    bool is_external_network_tracker() const { return _is_external_network_tracker; }
    bool is_network_tracker_connected() const;
    // Counts the attempts to open the phone link: a new count is a new phone session, without the last one's state.
    unsigned network_link_generation() const { return _link_state->generation; }
    bool start_network_tracker_connection(const std::optional<NetworkTrackerConfig>& network_config = std::nullopt);
    void disconnect_network_tracker();   // remote only; closed stays final
    void notify_virtual_cam_readers_status(bool has_active_readers);
    bool is_calibration_possible() const;
    void set_tracking_listener(TrackerListener* listener);
    TrackerListener* get_tracking_listener() const;
    void unregister_tracking_listener();
    const std::vector<OculithScreenDescription>& get_screen_descriptions() const { return _screen_descriptions; }

    // The file of a calibration that did not load, and the reason; empty when nothing could be tried.
    struct CalibrationLoadFailure {
        std::string file;
        std::string reason;
    };
    // True when the calibration was applied (or the engine reset for a missing file), or kept for the phone's next
    // link while none is up; false when a failure was swallowed (described in `failure` when given) or nothing
    // could be done.
    bool load_calibration(const std::string& person_calibration_file, CalibrationLoadFailure* failure = nullptr);
    // False when nothing was saved (calibration not possible, no engine tracker); failures throw.
    bool save_calibration(const std::string& file_path);
    bool calibration_file_exists(const std::string& person_calibration_file) const;
    // The files a calibration is kept in: the one file, or the phone's calibration and its screen pose.
    std::vector<std::string> calibration_files(const std::string& person_calibration_file) const;

    void set_power_mode(corvane::oculith::PowerMode power_mode);
    void set_filtering(const Filtering& filtering);
    void set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage);
    CalibrationState get_calibration_state() const;
    CalibrationResult get_last_calibration_result() const;
    int get_calibration_sample_count() const;
    double get_calibration_timestamp() const;
    CalibrationStats get_calibration_stats() const;
    void reset_calibration();

    // Local: one engine call per frame (throws std::logic_error without an engine tracker). Remote: only the
    // calibration point goes to the phone.
    void submit_data_to_tracker(const corvane::streaming::DeviceFrame* frame_data = nullptr,
                                const std::optional<ScreenCalibrationInput>& confirmed_explicit_gaze_calibration_input = std::nullopt,
                                bool finalize_gaze_calibration = false);

    // `reading`, when given, names the file of the step under way, so a failure can be put to its file.
    void _load_calibration_no_lock(const std::string& person_calibration_file, std::string* reading = nullptr);
    static std::pair<std::string, std::string> _split_filepath_for_network_tracker(const std::string& person_calibration_file);
    std::optional<AffineTransform3D> _get_screen_pose(int screen_id) const;
    bool _save_screen_pose(int screen_id, const std::string& file_path) const;   // false: no pose, nothing written
    void _load_screen_pose(int screen_id, const std::string& file_path);
    std::optional<CalibrationPoint> _prepare_for_calibration_with_point(
        const std::optional<ScreenCalibrationInput>& confirmed_explicit_gaze_calibration_input,
        bool finalize_gaze_calibration = false) const;

    std::optional<std::string> loaded_person_calibration_file() const;
    std::shared_ptr<EngineTracker> _current_tracker() const;
    std::shared_ptr<OculithContext> _engine_context() const { return _context; }

private:
    // What the link's error callback may still reach after the adapter is gone.
    struct LinkState {
        std::atomic<bool> up{false};
        std::atomic<bool> closed{false};
        std::atomic<unsigned> generation{0};
        std::atomic<unsigned> broken_generation{0};
        NetworkErrorHandler handler;
    };

    static void _on_network_tracker_error(const std::weak_ptr<LinkState>& state, unsigned generation,
                                          const std::string& error);
    void _disconnect_network_tracker_no_lock(const std::unique_lock<std::mutex>& held);
    void _set_tracker(std::shared_ptr<EngineTracker> tracker);
    void _set_loaded_file(std::optional<std::string> path);

    std::shared_ptr<OculithContext> _context;
    int _max_num_people = 1;
    std::vector<OculithScreenDescription> _screen_descriptions;
    mutable std::mutex _tracker_slot_lock;   // guards _oculith_sdk_tracker only; never held around a call
    std::shared_ptr<EngineTracker> _oculith_sdk_tracker;
    TrackerListener* _sdk_tracker_listener = nullptr;   // under _lock
    mutable std::mutex _lock;
    bool _is_external_network_tracker = false;
    std::shared_ptr<LinkState> _link_state = std::make_shared<LinkState>();
    std::vector<corvane::oculith_utils::Screen> _screens;
    std::vector<corvane::oculith::ScreenConfig> _screen_watchlist_config;
    AffineTransform3D _network_tracker_transform_texture_cam_cs_to_wcs;
    std::optional<NetworkTrackerConfig> _default_network_config;   // under _lock
    mutable std::mutex _file_lock;   // guards _loaded_person_calibration_file only
    std::optional<std::string> _loaded_person_calibration_file;
    std::atomic<bool> _network_tracker_has_active_readers{false};
};
