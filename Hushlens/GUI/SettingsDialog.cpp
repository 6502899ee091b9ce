#include "Hushlens/GUI/SettingsDialog.h"

#include <QStackedWidget>
#include <QTimer>

#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/Info.h"

SettingsDialog::SettingsDialog(QSystemTrayIcon* tray_icon, LocalizedUIStrings* localized_ui_strings,
                               bool show_privacy_info_once, bool show_detailed_filter_ui,
                               SystemSettingsWidgetType system_settings_widget_type,
                               AboutSettingsWidgetType about_settings_widget_type, QWidget* parent)
    : FramelessCustomWindow(parent)
    , _tray_icon(tray_icon)
    , _localized_ui_strings(localized_ui_strings)
    , _show_privacy_info_once(show_privacy_info_once)
    , _privacy_info_overlay_visible(show_privacy_info_once)
{
    setWindowTitle(Info::settings_window_title_name());
    _pages = new QStackedWidget(this);
    _tracker_settings_widget = new TrackerSettingsWidget(show_detailed_filter_ui, _pages);
    _system_settings_widget = system_settings_widget_type ? system_settings_widget_type(_pages)
                                                          : new SystemSettingsWidget(_pages);
    _in_game_camera_settings_widget = new InGameCameraSettingsWidget(_pages);
    _game_connections_settings_widget = new GameConnectionsSettingsWidget(_pages);
    _about_settings_widget = about_settings_widget_type ? about_settings_widget_type(_pages)
                                                        : new AboutSettingsWidget(_pages);
    for (QWidget* page : {static_cast<QWidget*>(_tracker_settings_widget), static_cast<QWidget*>(_system_settings_widget),
                          static_cast<QWidget*>(_in_game_camera_settings_widget),
                          static_cast<QWidget*>(_game_connections_settings_widget),
                          static_cast<QWidget*>(_about_settings_widget)})
        _pages->addWidget(page);
    setCentralWidget(_pages);
    setResizable(true);
    resize(FRAMELESS_CUSTOM_WINDOW_DEFAULT_WIDTH, FRAMELESS_CUSTOM_WINDOW_DEFAULT_HEIGHT);

    _auto_save_debounce_timer = new QTimer(this);
    _auto_save_debounce_timer->setSingleShot(true);
    connect(_auto_save_debounce_timer, &QTimer::timeout, this, &SettingsDialog::saveModifiedSettings);

    connect(_tracker_settings_widget, &TrackerSettingsWidget::calibrationButtonClicked, this,
            &SettingsDialog::calibrationButtonClicked);
    connect(_in_game_camera_settings_widget, &InGameCameraSettingsWidget::selectedProfileSettingsChanged, this,
            &SettingsDialog::inGameCameraSelectedProfileSettingsChanged);
    connect(_game_connections_settings_widget, &GameConnectionsSettingsWidget::installScopesRefreshRequested, this,
            &SettingsDialog::gameInstallScopesRefreshRequested);
}

void SettingsDialog::updateWithUserSettings(const SettingsConfig& config)
{
    _reference_settings_config = config;
    if (config.tracker_settings())
        _tracker_settings_widget->updateWithUserSettings(*config.tracker_settings());
    if (config.system_settings())
        _system_settings_widget->updateWithUserSettings(*config.system_settings());
    if (config.game_connections_settings())
        _game_connections_settings_widget->updateWithUserSettings(*config.game_connections_settings());
}

SettingsConfig SettingsDialog::getModifiedUserSettingsConfig() const
{
    if (!_reference_settings_config)
        return SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt);
    return settings_dialog_modified_config(*_reference_settings_config, *_reference_settings_config);
}

void SettingsDialog::updateScreensStatus(const QList<QPointer<QScreen>>&, const ScreenLayoutsMm&)
{
    ++_screens_status_update_count;
}

void SettingsDialog::updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                                    const corvane::oculith::PersonModel& head_model)
{
    _tracker_settings_widget->updateTracking(head_pose_info, head_model);
}

void SettingsDialog::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    _tracker_settings_widget->cameraSetupWidgets()->updateCamerasList(cameras);
}

void SettingsDialog::setCurrentTab(SettingsContentTabEnum tab)
{
    _current_tab = tab;
}

void SettingsDialog::closePrivacyInfoOverlay()
{
    _privacy_info_overlay_visible = false;
}

void SettingsDialog::flushPendingAutoSaveSettings()
{
    if (!_auto_save_debounce_timer->isActive())
        return;
    _auto_save_debounce_timer->stop();
    emit saveModifiedSettings();
}

bool SettingsDialog::isAutoSavePending() const
{
    return _auto_save_debounce_timer->isActive();
}

void SettingsDialog::updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos)
{
    _in_game_camera_settings_widget->updateWithInGameCameraProfileList(profile_infos);
}

void SettingsDialog::updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config)
{
    _in_game_camera_settings_widget->updateWithInGameCameraProfileSettings(profile_settings_config);
}

std::optional<InGameCameraProfileSettingsConfig> SettingsDialog::getInGameCameraProfileSettingsConfig() const
{
    return _in_game_camera_settings_widget->getInGameCameraProfileSettingsConfig();
}

void SettingsDialog::updateCurrentGameConnectionStatus(bool tracker_enabled, const QString& profile_display_name,
                                                       const GameConnectionsSettingsConfig& game_connections_settings_config)
{
    _game_connection_status = GameConnectionStatus{tracker_enabled, profile_display_name,
                                                   game_connections_settings_config.game_camera_output_mode()};
}

void SettingsDialog::setConfigurationNeededStatus(bool selected_camera_missing, bool selected_screen_missing,
                                                  bool calibration_missing)
{
    _configuration_needed_status =
        ConfigurationNeededStatus{selected_camera_missing, selected_screen_missing, calibration_missing};
}

void SettingsDialog::hideDiscardingChanges()
{
    flushPendingAutoSaveSettings();
    hide();
}
