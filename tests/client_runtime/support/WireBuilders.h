#pragma once
#include <string>
#include <vector>

#include <zmq.hpp>

#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"

// Small builders of wire messages for the client runtime's tests.
namespace orvel_test::wire {

namespace ser = corvane::serialization;

inline ser::Update tracking(double timestamp)
{
    ser::Update update;
    update.set_type(ser::UpdateType_TRACKING);
    update.mutable_tracking_update()->set_timestamp(timestamp);
    return update;
}

inline ser::UserState* add_valid_user(ser::Update& update, int gaze_x, int gaze_y,
                                      ser::TrackingConfidence confidence = ser::HIGH)
{
    ser::UserState* user = update.mutable_tracking_update()->add_people()->mutable_user_state();
    user->set_is_valid(true);
    user->mutable_head_pose()->set_confidence(ser::HIGH);
    user->mutable_head_pose()->mutable_transform()->mutable_translation()->set_x(0.25f);
    user->mutable_unified_screen_gaze()->set_x(gaze_x);
    user->mutable_unified_screen_gaze()->set_y(gaze_y);
    user->mutable_unified_screen_gaze()->set_confidence(confidence);
    return user;
}

inline ser::Update client_marker(int pid)
{
    ser::Update update;
    update.set_type(ser::UpdateType_NEXT_MESSAGE_IS_CLIENT_SPECIFIC);
    update.mutable_client()->set_pid(pid);
    return update;
}

inline ser::Update recenter_now()
{
    ser::Update update;
    update.set_type(ser::UpdateType_SIM_GAME_CAMERA_RECENTER_NOW);
    return update;
}

inline void set_curve(ser::SimGameCameraCurveMappingParams* map, float max_output, float zero, float max_input,
                      float exponent, float importance)
{
    map->set_max_output(max_output);
    map->set_abs_input_for_zero_output(zero);
    map->set_abs_max_input(max_input);
    map->set_exponent(exponent);
    map->set_importance(importance);
}

// Parameters with every curve the identity and the given head roll curve.
inline void fill_params(ser::SimGameCameraMapAndFilterParams* params)
{
    for (auto* map : {params->mutable_head_roll_map(), params->mutable_head_pitch_map(), params->mutable_head_yaw_map(),
                      params->mutable_head_x_map(), params->mutable_head_y_map(), params->mutable_head_z_map(),
                      params->mutable_eyes_yaw_map(), params->mutable_eyes_pitch_map(),
                      params->mutable_head_rotation_diff_to_cutoff_freq_map(),
                      params->mutable_head_translation_diff_to_cutoff_freq_map(),
                      params->mutable_screen_gaze_diff_to_cutoff_freq_map()})
        set_curve(map, 1, 0, 1, 1, 1);
    params->set_head_rotation_rate_of_change_cutoff_freq_hz(1);
    params->set_head_translation_rate_of_change_cutoff_freq_hz(1);
    params->set_screen_gaze_rate_of_change_cutoff_freq_hz(1);
}

// A valid sim-game camera part; with `with_params` the container carries the parameters, else its fingerprint only.
inline ser::SimGameCameraInfo* add_sim_camera(ser::Update& update, bool with_params, uint32_t hash,
                                              uint32_t generation, float head_roll_input)
{
    auto* people = update.mutable_tracking_update();
    ser::TrackedUser* person = people->people_size() > 0 ? people->mutable_people(0) : people->add_people();
    ser::SimGameCameraInfo* camera = person->mutable_sim_game_camera();
    camera->set_is_valid(true);
    camera->mutable_eye_tracking_pose_component()->set_yaw_in_radians(0.2f);
    camera->mutable_head_tracking_pose_component()->set_roll_in_radians(0.4f);
    camera->mutable_input()->set_freetrack_ordered_head_rotation_roll_in_radians(head_roll_input);
    auto* container = camera->mutable_params_container();
    container->mutable_fingerprint()->set_hash(hash);
    container->mutable_fingerprint()->set_generation(generation);
    if (with_params)
        fill_params(container->mutable_params());
    return camera;
}

inline std::vector<zmq::message_t> multipart(const std::vector<std::string>& parts)
{
    std::vector<zmq::message_t> out;
    for (const std::string& part : parts)
        out.emplace_back(part.data(), part.size());
    return out;
}

}   // namespace orvel_test::wire
