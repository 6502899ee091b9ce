// The in-game camera page's profile list and current settings, the tracker tab's game-connection card, and the
// debounced save of tuned settings, with an editable copy when the tuned profile cannot be changed.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include <set>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/UIStrings.h"

namespace {

std::optional<InGameCameraProfileInfo> _find_info(
    const std::vector<InGameCameraProfileInfo>& infos, const InGameCameraProfileId& profile_id)
{
    for (const InGameCameraProfileInfo& info : infos)
        if (info.id() == profile_id)
            return info;
    return std::nullopt;
}

}   // namespace

namespace {

QString _in_game_camera_profile_copy_name(const QString& base_name, const std::vector<InGameCameraProfileInfo>& infos)
{
    // Workshop items live in their own namespace: only local and built-in names are taken.
    std::set<QString> taken;
    for (const InGameCameraProfileInfo& info : infos) {
        const InGameCameraProfileSource source = info.id().source();
        if (source != InGameCameraProfileSource::STEAM && source != InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR)
            taken.insert(QString::fromStdString(info.id().text()));
    }
    QString name = base_name;
    for (int n = 1; taken.count(name) != 0; ++n)
        name = base_name + " (" + QString::number(n) + ")";
    return name;
}

}   // namespace

InGameCameraProfileId MainWindow::_currentInGameCameraProfileId()
{
    return _getInGameCameraSettingsConfig().current_profile_id();
}

void MainWindow::_updateUIWithCurrentInGameCameraProfilesList()
{
    if (!_settings_dialog || !_in_game_camera_profiles_manager)
        return;
    _settings_dialog->updateWithInGameCameraProfileList(_in_game_camera_profiles_manager->get_profile_infos());
}

void MainWindow::_updateUIInGameCameraToCurrentProfileSettings()
{
    // The fallback below is stored whether or not the settings dialog is built yet.
    if (!_in_game_camera_profiles_manager)
        return;
    InGameCameraProfileManager& profiles = *_in_game_camera_profiles_manager;
    std::optional<InGameCameraProfileSettingsConfig> settings
        = profiles.get_profile_settings_config(_currentInGameCameraProfileId());
    if (!settings) {
        // The stored profile is gone or unreadable (or names a built-in profile of another language).
        _user_settings_manager.setProperties(UserSettingsManager::ConvertedValues {
            { UserSettingsManager::InGameCameraCurrentProfileId, profiles.DEFAULT_PROFILE_ID } });
        settings = profiles.get_profile_settings_config(profiles.DEFAULT_PROFILE_ID);
    }
    if (settings && _settings_dialog)
        _settings_dialog->updateWithInGameCameraProfileSettings(*settings);
    _updateCurrentGameConnectionStatusCard();
}

void MainWindow::_updateCurrentGameConnectionStatusCard(
    const std::optional<InGameCameraProfileSettingsConfig>& profile_settings_config)
{
    (void)profile_settings_config;
    if (!_settings_dialog || !_in_game_camera_profiles_manager)
        return;
    const std::optional<InGameCameraProfileInfo> info
        = _find_info(_in_game_camera_profiles_manager->get_profile_infos(), _currentInGameCameraProfileId());
    if (!info)
        return;
    const bool tracker_enabled = _tracker_active_for_features();
    _settings_dialog->updateCurrentGameConnectionStatus(
        tracker_enabled, info->display_name(), _getGameConnectionsSettingsConfig());
}

void MainWindow::_onInGameCameraSelectedProfileSettingsChanged(const InGameCameraProfileId& profile_id)
{
    _in_game_camera_profile_id_with_modified_settings = profile_id;
    if (_settings_dialog)
        _updateCurrentGameConnectionStatusCard();
    // A restart drops the earlier countdown: a burst of changes saves once, with the last values.
    _in_game_camera_profile_settings_debounce_timer->start(IN_GAME_CAMERA_PROFILE_SETTINGS_SAVE_DEBOUNCE_MS);
}

void MainWindow::_saveInGameCameraProfileSettings()
{
    const std::optional<InGameCameraProfileId> pending = _in_game_camera_profile_id_with_modified_settings;
    _in_game_camera_profile_id_with_modified_settings.reset();
    if (!pending || !_in_game_camera_profiles_manager || !_settings_dialog)
        return;
    // The current profile changed before the save: the change belongs to no profile any more.
    if (*pending != _currentInGameCameraProfileId())
        return;
    const InGameCameraProfileSettingsConfig settings = _settings_dialog->getInGameCameraProfileSettingsConfig();
    InGameCameraProfileManager& profiles = *_in_game_camera_profiles_manager;
    if (profiles.is_profile_mutable(*pending)) {
        // The page holds no Workshop link: the tuning keeps the one the store has now, or a publish would upload anew.
        // Read from the list as it stands: a drag saves every few hundred milliseconds, and needs no folder scan.
        profiles.save_profile_settings_config(
            *pending, settings.with_steam_workshop_info(profiles.recorded_steam_workshop_info(*pending)));
        _updateExtensionsAPI();
        return;
    }

    // Copy on write: built-in and Workshop profiles stay as they are; the tuning goes into a local copy.
    const std::vector<InGameCameraProfileInfo> infos = profiles.get_profile_infos();
    const std::optional<InGameCameraProfileInfo> source = _find_info(infos, *pending);
    if (!source)
        return;
    QString base_name;
    if (pending->source() == InGameCameraProfileSource::MEMORY && *pending == profiles.DEFAULT_PROFILE_ID_FOR_OPENTRACK)
        base_name = tr_global(UIStrings::PROFILE_NAME_CUSTOM_DEFAULT_NAME_FOR_OPENTRACK());
    else if (pending->source() == InGameCameraProfileSource::MEMORY && *pending == profiles.DEFAULT_PROFILE_ID)
        base_name = tr_global(UIStrings::PROFILE_NAME_CUSTOM_DEFAULT_NAME());
    else
        base_name = source->display_name() + tr_global(UIStrings::PROFILE_COPY_SUFFIX());
    const QString name = _in_game_camera_profile_copy_name(base_name, infos);
    const QString description
        = tr_global(UIStrings::PROFILE_DUPLICATED_FROM_IMMUTABLE_DESCRIPTION()).replace("{}", source->display_name())
        + "\n\n" + settings.metadata().description();
    const InGameCameraProfileId copy_id(InGameCameraProfileSource::LOCAL, name.toStdString());
    const InGameCameraProfileSettingsConfig copy_settings
        = settings.with_metadata(settings.metadata().with_description(description)).with_steam_workshop_info({});
    if (!profiles.add_profile(copy_id, copy_settings)) {
        // Selecting the refused id would fall back to the default profile and drop the current one.
        Logger::logw("MainWindow._saveInGameCameraProfileSettings: the profile store refused the copy", name);
        _updateUIInGameCameraToCurrentProfileSettings();
        return;
    }
    _settings_dialog->_in_game_camera_settings_widget->animateToHighlightUserTheProfileSelection();
    _updateUIWithCurrentInGameCameraProfilesList();
    _changeSelectedProfile(copy_id);
}

void MainWindow::_onInGameCameraProfileListRefreshRequested()
{
    _updateUIWithCurrentInGameCameraProfilesList();
    if (_in_game_camera_profiles_manager
        && !_in_game_camera_profiles_manager->profile_exists(_currentInGameCameraProfileId()))
        _changeSelectedProfile(_in_game_camera_profiles_manager->DEFAULT_PROFILE_ID);
}
