// The settings dialog: its page types, its build on first need, its one-time wiring to the main window, and what
// follows its close.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>
#include <utility>

#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"

SystemSettingsWidgetType MainWindow::_systemSettingsWidgetType()
{
    return [](QWidget* parent) { return makeSettingsPage<SystemSettingsWidget>(parent); };
}

AboutSettingsWidgetType MainWindow::_aboutSettingsWidgetType()
{
    return [](QWidget* parent) { return makeSettingsPage<AboutSettingsWidget>(parent); };
}

void MainWindow::_initSettingsDialogServices()
{
}

SettingsDialog* MainWindow::_settingsDialog()
{
    if (!_settings_dialog && _settings_dialog_due && !_is_quitting)
        _buildSettingsDialog();
    return _settings_dialog.get();
}

void MainWindow::_buildSettingsDialog()
{
    _settings_dialog_due = false;
    // The tray menu comes first, as in construction: the dialog's tracker switches follow its switch.
    (void)_trayMenu();
    const bool show_privacy_info_once = !_privacy_info_overlay_closed
        && !main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::DontShowAgainPrivacyInfo);
    _settings_dialog = std::make_unique<SettingsDialog>(_tray_icon, _localized_ui_strings.get(), show_privacy_info_once,
        _config_ini.debug_detailed_filters_mode, _systemSettingsWidgetType(), _aboutSettingsWidgetType());
    _updateUIWithCurrentInGameCameraProfilesList();
    _updateUIInGameCameraToCurrentProfileSettings();
    _initSettingsDialog();
    // The current state, which may have changed since construction; then what only reached the other windows.
    if (const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration())
        _settings_dialog->updateScreensStatus(
            screen_infos->all_qt_screens(), screen_infos->all_qt_screens_physical_2d_layouts_mm());
    if (_all_shadow_effects_disabled.has_value())
        _settings_dialog->setShadowEffectEnabled(!*_all_shadow_effects_disabled);
    if (_latest_camera_choices.has_value())
        _settings_dialog->updateCamerasList(*_latest_camera_choices);
    if (_network_tracker_connected.has_value())
        _settings_dialog->_tracker_settings_widget->cameraSetupWidgets()->setNetworkTrackerConnectionStatus(
            *_network_tracker_connected);
    _updateConfigurationRequiredInfo();
}

void MainWindow::_initSettingsDialog()
{
    SettingsDialog* dialog = _settings_dialog.get();
    dialog->updateWithUserSettings(_getSettingsConfig());

    InGameCameraSettingsWidget* in_game_camera_page = dialog->_in_game_camera_settings_widget;
    GameConnectionsSettingsWidget* game_connections_page = dialog->_game_connections_settings_widget;
    const auto queued = Qt::QueuedConnection;
    connect(dialog, &SettingsDialog::calibrationButtonClicked, this, &MainWindow::_onCalibrationButtonClicked);
    connect(dialog, &SettingsDialog::closePrivacyInfoOverlayRequested, this,
        &MainWindow::_onClosePrivacyInfoOverlayRequested);
    connect(dialog, &SettingsDialog::quickSetupCalled, this, &MainWindow::_showQuickSetupDialog);
    connect(dialog, &SettingsDialog::saveModifiedSettings, this, &MainWindow::_onSaveModifiedSettingsDialogSettings);
    connect(dialog, &SettingsDialog::inGameCameraSelectedProfileSettingsChanged, this,
        &MainWindow::_onInGameCameraSelectedProfileSettingsChanged);
    // Edits and folder requests run after the page's own click handling has returned.
    connect(in_game_camera_page, &InGameCameraSettingsWidget::profileModificationRequested, this,
        &MainWindow::_onProfileModificationRequested, queued);
    connect(in_game_camera_page, &InGameCameraSettingsWidget::requestOpenProfilesFolder, this,
        &MainWindow::_onOpenProfilesFolderRequested, queued);
    connect(in_game_camera_page, &InGameCameraSettingsWidget::requestProfileListRefresh, this,
        &MainWindow::_onInGameCameraProfileListRefreshRequested, queued);
    connect(dialog, &SettingsDialog::gameInstallScopesRefreshRequested, this,
        &MainWindow::_onGameInstallScopesRefreshRequested, queued);
    connect(game_connections_page, &GameConnectionsSettingsWidget::installScopeModeChanged, this,
        &MainWindow::_onGameInstallScopeModeChanged, queued);
    connect(game_connections_page, &GameConnectionsSettingsWidget::installScopeInstallRequested, this,
        &MainWindow::_onGameInstallScopeInstallRequested, queued);
    connect(game_connections_page, &GameConnectionsSettingsWidget::installScopeRunnerChanged, this,
        &MainWindow::_onGameInstallScopeRunnerChanged, queued);
    connect(game_connections_page, &GameConnectionsSettingsWidget::installScopeRemoveRequested, this,
        &MainWindow::_onGameInstallScopeRemoveRequested, queued);
    connect(game_connections_page, &GameConnectionsSettingsWidget::compatibilityEnvironmentAddRequested, this,
        &MainWindow::_onCompatibilityEnvironmentAddRequested, queued);

    _syncGameConnectionMethodsSettingsDialogState();

    connect(dialog->_tracker_settings_widget->cameraSetupWidgets(), &CameraConfigurationWidgets::requestCameraPreview,
        this, &MainWindow::_onCameraPreviewRequest, queued);
    connect(dialog, &SettingsDialog::aboutToClose, this, &MainWindow::_onSettingsDialogClosed);
    // Queued: the answer's own save or discard, queued from the question, runs first.
    connect(dialog, &SettingsDialog::unsavedChangesQuestionEnded, this, &MainWindow::_onSettingsQuestionEnded,
        Qt::QueuedConnection);

    if (main_window_store::stored_bool(
            _user_settings_manager, UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers)) {
        in_game_camera_page->showInfoBoxAboutDemoProfilesForNewUsers();
        connect(in_game_camera_page, &InGameCameraSettingsWidget::profilesInfoBoxClosed, this, [this] {
            _user_settings_manager.setProperty(
                UserSettingsManager::ShowInGameCameraInfoBoxAboutDemoProfilesForNewUsers, orvel_json::Value(false));
        });
    }

    dialog->resize(1280, 720);

    // After the tray's own storing slots (connected with the tray), so the dialog reads the stored value.
    TrayMenu* tray_menu = _trayMenu();
    if (tray_menu == nullptr)
        return;
    connect(tray_menu, &TrayMenu::PrivacyViewToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
    connect(tray_menu, &TrayMenu::ModeToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
    connect(tray_menu, &TrayMenu::VisibleAreaToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
    connect(tray_menu, &TrayMenu::PresenceDetectionToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
    connect(tray_menu, &TrayMenu::WindowSwitchingToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
    connect(tray_menu, &TrayMenu::GazeOverlayToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
    connect(tray_menu, &TrayMenu::MouseJumpToggled, this, &MainWindow::_onAnyChangeOnTrayMenu);
}

void MainWindow::_onSettingsDialogClosed()
{
    QTimer::singleShot(SETTINGS_DIALOG_CLOSE_TO_APP_IN_TRAY_POPUP_MS, this,
        [this] { _showUserThatOrvelIsInTrayPopupIfNeeded(); });
}

void MainWindow::_onSettingsQuestionEnded()
{
    if (_quitAsked() || _shownSettingsQuestion() != nullptr)
        return;
    const bool note_waits = std::exchange(_app_in_tray_popup_waits_for_the_settings_question, false);
    const bool tray_menu_waits = std::exchange(_tray_menu_waits_for_the_settings_question, false);
    if (note_waits)
        _showUserThatOrvelIsInTrayPopupIfNeeded();
    else if (tray_menu_waits)
        _showTrayMenuWhereThereIsNoTray();
}
