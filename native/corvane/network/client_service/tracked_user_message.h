#pragma once
#include <cmath>

#include "client_runtime/serialization/tracking_update.pb.h"
#include "corvane/network/client_service/kept_message_part.h"
#include "corvane/oculith/tracking_types.h"

namespace corvane::network {

// Non-finite values never reach a client: they go out as 0. Inline: a frame calls it some forty times.
inline float wire_finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

// The one TrackedUser of a frame in an update kept from frame to frame, filled in place (no allocation past the
// first frames, the bytes of an update built anew). Sets the update's timestamp and the user state from the
// first person: is_valid when a person is present; the head transform with c_ij = R[i][j], confidence
// LOST_TRACKING when the head is lost, else HIGH; unified_screen_gaze from the unclipped values, rounded,
// confidence LOST_TRACKING when lost or UNRELIABLE. A frame without a person still gets its user, with an invalid
// state. Both the tracking stream and the legacy result socket build their frames with it; one per kept update.
class KeptTrackedUser
{
public:
    serialization::TrackedUser* fill(serialization::TrackingUpdate* update,
                                     const oculith::TrackingEvent& tracking_event);

private:
    KeptMessagePart<serialization::HeadPoseInfo> _head_pose;
    KeptMessagePart<serialization::UnifiedScreenGaze> _unified_screen_gaze;
};

}   // namespace corvane::network
