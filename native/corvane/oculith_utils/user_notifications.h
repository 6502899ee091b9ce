#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The macOS user-notification service as the engine utilities wrap it. The stand-in shows nothing: it
// reports AUTHORIZED and answers false unless a test tells it otherwise. Any one thread at a time.
namespace corvane::oculith_utils {

enum class NotificationAuthorizationStatus { NOT_DETERMINED, DENIED, AUTHORIZED, PROVISIONAL, EPHEMERAL };

// The member's name, as written in the enumeration ("NOT_DETERMINED").
std::string notification_authorization_status_name(NotificationAuthorizationStatus status);

// (action, kind, build id) of one click on an update notification.
using MacosUpdateNotificationAction = std::tuple<std::string, std::string, std::string>;

// True when the notification was submitted. Throws std::runtime_error when the service fails.
bool show_macos_update_notification(const std::string& kind, const std::string& build_id, const std::string& title,
                                    const std::string& body, const std::string& later_action,
                                    const std::string& primary_action);

// The next action the user took, removed from the queue; none when none waits. Throws std::runtime_error
// when the service fails.
std::optional<MacosUpdateNotificationAction> take_macos_update_notification_action();

NotificationAuthorizationStatus notification_authorization_status();

// Controls of the stand-in, for tests.
namespace stand_in {

enum class ShowOutcome { NOT_SUBMITTED, SUBMITTED, THROWS };

struct ShownNotification {
    std::string kind, build_id, title, body, later_action, primary_action;
    bool operator==(const ShownNotification&) const = default;
};

void set_notification_authorization_status(NotificationAuthorizationStatus status);
void set_show_outcome(ShowOutcome outcome);
void queue_macos_update_notification_action(MacosUpdateNotificationAction action);
void fail_taking_actions(bool fail);          // every later take throws while set
std::vector<ShownNotification> shown_notifications();   // every show call since the last reset
void reset_user_notifications();              // AUTHORIZED, NOT_SUBMITTED, empty queue and record

}   // namespace stand_in

}   // namespace corvane::oculith_utils
