#pragma once

// The presence-countdown notification's threshold, kept apart from the widget so that the backend, which relays
// countdown reports below it, shares the one value without seeing a widget. The widget class takes its
// REMAINING_TIME_THRESHOLD_IN_SEC from here.
namespace PresenseDetectionNotification {

inline constexpr double REMAINING_TIME_THRESHOLD_IN_SEC = 5.5;

}   // namespace PresenseDetectionNotification
