#include "Common/Updater/macos_update_notifications.h"

namespace oc_utils = corvane::oculith_utils;

bool show_macos_update_notification(const std::string& kind, const std::string& build_id, const std::string& title,
                                    const std::string& body, const std::string& later_action,
                                    const std::string& primary_action)
{
    return oc_utils::show_macos_update_notification(kind, build_id, title, body, later_action, primary_action);
}

std::optional<oc_utils::MacosUpdateNotificationAction> take_macos_update_notification_action()
{
    return oc_utils::take_macos_update_notification_action();
}
