#include "Hushlens/Variant/Tandel/AppInfo.h"

#include "Hushlens/Variant/Tandel/AppInfoSettings.h"

namespace {

QString _text(const char* text)
{
    return QString::fromUtf8(text);
}

QString _support(const char* path)
{
    return _text(ORVEL_SETTING_SUPPORT_SITE_URL) + QString::fromUtf8(path);
}

}   // namespace

const NamedValues& AppInfo()
{
    static const NamedValues values = {
        {"app_installer_file_name", _text("OrvelEyeTracker")},
        {"app_executable_name", _text("OrvelEyeTracker")},
        {"app_product_name", _text("Orvel Eye Zevarez")},
        {"deprecated_app_product_names", QStringList{_text(ORVEL_SETTING_DEPRECATED_APP_PRODUCT_NAME)}},
        {"ios_app_product_name", _text(ORVEL_SETTING_IOS_APP_PRODUCT_NAME)},
        {"virtual_camera_name", _text(ORVEL_SETTING_VIRTUAL_CAMERA_NAME)},
        {"privacy_view_feature_name", _text("Privacy Filter")},
        {"app_company_name", _text("Corvane")},
        {"app_description", _text("Orvel Eye Zevarez")},
        {"privacy_guard_window_name", _text(ORVEL_SETTING_PRIVACY_GUARD_WINDOW_NAME)},
        {"version", _text("2.06.0003")},
        {"whats_new_version", _text("2.06.0003")},
        {"WINDOWS_BUNDLE_BUILD_ID_BASE", qint64{0}},
        {"user_settings_version", _text("1")},
        {"settings_window_title_name", _text("Orvel Eye Zevarez - Settings")},
        {"quick_setup_window_title_name", _text("Orvel Eye Zevarez - Quick Setup")},
        {"os_show_messages_window_title_name", _text("Orvel Eye Zevarez")},
        {"user_authentication_window_title_name", _text("Orvel Eye Zevarez - User Authentication")},
        {"calibration_window_title_name", _text("Orvel Eye Zevarez - Gaze Calibration")},
        {"calibrate_hover_info", _text("Calibrate Privacy View")},
        {"gaze_overlay_window_title_name", _text("Eye Tracking Overlay")},
        {"ORVEL_IOS_APPSTORE_URL", _text(ORVEL_SETTING_IOS_APPSTORE_URL)},
        {"ORVEL_IOS_SETUP_URL", _support("/phone-setup")},
        {"EULA_URL", _support("/eula")},
        {"ABOUT_URL", _support("/")},
        {"UPDATE_URL", _text("")},
        {"UPDATE_METADATA_PUBLIC_KEY_BASE64", _text(ORVEL_SETTING_UPDATE_METADATA_PUBLIC_KEY_BASE64)},
        {"JOIN_DISCORD_URL", _text(ORVEL_SETTING_JOIN_DISCORD_URL)},
        {"PRIVACY_POLICY_URL", _support("/privacy-policy")},
        {"BASE_APP_WEBSITE_URL", _text(ORVEL_SETTING_BASE_APP_WEBSITE_URL)},
        {"IMMERSIVE_CAMERA_SUPPORTED_GAMES_URL", _support("/games")},
        {"EYE_TRACKING_OVERLAY_SETUP_URL", _support("/eye-tracking-overlay-for-streaming")},
        {"STANDARD_OPENTRACK_SETUP_URL", _support("/head-tracking-with-opentrack")},
        {"HOTKEY_SETUP_URL_LINUX", _support("/hotkeys-linux")},
        {"HOTKEY_SETUP_URL_MACOS", _support("/hotkeys-macos")},
        {"MACOS_INPUT_MONITORING_SETTINGS_URL",
         _text("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent")},
        {"MACOS_NOTIFICATION_SETTINGS_URL", _text("x-apple.systempreferences:com.apple.preference.notifications")},
        {"MINIMAP_TRAINER_SETUP_URL", _text(ORVEL_SETTING_MINIMAP_TRAINER_SETUP_URL)},
        {"ABOUT_APP_YOUTUBE_URL", _text(ORVEL_SETTING_ABOUT_APP_YOUTUBE_URL)},
        {"REFER_AND_EARN_URL", _text(ORVEL_SETTING_REFER_AND_EARN_URL)},
        {"WATCH_VIDEO_TEASER_URL", _text(ORVEL_SETTING_WATCH_VIDEO_TEASER_URL)},
        {"STEAM_WORKSHOP_URL", _text(ORVEL_SETTING_STEAM_WORKSHOP_URL)},
        {"SENTRY_DSN", _text(ORVEL_SETTING_SENTRY_DSN)},
        {"TRAY_MENU_SHOW_TOP_LEFT_CORNER_ICON", false},
        {"show_powered_by_corvane_branding_in_ui", false},
    };
    return values;
}
