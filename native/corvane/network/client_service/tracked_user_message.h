#pragma once
#include <cmath>

#include "corvane/oculith/tracking_types.h"

namespace corvane::serialization {
class TrackedUser;
class TrackingUpdate;
}

namespace corvane::network {

// Non-finite values never reach a client: they go out as 0. Inline: a frame calls it some forty times.
inline float wire_finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

// Sets the update's timestamp and adds the one TrackedUser of a frame, its user state filled from the first
// person: is_valid when a person is present; the head transform with c_ij = R[i][j], confidence LOST_TRACKING
// when the head is lost, else HIGH; unified_screen_gaze from the unclipped values, rounded, confidence
// LOST_TRACKING when lost or UNRELIABLE. A frame without a person still gets its user, with an invalid state.
// Both the tracking stream and the legacy result socket build their frames with it.
serialization::TrackedUser* add_tracked_user(serialization::TrackingUpdate* update,
                                             const oculith::TrackingEvent& tracking_event);

}   // namespace corvane::network
