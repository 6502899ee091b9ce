// Anonymous product analytics: the client, the profile properties, the start and end events and the tracker and
// feature snapshots handed to the feature-usage manager.
#include <chrono>
#include <ctime>
#include <mutex>

#include <QLocale>

#include "Common/GUI/UserFeedbackWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/Info.h"
#include "Hushlens/Utils/TrackerFeatureUsageAnalyticsManager.h"
#include "Hushlens/Variant/Tandel/AppInfoSettings.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

namespace {

std::mutex g_sender_lock;
mixpanel::Sender& _sender_for_testing()
{
    static mixpanel::Sender sender;
    return sender;
}

double _wall_clock_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The local wall-clock time, as a time without zone that the client writes as it is.
mixpanel::DateTime _local_now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local = {};
    localtime_r(&seconds, &local);
    return mixpanel::DateTime{now + std::chrono::seconds(local.tm_gmtoff)};
}

}   // namespace

const std::string& MIXPANEL_PROJECT_TOKEN()
{
    static const std::string token = ORVEL_SETTING_MIXPANEL_PROJECT_TOKEN;
    return token;
}

const std::string& MIXPANEL_API_HOST()
{
    static const std::string host = ORVEL_SETTING_MIXPANEL_API_HOST;
    return host;
}

std::string analytics_api_host_for_this_run()
{
    const QByteArray host = qgetenv("ORVEL_ANALYTICS_API_HOST");
    return host.isEmpty() ? MIXPANEL_API_HOST() : host.toStdString();
}

void OrvelWebcamMainWindow::set_analytics_sender_for_testing(mixpanel::Sender sender)
{
    std::lock_guard held(g_sender_lock);
    _sender_for_testing() = std::move(sender);
}

std::string OrvelWebcamMainWindow::_spec_to_string(const HotkeySpecification& spec)
{
    return "kind=" + std::to_string(static_cast<int>(spec.kind)) + ";native_code=" + std::to_string(spec.native_code)
        + ";label=" + std::to_string(static_cast<int>(spec.label)) + ";buttonMask=" + std::to_string(spec.buttonMask)
        + ";vendorId=" + std::to_string(spec.vendorId) + ";productId=" + std::to_string(spec.productId);
}

void OrvelWebcamMainWindow::_init_mixpanel()
{
    Logger::logi(_mixpanel_unique_id);
    mixpanel::Sender sender;
    {
        std::lock_guard held(g_sender_lock);
        sender = _sender_for_testing();
    }
    // Held: what the start queues goes out once the first window is on screen (_startOnceFirstWindowIsOnScreen).
    constexpr bool hold_until_first_window = true;
    _mixpanel_instance = std::make_unique<ThreadedMixpanel>(
        MIXPANEL_PROJECT_TOKEN(), _mixpanel_unique_id, analytics_api_host_for_this_run(),
        MIXPANEL_MAX_NUMBER_OF_BUFFERED_EVENTS_BEFORE_FLUSHING, ThreadedMixpanel::DEFAULT_REQUEST_TIMEOUT_SEC,
        static_cast<double>(MIXPANEL_FLUSH_INTERVAL_SEC), std::move(sender), hold_until_first_window);
    _tracker_feature_usage_analytics_manager = std::make_unique<TrackerFeatureUsageAnalyticsManager>(*_mixpanel_instance);
    _mixpanel_instance->people_set_once(AnalyticsProperties{{"created_at", _local_now()}});
    _mixpanel_instance->people_set(_getUserAndAppSettingsPropertiesForMixpanel());
    _mixpanel_instance->track("App Start", _getAppStartPropertiesForMixpanel());
}

AnalyticsProperties OrvelWebcamMainWindow::_getAppStartPropertiesForMixpanel()
{
    return AnalyticsProperties{{"Timestamp", _app_start_time}};
}

AnalyticsProperties OrvelWebcamMainWindow::_getUserAndAppSettingsPropertiesForMixpanel()
{
    AnalyticsProperties properties{
        {"app version", std::string("v").append(Info::version().toStdString())},
        {"$name", _mixpanel_unique_id},
        {"language", main_window_store::stored_text(_user_settings_manager, UserSettingsManager::Language)},
        {"locale", QLocale::system().name().toStdString()},
    };

    // Each group is reported whole or not at all.
    AnalyticsProperties hotkeys;
    try {
        const HotkeysSettingsConfig config = _getHotkeysSettingsConfig();
        const std::pair<const char*, const HotkeyActionHotkeys*> actions[] = {
            {"QuickRecalibrationHotkey", &config.quick_recalibration_hotkeys()},
            {"TogglePrivacyViewHotkey", &config.toggle_privacy_view_hotkeys()},
            {"OpenTrayHotkey", &config.open_tray_hotkeys()},
            {"MouseWarpingHotkey", &config.mouse_warping_hotkeys()},
            {"ToggleInGameCameraActiveHotkey", &config.toggle_in_game_camera_active_hotkeys()},
            {"ToggleInGameCameraZeroedHotkey", &config.toggle_in_game_camera_zeroed_hotkeys()},
            {"ToggleTrackerHotkey", &config.toggle_tracker_hotkeys()},
        };
        AnalyticsProperties built;
        for (const auto& [name, bindings] : actions) {
            built.emplace_back(name, _spec_to_string(bindings->hotkey_1()));
            built.emplace_back(std::string(name) + "2", _spec_to_string(bindings->hotkey_2()));
            built.emplace_back(std::string(name) + "3", _spec_to_string(bindings->hotkey_3()));
        }
        hotkeys = std::move(built);
    } catch (const std::exception&) {
        hotkeys.clear();
    }

    const CameraSettingsConfig camera = _getCameraSettingsConfig();
    AnalyticsProperties device;
    try {
        AnalyticsProperties built{
            {"UsingOrveliOS", camera.device().unique_id() == IOS_DEVICE_KZ_GUID},
            {"Device", camera.device().friendly_name()},
            {"VideoFormat", camera.device().format()},
        };
        device = std::move(built);
    } catch (const std::exception&) {
        device.clear();
    }

    properties.insert(properties.end(), hotkeys.begin(), hotkeys.end());
    properties.insert(properties.end(), device.begin(), device.end());
    return properties;
}

void OrvelWebcamMainWindow::_reportCurrentStateToTrackerFeatureAnalytics(bool on_quit)
{
    if (!_tracker_feature_usage_analytics_manager || !_backend_manager)
        return;
    const bool tracker_active = _backend_manager->is_tracker_active_for_features_usage();
    const FeaturesEnabledConfig features = _getFeaturesEnabledConfig();
    const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
    if (!screen_infos)
        return;
    const double timestamp = _wall_clock_seconds();
    _tracker_feature_usage_analytics_manager->on_tracker_and_features_state_changed(
        tracker_active, features, *screen_infos, _latest_freetrack_game_id,
        _latest_freetrack_game_name.toStdString(), timestamp, on_quit);
}

void OrvelWebcamMainWindow::_onAnyChangeOnTrayMenu()
{
    MainWindow::_onAnyChangeOnTrayMenu();
    _reportCurrentStateToTrackerFeatureAnalytics();
}

void OrvelWebcamMainWindow::_onSystemUnlock()
{
    MainWindow::_onSystemUnlock();
    _reportCurrentStateToTrackerFeatureAnalytics();
}

void OrvelWebcamMainWindow::_onSystemResumed(bool system_locked)
{
    MainWindow::_onSystemResumed(system_locked);
    _reportCurrentStateToTrackerFeatureAnalytics();
}

void OrvelWebcamMainWindow::_onSystemSuspended()
{
    MainWindow::_onSystemSuspended();
    _reportCurrentStateToTrackerFeatureAnalytics();
    if (_mixpanel_instance)
        _mixpanel_instance->flush();
}

void OrvelWebcamMainWindow::_onMouseWarpingJumped()
{
    if (_tracker_feature_usage_analytics_manager)
        _tracker_feature_usage_analytics_manager->on_mouse_warped();
}

void OrvelWebcamMainWindow::_onMultiScreenMouseJumped()
{
    if (_tracker_feature_usage_analytics_manager)
        _tracker_feature_usage_analytics_manager->on_multi_screen_mouse_jumped();
    MainWindow::_onMultiScreenMouseJumped();
}

void OrvelWebcamMainWindow::_onUserFeedbackSubmitted(const UserFeedback& feedback)
{
    if (!_mixpanel_instance)
        return;
    _mixpanel_instance->track("User Feedback", AnalyticsProperties{{"Numeric Rating", static_cast<std::int64_t>(feedback.rating())},
                                                                   {"Comments", feedback.comments().toStdString()},
                                                                   {"Numeric Rating Valid", feedback.valid_rating()}});
}
