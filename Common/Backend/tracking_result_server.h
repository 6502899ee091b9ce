#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <corvane/network/client_service/client_service_types.h>
#include <corvane/network/client_service/orvel_eye_tracker_game_camera_output_processor.h>
#include <corvane/network/client_service/tracking_communication_server.h>
#include <corvane/oculith/tracking_types.h>

#include "Common/Backend/backend_api_definitions.h"

// The backend object through which tracking results leave the application for SDK clients and games.

inline constexpr double CONST_LOG_MAIN_SCREEN_NOT_FOUND_ERROR_INTERVAL_IN_SECONDS = 5.0;
inline constexpr double HEAD_TRACKING_CUTOFF_FREQ_HZ_AT_0_PERCENT_RESPONSIVENESS = 0.1;
inline constexpr double HEAD_TRACKING_CUTOFF_FREQ_HZ_AT_50_PERCENT_RESPONSIVENESS = 2.0;
inline constexpr double HEAD_TRACKING_CUTOFF_FREQ_HZ_QUADRATIC_FACTOR =
    (HEAD_TRACKING_CUTOFF_FREQ_HZ_AT_50_PERCENT_RESPONSIVENESS - HEAD_TRACKING_CUTOFF_FREQ_HZ_AT_0_PERCENT_RESPONSIVENESS) /
    0.25;

double normalized_tunable_sigmoid(double x, double k = 1.5);
double generalized_logistic_s_function(double x, double exponent = 2.0, double importance = 1.0);
double generalized_logistic_s_function_derivative(double x, double exponent = 2.0, double importance = 1.0);
double map_head_responsiveness_to_cutoff_freq_hz(double head_responsiveness);
SimGameCameraCurveMappingParams map_head_stability_and_responsiveness_to_head_rotation_cutoff_freq_map(
    double head_stability, double head_responsiveness);
SimGameCameraCurveMappingParams map_head_stability_and_responsiveness_to_head_translation_cutoff_freq_map(
    double head_stability, double head_responsiveness);
SimGameCameraCurveMappingParams map_screen_gaze_stability_and_responsiveness_to_screen_gaze_cutoff_freq_map(
    double screen_gaze_stability, double screen_gaze_responsiveness);

// What the server needs of the client-service controller; the default factory wraps
// corvane::network::OrvelEyeTrackerController, tests record the calls.
class ClientServiceController
{
public:
    using MapAndFilter = corvane::network::SimGameCameraMapAndFilter;

    struct Callbacks {
        std::function<bool(const std::string& client_friendly_name)> auto_start;
        std::function<bool(bool started)> recenter;
        std::function<void(const corvane::network::OrvelEyeTrackerViewportGeometry&)> viewport;
        std::function<corvane::network::SimGameCameraParamsSnapshot()> params_snapshot;
        std::function<std::string(int game_id)> freetrack_table;
    };
    using Factory = std::function<std::shared_ptr<ClientServiceController>(
        const std::string& request_endpoint, const std::string& tracking_endpoint,
        const std::vector<corvane::network::SdkLaunchMethod>& launch_methods,
        const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants, Callbacks callbacks)>;

    virtual ~ClientServiceController() = default;

    virtual void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& launch_methods) = 0;
    virtual void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants) = 0;
    virtual void send_message_to_listener(const corvane::oculith::TrackingEvent& tracking_event,
                                          const corvane::network::SimGameCameraState& filtered,
                                          const corvane::network::GameImmersiveHUDState& hud,
                                          const corvane::network::FoveatedRenderingState& foveated,
                                          const MapAndFilter::Input& input, const MapAndFilter::Params& params,
                                          uint32_t params_hash, uint32_t params_generation, bool pending_full_params,
                                          bool recenter_held) = 0;
    virtual void broadcast_sim_game_camera_recenter_now() = 0;
    // Sends the parts as one message on the tracking stream, bytes as given (malformed frames for soak tests);
    // false when not sent (the default: a controller without a stream).
    virtual bool publish_raw_for_testing(const std::vector<std::string>& parts)
    {
        (void)parts;
        return false;
    }

    static Factory default_factory();
};

class TrackingResultServer
{
public:
    using MapAndFilter = corvane::network::SimGameCameraMapAndFilter;
    using ViewportGeometry = corvane::network::OrvelEyeTrackerViewportGeometry;
    using FreetrackGameTableCallback = std::function<std::string(int game_id)>;
    using ScreenInfosPtr = std::shared_ptr<const ScreenInfos>;

    static constexpr int DEFAULT_TRACKING_COMMUNICATION_SERVER_PORT = 12010;

    TrackingResultServer(ScreenInfosPtr screen_infos, FreetrackGameTableCallback get_freetrack_game_table_callback,
                         int port = DEFAULT_TRACKING_COMMUNICATION_SERVER_PORT,
                         std::optional<std::vector<corvane::network::SdkLaunchMethod>> sdk_launch_methods = std::nullopt,
                         std::optional<std::vector<corvane::network::SdkRuntimeVariant>> sdk_runtime_variants = std::nullopt,
                         ClientServiceController::Factory controller_factory = ClientServiceController::default_factory());
    // Ends the client service first: until its request thread is joined it calls back into this object.
    ~TrackingResultServer();
    TrackingResultServer(const TrackingResultServer&) = delete;
    TrackingResultServer& operator=(const TrackingResultServer&) = delete;

    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods);
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants);
    void start_listening_api_requests(std::function<bool(const std::string&)> auto_start_client_request_callback,
                                      std::function<bool(bool)> client_sim_game_camera_recenter_requested_cb);

    void start_freetrack_output();
    void stop_freetrack_output();
    void set_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port);

    void set_capturing_sim_game_camera_center_pose(bool start);
    void set_filter_diff_to_cutoff_freq_map_override(const std::optional<SimGameCameraCurveMappingParams>& override_map);
    void set_sensitivity_parameters(const InGameCameraSensitivities& sensitivities);
    void toggle_sim_game_camera_paused();
    void toggle_sim_game_camera_paused_to_zero();

    void set_port(int port);
    void update_screen_infos(ScreenInfosPtr screen_infos);
    // Whether the legacy result socket is open. The road runs while started, whatever the socket did: another
    // program holding the port must not cut off SDK clients and games.
    bool is_running() const;
    bool start();   // true when the legacy result socket is open afterwards
    void stop();

    void send_update(const TrackingInfo& tracking_info);   // engine reporting thread

    // Internal steps, public so the road's pieces can be driven one by one.
    corvane::network::SimGameCameraParamsSnapshot _build_current_sim_game_camera_params_snapshot() const;
    void _check_and_apply_eyes_offset_to_sim_game_camera_map_and_filter_params(const corvane::oculith::Vector3D& eyes_offset);
    void _on_process_update_viewport_geometry_request(const ViewportGeometry& viewport_geometry);
    std::optional<ViewportGeometry> _get_current_viewport_geometry() const;
    static corvane::network::GameImmersiveHUDState _generate_game_immersive_hud_state(
        const TrackingInfo& tracking_info, const std::optional<ViewportGeometry>& viewport_geometry);
    static corvane::network::FoveatedRenderingState _generate_foveated_rendering_state(
        const TrackingInfo& tracking_info, const std::optional<ViewportGeometry>& viewport_geometry);
    static float _compute_looking_at_viewport_corner(double normalized_gaze_x, double normalized_gaze_y,
                                                     double normalized_corner_point_x, double normalized_corner_point_y);
    static corvane::oculith::TrackingEvent _copy_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
        const corvane::network::SimGameCameraState& sim_game_camera_state, const TrackingInfo& tracking_info);
    // The same into an event that an earlier frame filled, reusing its storage: a frame without a person parks the
    // copy's person in `spare_people` for the next frame that has one.
    static void _fill_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
        const corvane::network::SimGameCameraState& sim_game_camera_state, const TrackingInfo& tracking_info,
        corvane::oculith::TrackingEvent& into, std::vector<corvane::oculith::TrackedPerson>& spare_people);
    std::optional<MapAndFilter::Input> _generate_sim_game_camera_map_and_filter_input(const TrackingInfo& tracking_info,
                                                                                      bool recentering);

    std::shared_ptr<corvane::network::OrvelEyeTrackerGameCameraOutputProcessor> game_camera_output_processor() const
    {
        return _game_camera_output_processor.load();
    }
    // The open legacy result socket (its port is the system's choice for port 0), or none.
    std::shared_ptr<corvane::network::TrackingCommunicationServer> tracking_communication_server() const
    {
        return _tracking_communication_server.load();
    }
    uint32_t params_generation() const;
    uint32_t params_hash() const;
    bool pending_full_params_broadcast() const;
    bool recenter_requested() const { return _recenter_sim_game_camera_requested.load(); }
    bool sim_game_camera_is_paused() const { return _sim_game_camera_is_paused.load(); }
    const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods() const { return _sdk_launch_methods; }
    const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants() const { return _sdk_runtime_variants; }

private:
    struct ParamsCopy {
        MapAndFilter::Params params;
        uint32_t hash = 0;
        uint32_t generation = 0;
        bool pending_full = false;
    };

    void _apply_sim_game_camera_map_and_filter_params_change();   // under _params_lock
    void _recenter_sim_game_camera_output_on_next_filtering();
    ParamsCopy _take_params_copy() const;
    corvane::network::SimGameCameraState _filter_sim_game_camera_state(const std::optional<MapAndFilter::Input>& input,
                                                                       double timestamp);
    // The same for an input mapped already, on the parameters taken for the frame.
    corvane::network::SimGameCameraState _filter_sim_game_camera_state(
        const std::optional<MapAndFilter::MappedInput>& mapped, double timestamp, const MapAndFilter::FrameParams& params);
    void _run_road(const TrackingInfo& tracking_info, bool recentering);
    void _log_client_service_failure(const std::string& reason);   // GUI thread; a reason once
    static void _log_error_once(std::string& last_line, const std::string& line);   // not the last line again

    std::atomic<int> _deprecated_api_v1_port;
    std::atomic<std::shared_ptr<ClientServiceController>> _orvel_eye_tracker_controller;
    std::atomic<std::shared_ptr<const ScreenInfos>> _screen_infos;
    std::atomic<double> _main_screen_not_found_error_logged_time;
    std::atomic<bool> _recentering_sim_game_camera_held{false};
    std::atomic<bool> _recenter_sim_game_camera_requested{false};
    std::atomic<std::shared_ptr<const ViewportGeometry>> _viewport_geometry;
    std::optional<corvane::oculith::Matrix3D> _inv_centered_head_pose_rotation;   // under _lock
    std::optional<corvane::oculith::Vector3D> _centered_head_pose_translation;   // under _lock
    const bool _support_deprecated_api_v1 = true;
    std::atomic<bool> _sim_game_camera_is_paused{false};
    std::atomic<std::shared_ptr<corvane::network::OrvelEyeTrackerGameCameraOutputProcessor>> _game_camera_output_processor;
    std::atomic<std::shared_ptr<corvane::network::TrackingCommunicationServer>> _tracking_communication_server;
    std::atomic<bool> _started{false};
    std::mutex _lock;
    std::mutex _legacy_event_lock;   // guards the two below: the legacy socket's copy of the last frame
    corvane::oculith::TrackingEvent _legacy_event;
    std::vector<corvane::oculith::TrackedPerson> _legacy_spare_people;

    // Record, hash, generation and what was last broadcast in full, kept consistent under one lock.
    mutable std::mutex _params_lock;
    std::optional<MapAndFilter::CurveMap> _filter_diff_to_cutoff_freq_map_override;
    MapAndFilter::CurveMap _filter_diff_to_cutoff_freq_map;
    MapAndFilter::Params _sim_game_camera_map_and_filter_params;
    uint32_t _sim_game_camera_map_and_filter_params_hash = 0;
    uint32_t _sim_game_camera_map_and_filter_params_generation = 0;
    int64_t _full_params_broadcast_generation = -1;   // none yet: the first frame carries the full record
    // The record's flag as the funnel last applied it, for the road to read without the lock.
    std::atomic<bool> _camera_position_linked_to_camera_view{false};

    MapAndFilter _sim_game_camera_map_and_filter;
    MapAndFilter::State _sim_game_camera_map_and_filter_state;   // engine reporting thread
    std::atomic<bool> _recenter_own_output_on_next_filtering{false};
    std::atomic<bool> _reset_own_output_on_next_filtering{false};   // set by a start after a stop
    FreetrackGameTableCallback _get_freetrack_game_table_callback;
    std::vector<corvane::network::SdkLaunchMethod> _sdk_launch_methods;
    std::vector<corvane::network::SdkRuntimeVariant> _sdk_runtime_variants;
    const MapAndFilter::Input _sentinel_sim_game_camera_map_and_filter_input;
    ClientServiceController::Factory _controller_factory;
    std::string _last_client_service_failure;      // GUI thread
    std::string _last_legacy_server_failure;       // GUI thread; cleared once the legacy server opens
    std::string _last_game_camera_output_failure;  // GUI thread
};
