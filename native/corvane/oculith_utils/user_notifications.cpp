#include "corvane/oculith_utils/user_notifications.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace corvane::oculith_utils {
namespace {

struct ServiceState {
    std::mutex lock;
    NotificationAuthorizationStatus status = NotificationAuthorizationStatus::AUTHORIZED;
    stand_in::ShowOutcome show_outcome = stand_in::ShowOutcome::NOT_SUBMITTED;
    std::deque<MacosUpdateNotificationAction> actions;
    bool fail_taking = false;
    std::vector<stand_in::ShownNotification> shown;
};

ServiceState& _state()
{
    static ServiceState state;
    return state;
}

}   // namespace

std::string notification_authorization_status_name(NotificationAuthorizationStatus status)
{
    switch (status) {
    case NotificationAuthorizationStatus::NOT_DETERMINED: return "NOT_DETERMINED";
    case NotificationAuthorizationStatus::DENIED: return "DENIED";
    case NotificationAuthorizationStatus::AUTHORIZED: return "AUTHORIZED";
    case NotificationAuthorizationStatus::PROVISIONAL: return "PROVISIONAL";
    case NotificationAuthorizationStatus::EPHEMERAL: return "EPHEMERAL";
    }
    return "UNKNOWN";
}

bool show_macos_update_notification(const std::string& kind, const std::string& build_id, const std::string& title,
                                    const std::string& body, const std::string& later_action,
                                    const std::string& primary_action)
{
    std::lock_guard held(_state().lock);
    _state().shown.push_back({kind, build_id, title, body, later_action, primary_action});
    switch (_state().show_outcome) {
    case stand_in::ShowOutcome::SUBMITTED: return true;
    case stand_in::ShowOutcome::THROWS: throw std::runtime_error("user notification service unavailable");
    case stand_in::ShowOutcome::NOT_SUBMITTED: break;
    }
    return false;
}

std::optional<MacosUpdateNotificationAction> take_macos_update_notification_action()
{
    std::lock_guard held(_state().lock);
    if (_state().fail_taking)
        throw std::runtime_error("user notification actions unavailable");
    if (_state().actions.empty())
        return std::nullopt;
    auto action = std::move(_state().actions.front());
    _state().actions.pop_front();
    return action;
}

NotificationAuthorizationStatus notification_authorization_status()
{
    std::lock_guard held(_state().lock);
    return _state().status;
}

namespace stand_in {

void set_notification_authorization_status(NotificationAuthorizationStatus status)
{
    std::lock_guard held(_state().lock);
    _state().status = status;
}

void set_show_outcome(ShowOutcome outcome)
{
    std::lock_guard held(_state().lock);
    _state().show_outcome = outcome;
}

void queue_macos_update_notification_action(MacosUpdateNotificationAction action)
{
    std::lock_guard held(_state().lock);
    _state().actions.push_back(std::move(action));
}

void fail_taking_actions(bool fail)
{
    std::lock_guard held(_state().lock);
    _state().fail_taking = fail;
}

std::vector<ShownNotification> shown_notifications()
{
    std::lock_guard held(_state().lock);
    return _state().shown;
}

void reset_user_notifications()
{
    std::lock_guard held(_state().lock);
    _state().status = NotificationAuthorizationStatus::AUTHORIZED;
    _state().show_outcome = ShowOutcome::NOT_SUBMITTED;
    _state().actions.clear();
    _state().fail_taking = false;
    _state().shown.clear();
}

}   // namespace stand_in

}   // namespace corvane::oculith_utils
