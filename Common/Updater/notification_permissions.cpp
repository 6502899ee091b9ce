#include "Common/Updater/notification_permissions.h"

NotificationAuthorizationStatus notification_authorization_status()
{
    return corvane::oculith_utils::notification_authorization_status();
}

bool should_show_notification_permission_guidance(NotificationAuthorizationStatus status)
{
    return status == NotificationAuthorizationStatus::NOT_DETERMINED || status == NotificationAuthorizationStatus::DENIED
        || status == NotificationAuthorizationStatus::PROVISIONAL;
}
