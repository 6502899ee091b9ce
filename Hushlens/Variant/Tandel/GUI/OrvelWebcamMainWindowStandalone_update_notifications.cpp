// Notifications of available and prepared updates: the Later mark, the gate, their composition and their actions.
#include "Common/Updater/update_notifications.h"
#include "Common/Updater/updater.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"

namespace {

QString _qt(const std::string& text)
{
    return QString::fromStdString(text);
}

QString _displayVersion(const std::string& version, const std::string& build_id)
{
    return _prettySoftwareUpdateVersion(_qt(version.empty() ? build_id : version));
}

}   // namespace

bool OrvelWebcamMainWindowStandalone::_softwareUpdateNotificationWasDismissed(const QString& build_id)
{
    const orvel_json::Value stored
        = main_window_store::stored(_user_settings_manager, UserSettingsManager::SoftwareUpdateNotificationDismissedBuildId);
    // Missing, empty or false all mean no mark.
    const std::string dismissed
        = stored.is_null() || (stored.is_boolean() && !stored.get<bool>()) ? std::string() : JsonFileUtils::coerce_str(stored);
    return software_update_notification_was_dismissed(build_id.toStdString(), dismissed);
}

void OrvelWebcamMainWindowStandalone::_showSoftwareUpdateAvailableNotificationIfNeeded(const UpdateCheckResult& result)
{
    if (_softwareUpdateNotificationWasDismissed(_qt(result.available_build_id()))) {
        Logger::logd("Software update available notification suppressed because Later was selected: build=",
                     result.available_build_id());
        return;
    }
    Logger::logd("Software update available notification requested: build=", result.available_build_id());
    if (_software_update_notification_gate != nullptr)
        _software_update_notification_gate->request("available", std::any(result));
}

void OrvelWebcamMainWindowStandalone::_showSoftwareUpdateReadyNotificationIfNeeded(const StagedUpdate& staged_update)
{
    if (_softwareUpdateNotificationWasDismissed(_qt(staged_update.build_id()))) {
        Logger::logd("Software update ready notification suppressed because Later was selected: build=",
                     staged_update.build_id());
        return;
    }
    Logger::logd("Software update ready notification requested: build=", staged_update.build_id());
    if (_software_update_notification_gate != nullptr)
        _software_update_notification_gate->request("ready", std::any(staged_update));
}

std::optional<SoftwareUpdateNotificationContent> OrvelWebcamMainWindowStandalone::_composeSoftwareUpdateNotification(
    const QString& kind, const std::any& update, const std::string& system_name, bool automatic_updates)
{
    if (kind == "available") {
        const auto* result = std::any_cast<UpdateCheckResult>(&update);
        if (result == nullptr)
            return std::nullopt;
        return SoftwareUpdateNotificationContent{kind,
                                                 _displayVersion(result->available_version(), result->available_build_id()),
                                                 _qt(result->available_build_id()),
                                                 softwareUpdateAvailableActionText(system_name), std::nullopt};
    }
    if (kind == "ready") {
        const auto* staged = std::any_cast<StagedUpdate>(&update);
        if (staged == nullptr)
            return std::nullopt;
        const QString version = _displayVersion(staged->version(), staged->build_id());
        SoftwareUpdateNotificationContent content{kind, version, _qt(staged->build_id()),
                                                  softwareUpdateReadyActionText(system_name), std::nullopt};
        if (automatic_updates) {
            auto [body, action] = automatic_software_update_ready_notification_content(system_name, version);
            content.body = body;
            content.primary_action = action;
        }
        return content;
    }
    return std::nullopt;
}

void OrvelWebcamMainWindowStandalone::_submitSoftwareUpdateNotification(const QString& kind, const std::any& update)
{
    if (_software_update_notification_manager == nullptr)
        return;
    const bool automatic_updates = kind == "ready" && _automaticSoftwareUpdatesEnabled();
    const std::optional<SoftwareUpdateNotificationContent> content
        = _composeSoftwareUpdateNotification(kind, update, _update_notifications_system_name(), automatic_updates);
    if (!content)
        return;
    if (content->kind == "available")
        _software_update_notification_manager->showUpdateAvailable(content->version, content->build_id,
                                                                   content->primary_action);
    else
        _software_update_notification_manager->showUpdateReady(content->version, content->build_id,
                                                               content->primary_action, content->body);
}

void OrvelWebcamMainWindowStandalone::_showPreparedSoftwareUpdateNotificationIfNeeded()
{
    if (_software_update_controller == nullptr)
        return;
    const std::string channel = _getSoftwareUpdateSettingsConfig().software_update_channel().toStdString();
    if (const std::optional<StagedUpdate> staged = _software_update_controller->staged_update(channel))
        _showSoftwareUpdateReadyNotificationIfNeeded(*staged);
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateNotificationLaterRequested(const QString& build_id)
{
    if (_software_update_controller == nullptr)
        return;
    const std::string id = build_id.toStdString();
    if (!software_update_notification_build_is_current(id, _software_update_controller->last_check_result(),
                                                       _software_update_controller->staged_update())) {
        Logger::logw("Ignored stale software update notification Later action: build=", id);
        return;
    }
    _user_settings_manager.setProperty(UserSettingsManager::SoftwareUpdateNotificationDismissedBuildId,
                                       orvel_json::Value(id));
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateNotificationPrimaryActionRequested(const QString& kind,
                                                                                          const QString& build_id)
{
    Logger::logd("Software update notification primary action handling: kind=", kind, " build=", build_id);
    if (_software_update_controller == nullptr)
        return;
    SoftwareUpdateController& controller = *_software_update_controller;
    const std::string id = build_id.toStdString();
    if (kind == "available") {
        const std::optional<UpdateCheckResult> result = controller.last_check_result();
        if (!result || !result->update_available() || result->available_build_id() != id) {
            Logger::logw("Ignored stale software update notification Prepare action: build=", id);
            return;
        }
        Logger::logd("Preparing update from notification in background: channel=", result->channel_id());
        controller.stage_update(result->channel_id(), true);
    } else if (kind == "ready") {
        const std::optional<StagedUpdate> staged = controller.staged_update();
        if (!staged || staged->build_id() != id) {
            Logger::logw("Ignored stale software update notification Install action: build=", id);
            return;
        }
        Logger::logd("Installing prepared update from notification without opening Settings.");
        controller.install_staged_update(true);
    }
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateNotificationPermissionGuidanceDismissed(const QString& status)
{
    _user_settings_manager.setProperty(UserSettingsManager::SoftwareUpdateNotificationPermissionGuidanceDismissedStatus,
                                       orvel_json::Value(status.toStdString()));
}
