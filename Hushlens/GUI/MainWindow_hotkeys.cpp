// The hotkey actions: their registration (callbacks on the input module's threads only emit), the GUI-thread slots
// that flip the same switches a user would, and the pointer-jump manager's two callbacks around a jump.
#include "Hushlens/GUI/MainWindow.h"

#include <exception>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

std::vector<HotkeySpecification> _specifications(const HotkeyActionHotkeys& hotkeys)
{
    return { hotkeys.hotkey_1(), hotkeys.hotkey_2(), hotkeys.hotkey_3() };
}

}   // namespace

void MainWindow::_updateHotkeys()
{
    Logger::logd("MainWindow._updateHotkeys: start");
    if (!_hotkeys_manager)
        return;
    _hotkeys_manager->clear();
    const HotkeysSettingsConfig hotkeys = _getHotkeysSettingsConfig();
    // The callbacks run on the input module's threads: they only emit, the queued slots do the work.
    const auto emitter = [this](void (MainWindow::*signal)()) {
        return GlobalHotkeysManager::Callback([this, signal] { emit(this->*signal)(); });
    };
    const auto register_action
        = [this](HotkeyActionId action, const HotkeyActionHotkeys& bindings, GlobalHotkeysManager::Callback pressed,
              GlobalHotkeysManager::Callback released = {}) {
              // The input devices may refuse a binding: that action goes without its hotkeys, the others still
              // get theirs, and the stored bindings stay for the next registration.
              try {
                  _hotkeys_manager->register_hotkeys_for_hotkey_action(
                      toInt(action), _specifications(bindings), std::move(pressed), std::move(released));
              } catch (const std::exception& error) {
                  Logger::loge("MainWindow._updateHotkeys: the hotkeys of action", toInt(action),
                      "cannot be registered:", error.what());
              }
          };
    register_action(HotkeyActionId::QUICK_RECALIBRATION, hotkeys.quick_recalibration_hotkeys(),
        emitter(&MainWindow::_quickRecalibrationHotkeyPressed), emitter(&MainWindow::_quickRecalibrationHotkeyRelease));
    register_action(HotkeyActionId::TOGGLE_PRIVACY_VIEW, hotkeys.toggle_privacy_view_hotkeys(),
        [this] { _onPrivacyViewHotkeyPressedCallback(); });
    register_action(
        HotkeyActionId::OPEN_TRAY, hotkeys.open_tray_hotkeys(), emitter(&MainWindow::_openTrayHotkeyPressed));
    register_action(
        HotkeyActionId::MOUSE_WARPING, hotkeys.mouse_warping_hotkeys(), emitter(&MainWindow::_mouseWarpHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE, hotkeys.toggle_in_game_camera_active_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraActiveHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED, hotkeys.toggle_in_game_camera_zeroed_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraZeroedHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY, hotkeys.toggle_eye_tracking_overlay_hotkeys(),
        emitter(&MainWindow::_toggleEyeTrackingOverlayHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED,
        hotkeys.toggle_in_game_camera_eye_tracking_enabled_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraEyeTrackingEnabledHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED,
        hotkeys.toggle_in_game_camera_head_tracking_enabled_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraHeadTrackingEnabledHotkeyPressed));
    // Last: a binding it shares with an earlier action stays with that action (the manager binds it once).
    register_action(HotkeyActionId::TOGGLE_TRACKER, hotkeys.toggle_tracker_hotkeys(),
        emitter(&MainWindow::_toggleTrackerHotkeyPressed));
    Logger::logd("MainWindow._updateHotkeys: done");
}

void MainWindow::_onToggleTrackerHotkeyPressed()
{
    _onToggleTrackerRequested();
}

void MainWindow::_onPrivacyViewHotkeyPressedCallback()
{
    // Input thread: one toggle at a time reaches the GUI thread; presses meanwhile are dropped, not queued.
    if (!_privacy_view_toggling_in_progress.exchange(true))
        emit _privacyViewHotkeyPressed();
}

void MainWindow::_onPrivacyViewHotkeyPressed()
{
    // Built before the value is stored: one built after would already show it, and its switch would stay silent.
    TrayMenu* tray_menu = _trayMenu();
    const bool enabled
        = !main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::PrivacyViewEnabled);
    _user_settings_manager.setProperty(UserSettingsManager::PrivacyViewEnabled, orvel_json::Value(enabled));
    // A switch that already shows the value stays silent: stored, but neither applied nor announced.
    if (tray_menu != nullptr)
        tray_menu->_toggle_privacy_view->setChecked(enabled);
    _privacy_view_toggling_in_progress.store(false);
}

void MainWindow::_onOpenTrayHotkeyPressed()
{
    if (_quitAsked())
        return;
    TrayMenu* tray_menu = _trayMenu();
    if (tray_menu == nullptr)
        return;
    if (WaylandHideGate::shows(tray_menu))
        tray_menu->hide();
    else if (!_bringSettingsQuestionForward())
        tray_menu->show();
}

void MainWindow::_onMouseWarpHotkeyPressed()
{
    if (_mouse_jump_manager)
        _mouse_jump_manager->jump_to_gaze_on_next_update();
}

void MainWindow::_onToggleInGameCameraActiveHotkeyPressed()
{
    if (!_backend_manager)
        return;
    if (std::shared_ptr<TrackingResultServerPort> server = _backend_manager->tracking_result_server())
        server->toggle_sim_game_camera_paused();
}

void MainWindow::_onToggleInGameCameraZeroedHotkeyPressed()
{
    if (!_backend_manager)
        return;
    if (std::shared_ptr<TrackingResultServerPort> server = _backend_manager->tracking_result_server())
        server->toggle_sim_game_camera_paused_to_zero();
}

void MainWindow::_onToggleEyeTrackingOverlayHotkeyPressed()
{
    TrayMenu* tray_menu = _trayMenu();
    if (tray_menu == nullptr)
        return;
    const FeaturesEnabledConfig features = _getFeaturesEnabledConfig();
    // The tray switch does the storing and applying, as a click on it would.
    tray_menu->updateWithUserSettings(
        _getTraySettingsConfig(features.with_gaze_overlay_enabled(!features.gaze_overlay_enabled())));
}

void MainWindow::_onToggleInGameCameraEyeTrackingEnabledHotkeyPressed()
{
    if (_settingsDialog() && _settingsDialog()->_in_game_camera_settings_widget != nullptr)
        _settingsDialog()->_in_game_camera_settings_widget->toggleEyeTrackingResponseEnabled();
}

void MainWindow::_onToggleInGameCameraHeadTrackingEnabledHotkeyPressed()
{
    if (_settingsDialog() && _settingsDialog()->_in_game_camera_settings_widget != nullptr)
        _settingsDialog()->_in_game_camera_settings_widget->toggleHeadTrackingResponseEnabled();
}

bool MainWindow::_onMultiScreenMouseIsAboutToJump()
{
    return _multiscreen_pointer_widget != nullptr && _multiscreen_pointer_widget->update_for_upcoming_mouse_position();
}

void MainWindow::_onMultiScreenMouseJumped()
{
    if (_multiscreen_pointer_widget != nullptr)
        _multiscreen_pointer_widget->mouse_position_was_changed();
}

void MainWindow::_onMouseWarpingJumped() { }
