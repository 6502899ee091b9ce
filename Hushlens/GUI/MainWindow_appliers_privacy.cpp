// The desktop effects' appliers: the privacy view rebuilt for the screens, its switch, shape and mode, and the window
// switcher's switch and main screen. Every value is read from the store at each call.
#include "Hushlens/GUI/MainWindow.h"

#include <QScreen>

#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/Utils/ClampedInt.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/Info.h"

namespace {

// Each factor is applied to the main screen's width in pixels.
constexpr double BLUR_STD_PER_WIDTH_PX = 0.007407407407407408;
constexpr double FADE_STD_PER_WIDTH_PX = 0.009259259259259259;

corvane::graphics_effects::Screen _effect_screen(const QScreen* qt_screen, const OculithScreenConfig& tracking_screen)
{
    const auto& resolution = tracking_screen.screen_config().resolution;
    return _graphics_effects().graphics_effect_screen(
        qt_screen->geometry().x(), qt_screen->geometry().y(), resolution.width, resolution.height);
}

// A configuration whose main tracking screen comes without its record or its Qt screen is treated as having none:
// nothing may leave a slot.
bool _has_usable_main_screen(const ScreenInfos& screen_infos, const char* operation)
{
    if (!screen_infos.has_valid_main_tracking_screen())
        return false;
    if (screen_infos.get_main_qt_screen() != nullptr && screen_infos.get_main_tracking_screen().has_value())
        return true;
    Logger::logw(std::string("MainWindow.") + operation + ": the main tracking screen has no screen record; ignored");
    return false;
}

// The shape and mode appliers begin alike: their start line, an early exit without an effect, another without a
// usable main screen; otherwise the main screen's width in pixels.
std::optional<int> _main_screen_width_or_early_exit(
    const std::string& operation, bool has_effect, BackendManager& backend_manager, int call_site)
{
    const std::string name = "MainWindow." + operation;
    Logger::logd(name + ": start");
    if (!has_effect) {
        Logger::logd(name + ": early exit 1");
        return std::nullopt;
    }
    Logger::logd("get_current_screens_configuration:", call_site);
    const ScreenInfosPtr screen_infos = backend_manager.get_current_screens_configuration();
    if (!screen_infos || !_has_usable_main_screen(*screen_infos, operation.c_str())) {
        Logger::logd(name + ": early exit 2");
        return std::nullopt;
    }
    return screen_infos->get_main_tracking_screen()->screen_config().resolution.width;
}

// In double precision and in this order, halves to the even neighbour (142.5 gives 142).
int _half_extent_px(int width_px, std::int64_t percentage)
{
    return static_cast<int>(
        py_text::round_half_even(static_cast<double>(width_px) * static_cast<double>(percentage) / 100.0 / 2.0));
}

}   // namespace

void MainWindow::_updatePrivacyGuardToCurrentScreenInfos(const ScreenInfos& screen_infos)
{
    if (!GRAPHICS_EFFECTS_AVAILABLE()) {
        _privacy_guard.reset();
        return;
    }
    std::unique_ptr<corvane::graphics_effects::DesktopOverlayGazeEffect> privacy_guard;
    if (_has_usable_main_screen(screen_infos, "_updatePrivacyGuardToCurrentScreenInfos")) {
        Logger::logd("MainWindow._updatePrivacyGuardToCurrentScreenInfos: start");
        const QScreen* main_qt_screen = screen_infos.get_main_qt_screen();
        const corvane::graphics_effects::Screen main_screen
            = _effect_screen(main_qt_screen, screen_infos.get_main_tracking_screen().value());
        Logger::logd("MainWindow._updatePrivacyGuardToCurrentScreenInfos: main_screen graphics effect created");
        const QList<QScreen*> secondary_qt_screens = screen_infos.get_secondary_qt_screens();
        const std::vector<OculithScreenConfig> secondary_tracking_screens = screen_infos.get_secondary_tracking_screens();
        std::vector<corvane::graphics_effects::Screen> secondary_screens;
        // The two lists go together; a shorter tracking list ends the pairing.
        for (qsizetype i = 0; i < secondary_qt_screens.size()
             && static_cast<std::size_t>(i) < secondary_tracking_screens.size(); ++i) {
            secondary_screens.push_back(
                _effect_screen(secondary_qt_screens[i], secondary_tracking_screens.at(static_cast<std::size_t>(i))));
            Logger::logd("MainWindow._updatePrivacyGuardToCurrentScreenInfos: qt_screen graphics effect created for",
                secondary_qt_screens[i]->name());
        }
        std::vector<std::string> excluded_windows;
        for (const QString& window_class : PRIVACY_GUARD_EXCLUDED_WINDOWS)
            excluded_windows.push_back(window_class.toStdString());
        Logger::logd("MainWindow._updatePrivacyGuardToCurrentScreenInfos: Creating DesktopOverlayGazeEffect");
        privacy_guard = _graphics_effects().desktop_overlay_gaze_effect(Info::privacy_guard_window_name().toStdString(),
            main_screen, secondary_screens, excluded_windows, corvane::graphics_effects::BlurQualityMode::SPEED);
        Logger::logd("MainWindow._updatePrivacyGuardToCurrentScreenInfos: DesktopOverlayGazeEffect created");
    }
    // The old effect is released without stop: its release ends its drawing.
    _privacy_guard = std::move(privacy_guard);
    _updatePrivacyGuardEnabled();
    _updatePrivacyGuardGeometry();
    _updatePrivacyGuardModeAndParameters();
}

void MainWindow::_updatePrivacyGuardEnabled()
{
    Logger::logd("MainWindow._updatePrivacyGuardEnabled: start");
    const bool enabled = main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::PrivacyViewEnabled);
    const bool tracker_active = _tracker_active_for_features();
    if (!_privacy_guard) {
        Logger::logd("MainWindow._updatePrivacyGuardEnabled: early exit");
        return;
    }
    if (enabled && tracker_active && _quitAsked()) {
        // The effect draws over the whole desktop; the quit ends it either way.
        Logger::logd("MainWindow._updatePrivacyGuardEnabled: the program quits");
        return;
    }
    if (enabled && tracker_active) {
        _privacy_guard->start();
        // The effect draws over the desktop: a visible overlay is put back on top of it.
        if (_gaze_overlay != nullptr && _gaze_overlay->isVisible() && !_gaze_overlay->hideWaits()) {
            _gaze_overlay->hide();
            _gaze_overlay->show();
        }
    } else {
        _privacy_guard->stop();
    }
    Logger::logd("MainWindow._updatePrivacyGuardEnabled: done");
}

void MainWindow::_updatePrivacyGuardGeometry()
{
    const std::optional<int> main_width_px
        = _main_screen_width_or_early_exit("_updatePrivacyGuardGeometry", _privacy_guard != nullptr, *_backend_manager, 7);
    if (!main_width_px)
        return;
    UserSettingsManager& store = _user_settings_manager;
    const VisibleAreaMode shape = main_window_store::stored_visible_area_mode(store);
    const int width_px = *main_width_px;
    switch (shape) {
    case VisibleAreaMode::Circular: {
        const int circle_radius_px
            = _half_extent_px(width_px, main_window_store::stored_int(store, UserSettingsManager::EffectDiameter));
        _privacy_guard->set_ellipse_view(circle_radius_px, circle_radius_px);
        break;
    }
    case VisibleAreaMode::Rectangular: {
        // Both from the width: stored heights rely on it.
        const int rectangle_half_width_px
            = _half_extent_px(width_px, main_window_store::stored_int(store, UserSettingsManager::EffectRectangleWidth));
        const int rectangle_half_height_px = _half_extent_px(
            width_px, main_window_store::stored_int(store, UserSettingsManager::EffectRectangleHeight));
        _privacy_guard->set_rectangle_view(
            rectangle_half_width_px, rectangle_half_width_px, rectangle_half_height_px, rectangle_half_height_px);
        break;
    }
    case VisibleAreaMode::Window:
        _privacy_guard->set_window_view();
        break;
    }
    Logger::logd("MainWindow._updatePrivacyGuardGeometry: done");
}

void MainWindow::_updatePrivacyGuardModeAndParameters()
{
    const std::optional<int> main_width_px = _main_screen_width_or_early_exit(
        "_updatePrivacyGuardModeAndParameters", _privacy_guard != nullptr, *_backend_manager, 8);
    if (!main_width_px)
        return;
    UserSettingsManager& store = _user_settings_manager;
    const PrivacyMode mode = main_window_store::stored_privacy_mode(store);
    const double width_px = *main_width_px;
    double effect_fade_percentage = 0.0;
    if (mode == PrivacyMode::Blur) {
        const auto blur_intensity_percentage
            = static_cast<double>(main_window_store::stored_int(store, UserSettingsManager::EffectBlurIntensity));
        effect_fade_percentage
            = static_cast<double>(main_window_store::stored_int(store, UserSettingsManager::EffectBlurFade));
        const double resolution_corrected_default_blur_std = width_px * BLUR_STD_PER_WIDTH_PX;
        const double blur_std = (blur_intensity_percentage / 50.0) * (resolution_corrected_default_blur_std / 2.0);
        _privacy_guard->set_blur_effect();
        _privacy_guard->set_blur_effect_std(blur_std);
    } else {
        const double dim_intensity
            = static_cast<double>(main_window_store::stored_int(store, UserSettingsManager::EffectDimIntensity)) / 100.0;
        effect_fade_percentage
            = static_cast<double>(main_window_store::stored_int(store, UserSettingsManager::EffectDimFade));
        _privacy_guard->set_darken_effect();
        _privacy_guard->set_darken_effect_opacity(dim_intensity);
    }
    const double resolution_corrected_default_fade_shape_std = width_px * FADE_STD_PER_WIDTH_PX;
    const double effect_fade_std = (effect_fade_percentage / 50.0) * resolution_corrected_default_fade_shape_std;
    _privacy_guard->set_view_shape_blur_std(effect_fade_std);
    Logger::logd("MainWindow._updatePrivacyGuardModeAndParameters: done");
}

void MainWindow::_updateWindowSwitcherFromUserSettings()
{
    Logger::logd("get_current_screens_configuration: 9");
    const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
    if (!screen_infos || !screen_infos->has_valid_main_tracking_screen()) {
        // Run again once the screen applier gets a valid main screen, or switching stays off while it is on.
        _window_switcher_waits_for_main_screen = true;
        return;
    }
    _window_switcher_waits_for_main_screen = false;
    Logger::logd("MainWindow._updateWindowSwitcherFromUserSettings: start");
    if (!_window_switcher)
        return;
    UserSettingsManager& store = _user_settings_manager;
    const bool enabled = main_window_store::stored_bool(store, UserSettingsManager::WindowSwitchingEnabled);
    const auto delay_ms = main_window_store::stored_int(store, UserSettingsManager::WindowSwitchingDelay);
    _window_switcher->set_minimum_time_gazed_at_window_to_change_focus_in_ms(clamped_int(delay_ms));
    if (enabled && _tracker_active_for_features())
        _window_switcher->start();
    else
        _window_switcher->stop();
    Logger::logd("MainWindow._updateWindowSwitcherFromUserSettings: done");
}

void MainWindow::_updateWindowSwitcherToCurrentScreenInfos(const ScreenInfos& screen_infos)
{
    if (!_window_switcher || !GRAPHICS_EFFECTS_AVAILABLE()
        || !_has_usable_main_screen(screen_infos, "_updateWindowSwitcherToCurrentScreenInfos"))
        return;
    Logger::logd("MainWindow._updateWindowSwitcherToCurrentScreenInfos: start");
    const corvane::graphics_effects::Screen main_screen
        = _effect_screen(screen_infos.get_main_qt_screen(), screen_infos.get_main_tracking_screen().value());
    Logger::logd("MainWindow._updateWindowSwitcherToCurrentScreenInfos: GraphicsEffectScreen created");
    _window_switcher->update_screen(main_screen);
    Logger::logd("MainWindow._updateWindowSwitcherToCurrentScreenInfos: done");
    if (_window_switcher_waits_for_main_screen)
        _updateWindowSwitcherFromUserSettings();
}
