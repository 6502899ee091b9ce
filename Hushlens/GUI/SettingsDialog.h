#pragma once
#include <optional>
#include <vector>

#include <QList>
#include <QPointer>
#include <QScreen>
#include <QString>

#include <corvane/oculith/tracking_types.h>

#include "Common/GUI/FramelessCustomWindow.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

class GameConnectionsSettingsWidget;
class InGameCameraSettingsWidget;
class LocalizedUIStrings;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class TrackerSettingsWidget;

// The settings pages; the values are the tab buttons' identifiers.
enum class SettingsContentTabEnum : int
{
    Zevarez = 0,
    System = 1,
    Help = 2,
    About = 3,
    Hotkeys = 4,
    InGameCamera = 5,
    GazeOverlay = 6,
    ProductivityAndPrivacy = 7,
    GameConnections = 8,
};

// The settings window: tab buttons over stacked pages, a save bar and auto-save. The dialog keeps the record it
// was last filled with as its reference; what differs from it is what it asks to save. GUI thread only.
class SettingsDialog : public FramelessCustomWindow
{
    Q_OBJECT

public:
    struct ConfigurationNeededStatus
    {
        bool selected_camera_missing = false;
        bool selected_screen_missing = false;
        bool calibration_missing = false;

        bool operator==(const ConfigurationNeededStatus&) const = default;
    };

    SettingsDialog(QSystemTrayIcon* tray_icon, LocalizedUIStrings* localized_ui_strings, bool show_privacy_info_once,
                   bool show_detailed_filter_ui, SystemSettingsWidgetType system_settings_widget_type,
                   AboutSettingsWidgetType about_settings_widget_type, QWidget* parent = nullptr);

    void updateWithUserSettings(const SettingsConfig& config);
    SettingsConfig getModifiedUserSettingsConfig() const;
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts_mm);
    void updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                        const corvane::oculith::PersonModel& head_model);
    void updateCamerasList(const std::vector<CameraDescription>& cameras);
    void setCurrentTab(SettingsContentTabEnum tab);
    void closePrivacyInfoOverlay();
    // A pending auto-save is saved now.
    void flushPendingAutoSaveSettings();
    void updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos);
    void updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config);
    std::optional<InGameCameraProfileSettingsConfig> getInGameCameraProfileSettingsConfig() const;
    void updateCurrentGameConnectionStatus(bool tracker_enabled, const QString& profile_display_name,
                                           const GameConnectionsSettingsConfig& game_connections_settings_config);
    void setConfigurationNeededStatus(bool selected_camera_missing, bool selected_screen_missing,
                                      bool calibration_missing);
    void hideDiscardingChanges();

    SettingsContentTabEnum currentTab() const { return _current_tab; }
    bool showsPrivacyInfoOnce() const { return _show_privacy_info_once; }
    bool isPrivacyInfoOverlayVisible() const { return _privacy_info_overlay_visible; }
    const std::optional<SettingsConfig>& referenceSettingsConfig() const { return _reference_settings_config; }
    bool isAutoSavePending() const;
    const std::optional<ConfigurationNeededStatus>& configurationNeededStatus() const { return _configuration_needed_status; }
    int screensStatusUpdateCount() const { return _screens_status_update_count; }
    struct GameConnectionStatus
    {
        bool tracker_enabled = false;
        QString profile_display_name;
        GameCameraOutputMode game_camera_output_mode{};
    };
    const std::optional<GameConnectionStatus>& currentGameConnectionStatus() const { return _game_connection_status; }

    TrackerSettingsWidget* _tracker_settings_widget = nullptr;
    SystemSettingsWidget* _system_settings_widget = nullptr;
    InGameCameraSettingsWidget* _in_game_camera_settings_widget = nullptr;
    GameConnectionsSettingsWidget* _game_connections_settings_widget = nullptr;
    AboutSettingsWidget* _about_settings_widget = nullptr;

signals:
    void calibrationButtonClicked();
    void closePrivacyInfoOverlayRequested(bool dont_show_again);
    void quickSetupCalled();
    void saveModifiedSettings();
    void inGameCameraSelectedProfileSettingsChanged(InGameCameraProfileId profile_id);
    void gameInstallScopesRefreshRequested();

private:
    QSystemTrayIcon* _tray_icon = nullptr;
    LocalizedUIStrings* _localized_ui_strings = nullptr;
    QStackedWidget* _pages = nullptr;
    QTimer* _auto_save_debounce_timer = nullptr;
    SettingsContentTabEnum _current_tab = SettingsContentTabEnum::Zevarez;
    bool _show_privacy_info_once = false;
    bool _privacy_info_overlay_visible = false;
    std::optional<SettingsConfig> _reference_settings_config;
    std::optional<ConfigurationNeededStatus> _configuration_needed_status;
    std::optional<GameConnectionStatus> _game_connection_status;
    int _screens_status_update_count = 0;
};
