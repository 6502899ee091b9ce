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
#include "Hushlens/GUI/SettingsDialogTabs.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

class GameConnectionsSettingsWidget;
class GazeOverlaySettingsWidget;
class HelpSettingsWidget;
class HotkeysSettingsWidget;
class InGameCameraSettingsWidget;
class LocalizedUIStrings;
class PrivacyInfoOverlayWidget;
class ProductivityAndPrivacySettingsWidget;
class QKeyEvent;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class QVBoxLayout;
class QWheelEvent;
class SettingsParameterPanel;
class SettingsSaveBottomBar;
class SettingsTabSelectionWidget;
class SettingsTooltipTab;
class TrackerSettingsWidget;

// The settings window: the tab column, the stacked pages, the tooltip panel over the save bar, the pages' scroll
// bars at the right edge, and the privacy notice until it is closed. It keeps the record it was last filled with as
// its reference: what the pages show differently is unsaved. Save-button tabs wait for Save, the system and game
// connections tabs save 400 ms after their last change; every save leaves through saveModifiedSettings(), whose
// receiver (connected directly) stores the groups and refills the window. Built once by the main window, which
// fills it before anything else. GUI thread only.
//
// Bodies: SettingsDialog.cpp (construction, privacy notice, events), SettingsDialog_saving.cpp (unsaved changes,
// saving, prompts), SettingsDialog_operations.cpp (what the main window calls).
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

    struct GameConnectionStatus
    {
        bool tracker_enabled = false;
        QString profile_display_name;
        GameCameraOutputMode game_camera_output_mode{};
    };

    // Empty page factories build the default system and about pages.
    SettingsDialog(QSystemTrayIcon* tray_icon, LocalizedUIStrings* localized_ui_strings,
                   bool show_privacy_info_once = false, bool show_detailed_filter_ui = false,
                   SystemSettingsWidgetType system_settings_widget_type = {},
                   AboutSettingsWidgetType about_settings_widget_type = {}, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Operations for the main window.
    void updateWithUserSettings(const SettingsConfig& config);
    // The same fill for a change made elsewhere (the tray, a hotkey): a page keeps the edits not yet saved of a group
    // the change left as it was.
    void updateWithSettingsChangedElsewhere(const SettingsConfig& config);
    SettingsConfig getUserSettingsConfig() const;
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts_mm);
    void updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                        const corvane::oculith::PersonModel& head_model);
    // After the first fill: the camera list change ends in the modified-state check.
    void updateCamerasList(const std::vector<CameraDescription>& cameras);
    // Behaves as a click on the tab's button, unsaved-changes question included.
    void setCurrentTab(SettingsContentTabEnum tab);
    void setSoftwareUpdateAvailable(bool available);
    void updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos);
    void updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config);
    InGameCameraProfileSettingsConfig getInGameCameraProfileSettingsConfig() const;
    void updateCurrentGameConnectionStatus(bool tracker_enabled, const QString& profile_display_name,
                                           const GameConnectionsSettingsConfig& game_connections_settings_config);
    void setConfigurationNeededStatus(bool selected_camera_missing, bool selected_screen_missing,
                                      bool calibration_missing);
    void closePrivacyInfoOverlay();

    // Saving.
    SettingsConfig getModifiedUserSettingsConfig() const;
    bool settingsChangedAndUnsaved() const;
    // A pending or unsaved auto-save change is saved now.
    void flushPendingAutoSaveSettings();
    // Saves auto-save changes, discards the rest, hides without asking; a running leave-tab question ends with it.
    void hideDiscardingChanges();
    // Set by the application's quit order: a hide then flushes the auto-save tabs and asks nothing.
    void setQuitting(bool quitting);
    bool isQuitting() const { return _quitting; }
    // The unsaved-changes question of a hide while it runs, else null; unsavedChangesQuestionEnded follows its end.
    QWidget* unsavedChangesQuestion() const { return _unsaved_changes_question; }

    // State, for the main window's tests.
    SettingsContentTabEnum currentTab() const;
    bool showsPrivacyInfoOnce() const { return _show_privacy_info_once; }
    bool isPrivacyInfoOverlayVisible() const { return _privacy_info_overlay_widget != nullptr; }
    const std::optional<SettingsConfig>& referenceSettingsConfig() const { return _settings_config; }
    bool isAutoSavePending() const;
    const std::optional<ConfigurationNeededStatus>& configurationNeededStatus() const { return _configuration_needed_status; }
    int screensStatusUpdateCount() const { return _screens_status_update_count; }
    const std::optional<GameConnectionStatus>& currentGameConnectionStatus() const { return _game_connection_status; }

    void refreshDynamicStyle() override;

    QSystemTrayIcon* _tray_icon = nullptr;
    LocalizedUIStrings* _localized_ui_strings = nullptr;
    SettingsTooltipTab* _tooltip_section = nullptr;
    QTimer* _auto_save_settings_change_debounce_timer = nullptr;
    SettingsTabSelectionWidget* _tab_section = nullptr;
    SettingsParameterPanel* _parameter_section = nullptr;
    SystemSettingsWidget* _system_settings_widget = nullptr;
    TrackerSettingsWidget* _tracker_settings_widget = nullptr;
    GameConnectionsSettingsWidget* _game_connections_settings_widget = nullptr;
    HotkeysSettingsWidget* _hotkeys_settings_widget = nullptr;
    HelpSettingsWidget* _help_settings_widget = nullptr;
    AboutSettingsWidget* _about_settings_widget = nullptr;
    InGameCameraSettingsWidget* _in_game_camera_settings_widget = nullptr;
    GazeOverlaySettingsWidget* _gaze_overlay_settings_widget = nullptr;
    ProductivityAndPrivacySettingsWidget* _productivity_and_privacy_settings_widget = nullptr;
    QStackedWidget* _side_scrollbar = nullptr;
    SettingsSaveBottomBar* _buttons = nullptr;
    QVBoxLayout* _right_panel_layout = nullptr;
    PrivacyInfoOverlayWidget* _privacy_info_overlay_widget = nullptr;

signals:
    void saveModifiedSettings();
    void calibrationButtonClicked();
    void closePrivacyInfoOverlayRequested(bool dont_show_again);
    void quickSetupCalled();
    void inGameCameraSelectedProfileSettingsChanged(InGameCameraProfileId profile_id);
    void gameInstallScopesRefreshRequested();
    void unsavedChangesQuestionEnded();

public slots:
    void _onSelectedTabToggled(int tab);
    void _onSettingsModified();
    void _onAutoSaveSettingsModified();
    void _saveAutoSaveSettingsChanges();
    void _saveChanges();
    void _discardChanges();
    void _onSaveChangesClicked();
    void _onDiscardChangesClicked();
    void _onAboutToHideOrInterrupted();
    void _onPrivacyInfoCloseClicked();
    void _onSetHotkeyButtonClicked();

protected:
    void _repositionOverlayedWidgetsAfterResizeEvent() override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // true: save, false: discard; empty: a hide ended the question and took the changes in hand.
    std::optional<bool> _askToApplyCurrentTabChangesBeforeLeaving();
    void _applyAllCurrentSettingsConfigToUI();
    void _applySettingsConfigToUI(const SettingsConfig& config);
    static bool _tabHasSaveButton(SettingsContentTabEnum tab);
    static bool _tabAutoSavesUserSettings(SettingsContentTabEnum tab);
    bool _tabSettingsChangedAndUnsaved(SettingsContentTabEnum tab) const;
    bool _saveButtonSettingsChangedAndUnsaved() const;
    bool _autoSaveSettingsChangedAndUnsaved() const;

private:
    void _wirePages();
    void _buildLayout();
    // A hidden window keeps no modal question over it; the hide decides what becomes of the changes.
    void _endLeaveTabQuestionForHide();
    // Rejects the modal dialogs running over the window, innermost first.
    void _endOwnModalDialogsForHide();

    const bool _show_privacy_info_once = false;
    bool _quitting = false;
    bool _hidden_by_own_hide = false;   // from the window's hide until it is shown again
    bool _asking_before_leaving_tab = false;
    QPointer<QDialog> _leave_tab_question;   // while it runs and no hide has ended it
    bool _leave_tab_question_ended_by_hide = false;
    QPointer<QWidget> _unsaved_changes_question;   // while the question of a hide runs
    std::optional<SettingsConfig> _settings_config;
    std::optional<ConfigurationNeededStatus> _configuration_needed_status;
    std::optional<GameConnectionStatus> _game_connection_status;
    int _screens_status_update_count = 0;
};
