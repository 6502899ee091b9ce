#include "client_runtime/signal_processing/SimGameCameraMapAndFilter.h"

#include <cmath>
#include <cstring>

#include <Eigen/Geometry>

namespace corvane::core::utils::signal_processing {

namespace {

using Filter = SimGameCameraMapAndFilter;
using CurveMaps = std::array<Filter::CurveMap, Filter::CHANNEL_COUNT>;

constexpr float TINY = 1e-9f;
constexpr float PI_F = 3.14159265358979323846f;

// Channel order: head roll, pitch, yaw, x, y, z, then gaze pitch (eyes_pitch_map) and gaze yaw (eyes_yaw_map).
CurveMaps _channel_maps(const Filter::Params& p)
{
    return {p.head_roll_map, p.head_pitch_map, p.head_yaw_map, p.head_x_map,
            p.head_y_map,    p.head_z_map,     p.eyes_pitch_map, p.eyes_yaw_map};
}

void _zero_transform(KZ_ORV_SimCameraTransform3D& t)
{
    t = KZ_ORV_SimCameraTransform3D{};
}

struct Fnv1a {
    uint32_t hash = 0x811C9DC5u;
    void byte(uint8_t b)
    {
        hash ^= b;
        hash *= 16777619u;
    }
    void f32(float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i)
            byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void map(const Filter::CurveMap& m)
    {
        f32(m.max_output);
        f32(m.abs_input_for_zero_output);
        f32(m.abs_max_input);
        f32(m.exponent);
        f32(m.importance);
    }
};

}   // namespace

Filter::Input::Input(const Eigen::Matrix3f& head_rotation, const Eigen::Vector3f& head_translation,
                     const Eigen::Vector2f& screen_gaze, double timestamp)
{
    const Eigen::Vector3f angles = freetrack_ordered_euler_angles_from_rotation_matrix(head_rotation);
    *this = from_freetrack_ordered_head_rotation_angles(angles, head_translation, screen_gaze, timestamp);
}

Filter::Input Filter::Input::from_freetrack_ordered_head_rotation_angles(const Eigen::Vector3f& roll_pitch_yaw,
                                                                         const Eigen::Vector3f& head_translation,
                                                                         const Eigen::Vector2f& screen_gaze,
                                                                         double timestamp)
{
    Input in;
    in.freetrack_ordered_head_rotation_roll_in_radians = roll_pitch_yaw[0];
    in.freetrack_ordered_head_rotation_pitch_in_radians = roll_pitch_yaw[1];
    in.freetrack_ordered_head_rotation_yaw_in_radians = roll_pitch_yaw[2];
    in.head_translation_x_in_meters = head_translation[0];
    in.head_translation_y_in_meters = head_translation[1];
    in.head_translation_z_in_meters = head_translation[2];
    in.screen_gaze_pitch_input = screen_gaze[0];
    in.screen_gaze_yaw_input = screen_gaze[1];
    in.timestamp_in_seconds = timestamp;
    return in;
}

Filter::Channels Filter::Input::channels() const
{
    return {freetrack_ordered_head_rotation_roll_in_radians,
            freetrack_ordered_head_rotation_pitch_in_radians,
            freetrack_ordered_head_rotation_yaw_in_radians,
            head_translation_x_in_meters,
            head_translation_y_in_meters,
            head_translation_z_in_meters,
            screen_gaze_pitch_input,
            screen_gaze_yaw_input};
}

void Filter::State::reset()
{
    latest_input_timestamp = 0.0;
    rate_of_change.fill(0.0f);
    equivalent_input.fill(0.0f);
    last_filtered_sim_game_camera_state.timestamp_in_seconds = 0.0;
    _zero_transform(last_filtered_sim_game_camera_state.eye_tracking_pose_component);
    _zero_transform(last_filtered_sim_game_camera_state.head_tracking_pose_component);
    recenter_on_next_filtering = false;
}

Filter::ImportancePowers Filter::_importance_powers(const Params& p)
{
    auto power = [](const CurveMap& m) { return std::pow(m.importance, m.exponent); };
    ImportancePowers powers;
    const CurveMaps maps = _channel_maps(p);
    for (int i = 0; i < CHANNEL_COUNT; ++i)
        powers.channels[i] = power(maps[i]);
    powers.diffs = {power(p.head_rotation_diff_to_cutoff_freq_map), power(p.head_translation_diff_to_cutoff_freq_map),
                    power(p.screen_gaze_diff_to_cutoff_freq_map)};
    return powers;
}

void Filter::set_params(const Params& params)
{
    const ImportancePowers powers = _importance_powers(params);
    std::lock_guard held(_lock);
    _params = params;
    _powers = powers;
}

Filter::Params Filter::get_params() const
{
    std::lock_guard held(_lock);
    return _params;
}

uint32_t Filter::compute_params_hash(const Params& p)
{
    Fnv1a h;
    for (const CurveMap* m : {&p.head_roll_map, &p.head_pitch_map, &p.head_yaw_map, &p.head_x_map, &p.head_y_map,
                              &p.head_z_map, &p.eyes_yaw_map, &p.eyes_pitch_map})
        h.map(*m);
    h.f32(p.head_rotation_rate_of_change_cutoff_freq_hz);
    h.f32(p.head_translation_rate_of_change_cutoff_freq_hz);
    h.f32(p.screen_gaze_rate_of_change_cutoff_freq_hz);
    h.map(p.head_rotation_diff_to_cutoff_freq_map);
    h.map(p.head_translation_diff_to_cutoff_freq_map);
    h.map(p.screen_gaze_diff_to_cutoff_freq_map);
    h.byte(p.camera_position_linked_to_camera_view ? 1 : 0);
    for (float v : {p.eyes_offset_in_hcs_x, p.eyes_offset_in_hcs_y, p.eyes_offset_in_hcs_z,
                    p.global_angles_offset_in_gcs_roll, p.global_angles_offset_in_gcs_pitch,
                    p.global_angles_offset_in_gcs_yaw, p.global_translation_offset_in_hcs_x,
                    p.global_translation_offset_in_hcs_y, p.global_translation_offset_in_hcs_z})
        h.f32(v);
    return h.hash;
}

float Filter::curve(float x, const CurveMap& m)
{
    return _curve(x, m, std::pow(m.importance, m.exponent));
}

float Filter::_curve(float x, const CurveMap& m, float importance_power)
{
    const float a = std::fabs(x);
    if (m.abs_input_for_zero_output > a)
        return 0.0f;
    const float s = std::signbit(x) ? -1.0f : 1.0f;
    float y = s * m.max_output;
    if (!(a >= m.abs_max_input)) {
        const float d = m.abs_max_input - m.abs_input_for_zero_output;
        const float t = d > TINY ? (a - m.abs_input_for_zero_output) / d : 0.0f;
        const float te = std::pow(t, m.exponent);
        y = y * te / (std::pow(1.0f - t, m.exponent) * importance_power + te);
    }
    return y;
}

float Filter::inverse_curve(float y, const CurveMap& m)
{
    if (std::fabs(y) <= TINY)
        return 0.0f;
    const float r = std::fabs(y / m.max_output);
    if (r <= TINY)
        return 0.0f;
    const float s = (std::signbit(m.max_output) ? -1.0f : 1.0f) * (std::signbit(y) ? -1.0f : 1.0f);
    if (r >= 1.0f)
        return s * m.abs_max_input;
    const float v = std::pow((1.0f - r) / r, 1.0f / m.exponent);
    const float t = 1.0f / (v / m.importance + 1.0f);
    return s * ((m.abs_max_input - m.abs_input_for_zero_output) * t + m.abs_input_for_zero_output);
}

float Filter::smoothing_factor(float cutoff_hz, float dt)
{
    const float x = static_cast<float>(double(cutoff_hz) * 6.283185307179586 * double(dt));
    return x / (x + 1.0f);
}

Filter::FrameParams Filter::frame_params() const
{
    std::lock_guard held(_lock);
    return {_params, _powers};
}

Filter::MappedInput Filter::map_input(const Input& input, const FrameParams& params)
{
    const CurveMaps maps = _channel_maps(params.params);
    MappedInput mapped;
    mapped.timestamp_in_seconds = input.timestamp_in_seconds;
    mapped.input = input.channels();
    for (int i = 0; i < CHANNEL_COUNT; ++i)
        mapped.mapped[i] = _curve(mapped.input[i], maps[i], params.powers.channels[i]);
    return mapped;
}

void Filter::update(const MappedInput& mapped, State& state)
{
    state.mapped_input = mapped.mapped;
    state.latest_input_timestamp = mapped.timestamp_in_seconds;
    state.latest_input = mapped.input;
}

void Filter::update(const Input& input, State& state) const
{
    update(map_input(input, frame_params()), state);
}

void Filter::compute_smooth_sim_game_camera_state(State& state, double now) const
{
    compute_smooth_sim_game_camera_state(state, now, frame_params());
}

void Filter::compute_smooth_sim_game_camera_state(State& state, double now, const FrameParams& params) const
{
    if (state.latest_input_timestamp == 0.0)
        return;
    KZ_ORV_SimGameCameraState& out = state.last_filtered_sim_game_camera_state;
    KZ_ORV_SimCameraTransform3D& h = out.head_tracking_pose_component;
    KZ_ORV_SimCameraTransform3D& e = out.eye_tracking_pose_component;
    const Channels& mapped = state.mapped_input;

    float dt = 0.0f;
    bool initialise = out.timestamp_in_seconds == 0.0;
    if (!initialise) {
        dt = static_cast<float>(now - out.timestamp_in_seconds);
        initialise = dt < 0.0f;
    }
    if (initialise) {
        out.timestamp_in_seconds = now;
        state.equivalent_input = state.latest_input;
        state.rate_of_change.fill(0.0f);
        h = {mapped[0], mapped[1], mapped[2], mapped[3], mapped[4], mapped[5]};
        e = {0.0f, mapped[6], mapped[7], 0.0f, 0.0f, 0.0f};
        return;
    }
    if (state.recenter_on_next_filtering) {
        out.timestamp_in_seconds = now;
        state.recenter_on_next_filtering = false;
        state.rate_of_change.fill(0.0f);
        state.equivalent_input.fill(0.0f);
        _zero_transform(h);
        _zero_transform(e);
        return;
    }
    if (_paused.load() || _recentering.load()) {
        out.timestamp_in_seconds = now;
        state.rate_of_change.fill(0.0f);
        return;
    }

    const Params& p = params.params;
    const std::array<float, 3>& powers = params.powers.diffs;
    const CurveMaps maps = _channel_maps(p);
    const float a_rot = smoothing_factor(p.head_rotation_rate_of_change_cutoff_freq_hz, dt);
    const float a_tr = smoothing_factor(p.head_translation_rate_of_change_cutoff_freq_hz, dt);
    const float a_gz = smoothing_factor(p.screen_gaze_rate_of_change_cutoff_freq_hz, dt);
    Channels& rate = state.rate_of_change;
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        const float a = i < 3 ? a_rot : (i < 6 ? a_tr : a_gz);
        rate[i] = rate[i] + a * ((state.latest_input[i] - state.equivalent_input[i]) - rate[i]);
    }
    const float n_rot = std::sqrt(rate[0] * rate[0] + rate[1] * rate[1] + rate[2] * rate[2]);
    const float n_tr = std::sqrt(rate[3] * rate[3] + rate[4] * rate[4] + rate[5] * rate[5]);
    const float n_gz = std::sqrt(rate[6] * rate[6] + rate[7] * rate[7]);
    const float b_rot = smoothing_factor(_curve(n_rot, p.head_rotation_diff_to_cutoff_freq_map, powers[0]), dt);
    const float b_tr = smoothing_factor(_curve(n_tr, p.head_translation_diff_to_cutoff_freq_map, powers[1]), dt);
    const float b_gz = smoothing_factor(_curve(n_gz, p.screen_gaze_diff_to_cutoff_freq_map, powers[2]), dt);
    out.timestamp_in_seconds = now;

    auto toward = [](float& value, float target, float b) { value = value + b * (target - value); };
    toward(h.roll_in_radians, mapped[0], b_rot);
    toward(h.pitch_in_radians, mapped[1], b_rot);
    toward(h.yaw_in_radians, mapped[2], b_rot);
    toward(h.x_in_meters, mapped[3], b_tr);
    toward(h.y_in_meters, mapped[4], b_tr);
    toward(h.z_in_meters, mapped[5], b_tr);
    toward(e.pitch_in_radians, mapped[6], b_gz);
    toward(e.yaw_in_radians, mapped[7], b_gz);
    e.roll_in_radians = e.x_in_meters = e.y_in_meters = e.z_in_meters = 0.0f;

    const Channels values = {h.roll_in_radians, h.pitch_in_radians, h.yaw_in_radians, h.x_in_meters,
                             h.y_in_meters,     h.z_in_meters,      e.pitch_in_radians, e.yaw_in_radians};
    for (int i = 0; i < CHANNEL_COUNT; ++i)
        state.equivalent_input[i] = inverse_curve(values[i], maps[i]);
}

KZ_ORV_SimCameraTransform3D Filter::compute_sim_game_camera_transform_parameters(
    const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight) const
{
    Params params;
    {
        std::lock_guard held(_lock);
        params = _params;
    }
    return compute_sim_game_camera_transform_parameters(state, eye_tracking_weight, head_tracking_weight, params);
}

KZ_ORV_SimCameraTransform3D Filter::compute_sim_game_camera_transform_parameters(
    const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight, const Params& params)
{
    const bool linked = params.camera_position_linked_to_camera_view;
    const Eigen::Vector3f eyes_offset(params.eyes_offset_in_hcs_x, params.eyes_offset_in_hcs_y,
                                      params.eyes_offset_in_hcs_z);
    const Eigen::Vector3f global_angles(params.global_angles_offset_in_gcs_roll, params.global_angles_offset_in_gcs_pitch,
                                        params.global_angles_offset_in_gcs_yaw);
    const Eigen::Vector3f global_translation(params.global_translation_offset_in_hcs_x,
                                             params.global_translation_offset_in_hcs_y,
                                             params.global_translation_offset_in_hcs_z);
    const float w_e = eye_tracking_weight > 0.0f ? eye_tracking_weight : 0.0f;
    const float w_h = head_tracking_weight > 0.0f ? head_tracking_weight : 0.0f;
    const KZ_ORV_SimCameraTransform3D& e = state.eye_tracking_pose_component;
    const KZ_ORV_SimCameraTransform3D& h = state.head_tracking_pose_component;
    const float roll = w_e * e.roll_in_radians + w_h * h.roll_in_radians;
    const float pitch = w_e * e.pitch_in_radians + w_h * h.pitch_in_radians;
    const float yaw = w_e * e.yaw_in_radians + w_h * h.yaw_in_radians;
    const Eigen::Vector3f t(w_e * e.x_in_meters + w_h * h.x_in_meters, w_e * e.y_in_meters + w_h * h.y_in_meters,
                            w_e * e.z_in_meters + w_h * h.z_in_meters);

    const Eigen::Matrix3f r = freetrack_ordered_euler_angles_as_rotation_matrix(roll, pitch, yaw);
    const Eigen::Matrix3f g = freetrack_ordered_euler_angles_as_rotation_matrix(global_angles[0], global_angles[1],
                                                                                global_angles[2]);
    const Eigen::Vector3f p = linked ? Eigen::Vector3f(r * t) : t;
    const Eigen::Vector3f translation = global_translation + g * (p + r * eyes_offset - eyes_offset);
    return {roll, pitch, yaw, translation[0], translation[1], translation[2]};
}

Eigen::Matrix3f Filter::freetrack_ordered_euler_angles_as_rotation_matrix(float roll, float pitch, float yaw)
{
    const Eigen::Quaternionf q = Eigen::Quaternionf(Eigen::AngleAxisf(roll, Eigen::Vector3f::UnitZ()))
                                 * Eigen::Quaternionf(Eigen::AngleAxisf(yaw, Eigen::Vector3f::UnitY()))
                                 * Eigen::Quaternionf(Eigen::AngleAxisf(pitch, Eigen::Vector3f::UnitX()));
    return q.toRotationMatrix();
}

Eigen::Vector3f Filter::freetrack_ordered_euler_angles_from_rotation_matrix(const Eigen::Matrix3f& rotation)
{
    // Rz(pi/2) exactly as single precision stores it, so both sides extract identical angles.
    Eigen::Matrix3f c = Eigen::Matrix3f::Zero();
    c(0, 0) = -4.371139e-08f;
    c(1, 1) = -4.371139e-08f;
    c(0, 1) = -1.0f;
    c(1, 0) = 1.0f;
    c(2, 2) = 0.99999994f;
    const Eigen::Matrix3f m = c * rotation;
    float e0 = std::atan2(m(1, 0), m(0, 0));
    const float c2 = std::hypot(m(2, 2), m(2, 1));
    float e1 = 0.0f;
    if (e0 < 0.0f) {
        e0 += PI_F;
        e1 = std::atan2(-m(2, 0), -c2);
    } else {
        e1 = std::atan2(-m(2, 0), c2);
    }
    const float s0 = std::sin(e0);
    const float c0 = std::cos(e0);
    const float e2 = std::atan2(s0 * m(0, 2) - c0 * m(1, 2), c0 * m(1, 1) - s0 * m(0, 1));
    return {e0 - 1.5707964f, e2, e1};
}

KZ_ORV_SimCameraTransform3D Filter::map_sim_cam_pose_to_freetrack_signs_and_units(const KZ_ORV_SimCameraTransform3D& t)
{
    return {-t.roll_in_radians, t.pitch_in_radians, t.yaw_in_radians,
            1000.0f * t.x_in_meters, 1000.0f * t.y_in_meters, -1000.0f * t.z_in_meters};
}

}   // namespace corvane::core::utils::signal_processing
