#pragma once
#include <optional>
#include <string>

#include <corvane/oculith_utils/user_notifications.h>

// Update notifications through the macOS user-notification service: post one with two buttons, collect the
// buttons the user chose. Failures of the service pass to the caller (std::runtime_error). GUI thread.

// True when the notification was submitted.
bool show_macos_update_notification(const std::string& kind, const std::string& build_id, const std::string& title,
                                    const std::string& body, const std::string& later_action,
                                    const std::string& primary_action);

// (action, kind, build id) of the next click, removed from the queue; none when none waits.
std::optional<corvane::oculith_utils::MacosUpdateNotificationAction> take_macos_update_notification_action();
