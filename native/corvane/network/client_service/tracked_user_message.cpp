#include "corvane/network/client_service/tracked_user_message.h"

#include <cmath>

#include "client_runtime/serialization/tracking_update.pb.h"

namespace corvane::network {

namespace ser = corvane::serialization;

namespace {

int32_t _rounded(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9)
        return 0;
    return static_cast<int32_t>(std::lround(value));
}

ser::TrackingConfidence _gaze_confidence(const oculith::UnifiedScreenGazeInfo& gaze)
{
    if (gaze.is_lost)
        return ser::LOST_TRACKING;
    switch (gaze.confidence) {
    case oculith::TrackingConfidence::LOW:
        return ser::LOW;
    case oculith::TrackingConfidence::MEDIUM:
        return ser::MEDIUM;
    case oculith::TrackingConfidence::HIGH:
        return ser::HIGH;
    default:
        return ser::LOST_TRACKING;
    }
}

}   // namespace

ser::TrackedUser* KeptTrackedUser::fill(ser::TrackingUpdate* update, const oculith::TrackingEvent& tracking_event)
{
    update->set_timestamp(std::isfinite(tracking_event.timestamp) ? tracking_event.timestamp : 0.0);
    ser::TrackedUser* user = update->people_size() == 1 ? update->mutable_people(0) : update->add_people();
    ser::UserState* state = user->mutable_user_state();
    state->set_is_valid(!tracking_event.people.empty());
    if (tracking_event.people.empty()) {
        _head_pose.absent(state, &ser::UserState::has_head_pose, &ser::UserState::release_head_pose);
        _unified_screen_gaze.absent(state, &ser::UserState::has_unified_screen_gaze,
                                    &ser::UserState::release_unified_screen_gaze);
        return user;
    }

    const oculith::PersonTrackingInfo& person = tracking_event.people.front().tracking_info;
    ser::HeadPoseInfo* head = _head_pose.present(state, &ser::UserState::has_head_pose,
                                                 &ser::UserState::set_allocated_head_pose,
                                                 &ser::UserState::mutable_head_pose);
    const auto& rows = person.head_pose.transform.rotation.rows;
    ser::Matrix3x3* rotation = head->mutable_transform()->mutable_rotation();
    rotation->set_c_00(wire_finite(float(rows[0][0])));
    rotation->set_c_01(wire_finite(float(rows[0][1])));
    rotation->set_c_02(wire_finite(float(rows[0][2])));
    rotation->set_c_10(wire_finite(float(rows[1][0])));
    rotation->set_c_11(wire_finite(float(rows[1][1])));
    rotation->set_c_12(wire_finite(float(rows[1][2])));
    rotation->set_c_20(wire_finite(float(rows[2][0])));
    rotation->set_c_21(wire_finite(float(rows[2][1])));
    rotation->set_c_22(wire_finite(float(rows[2][2])));
    const auto& t = person.head_pose.transform.translation;
    ser::Vector3D* translation = head->mutable_transform()->mutable_translation();
    translation->set_x(wire_finite(float(t.x)));
    translation->set_y(wire_finite(float(t.y)));
    translation->set_z(wire_finite(float(t.z)));
    head->set_confidence(person.head_pose.is_lost ? ser::LOST_TRACKING : ser::HIGH);

    const oculith::UnifiedScreenGazeInfo& gaze = person.unified_screen_gaze;
    ser::UnifiedScreenGaze* unified =
        _unified_screen_gaze.present(state, &ser::UserState::has_unified_screen_gaze,
                                     &ser::UserState::set_allocated_unified_screen_gaze,
                                     &ser::UserState::mutable_unified_screen_gaze);
    // The point on the desktop; the one past a screen's edge goes in the unbounded pair.
    unified->set_x(_rounded(gaze.x));
    unified->set_y(_rounded(gaze.y));
    unified->set_unbounded_x(_rounded(gaze.x_unclipped));
    unified->set_unbounded_y(_rounded(gaze.y_unclipped));
    unified->set_confidence(_gaze_confidence(gaze));
    return user;
}

}   // namespace corvane::network
