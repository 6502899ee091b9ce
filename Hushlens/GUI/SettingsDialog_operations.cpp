// What the main window calls on the settings window: filling and reading the pages, live data, missing
// configuration, the tab shown.
#include "Hushlens/GUI/SettingsDialog.h"

#include "Common/GUI/FramedBoxWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/ConfigurationRequiredWidget.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"
#include "Hushlens/GUI/SettingsParameterPanel.h"
#include "Hushlens/GUI/SettingsTabSelectionWidget.h"
#include "Hushlens/GUI/SettingsTooltipTab.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"

namespace {

// An absent group is no valid fill: its page stays as it is.
template <class Group>
bool _present(const std::optional<Group>& group, const char* group_name)
{
    if (group)
        return true;
    Logger::logw(QString("SettingsDialog.updateWithUserSettings: no %1 group; its page keeps what it shows")
                     .arg(QString::fromLatin1(group_name)));
    return false;
}

}   // namespace

void SettingsDialog::updateWithUserSettings(const SettingsConfig& config)
{
    _settings_config = config;
    _applyAllCurrentSettingsConfigToUI();
}

void SettingsDialog::updateWithSettingsChangedElsewhere(const SettingsConfig& config)
{
    if (!_settings_config) {
        updateWithUserSettings(config);
        return;
    }
    // The pages are the only place edits not yet saved live: a change from elsewhere (a hotkey, a camera found, a
    // mirror flip) shows in the fields it reached and must not revert the others, nor take the changes a Save or an
    // auto-save is about to write.
    const SettingsConfig shown = settings_changed_beside_edits(*_settings_config, getUserSettingsConfig(), config);
    _settings_config = config;
    _applySettingsConfigToUI(shown);
}

void SettingsDialog::_applyAllCurrentSettingsConfigToUI()
{
    if (_settings_config)
        _applySettingsConfigToUI(*_settings_config);
}

void SettingsDialog::_applySettingsConfigToUI(const SettingsConfig& stored)
{
    const bool hotkeys = _present(stored.hotkeys_settings(), "hotkeys_settings");
    if (_present(stored.system_settings(), "system_settings"))
        _system_settings_widget->updateWithUserSettings(*stored.system_settings());
    if (_present(stored.tracker_settings(), "tracker_settings") && hotkeys)
        _tracker_settings_widget->updateWithUserSettings(*stored.tracker_settings(), *stored.hotkeys_settings());
    if (hotkeys)
        _hotkeys_settings_widget->updateWithUserSettings(*stored.hotkeys_settings());
    if (_present(stored.gaze_overlay_settings(), "gaze_overlay_settings"))
        _gaze_overlay_settings_widget->updateWithUserSettings(*stored.gaze_overlay_settings());
    if (_present(stored.in_game_camera_settings(), "in_game_camera_settings"))
        _in_game_camera_settings_widget->updateWithUserSettings(*stored.in_game_camera_settings());
    if (_present(stored.game_connections_settings(), "game_connections_settings"))
        _game_connections_settings_widget->updateWithUserSettings(*stored.game_connections_settings());
    if (_present(stored.productivity_and_privacy_settings(), "productivity_and_privacy_settings") && hotkeys)
        _productivity_and_privacy_settings_widget->updateWithUserSettings(*stored.productivity_and_privacy_settings(),
                                                                          *stored.hotkeys_settings());
    _onSettingsModified();
}

SettingsConfig SettingsDialog::getUserSettingsConfig() const
{
    auto system = _system_settings_widget->getUserSettingsConfig();
    auto tracker = _tracker_settings_widget->getUserSettingsConfig();
    auto hotkeys = _hotkeys_settings_widget->getUserSettingsConfig();
    auto gaze_overlay = _gaze_overlay_settings_widget->getUserSettingsConfig();
    auto in_game_camera = _in_game_camera_settings_widget->getUserSettingsConfig();
    auto game_connections = _game_connections_settings_widget->getUserSettingsConfig();
    auto productivity_and_privacy = _productivity_and_privacy_settings_widget->getUserSettingsConfig();
    return SettingsConfig(std::move(tracker), std::move(system), std::move(hotkeys), std::move(gaze_overlay),
                          std::move(in_game_camera), std::move(game_connections), std::move(productivity_and_privacy));
}

void SettingsDialog::setConfigurationNeededStatus(bool selected_camera_missing, bool selected_screen_missing,
                                                  bool calibration_missing)
{
    _configuration_needed_status =
        ConfigurationNeededStatus{selected_camera_missing, selected_screen_missing, calibration_missing};
    RequiredSetting missing = RequiredSetting::NONE;
    if (selected_camera_missing || selected_screen_missing)
        missing = RequiredSetting::DEVICES;
    else if (calibration_missing)
        missing = RequiredSetting::CALIBRATION;
    _tooltip_section->setMissingRequiredSetting(missing);
    _tracker_settings_widget->_video_selection_and_preview->setConfigurationNeededFeedback(selected_camera_missing);
    _tracker_settings_widget->_screen_camera_placement_frame_widget->setConfigurationNeededFeedback(
        selected_screen_missing);
}

void SettingsDialog::updateCurrentGameConnectionStatus(bool tracker_enabled, const QString& profile_display_name,
                                                       const GameConnectionsSettingsConfig& game_connections_settings_config)
{
    _game_connection_status = GameConnectionStatus{tracker_enabled, profile_display_name,
                                                   game_connections_settings_config.game_camera_output_mode()};
    _tracker_settings_widget->updateCurrentGameConnectionStatus(
        tracker_enabled, profile_display_name, game_connections_settings_config.game_camera_output_mode());
}

void SettingsDialog::updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos)
{
    _in_game_camera_settings_widget->updateProfileList(profile_infos);
}

void SettingsDialog::updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config)
{
    _in_game_camera_settings_widget->updateWithInGameCameraProfileSettings(profile_settings_config);
}

InGameCameraProfileSettingsConfig SettingsDialog::getInGameCameraProfileSettingsConfig() const
{
    return _in_game_camera_settings_widget->getInGameCameraProfileSettingsConfig();
}

void SettingsDialog::updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                                    const corvane::oculith::PersonModel& head_model)
{
    _tracker_settings_widget->updateTracking(head_pose_info, head_model);
}

void SettingsDialog::updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                                         const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts_mm)
{
    ++_screens_status_update_count;
    _tracker_settings_widget->updateScreensStatus(all_qt_screens, all_qt_screens_physical_2d_layouts_mm);
}

void SettingsDialog::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    _tracker_settings_widget->cameraSetupWidgets()->updateCamerasList(cameras);
}

void SettingsDialog::setCurrentTab(SettingsContentTabEnum tab)
{
    _tab_section->selectTab(tab);
}

SettingsContentTabEnum SettingsDialog::currentTab() const
{
    return _parameter_section->getSelectedTab().value_or(SettingsContentTabEnum::Zevarez);
}

void SettingsDialog::setSoftwareUpdateAvailable(bool available)
{
    _tab_section->setSoftwareUpdateAvailable(available);
}
