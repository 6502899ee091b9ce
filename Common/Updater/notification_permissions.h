#pragma once
#include <corvane/oculith_utils/user_notifications.h>

// The application's notification authorization, and whether the user should be guided to grant it.
using NotificationAuthorizationStatus = corvane::oculith_utils::NotificationAuthorizationStatus;

// Return the current application's notification authorization state. Failures pass to the caller.
NotificationAuthorizationStatus notification_authorization_status();

// True for NOT_DETERMINED, DENIED and PROVISIONAL: states in which update alerts may not reach the user.
bool should_show_notification_permission_guidance(NotificationAuthorizationStatus status);
