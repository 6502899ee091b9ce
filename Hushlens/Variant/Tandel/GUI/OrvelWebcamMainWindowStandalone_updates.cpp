// Update channels, the standalone tray menu and settings dialog, and the update controller's wiring and statuses.
#include <QTimer>

#include "Common/Updater/update_notifications.h"
#include "Common/Updater/updater.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SettingsDialogTabs.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

namespace {

std::string _std(const QString& text)
{
    return text.toStdString();
}

}   // namespace

std::optional<std::string> synchronizeLinuxAppImageUpdateChannel(UserSettingsManager& user_settings_manager,
                                                                 const PackageTree::PackageContext& package_context)
{
    std::optional<std::string> channel_id = PackageTree::get_linux_appimage_update_channel(package_context);
    if (!channel_id || channel_id->empty())
        return channel_id;
    user_settings_manager.setProperty(UserSettingsManager::SoftwareUpdateChannel, orvel_json::Value(*channel_id),
                                      false);
    return channel_id;
}

void synchronizeBetaOnlyStandaloneUpdateChannel(UserSettingsManager& user_settings_manager,
                                                const PackageTree::PackageContext& package_context)
{
    if (package_context.kind == PackageTree::RuntimePackageKind::LinuxAppImage)
        return;
    if (main_window_store::stored_bool(user_settings_manager, UserSettingsManager::BetaOnlyUpdateChannelInitialized))
        return;
    user_settings_manager.setProperties(
        UserSettingsManager::ConvertedValues{
            {UserSettingsManager::SoftwareUpdateChannel, orvel_json::Value("beta")},
            {UserSettingsManager::BetaOnlyUpdateChannelInitialized, orvel_json::Value(true)}},
        false);
}

// ---- Tray menu and settings dialog ----

void OrvelWebcamMainWindowStandalone::_initTrayMenu()
{
    OrvelWebcamMainWindow::_initTrayMenu();
    if (auto* tray_menu = qobject_cast<VimraTrayMenu*>(_tray_menu)) {
        connect(tray_menu, &VimraTrayMenu::signOutRequested, this, &OrvelWebcamMainWindowStandalone::_onSignOutRequested);
        connect(tray_menu, &VimraTrayMenu::checkForUpdatesRequested, this,
                &OrvelWebcamMainWindowStandalone::_onCheckForUpdatesRequested);
        // What reached it before it was built.
        if (_tray_menu_user_email.has_value())
            tray_menu->updateWithUserProfile(*_tray_menu_user_email);
    }
    if (_user_authentication_dialog_waits_for_tray_menu)
        _watchTrayMenuShown();
}

void OrvelWebcamMainWindowStandalone::_onTrackerActivationStateChanged(bool tracker_enabled)
{
    OrvelWebcamMainWindow::_onTrackerActivationStateChanged(tracker_enabled);
    // The switch may move during construction, before the settings-dialog step made the gate.
    if (_software_update_notification_gate != nullptr)
        _software_update_notification_gate->trackerStateChanged();
}

void OrvelWebcamMainWindowStandalone::_onSystemResumed(bool system_locked)
{
    OrvelWebcamMainWindow::_onSystemResumed(system_locked);
    // The daily check's timer stood still while the system slept.
    if (_software_update_controller != nullptr)
        _software_update_controller->system_resumed();
}

SystemSettingsWidgetType OrvelWebcamMainWindowStandalone::_systemSettingsWidgetType()
{
    return [](QWidget* parent) -> SystemSettingsWidget* {
        return makeSettingsPage<StandaloneSystemSettingsWidget>(parent);
    };
}

void OrvelWebcamMainWindowStandalone::_initSettingsDialogServices()
{
    OrvelWebcamMainWindow::_initSettingsDialogServices();

    _software_update_controller = new SoftwareUpdateController(
        _config_ini, this, std::filesystem::path(UserFolderManager::userFolderPath()) / "updates",
        _std(_releaseNotesLocale()), _application_executable_path);

    _software_update_configuration_timer = new QTimer(this);
    _software_update_configuration_timer->setSingleShot(true);
    _software_update_configuration_timer->setInterval(AUTO_SAVE_SETTINGS_CHANGE_DEBOUNCE_MS);
    connect(_software_update_configuration_timer, &QTimer::timeout, this,
            &OrvelWebcamMainWindowStandalone::_applyPendingSoftwareUpdateConfiguration);

    connect(_software_update_controller, &SoftwareUpdateController::applicationShutdownRequested, this,
            &OrvelWebcamMainWindowStandalone::_onQuit);

    _software_update_notification_manager = new SoftwareUpdateNotificationManager(
        _tray_icon, _application_executable_path, this);
    if (_os_show_messages_receiver != nullptr)
        connect(_os_show_messages_receiver, &OsShowMessagesReceiver::actionMessageReceived,
                _software_update_notification_manager, &SoftwareUpdateNotificationManager::handleWindowsActivationUri);
    connect(_software_update_notification_manager, &SoftwareUpdateNotificationManager::primaryActionRequested, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateNotificationPrimaryActionRequested);
    connect(_software_update_notification_manager, &SoftwareUpdateNotificationManager::laterActionRequested, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateNotificationLaterRequested);

    _software_update_notification_gate = new TrackerInactiveNotificationGate(
        [this] { return _backend_manager && _backend_manager->is_tracker_active_for_features_usage(); },
        [this](const QString& kind, const std::any& update) { _submitSoftwareUpdateNotification(kind, update); },
        SOFTWARE_UPDATE_NOTIFICATION_TRACKER_INACTIVE_DEBOUNCE_MS, this);

    // The start decides on the installed update's notes before the system page exists.
    _bundled_release_notes = load_bundled_release_notes("standalone",
        _getSoftwareUpdateSettingsConfig().software_update_channel(), std::nullopt, std::nullopt, _releaseNotesLocale());
}

void OrvelWebcamMainWindowStandalone::_initSettingsDialog()
{
    OrvelWebcamMainWindow::_initSettingsDialog();

    _standalone_system_settings_widget = qobject_cast<StandaloneSystemSettingsWidget*>(
        _settings_dialog ? _settings_dialog->_system_settings_widget : nullptr);
    if (_standalone_system_settings_widget == nullptr) {
        Logger::logw("OrvelWebcamMainWindowStandalone._initSettingsDialog: the system page has no update section");
        return;
    }
    StandaloneSystemSettingsWidget& page = *_standalone_system_settings_widget;

    SoftwareUpdateSettingsConfig settings = _getSoftwareUpdateSettingsConfig();
    if (_software_update_controller->detect_manual_downgrade(_std(settings.software_update_channel()))) {
        Logger::logi("A manual same-channel software downgrade was detected; disabling Automatic Updates.");
        _user_settings_manager.setProperty(UserSettingsManager::AutomaticSoftwareUpdatesEnabled,
                                           orvel_json::Value(false));
        settings = settings.with_automatic_software_updates_enabled(false);
        page.updateWithSoftwareUpdateSettings(settings);
    }

    _connectSoftwareUpdateController();

    page.setSoftwareUpdateNotificationPermissionGuidanceDismissedStatus(QString::fromStdString(
        main_window_store::stored_text(_user_settings_manager,
                                       UserSettingsManager::SoftwareUpdateNotificationPermissionGuidanceDismissedStatus)));

    const bool automatic_updates_enabled = settings.automatic_software_updates_enabled()
        && !_software_update_controller->manual_downgrade_detected_for_current_run();
    _software_update_controller->configure_automatic_updates(automatic_updates_enabled,
                                                             _std(settings.software_update_channel()));
    page.updateWithSoftwareUpdateSettings(settings);
    page.initializeSoftwareUpdates(automatic_updates_enabled,
                                   _software_update_controller->staged_update(_std(settings.software_update_channel())));

    QTimer::singleShot(PREPARED_SOFTWARE_UPDATE_NOTIFICATION_DELAY_MS, this,
                       &OrvelWebcamMainWindowStandalone::_showPreparedSoftwareUpdateNotificationIfNeeded);

    page.setWhatsNewAvailable(_bundled_release_notes.has_value());
    connect(&page, &StandaloneSystemSettingsWidget::whatsNewClicked, this,
            &OrvelWebcamMainWindowStandalone::_onWhatsNewClicked);

    if (InGameCameraSettingsWidget* in_game_camera_page = _settings_dialog->_in_game_camera_settings_widget) {
        in_game_camera_page->setCommunityProfileDownloadThroughURL();
        const QString blank_line = "\n\n";
        in_game_camera_page->setCommunityTooltipDescriptions(
            tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_DISCOVER_PROFILES_TOOLTIP_DESCRIPTION()) + blank_line
                + tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_DISCOVER_PROFILES_TOOLTIP_DESCRIPTION_STANDALONE_ADDON()),
            tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_WORKSHOP_DOWNLOAD_BUTTON_TOOLTIP_DESCRIPTION()) + blank_line
                + tr_global(
                    UIStrings::IN_GAME_CAMERA_SETTINGS_WORKSHOP_DOWNLOAD_BUTTON_TOOLTIP_DESCRIPTION_STANDALONE_ADDON()));
    }
}

// ---- Update channels and settings ----

SoftwareUpdateSettingsConfig OrvelWebcamMainWindowStandalone::_getSoftwareUpdateSettingsConfig()
{
    return SoftwareUpdateSettingsConfig(
        main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::AutomaticSoftwareUpdatesEnabled),
        QString::fromStdString(
            main_window_store::stored_text(_user_settings_manager, UserSettingsManager::SoftwareUpdateChannel)));
}

bool OrvelWebcamMainWindowStandalone::_automaticSoftwareUpdatesEnabled()
{
    if (!main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::AutomaticSoftwareUpdatesEnabled))
        return false;
    return _software_update_controller == nullptr
        || !_software_update_controller->manual_downgrade_detected_for_current_run();
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateConfigurationRequested(
    const SoftwareUpdateConfigurationRequest& request)
{
    _pending_software_update_configuration_request = request;
    if (_software_update_configuration_timer != nullptr)
        _software_update_configuration_timer->start();
}

void OrvelWebcamMainWindowStandalone::_applyPendingSoftwareUpdateConfiguration()
{
    if (!_pending_software_update_configuration_request)
        return;
    const SoftwareUpdateConfigurationRequest request = *_pending_software_update_configuration_request;
    _pending_software_update_configuration_request.reset();
    const SoftwareUpdateSettingsConfig& settings = request.settings;
    const std::string channel_id = _std(settings.software_update_channel());
    _user_settings_manager.setProperties(UserSettingsManager::ConvertedValues{
        {UserSettingsManager::AutomaticSoftwareUpdatesEnabled,
         orvel_json::Value(settings.automatic_software_updates_enabled())},
        {UserSettingsManager::SoftwareUpdateChannel, orvel_json::Value(channel_id)}});
    if (_software_update_controller == nullptr)
        return;
    SoftwareUpdateController& controller = *_software_update_controller;
    controller.configure_automatic_updates(settings.automatic_software_updates_enabled(), channel_id);
    const std::optional<UpdateCheckResult> last_result = controller.last_check_result();
    // Switched on after a check had already found an update: the download starts now, in the foreground.
    if (settings.automatic_software_updates_enabled() && last_result && last_result->channel_id() == channel_id
        && last_result->update_available() && !controller.staged_update(channel_id))
        controller.stage_update(channel_id);
    if (request.check_for_updates)
        controller.check_now(channel_id);
}

void OrvelWebcamMainWindowStandalone::_onCheckForUpdatesRequested()
{
    // The page itself asks for a check when it becomes visible and nothing is under way.
    if (_settingsDialog())
        _settingsDialog()->setCurrentTab(SettingsContentTabEnum::System);
    _openAndShowSettingsDialog();
}

// ---- Update controller wiring and status ----

void OrvelWebcamMainWindowStandalone::_connectSoftwareUpdateController()
{
    StandaloneSystemSettingsWidget* widget = _standalone_system_settings_widget;
    SoftwareUpdateController* controller = _software_update_controller;
    if (widget == nullptr || controller == nullptr)
        return;
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateCheckRequested, controller,
            [controller](const QString& channel_id) { controller->check_now(_std(channel_id)); });
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateStageRequested, controller,
            [controller](const QString& channel_id) { controller->stage_update(_std(channel_id)); });
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateInstallRequested, controller,
            [controller](bool relaunch_application) { controller->install_staged_update(relaunch_application); });
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateConfigurationRequested, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateConfigurationRequested);
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateReleaseNotesViewed, controller,
            [controller](const QString& channel_id, const QString& build_id) {
                controller->mark_release_notes_viewed(_std(channel_id), _std(build_id));
            });
    if (_settings_dialog)
        connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateAvailabilityChanged, _settings_dialog.get(),
                &SettingsDialog::setSoftwareUpdateAvailable);
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateNotificationSettingsRequested, this,
            [this] { _openUrl(Info::MACOS_NOTIFICATION_SETTINGS_URL()); });
    connect(widget, &StandaloneSystemSettingsWidget::softwareUpdateNotificationPermissionGuidanceDismissed, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateNotificationPermissionGuidanceDismissed);
    connect(controller, &SoftwareUpdateController::updateCheckStatusChanged, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateCheckStatusChanged);
    connect(controller, &SoftwareUpdateController::updateStageStatusChanged, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateStageStatusChanged);
    // Emitted on the thread that reads the helper's output: the automatic type queues it.
    connect(controller, &SoftwareUpdateController::updateStageProgressChanged, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateStageProgressChanged);
    connect(controller, &SoftwareUpdateController::updateApplyStatusChanged, this,
            &OrvelWebcamMainWindowStandalone::_onSoftwareUpdateApplyStatusChanged);
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateCheckStatusChanged(const UpdateCheckStatus& status)
{
    StandaloneSystemSettingsWidget* widget = _standalone_system_settings_widget;
    if (widget == nullptr || _software_update_controller == nullptr)
        return;
    if (status.phase() == SoftwareUpdateOperationPhase::STARTED) {
        widget->softwareUpdateCheckStarted(QString::fromStdString(status.channel_id()));
        return;
    }
    if (status.phase() != SoftwareUpdateOperationPhase::FINISHED || !status.result()) {
        widget->softwareUpdateCheckFailed(QString::fromStdString(status.channel_id()),
                                          QString::fromStdString(status.error()));
        return;
    }
    const UpdateCheckResult& result = *status.result();
    const std::optional<StagedUpdate> staged_update = _software_update_controller->staged_update(result.channel_id());
    widget->softwareUpdateCheckFinished(
        result, _software_update_controller->channel_is_published_for_current_platform("stable"), staged_update);
    if (!status.background()) {
        Logger::logd("Software update notification skipped for foreground check.");
    } else if (staged_update) {
        Logger::logd("Software update notification decision: update already prepared; build=",
                     staged_update->build_id());
        _showSoftwareUpdateReadyNotificationIfNeeded(*staged_update);
    } else if (result.update_available() && !_automaticSoftwareUpdatesEnabled()) {
        Logger::logd("Software update notification decision: update available and automatic downloads disabled; build=",
                     result.available_build_id());
        _showSoftwareUpdateAvailableNotificationIfNeeded(result);
    } else if (result.update_available()) {
        // The controller prepares it right after this status; the ready notification follows the preparation.
        Logger::logd("Software update available notification deferred while automatic preparation runs: build=",
                     result.available_build_id());
    } else {
        Logger::logd("Software update notification not needed: no update is available.");
    }
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateStageStatusChanged(const UpdateStageStatus& status)
{
    StandaloneSystemSettingsWidget* widget = _standalone_system_settings_widget;
    if (widget == nullptr)
        return;
    if (status.phase() == SoftwareUpdateOperationPhase::STARTED) {
        widget->softwareUpdateStageStarted(QString::fromStdString(status.channel_id()), status.check_result());
        return;
    }
    if (status.phase() != SoftwareUpdateOperationPhase::FINISHED || !status.staged_update()) {
        widget->softwareUpdateStageFailed(QString::fromStdString(status.channel_id()),
                                          QString::fromStdString(status.error()), status.failure_kind());
        return;
    }
    widget->softwareUpdateStageFinished(*status.staged_update());
    if (software_update_ready_notification_is_needed(status.background()))
        _showSoftwareUpdateReadyNotificationIfNeeded(*status.staged_update());
    else
        Logger::logd("Software update ready notification skipped for foreground preparation.");
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateStageProgressChanged(const UpdateStageProgressStatus& status)
{
    if (_standalone_system_settings_widget != nullptr)
        _standalone_system_settings_widget->softwareUpdateDownloadProgress(QString::fromStdString(status.channel_id()),
                                                                           static_cast<int>(status.percent()));
}

void OrvelWebcamMainWindowStandalone::_onSoftwareUpdateApplyStatusChanged(const UpdateApplyStatus& status)
{
    StandaloneSystemSettingsWidget* widget = _standalone_system_settings_widget;
    if (widget == nullptr || _software_update_controller == nullptr)
        return;
    if (status.phase() == SoftwareUpdateOperationPhase::STARTED) {
        widget->softwareUpdateApplyStarted();
        return;
    }
    if (status.phase() != SoftwareUpdateOperationPhase::FINISHED || !status.result()) {
        widget->softwareUpdateApplyFailed(QString::fromStdString(status.channel_id()),
                                          QString::fromStdString(status.error()));
        return;
    }
    widget->softwareUpdateApplyFinished(*status.result(), _software_update_controller->last_check_result());
}
