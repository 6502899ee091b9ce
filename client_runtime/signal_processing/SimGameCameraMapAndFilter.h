#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include <Eigen/Core>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"

namespace corvane::core::utils::signal_processing {

// Response curve of one channel; the fields and their order are those of the wire message.
struct SimGameCameraCurveMappingParams {
    float max_output = 1.0f;
    float abs_input_for_zero_output = 0.0f;
    float abs_max_input = 1.0f;
    float exponent = 1.0f;
    float importance = 1.0f;
};

// Maps head pose and eye gaze into a sim-game camera pose and smooths it with an adaptive low-pass.
// The same code runs in the application's result server and in the client library, so both agree exactly.
// Params are guarded by an internal mutex; a State belongs to its caller, who serialises its use.
class SimGameCameraMapAndFilter
{
public:
    using CurveMap = SimGameCameraCurveMappingParams;
    static constexpr int CHANNEL_COUNT = 8;
    using Channels = std::array<float, CHANNEL_COUNT>;

    struct Params {
        CurveMap head_roll_map;
        CurveMap head_pitch_map;
        CurveMap head_yaw_map;
        CurveMap head_x_map;
        CurveMap head_y_map;
        CurveMap head_z_map;
        CurveMap eyes_yaw_map;
        CurveMap eyes_pitch_map;
        float head_rotation_rate_of_change_cutoff_freq_hz = 1.0f;
        float head_translation_rate_of_change_cutoff_freq_hz = 1.0f;
        float screen_gaze_rate_of_change_cutoff_freq_hz = 1.0f;
        CurveMap head_rotation_diff_to_cutoff_freq_map;
        CurveMap head_translation_diff_to_cutoff_freq_map;
        CurveMap screen_gaze_diff_to_cutoff_freq_map;
        bool camera_position_linked_to_camera_view = false;
        float eyes_offset_in_hcs_x = 0.0f;
        float eyes_offset_in_hcs_y = 0.0f;
        float eyes_offset_in_hcs_z = 0.0f;
        float global_angles_offset_in_gcs_roll = 0.0f;
        float global_angles_offset_in_gcs_pitch = 0.0f;
        float global_angles_offset_in_gcs_yaw = 0.0f;
        float global_translation_offset_in_hcs_x = 0.0f;
        float global_translation_offset_in_hcs_y = 0.0f;
        float global_translation_offset_in_hcs_z = 0.0f;
    };

    struct Input {
        float freetrack_ordered_head_rotation_roll_in_radians = 0.0f;
        float freetrack_ordered_head_rotation_pitch_in_radians = 0.0f;
        float freetrack_ordered_head_rotation_yaw_in_radians = 0.0f;
        float head_translation_x_in_meters = 0.0f;
        float head_translation_y_in_meters = 0.0f;
        float head_translation_z_in_meters = 0.0f;
        float screen_gaze_pitch_input = 0.0f;
        float screen_gaze_yaw_input = 0.0f;
        double timestamp_in_seconds = 0.0;

        Input() = default;
        Input(const Eigen::Matrix3f& head_rotation, const Eigen::Vector3f& head_translation,
              const Eigen::Vector2f& screen_gaze, double timestamp);
        static Input from_freetrack_ordered_head_rotation_angles(const Eigen::Vector3f& roll_pitch_yaw,
                                                                 const Eigen::Vector3f& head_translation,
                                                                 const Eigen::Vector2f& screen_gaze,
                                                                 double timestamp);
        Channels channels() const;
    };

    struct State {
        double latest_input_timestamp = 0.0;   // 0: no input yet
        Channels latest_input{};
        Channels mapped_input{};
        Channels rate_of_change{};
        Channels equivalent_input{};
        KZ_ORV_SimGameCameraState last_filtered_sim_game_camera_state{};   // timestamp 0: not initialised
        bool recenter_on_next_filtering = false;

        State() { last_filtered_sim_game_camera_state.struct_version = 1; }
        void reset();
    };

    // importance ^ exponent of each map: the part of a curve that only the parameters decide, kept with them so a
    // frame does not recompute it.
    struct ImportancePowers {
        Channels channels;           // in channel order
        std::array<float, 3> diffs;  // head rotation, head translation, screen gaze
    };
    // The parameters as one frame's steps use them, taken under the lock once for all of them.
    struct FrameParams {
        Params params;
        ImportancePowers powers;
    };
    // An input through the curves, as `update` keeps it in a state: states fed the same input in the same frame
    // share one mapping.
    struct MappedInput {
        double timestamp_in_seconds = 0.0;
        Channels input{};
        Channels mapped{};
    };

    SimGameCameraMapAndFilter() = default;
    SimGameCameraMapAndFilter(const SimGameCameraMapAndFilter&) = delete;
    SimGameCameraMapAndFilter& operator=(const SimGameCameraMapAndFilter&) = delete;

    void set_params(const Params& params);
    Params get_params() const;
    static uint32_t compute_params_hash(const Params& params);

    // While either flag is set, filtering holds the output.
    void set_recentering(bool recentering) { _recentering.store(recentering); }
    void set_paused(bool paused) { _paused.store(paused); }

    void update(const Input& input, State& state) const;
    void compute_smooth_sim_game_camera_state(State& state, double now_in_seconds) const;
    KZ_ORV_SimCameraTransform3D compute_sim_game_camera_transform_parameters(const KZ_ORV_SimGameCameraState& state,
                                                                             float eye_tracking_weight,
                                                                             float head_tracking_weight) const;

    // The same steps on parameters the caller took once for its frame.
    FrameParams frame_params() const;
    static MappedInput map_input(const Input& input, const FrameParams& params);
    static void update(const MappedInput& mapped, State& state);
    void compute_smooth_sim_game_camera_state(State& state, double now_in_seconds, const FrameParams& params) const;
    static KZ_ORV_SimCameraTransform3D compute_sim_game_camera_transform_parameters(
        const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight,
        const Params& params);

    static Eigen::Matrix3f freetrack_ordered_euler_angles_as_rotation_matrix(float roll, float pitch, float yaw);
    static Eigen::Vector3f freetrack_ordered_euler_angles_from_rotation_matrix(const Eigen::Matrix3f& rotation);
    static KZ_ORV_SimCameraTransform3D map_sim_cam_pose_to_freetrack_signs_and_units(
        const KZ_ORV_SimCameraTransform3D& transform);

    static float curve(float x, const CurveMap& map);
    static float inverse_curve(float y, const CurveMap& map);
    static float smoothing_factor(float cutoff_hz, float dt);

private:
    static ImportancePowers _importance_powers(const Params& params);
    static float _curve(float x, const CurveMap& map, float importance_power);

    mutable std::mutex _lock;   // guards _params and _powers
    Params _params;
    ImportancePowers _powers = _importance_powers(Params{});
    std::atomic<bool> _recentering{false};
    std::atomic<bool> _paused{false};
};

}   // namespace corvane::core::utils::signal_processing
