// The tracker page's settings round trip: fill from the records, read a record back.
#include "Hushlens/GUI/TrackerSettingsWidget.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QLineEdit>
#include <QSignalBlocker>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/QSliderNoWheelEvent.h"
#include "Common/Utils/BytePattern.h"
#include "Common/Utils/ClampedInt.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Common/GUI/BoxShadowPushButton.h"

namespace {

// Fallbacks of the ten fields, in creation order, for a text that is no number.
constexpr double DETAILED_FALLBACKS[] = {-1.0, -1.0, -1.0, -1.0, 2.2, 1.0, 1.0, 10.0, -1.0, -1.0};

// The middle segment of the tilt and eye switches: no tilt, both eyes.
constexpr int MIDDLE_SEGMENT = 1;

}   // namespace

QString TrackerSettingsWidget::_numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0.0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // The shortest digits that read back equal, then laid out as fixed or exponent form.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e_position = scientific.find('e');
    std::string mantissa = scientific.substr(0, e_position);
    const int exponent = std::atoi(scientific.c_str() + e_position + 1);
    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits.push_back(c);
    }

    std::string text;
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto integer_digits = static_cast<std::size_t>(exponent + 1);
            if (digits.size() <= integer_digits)
                text = digits + std::string(integer_digits - digits.size(), '0') + ".0";
            else
                text = digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text.append(".").append(digits.substr(1));
        char exponent_text[16];
        std::snprintf(exponent_text, sizeof(exponent_text), "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += exponent_text;
    }
    return QString::fromStdString(negative ? "-" + text : text);
}

namespace {

// The power of ten of a number text's first non-zero digit ("0.005" -2, "5e3" 3), the exponent saturated; the
// text is a checked number without grouping marks and has a non-zero digit.
long long _leading_digit_exponent(std::string_view plain)
{
    const std::size_t e_position = plain.find_first_of("eE");
    const std::string_view mantissa = plain.substr(0, e_position);
    long long exponent = 0;
    if (e_position != std::string_view::npos) {
        const std::string_view digits = plain.substr(e_position + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        for (const char c : digits) {
            if (c >= '0' && c <= '9' && exponent < 1'000'000'000'000LL)
                exponent = exponent * 10 + (c - '0');
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t before_point = point == std::string_view::npos ? mantissa.size() : point;
    const long long integer_digits = static_cast<long long>(before_point) - (mantissa.front() == '-' ? 1 : 0);
    long long leading_zeros = 0;
    for (const char c : mantissa) {
        if (c == '0')
            ++leading_zeros;
        else if (c >= '1' && c <= '9')
            break;
    }
    return integer_digits - 1 - leading_zeros + exponent;
}

}   // namespace

std::optional<double> TrackerSettingsWidget::_numberFromText(const QString& text)
{
    const std::string trimmed = text.trimmed().toStdString();
    static const RE2 special(R"(^[+-]?(inf|infinity|nan)$)", byte_pattern::options(false));
    if (RE2::FullMatch(trimmed, special)) {
        const bool negative = trimmed.front() == '-';
        const bool is_nan = trimmed.find_first_of("nN") != std::string::npos
                            && trimmed.find_first_of("iI") == std::string::npos;
        const double magnitude = is_nan ? std::nan("") : INFINITY;
        return negative ? -magnitude : magnitude;
    }
    // Digits may be grouped by single underscores; the point is the only decimal separator.
    static const RE2 number(R"(^[+-]?(([0-9](_?[0-9])*)(\.([0-9](_?[0-9])*)?)?|\.[0-9](_?[0-9])*)([eE][+-]?[0-9](_?[0-9])*)?$)",
                            byte_pattern::options());
    if (!RE2::FullMatch(trimmed, number))
        return std::nullopt;
    std::string plain;
    for (char c : trimmed) {
        if (c != '_' && c != '+')
            plain.push_back(c);
    }
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the doubles: as the usual conversion, an infinity or a zero of the text's sign.
        const double magnitude = _leading_digit_exponent(plain) < 0 ? 0.0 : INFINITY;
        return plain.front() == '-' ? -magnitude : magnitude;
    }
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

void TrackerSettingsWidget::updateWithUserSettings(const TrackerSettingsConfig& user_settings_config,
                                                   const HotkeysSettingsConfig& hotkey_settings_config)
{
    // Restores the previous state on every way out.
    const QSignalBlocker blocker(this);
    _hotkeys_settings_config = hotkey_settings_config;

    // A hand-edited file may hold any 64-bit number: held to the slider's ends before it becomes an int.
    const auto set_slider = [](LabeledHorizontalSlider* slider, std::int64_t value) {
        slider->slider->setValue(clamped_int(value, slider->slider->minimum(), slider->slider->maximum()));
    };
    set_slider(_gaze_filtering_slider, user_settings_config.gaze_filtering_amount());
    set_slider(_head_tracking_filtering_slider, user_settings_config.head_tracking_filtering_amount());
    set_slider(_one_point_calibration_overlay_opacity_slider,
               user_settings_config.one_point_calibration_overlay_opacity_percentage());

    const double detailed_values[] = {
        user_settings_config.head_tracking_translation_beta(),
        user_settings_config.head_tracking_translation_fcmin(),
        user_settings_config.head_tracking_rotation_beta(),
        user_settings_config.head_tracking_rotation_fcmin(),
        user_settings_config.head_rotation_adaptive_exponent(),
        user_settings_config.head_rotation_adaptive_importance(),
        user_settings_config.head_rotation_adaptive_normalization_speed(),
        user_settings_config.head_rotation_adaptive_max_cutoff_freq_hz(),
        user_settings_config.head_stability_override(),
        user_settings_config.head_rotation_adaptive_deadzone(),
    };
    const std::vector<QLineEdit*> line_edits = _detailedLineEdits();
    for (std::size_t i = 0; i < line_edits.size(); ++i)
        line_edits[i]->setText(_numberText(detailed_values[i]));

    // A hand-edited or older file may hold a value the switches cannot show: show the middle segment and go on,
    // so the page still reports edits.
    const auto eyes = std::find(_tracked_eyes_usage_ui_order.begin(), _tracked_eyes_usage_ui_order.end(),
                                user_settings_config.eyes_selection());
    if (eyes != _tracked_eyes_usage_ui_order.end()) {
        _tracked_eyes_usage_connected_switch->select(static_cast<int>(eyes - _tracked_eyes_usage_ui_order.begin()));
    } else {
        Logger::logw("TrackerSettingsWidget.updateWithUserSettings: unknown tracked eyes value",
                     static_cast<int>(user_settings_config.eyes_selection()), "- showing both eyes");
        _tracked_eyes_usage_connected_switch->select(MIDDLE_SEGMENT);
    }

    const std::optional<CameraSettingsConfig>& camera_settings = user_settings_config.camera_settings();
    if (camera_settings.has_value()) {
        const std::vector<std::int64_t>& tilts = SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES();
        const auto tilt = std::find_if(tilts.begin(), tilts.end(), [&camera_settings](std::int64_t supported) {
            return static_cast<double>(supported) == camera_settings->camera_tilt();
        });
        if (tilt != tilts.end()) {
            _camera_tilt_connected_switch->select(static_cast<int>(tilt - tilts.begin()));
        } else {
            Logger::logw("TrackerSettingsWidget.updateWithUserSettings: unsupported camera tilt",
                         camera_settings->camera_tilt(), "- showing 0");
            _camera_tilt_connected_switch->select(MIDDLE_SEGMENT);
        }
        // After the select, whose change clears it: an older version's or an edited file's tilt is not the
        // user's change, so it stays as tracking uses it.
        _unlisted_camera_tilt =
            tilt == tilts.end() ? std::optional<double>(camera_settings->camera_tilt()) : std::nullopt;
        _camera_configuration_widgets->updateWithUserSettings(camera_settings->device());
        _screen_camera_placement_widget->interactive_widget->updateWithUserSettings(
            QString::fromStdString(camera_settings->main_screen_uid()), camera_settings->camera_position());
    } else {
        Logger::logw("TrackerSettingsWidget.updateWithUserSettings: no camera settings - camera controls kept");
    }

    const HotkeySpecification& quick_recalibration =
        hotkey_settings_config.quick_recalibration_hotkeys().get_one_valid_hotkey_specification();
    const bool unbound = quick_recalibration == HOTKEY_INVALID_SPECIFICATION;
    if (_hotkey_chips_available)
        _quick_recalibration_keyboard_shortcut_widget->setHotkeySpecification(quick_recalibration);
    _set_hotkey_button->setVisible(unbound);
    _quick_recalibration_keyboard_shortcut_widget->setVisible(!unbound && _hotkey_chips_available);
}

TrackerSettingsConfig TrackerSettingsWidget::getUserSettingsConfig() const
{
    const DeviceConfig device = _camera_configuration_widgets->getCurrentCameraDeviceConfig();
    const std::vector<std::int64_t>& tilts = SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES();
    const int tilt_index = _camera_tilt_connected_switch->selectedId();
    double camera_tilt =
        tilt_index >= 0 && tilt_index < static_cast<int>(tilts.size()) ? static_cast<double>(tilts[tilt_index]) : 0.0;
    if (_unlisted_camera_tilt)
        camera_tilt = *_unlisted_camera_tilt;
    const auto [main_screen_uid, camera_position] =
        _screen_camera_placement_widget->interactive_widget->getUserSettingsConfig();

    double detailed[std::size(DETAILED_FALLBACKS)];
    const std::vector<QLineEdit*> line_edits = _detailedLineEdits();
    for (std::size_t i = 0; i < line_edits.size(); ++i)
        detailed[i] = _numberFromText(line_edits[i]->text()).value_or(DETAILED_FALLBACKS[i]);

    const int eyes_index = _tracked_eyes_usage_connected_switch->selectedId();
    const TrackedEyesUsage eyes_selection = eyes_index >= 0 && eyes_index < static_cast<int>(_tracked_eyes_usage_ui_order.size())
                                                ? _tracked_eyes_usage_ui_order[eyes_index]
                                                : TrackedEyesUsage::USE_BOTH_EYES;

    return TrackerSettingsConfig(
        _head_tracking_filtering_slider->slider->value(), _gaze_filtering_slider->slider->value(), detailed[0],
        detailed[1], detailed[2], detailed[3], detailed[4], detailed[5], detailed[6], detailed[7], detailed[8],
        detailed[9], eyes_selection,
        CameraSettingsConfig(device, main_screen_uid.toStdString(), camera_tilt, camera_position),
        _one_point_calibration_overlay_opacity_slider->slider->value());
}
