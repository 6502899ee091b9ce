#include "Common/Backend/tracking_result_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <sstream>
#include <system_error>

#include <corvane/network/client_service/orvel_eye_tracker_controller.h>

#include "Common/Backend/client_endpoint_folder.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"

using corvane::network::FoveatedRenderingState;
using corvane::network::FoveationRadii;
using corvane::network::GameImmersiveHUDState;
using corvane::network::NULL_DATA_TIMESTAMP;
using corvane::network::OrvelEyeTrackerPointF;
using corvane::network::SimGameCameraParamsSnapshot;
using corvane::oculith::Matrix3D;
using corvane::oculith::Vector3D;

namespace {

double wall_clock_seconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Taken once at program start, shared by every server until one logs.
const double PROGRAM_START_TIME = wall_clock_seconds();

float finite_or_zero(double value)
{
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

// std::clamp lets NaN through; the centre goes out instead.
double clamp_or_zero(double value, double low, double high)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, low, high);
}

Eigen::Matrix3f to_eigen(const Matrix3D& m)
{
    Eigen::Matrix3f result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result(i, j) = finite_or_zero(m.rows[i][j]);
    return result;
}

Eigen::Vector3f to_eigen(const Vector3D& v)
{
    return {finite_or_zero(v.x), finite_or_zero(v.y), finite_or_zero(v.z)};
}

corvane::network::SimCameraTransform3D to_network(const KZ_ORV_SimCameraTransform3D& t)
{
    return {t.roll_in_radians, t.pitch_in_radians, t.yaw_in_radians, t.x_in_meters, t.y_in_meters, t.z_in_meters};
}

corvane::network::SimGameCameraMapAndFilter::CurveMap to_filter_curve(const SimGameCameraCurveMappingParams& c)
{
    return {static_cast<float>(c.max_output), static_cast<float>(c.abs_input_for_zero_output),
            static_cast<float>(c.abs_max_input), static_cast<float>(c.exponent), static_cast<float>(c.importance)};
}

std::string number_text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Why the filter, which works in single precision, would turn a still or moving head into NaN, or diverge, with this
// cutoff curve; empty when it cannot. The curve's denominator (1 - t)^E * I^E + t^E is smallest where both terms
// meet, at t = I / (1 + I), and must not underflow there, nor I^E overflow.
std::string unusable_cutoff_curve(const SimGameCameraCurveMappingParams& c)
{
    constexpr double FLOAT_MAX = std::numeric_limits<float>::max();
    const std::pair<const char*, double> fields[] = {{"full-speed cutoff", c.max_output},
                                                     {"dead zone", c.abs_input_for_zero_output},
                                                     {"range", c.abs_max_input},
                                                     {"exponent", c.exponent},
                                                     {"importance", c.importance}};
    for (const auto& [name, value] : fields)
        if (!std::isfinite(value) || std::abs(value) > FLOAT_MAX)
            return std::string(name) + " " + number_text(value) + " is not a finite single-precision number";
    // Below 0 the smoothing factor leaves [0, 1] and the filter diverges; 0 only holds it still.
    if (c.max_output < 0.0)
        return "full-speed cutoff " + number_text(c.max_output) + " is below 0";
    if (!(c.importance > 0.0))
        return "importance " + number_text(c.importance) + " is not above 0";
    if (!(c.exponent > 0.0))
        return "exponent " + number_text(c.exponent) + " is not above 0";
    const double log_meeting = c.exponent * std::log(c.importance / (1.0 + c.importance));
    if (log_meeting < std::log(static_cast<double>(std::numeric_limits<float>::min()))
        || c.exponent * std::log(c.importance) > std::log(FLOAT_MAX))
        return "exponent " + number_text(c.exponent) + " with importance " + number_text(c.importance)
               + " is beyond single precision";
    return {};
}

class RealClientServiceController final : public ClientServiceController
{
public:
    RealClientServiceController(const std::string& request_endpoint, const std::string& tracking_endpoint,
                                const std::vector<corvane::network::SdkLaunchMethod>& launch_methods,
                                const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants,
                                Callbacks callbacks)
        // The contract goes where games look, the user folder the program runs with, whatever HOME says.
        : _controller(request_endpoint, tracking_endpoint,
                      std::filesystem::path(UserFolderManager::userFolderPath()).lexically_normal(), launch_methods,
                      runtime_variants, std::move(callbacks.auto_start), std::move(callbacks.recenter),
                      std::move(callbacks.viewport), std::move(callbacks.params_snapshot),
                      [table = std::move(callbacks.freetrack_table)](uint32_t game_id) {
                          return table ? table(static_cast<int>(game_id)) : std::string(8, '\0');
                      })
    {
    }

    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& launch_methods) override
    {
        _controller.set_sdk_launch_methods(launch_methods);
    }
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants) override
    {
        _controller.set_sdk_runtime_variants(runtime_variants);
    }
    void send_message_to_listener(const corvane::oculith::TrackingEvent& tracking_event,
                                  const corvane::network::SimGameCameraState& filtered, const GameImmersiveHUDState& hud,
                                  const FoveatedRenderingState& foveated, const MapAndFilter::Input& input,
                                  const MapAndFilter::Params& params, uint32_t params_hash, uint32_t params_generation,
                                  bool pending_full_params, bool recenter_held) override
    {
        _controller.send_message_to_listener(tracking_event, filtered, hud, foveated, input, params, params_hash,
                                             params_generation, pending_full_params, recenter_held);
    }
    void broadcast_sim_game_camera_recenter_now() override { _controller.broadcast_sim_game_camera_recenter_now(); }
    bool publish_raw_for_testing(const std::vector<std::string>& parts) override
    {
        return _controller.publish_raw_for_testing(parts);
    }

private:
    corvane::network::OrvelEyeTrackerController _controller;
};

}   // namespace

ClientServiceController::Factory ClientServiceController::default_factory()
{
    return [](const std::string& request_endpoint, const std::string& tracking_endpoint,
              const std::vector<corvane::network::SdkLaunchMethod>& launch_methods,
              const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants, Callbacks callbacks) {
        return std::make_shared<RealClientServiceController>(request_endpoint, tracking_endpoint, launch_methods,
                                                             runtime_variants, std::move(callbacks));
    };
}

double normalized_tunable_sigmoid(double x, double k)
{
    return x * k / (1.0 + k - std::abs(x));
}

double generalized_logistic_s_function(double x, double exponent, double importance)
{
    const double x_e = std::pow(x, exponent);
    const double i_e = std::pow(importance, exponent);
    return x_e / (x_e + i_e * std::pow(1.0 - x, exponent));
}

double generalized_logistic_s_function_derivative(double x, double exponent, double importance)
{
    const double i_e = std::pow(importance, exponent);
    const double denominator = std::pow(x, exponent) + i_e * std::pow(1.0 - x, exponent);
    return exponent * i_e * std::pow(x, exponent - 1.0) * std::pow(1.0 - x, exponent - 1.0) /
           (denominator * denominator);
}

double map_head_responsiveness_to_cutoff_freq_hz(double head_responsiveness)
{
    return HEAD_TRACKING_CUTOFF_FREQ_HZ_QUADRATIC_FACTOR * head_responsiveness * head_responsiveness +
           HEAD_TRACKING_CUTOFF_FREQ_HZ_AT_0_PERCENT_RESPONSIVENESS;
}

namespace {

// The three diff-to-cut-off curves differ only in their top and their input range.
SimGameCameraCurveMappingParams cutoff_freq_map(double max_output, double abs_max_input)
{
    SimGameCameraCurveMappingParams map;
    map.max_output = max_output;
    map.abs_input_for_zero_output = 0.0;
    map.abs_max_input = abs_max_input;
    map.exponent = 3.0;
    map.importance = 1.0;
    return map;
}

}   // namespace

SimGameCameraCurveMappingParams map_head_stability_and_responsiveness_to_head_rotation_cutoff_freq_map(
    double head_stability, double head_responsiveness)
{
    return cutoff_freq_map(map_head_responsiveness_to_cutoff_freq_hz(head_responsiveness),
                           20 * head_stability * std::numbers::pi / 180.0);
}

SimGameCameraCurveMappingParams map_head_stability_and_responsiveness_to_head_translation_cutoff_freq_map(
    double head_stability, double head_responsiveness)
{
    return cutoff_freq_map(map_head_responsiveness_to_cutoff_freq_hz(head_responsiveness), 0.05 * head_stability);
}

SimGameCameraCurveMappingParams map_screen_gaze_stability_and_responsiveness_to_screen_gaze_cutoff_freq_map(
    double screen_gaze_stability, double screen_gaze_responsiveness)
{
    return cutoff_freq_map(1 * normalized_tunable_sigmoid(screen_gaze_responsiveness, 0.42), screen_gaze_stability);
}

TrackingResultServer::TrackingResultServer(ScreenInfosPtr screen_infos,
                                           FreetrackGameTableCallback get_freetrack_game_table_callback, int port,
                                           std::optional<std::vector<corvane::network::SdkLaunchMethod>> sdk_launch_methods,
                                           std::optional<std::vector<corvane::network::SdkRuntimeVariant>> sdk_runtime_variants,
                                           ClientServiceController::Factory controller_factory)
    : _deprecated_api_v1_port(port),
      _screen_infos(std::move(screen_infos)),
      _main_screen_not_found_error_logged_time(PROGRAM_START_TIME),
      _get_freetrack_game_table_callback(std::move(get_freetrack_game_table_callback)),
      _sdk_launch_methods(sdk_launch_methods ? std::move(*sdk_launch_methods)
                                             : std::vector<corvane::network::SdkLaunchMethod>{}),
      _sdk_runtime_variants(sdk_runtime_variants ? std::move(*sdk_runtime_variants)
                                                 : std::vector<corvane::network::SdkRuntimeVariant>{}),
      _sentinel_sim_game_camera_map_and_filter_input(corvane::network::sentinel_sim_game_camera_map_and_filter_input()),
      _controller_factory(std::move(controller_factory))
{
    _sim_game_camera_map_and_filter.set_params(_sim_game_camera_map_and_filter_params);
    _sim_game_camera_map_and_filter_params_hash = MapAndFilter::compute_params_hash(_sim_game_camera_map_and_filter_params);
}

TrackingResultServer::~TrackingResultServer()
{
    _orvel_eye_tracker_controller.store(nullptr);
}

// ---- client service ----

void TrackingResultServer::set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods)
{
    _sdk_launch_methods = sdk_launch_methods;
    if (const auto controller = _orvel_eye_tracker_controller.load())
        controller->set_sdk_launch_methods(_sdk_launch_methods);
}

void TrackingResultServer::set_sdk_runtime_variants(
    const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants)
{
    _sdk_runtime_variants = sdk_runtime_variants;
    if (const auto controller = _orvel_eye_tracker_controller.load())
        controller->set_sdk_runtime_variants(_sdk_runtime_variants);
}

void TrackingResultServer::start_listening_api_requests(
    std::function<bool(const std::string&)> auto_start_client_request_callback,
    std::function<bool(bool)> client_sim_game_camera_recenter_requested_cb)
{
    if (_orvel_eye_tracker_controller.load())
        return;
    Logger::logd("TrackingResultServer.start_listening_api_requests: deleting endpoints");
    const std::filesystem::path user_folder = UserFolderManager::userFolderPath();
    std::error_code ignored;
    std::filesystem::remove(user_folder / "comms1", ignored);
    std::filesystem::remove(user_folder / "comms2", ignored);
    // A user folder too long for a socket address, or one that refuses socket files, puts the endpoints elsewhere;
    // the contract file names them.
    const ClientEndpointFolder chosen = choose_client_endpoint_folder(user_folder.generic_string());
    if (chosen.path.empty()) {
        _log_client_service_failure(chosen.error);
        return;
    }
    if (!chosen.passed_over.empty())
        Logger::logw("TrackingResultServer.start_listening_api_requests: the endpoints lie in " + chosen.path + ": "
                     + chosen.passed_over);
    const std::filesystem::path folder = chosen.path;
    if (folder != user_folder) {
        std::filesystem::remove(folder / "comms1", ignored);
        std::filesystem::remove(folder / "comms2", ignored);
    }
    const std::string endpoint_folder = folder.generic_string();
    Logger::logd("TrackingResultServer.start_listening_api_requests: creating controller");
    ClientServiceController::Callbacks callbacks;
    callbacks.auto_start = std::move(auto_start_client_request_callback);
    callbacks.recenter = std::move(client_sim_game_camera_recenter_requested_cb);
    callbacks.viewport = [this](const ViewportGeometry& geometry) { _on_process_update_viewport_geometry_request(geometry); };
    callbacks.params_snapshot = [this] { return _build_current_sim_game_camera_params_snapshot(); };
    callbacks.freetrack_table = _get_freetrack_game_table_callback;
    // What the system refuses (a bind, a folder, a thread) leaves the program without game clients, not ended.
    try {
        _orvel_eye_tracker_controller.store(_controller_factory("ipc://" + endpoint_folder + "/comms1",
                                                                "ipc://" + endpoint_folder + "/comms2",
                                                                _sdk_launch_methods, _sdk_runtime_variants,
                                                                std::move(callbacks)));
    } catch (const std::runtime_error& failure) {   // NetworkException, filesystem and system errors
        _log_client_service_failure(failure.what());
        return;
    } catch (const zmq::error_t& failure) {   // a context or socket the library could not make
        _log_client_service_failure(failure.what());
        return;
    }
    Logger::logd("TrackingResultServer.start_listening_api_requests: done creating controller");
}

void TrackingResultServer::_log_client_service_failure(const std::string& reason)
{
    _log_error_once(_last_client_service_failure,
                    "TrackingResultServer.start_listening_api_requests: the client service did not start, games "
                    "cannot connect: " + reason);
}

void TrackingResultServer::_log_error_once(std::string& last_line, const std::string& line)
{
    if (line == last_line)
        return;
    last_line = line;
    Logger::loge(line);
}

// ---- game-camera outputs ----

void TrackingResultServer::start_freetrack_output()
{
    set_game_camera_output_configuration(true, false, 4242);
}

void TrackingResultServer::stop_freetrack_output()
{
    set_game_camera_output_configuration(false, false, 4242);
}

void TrackingResultServer::set_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port)
{
    const bool should_enable_any_output = freetrack_enabled || udp_enabled;
    auto processor = _game_camera_output_processor.load();
    if (should_enable_any_output && !processor) {
        // Without a socket the outputs stay off; the next change of their settings tries again.
        try {
            processor = std::make_shared<corvane::network::OrvelEyeTrackerGameCameraOutputProcessor>(
                _sim_game_camera_map_and_filter, _get_freetrack_game_table_callback);
        } catch (const corvane::network::NetworkException& failure) {
            _log_error_once(_last_game_camera_output_failure,
                            std::string("TrackingResultServer.set_game_camera_output_configuration: the FreeTrack "
                                        "and UDP outputs did not start: ")
                                + failure.what());
            return;
        }
        _game_camera_output_processor.store(processor);
    }
    if (!processor)
        return;
    processor->set_freetrack_output_enabled(freetrack_enabled);
    processor->set_udp_output_enabled(udp_enabled);
    processor->set_udp_output_port(udp_port);
    if (!should_enable_any_output)
        _game_camera_output_processor.store(nullptr);
}

// ---- parameters ----

void TrackingResultServer::_apply_sim_game_camera_map_and_filter_params_change()
{
    _sim_game_camera_map_and_filter.set_params(_sim_game_camera_map_and_filter_params);
    _sim_game_camera_map_and_filter_params_hash = MapAndFilter::compute_params_hash(_sim_game_camera_map_and_filter_params);
    _sim_game_camera_map_and_filter_params_generation += 1;
    _camera_position_linked_to_camera_view.store(_sim_game_camera_map_and_filter_params.camera_position_linked_to_camera_view);
}

TrackingResultServer::ParamsCopy TrackingResultServer::_take_params_copy() const
{
    std::lock_guard guard(_params_lock);
    return {_sim_game_camera_map_and_filter_params, _sim_game_camera_map_and_filter_params_hash,
            _sim_game_camera_map_and_filter_params_generation,
            _full_params_broadcast_generation != static_cast<int64_t>(_sim_game_camera_map_and_filter_params_generation)};
}

SimGameCameraParamsSnapshot TrackingResultServer::_build_current_sim_game_camera_params_snapshot() const
{
    const ParamsCopy copy = _take_params_copy();
    SimGameCameraParamsSnapshot snapshot;
    snapshot.params = copy.params;
    snapshot.hash = copy.hash;
    snapshot.generation = copy.generation;
    return snapshot;
}

uint32_t TrackingResultServer::params_generation() const
{
    return _take_params_copy().generation;
}

uint32_t TrackingResultServer::params_hash() const
{
    return _take_params_copy().hash;
}

bool TrackingResultServer::pending_full_params_broadcast() const
{
    return _take_params_copy().pending_full;
}

void TrackingResultServer::set_sensitivity_parameters(const InGameCameraSensitivities& s)
{
    std::lock_guard guard(_params_lock);
    auto& record = _sim_game_camera_map_and_filter_params;
    _filter_diff_to_cutoff_freq_map = to_filter_curve(
        map_head_stability_and_responsiveness_to_head_rotation_cutoff_freq_map(s.head_stability(), s.head_responsiveness()));
    record.head_yaw_map = to_filter_curve(s.head_yaw());
    record.head_pitch_map = to_filter_curve(s.head_pitch());
    record.head_roll_map = to_filter_curve(s.head_roll());
    record.head_x_map = to_filter_curve(s.head_x());
    record.head_y_map = to_filter_curve(s.head_y());
    record.head_z_map = to_filter_curve(s.head_z());
    record.eyes_yaw_map = to_filter_curve(s.eyes_yaw());
    record.eyes_pitch_map = to_filter_curve(s.eyes_pitch());
    record.head_rotation_rate_of_change_cutoff_freq_hz = 2.0f;
    record.head_translation_rate_of_change_cutoff_freq_hz = 2.0f;
    record.screen_gaze_rate_of_change_cutoff_freq_hz = 5.0f;
    record.head_translation_diff_to_cutoff_freq_map = to_filter_curve(
        map_head_stability_and_responsiveness_to_head_translation_cutoff_freq_map(s.head_stability(),
                                                                                   s.head_responsiveness()));
    record.head_rotation_diff_to_cutoff_freq_map =
        _filter_diff_to_cutoff_freq_map_override.value_or(_filter_diff_to_cutoff_freq_map);
    record.screen_gaze_diff_to_cutoff_freq_map = to_filter_curve(
        map_screen_gaze_stability_and_responsiveness_to_screen_gaze_cutoff_freq_map(s.eyes_stability(),
                                                                                     s.eyes_responsiveness()));
    record.camera_position_linked_to_camera_view = s.camera_position_linked_to_camera_view();
    record.global_translation_offset_in_hcs_x = record.global_translation_offset_in_hcs_y =
        record.global_translation_offset_in_hcs_z = 0.0f;
    record.global_angles_offset_in_gcs_roll = record.global_angles_offset_in_gcs_pitch =
        record.global_angles_offset_in_gcs_yaw = 0.0f;
    _apply_sim_game_camera_map_and_filter_params_change();
}

void TrackingResultServer::set_filter_diff_to_cutoff_freq_map_override(
    const std::optional<SimGameCameraCurveMappingParams>& override_map)
{
    std::optional<MapAndFilter::CurveMap> usable;
    if (override_map) {
        const std::string unusable = unusable_cutoff_curve(*override_map);
        if (unusable.empty())
            usable = to_filter_curve(*override_map);
        else
            Logger::logw("TrackingResultServer.set_filter_diff_to_cutoff_freq_map_override: not applied, the game "
                         "camera's own curve stays: " + unusable);
    }
    std::lock_guard guard(_params_lock);
    _filter_diff_to_cutoff_freq_map_override = usable;
    _sim_game_camera_map_and_filter_params.head_rotation_diff_to_cutoff_freq_map =
        _filter_diff_to_cutoff_freq_map_override.value_or(_filter_diff_to_cutoff_freq_map);
    _apply_sim_game_camera_map_and_filter_params_change();
}

void TrackingResultServer::_check_and_apply_eyes_offset_to_sim_game_camera_map_and_filter_params(const Vector3D& e)
{
    std::lock_guard guard(_params_lock);
    auto& record = _sim_game_camera_map_and_filter_params;
    const double dx = record.eyes_offset_in_hcs_x - e.x;
    const double dy = record.eyes_offset_in_hcs_y - e.y;
    const double dz = record.eyes_offset_in_hcs_z - e.z;
    const double norm = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(norm > 1e-05) || !std::isfinite(norm))
        return;
    record.eyes_offset_in_hcs_x = static_cast<float>(e.x);
    record.eyes_offset_in_hcs_y = static_cast<float>(e.y);
    record.eyes_offset_in_hcs_z = static_cast<float>(e.z);
    _apply_sim_game_camera_map_and_filter_params_change();
}

// ---- recentre and pause ----

void TrackingResultServer::set_capturing_sim_game_camera_center_pose(bool start)
{
    Logger::logd("TrackingResultServer.set_capturing_sim_game_camera_center_pose: ", start ? "True" : "False");
    _recentering_sim_game_camera_held.store(start);
    _sim_game_camera_map_and_filter.set_recentering(start);
    if (start) {
        _recenter_sim_game_camera_requested.store(true);
        _recenter_sim_game_camera_output_on_next_filtering();
    }
}

void TrackingResultServer::_recenter_sim_game_camera_output_on_next_filtering()
{
    // The state belongs to the road's thread; the road applies the request before its next smoothing step.
    _recenter_own_output_on_next_filtering.store(true);
    if (const auto processor = _game_camera_output_processor.load())
        processor->set_to_recenter_on_next_filtering();
    if (const auto controller = _orvel_eye_tracker_controller.load())
        controller->broadcast_sim_game_camera_recenter_now();
}

void TrackingResultServer::toggle_sim_game_camera_paused()
{
    const bool paused = !_sim_game_camera_is_paused.load();
    _sim_game_camera_is_paused.store(paused);
    _sim_game_camera_map_and_filter.set_paused(paused);
}

void TrackingResultServer::toggle_sim_game_camera_paused_to_zero()
{
    toggle_sim_game_camera_paused();
    if (_sim_game_camera_is_paused.load())
        _recenter_sim_game_camera_output_on_next_filtering();
}

// ---- start and stop ----

void TrackingResultServer::set_port(int port)
{
    Logger::logd("TrackingResultServer.set_port: start.");
    if (port == _deprecated_api_v1_port.load())
        return;
    const bool was_started = _started.load();
    stop();
    _deprecated_api_v1_port.store(port);
    if (was_started)
        start();
    Logger::logd("TrackingResultServer.set_port: done.");
}

void TrackingResultServer::update_screen_infos(ScreenInfosPtr screen_infos)
{
    Logger::logd("TrackingResultServer.update_screen_infos");
    _screen_infos.store(std::move(screen_infos));
}

bool TrackingResultServer::is_running() const
{
    return _tracking_communication_server.load() != nullptr;
}

bool TrackingResultServer::start()
{
    Logger::logd("TrackingResultServer.start: start.");
    {
        std::lock_guard guard(_lock);
        _inv_centered_head_pose_rotation.reset();
        _centered_head_pose_translation.reset();
    }
    // A pause from before the stop would otherwise freeze the shared filter while the flag says running.
    _sim_game_camera_is_paused.store(false);
    _sim_game_camera_map_and_filter.set_paused(false);
    // A camera from before a stop is no data of this run; a start while running (a settings change) keeps it.
    if (!_started.load()) {
        _reset_own_output_on_next_filtering.store(true);
        if (const auto processor = _game_camera_output_processor.load())
            processor->reset_filtering();
    }
    _started.store(true);
    if (!is_running() && _support_deprecated_api_v1) {
        try {
            _tracking_communication_server.store(
                std::make_shared<corvane::network::TrackingCommunicationServer>(_deprecated_api_v1_port.load()));
        } catch (const std::runtime_error& exception) {   // NetworkException, or no thread for the socket
            Logger::logd("TrackingResultServer.start: exception", exception.what(), ".");
            // The window's prompt does not say which channel is taken: the log does, whatever the debug flag.
            _log_error_once(_last_legacy_server_failure,
                            "TrackingResultServer: the old API's result port did not open, its clients cannot "
                            "connect: " + std::string(exception.what()));
        }
    }
    const bool ret = is_running();
    if (ret)
        _last_legacy_server_failure.clear();
    Logger::logd("TrackingResultServer.start: returning", ret);
    return ret;
}

void TrackingResultServer::stop()
{
    Logger::logd("TrackingResultServer.stop: start.");
    _started.store(false);
    _tracking_communication_server.store(nullptr);   // the last reference closes the socket
    Logger::logd("TrackingResultServer.stop: done.");
}

// ---- viewport, HUD and foveated rendering ----

void TrackingResultServer::_on_process_update_viewport_geometry_request(const ViewportGeometry& g)
{
    Logger::logd("TrackingResultServer._on_process_update_viewport_geometry_request: " + number_text(g.point_00.x) +
                 ", " + number_text(g.point_00.y) + ", " + number_text(g.point_11.x) + ", " +
                 number_text(g.point_11.y));
    if (g.point_00.x == g.point_11.x && g.point_00.y == g.point_11.y)
        return;
    _viewport_geometry.store(std::make_shared<const ViewportGeometry>(g));
}

std::optional<TrackingResultServer::ViewportGeometry> TrackingResultServer::_get_current_viewport_geometry() const
{
    if (const auto stored = _viewport_geometry.load())
        return *stored;
    const auto screen_infos = _screen_infos.load();
    const auto main_screen = screen_infos ? screen_infos->get_main_tracking_screen() : std::nullopt;
    if (!main_screen)
        return std::nullopt;
    const auto& config = main_screen->screen_config();
    ViewportGeometry geometry;
    geometry.point_00 = {static_cast<double>(config.top_left_on_unified_screen_x),
                         static_cast<double>(config.top_left_on_unified_screen_y)};
    geometry.point_11 = {static_cast<double>(config.top_left_on_unified_screen_x) + config.resolution.width - 1,
                         static_cast<double>(config.top_left_on_unified_screen_y) + config.resolution.height - 1};
    return geometry;
}

float TrackingResultServer::_compute_looking_at_viewport_corner(double gaze_x, double gaze_y, double corner_x,
                                                                double corner_y)
{
    constexpr double normalized_threshold_x = 0.3;
    constexpr double normalized_threshold_y = 0.3;
    return std::abs(gaze_x - corner_x) < normalized_threshold_x && std::abs(gaze_y - corner_y) < normalized_threshold_y
               ? 1.0f
               : 0.0f;
}

GameImmersiveHUDState TrackingResultServer::_generate_game_immersive_hud_state(
    const TrackingInfo& tracking_info, const std::optional<ViewportGeometry>& viewport_geometry)
{
    const auto& event = tracking_info.tracking_event();
    if (event.people.empty())
        return GameImmersiveHUDState{};
    const auto& gaze = event.people[0].tracking_info.unified_screen_gaze;
    if (gaze.is_lost || !viewport_geometry)
        return GameImmersiveHUDState{};
    const auto& g = *viewport_geometry;
    const double top_left_x = std::min(g.point_00.x, g.point_11.x);
    const double top_left_y = std::min(g.point_00.y, g.point_11.y);
    const double width = std::max(g.point_00.x, g.point_11.x) - top_left_x;
    const double height = std::max(g.point_00.y, g.point_11.y) - top_left_y;
    if (!(std::abs(width) > 1.0) || !(std::abs(height) > 1.0) || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(gaze.x_unclipped) || !std::isfinite(gaze.y_unclipped))
        return GameImmersiveHUDState{};
    const double gx = (gaze.x_unclipped - top_left_x) / width;
    const double gy = (gaze.y_unclipped - top_left_y) / height;
    const double margin = std::min(width, height) * 0.1;
    const double mx = margin / width;
    const double my = margin / height;
    GameImmersiveHUDState state;
    state.timestamp_in_seconds = event.timestamp;
    state.looking_at_viewport_top_left = _compute_looking_at_viewport_corner(gx, gy, mx, my);
    state.looking_at_viewport_top_middle = _compute_looking_at_viewport_corner(gx, gy, 0.5, my);
    state.looking_at_viewport_top_right = _compute_looking_at_viewport_corner(gx, gy, 1.0 - mx, my);
    state.looking_at_viewport_center_left = _compute_looking_at_viewport_corner(gx, gy, mx, 0.5);
    state.looking_at_viewport_center_right = _compute_looking_at_viewport_corner(gx, gy, 1.0 - mx, 0.5);
    state.looking_at_viewport_bottom_left = _compute_looking_at_viewport_corner(gx, gy, mx, 1.0 - my);
    state.looking_at_viewport_bottom_middle = _compute_looking_at_viewport_corner(gx, gy, 0.5, 1.0 - my);
    state.looking_at_viewport_bottom_right = _compute_looking_at_viewport_corner(gx, gy, 1.0 - mx, 1.0 - my);
    return state;
}

FoveatedRenderingState TrackingResultServer::_generate_foveated_rendering_state(
    const TrackingInfo& tracking_info, const std::optional<ViewportGeometry>& viewport_geometry)
{
    const auto& event = tracking_info.tracking_event();
    if (event.people.empty() || !viewport_geometry)
        return FoveatedRenderingState{};
    const auto& gaze = event.people[0].tracking_info.unified_screen_gaze;
    if (gaze.is_lost)
        return FoveatedRenderingState{};
    const auto& g = *viewport_geometry;
    const double width = (g.point_11.x - g.point_00.x) + 1.0;
    const double height = (g.point_11.y - g.point_00.y) + 1.0;
    const double gx = (gaze.x_unclipped - g.point_00.x) / width;
    const double gy = (gaze.y_unclipped - g.point_00.y) / height;
    // An inclusive extent of zero (corners one pixel apart the wrong way) has no centre to give.
    if (width == 0.0 || height == 0.0 || !std::isfinite(gx) || !std::isfinite(gy))
        return FoveatedRenderingState{};
    FoveatedRenderingState state;
    state.timestamp_in_seconds = event.timestamp;
    state.normalized_foveation_center = OrvelEyeTrackerPointF{gx, gy};
    state.normalized_radii = FoveationRadii{0.3f, 0.4f, 0.5f, 0.6f};
    return state;
}

// ---- the old-API event ----

corvane::oculith::TrackingEvent TrackingResultServer::_copy_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
    const corvane::network::SimGameCameraState& s, const TrackingInfo& tracking_info)
{
    corvane::oculith::TrackingEvent copy;
    std::vector<corvane::oculith::TrackedPerson> spare_people;
    _fill_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(s, tracking_info, copy, spare_people);
    return copy;
}

void TrackingResultServer::_fill_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(
    const corvane::network::SimGameCameraState& s, const TrackingInfo& tracking_info, corvane::oculith::TrackingEvent& copy,
    std::vector<corvane::oculith::TrackedPerson>& spare_people)
{
    const auto& e = tracking_info.tracking_event();
    copy.frame_index = e.frame_index;
    copy.timestamp = e.timestamp;
    // Parked, not cleared: a cleared person would give its vectors' storage back and take it anew.
    if (e.people.empty()) {
        if (!copy.people.empty())
            std::swap(copy.people, spare_people);
        copy.people.clear();
        return;
    }
    if (copy.people.empty())
        std::swap(copy.people, spare_people);
    // Assigned into what the last frame left, so the vectors keep their storage.
    copy.people.resize(1);
    copy.people[0] = e.people[0];
    auto& head_pose = copy.people[0].tracking_info.head_pose;
    constexpr double epsilon = 1e-06;
    constexpr double min_angle = -std::numbers::pi / 2 + epsilon;
    constexpr double max_angle = std::numbers::pi / 2 - epsilon;
    const double yaw = clamp_or_zero(static_cast<double>(s.head_tracking_pose_component.yaw_in_radians) +
                                         s.eye_tracking_pose_component.yaw_in_radians,
                                     min_angle, max_angle);
    const double pitch = clamp_or_zero(static_cast<double>(s.head_tracking_pose_component.pitch_in_radians) +
                                           s.eye_tracking_pose_component.pitch_in_radians,
                                       min_angle, max_angle);
    const Eigen::Matrix3f r = MapAndFilter::freetrack_ordered_euler_angles_as_rotation_matrix(
        finite_or_zero(s.head_tracking_pose_component.roll_in_radians), static_cast<float>(pitch),
        static_cast<float>(yaw));
    Matrix3D rotation;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            rotation.rows[i][j] = r(i, j);
    const Vector3D translation{finite_or_zero(s.head_tracking_pose_component.x_in_meters),
                               -finite_or_zero(s.head_tracking_pose_component.y_in_meters),
                               -finite_or_zero(s.head_tracking_pose_component.z_in_meters)};
    head_pose.transform = AffineTransform3D(rotation, translation);
}

// ---- the per-frame road ----

std::optional<TrackingResultServer::MapAndFilter::Input>
TrackingResultServer::_generate_sim_game_camera_map_and_filter_input(const TrackingInfo& tracking_info, bool recentering)
{
    const auto& event = tracking_info.tracking_event();
    if (event.people.empty() || event.people[0].tracking_info.head_pose.is_lost)
        return std::nullopt;
    const auto& person = event.people[0];
    const Matrix3D& r = person.tracking_info.head_pose.transform.rotation;
    const Vector3D& t = person.tracking_info.head_pose.transform.translation;
    _check_and_apply_eyes_offset_to_sim_game_camera_map_and_filter_params(
        0.5 * (person.model.rigid_left_eye_center_in_hcs + person.model.rigid_right_eye_center_in_hcs));

    Matrix3D inv_center_rotation;
    Vector3D center_translation;
    {
        std::lock_guard guard(_lock);
        if (recentering || !_centered_head_pose_translation)
            _centered_head_pose_translation = t;
        if (recentering || !_inv_centered_head_pose_rotation)
            _inv_centered_head_pose_rotation = corvane::oculith::transpose(r);
        inv_center_rotation = *_inv_centered_head_pose_rotation;
        center_translation = *_centered_head_pose_translation;
    }
    const Matrix3D rotation_input = inv_center_rotation * r;
    Vector3D translation_input = inv_center_rotation * (t - center_translation);
    if (_camera_position_linked_to_camera_view.load())
        translation_input = corvane::oculith::transpose(rotation_input) * translation_input;

    double pitch_input = 0.0;
    double yaw_input = 0.0;
    const auto screen_infos = _screen_infos.load();
    const auto main_screen = screen_infos ? screen_infos->get_main_tracking_screen() : std::nullopt;
    if (main_screen) {
        const auto& gazes = person.tracking_info.screen_gaze;
        const int index = screen_infos->main_tracking_screen_idx().value_or(ScreenInfos::INVALID_SCREEN_IDX);
        const double w = main_screen->screen_config().resolution.width;
        const double h = main_screen->screen_config().resolution.height;
        // A missing gaze entry or a zero-sized screen gives the zero input rather than a NaN.
        if (index >= 0 && static_cast<size_t>(index) < gazes.size() && w > 0.0 && h > 0.0 &&
            !gazes[static_cast<size_t>(index)].is_lost && !recentering) {
            const auto& g = gazes[static_cast<size_t>(index)];
            const double x = g.x_unclipped / w - 0.5;
            const double y = g.y_unclipped / h - 0.5;
            if (std::isfinite(x) && std::isfinite(y)) {
                pitch_input = y;
                yaw_input = -x;
            }
        }
    } else {
        const double now = wall_clock_seconds();
        if (now - _main_screen_not_found_error_logged_time.load() > CONST_LOG_MAIN_SCREEN_NOT_FOUND_ERROR_INTERVAL_IN_SECONDS) {
            _main_screen_not_found_error_logged_time.store(now);
            Logger::loge("Sending gaming pose with gaze info failed: main screen not found.");
        }
    }
    return MapAndFilter::Input(to_eigen(rotation_input), to_eigen(translation_input),
                               Eigen::Vector2f(finite_or_zero(pitch_input), finite_or_zero(yaw_input)),
                               event.timestamp);
}

corvane::network::SimGameCameraState TrackingResultServer::_filter_sim_game_camera_state(
    const std::optional<MapAndFilter::Input>& input, double timestamp)
{
    const auto params = _sim_game_camera_map_and_filter.frame_params();
    std::optional<MapAndFilter::MappedInput> mapped;
    if (input)
        mapped = MapAndFilter::map_input(*input, params);
    return _filter_sim_game_camera_state(mapped, timestamp, params);
}

corvane::network::SimGameCameraState TrackingResultServer::_filter_sim_game_camera_state(
    const std::optional<MapAndFilter::MappedInput>& mapped, double timestamp, const MapAndFilter::FrameParams& params)
{
    if (_reset_own_output_on_next_filtering.exchange(false))
        _sim_game_camera_map_and_filter_state.reset();
    if (mapped)
        MapAndFilter::update(*mapped, _sim_game_camera_map_and_filter_state);
    if (_recenter_own_output_on_next_filtering.exchange(false))
        _sim_game_camera_map_and_filter_state.recenter_on_next_filtering = true;
    _sim_game_camera_map_and_filter.compute_smooth_sim_game_camera_state(_sim_game_camera_map_and_filter_state, timestamp,
                                                                         params);
    const auto& filtered = _sim_game_camera_map_and_filter_state.last_filtered_sim_game_camera_state;
    corvane::network::SimGameCameraState state;
    // A filter without a sample yet has nothing to show.
    state.timestamp_in_seconds = filtered.timestamp_in_seconds == 0.0 ? NULL_DATA_TIMESTAMP : filtered.timestamp_in_seconds;
    state.eye_tracking_pose_component = to_network(filtered.eye_tracking_pose_component);
    state.head_tracking_pose_component = to_network(filtered.head_tracking_pose_component);
    return state;
}

void TrackingResultServer::send_update(const TrackingInfo& tracking_info)
{
    Logger::logdf("TrackingResultServer.send_update: start.");
    const auto controller = _orvel_eye_tracker_controller.load();
    const auto processor = _game_camera_output_processor.load();
    const auto legacy = _support_deprecated_api_v1 ? _tracking_communication_server.load() : nullptr;
    if (!_started.load() || (!controller && !processor && !legacy)) {
        Logger::logdf("TrackingResultServer.send_update: no valid updates to be sent.");
        return;
    }
    const bool recenter_requested = _recenter_sim_game_camera_requested.exchange(false);
    try {
        const bool recentering = recenter_requested || _recentering_sim_game_camera_held.load();
        const auto input = _generate_sim_game_camera_map_and_filter_input(tracking_info, recentering);
        // One look at the parameters and one map of the input serve both filter states: the outputs' and ours.
        const auto frame_params = _sim_game_camera_map_and_filter.frame_params();
        std::optional<MapAndFilter::MappedInput> mapped;
        if (input)
            mapped = MapAndFilter::map_input(*input, frame_params);
        if (processor && mapped)
            processor->update(*mapped, frame_params);
        const auto filtered =
            _filter_sim_game_camera_state(mapped, tracking_info.tracking_event().timestamp, frame_params);
        if (controller) {
            const auto viewport = _get_current_viewport_geometry();
            const auto hud = _generate_game_immersive_hud_state(tracking_info, viewport);
            const auto foveated = _generate_foveated_rendering_state(tracking_info, viewport);
            const ParamsCopy params = _take_params_copy();
            controller->send_message_to_listener(tracking_info.tracking_event(), filtered, hud, foveated,
                                                 input.value_or(_sentinel_sim_game_camera_map_and_filter_input),
                                                 params.params, params.hash, params.generation, params.pending_full,
                                                 _recentering_sim_game_camera_held.load());
            if (params.pending_full) {
                std::lock_guard guard(_params_lock);
                _full_params_broadcast_generation =
                    std::max(_full_params_broadcast_generation, static_cast<int64_t>(params.generation));
            }
        }
        if (legacy) {
            std::lock_guard held(_legacy_event_lock);
            _fill_tracking_event_replacing_head_pose_with_in_game_camera_pose_for_old_api(filtered, tracking_info,
                                                                                          _legacy_event,
                                                                                          _legacy_spare_people);
            legacy->send_tracking_event(_legacy_event);
        }
    } catch (...) {
        if (recenter_requested)
            _recenter_sim_game_camera_requested.store(true);
        throw;
    }
}
