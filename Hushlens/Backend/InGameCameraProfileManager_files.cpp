// Profile files: the JSON layout, the settings read from it, sanitising, reading and merge-writing.
#include <cmath>
#include <limits>

#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/MoveAside.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/ResponseCurveConversions.h"
#include "Hushlens/GUI/SettingsConstants.h"

namespace fs = std::filesystem;
using orvel_json::Kind;
using orvel_json::Value;

namespace {

constexpr char CORRUPT_TAG[] = "corrupt";

std::string _utf8(const QString& text)
{
    return text.toStdString();
}

QStringList _qt_list(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.push_back(QString::fromStdString(text));
    return list;
}

std::vector<std::string> _std_list(const QStringList& texts)
{
    std::vector<std::string> list;
    for (const QString& text : texts)
        list.push_back(_utf8(text));
    return list;
}

}   // namespace

std::optional<std::int64_t> InGameCameraProfileManager::_integer_of_json(const Value& value)
{
    switch (orvel_json::kind_of(value)) {
    case Kind::Bool:
        return value.get<bool>() ? 1 : 0;
    case Kind::Integer:
        return value.get<std::int64_t>();
    case Kind::Real: {
        const double number = std::trunc(value.get<double>());
        // 2^63 itself does not fit.
        if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    case Kind::Text: {
        const std::string& text = value.get_ref<const std::string&>();
        const std::string stripped(py_text::strip(text));
        if (stripped.empty())
            return std::nullopt;
        std::size_t pos = 0;
        if (stripped[0] == '+' || stripped[0] == '-')
            pos = 1;
        if (pos == stripped.size())
            return std::nullopt;
        for (std::size_t i = pos; i < stripped.size(); ++i) {
            if (stripped[i] < '0' || stripped[i] > '9')
                return std::nullopt;
        }
        try {
            std::size_t used = 0;
            const long long number = std::stoll(stripped, &used, 10);
            if (used != stripped.size())
                return std::nullopt;
            return static_cast<std::int64_t>(number);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    default:
        return std::nullopt;
    }
}

namespace {

std::optional<InGameCameraProfileSteamWorkshopInfo> _workshop_link(const Value& document)
{
    const Value& info = JsonFileUtils::member(document, "steam_workshop_info");
    if (!info.is_object())
        return std::nullopt;
    const Value& published_file_id = JsonFileUtils::member(info, "published_file_id");
    if (published_file_id.is_null())
        return std::nullopt;
    if (const std::optional<std::int64_t> number = InGameCameraProfileManager::_integer_of_json(published_file_id))
        return InGameCameraProfileSteamWorkshopInfo(*number);
    return std::nullopt;
}

InGameCameraProfileMetadata _metadata_from(const Value& document)
{
    const InGameCameraProfileMetadata& defaults = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata();
    const Value& metadata = JsonFileUtils::safe_mapping(JsonFileUtils::member(document, "metadata"));
    return InGameCameraProfileMetadata(
        QString::fromStdString(JsonFileUtils::coerce_str(JsonFileUtils::member(metadata, "description"),
                                                         _utf8(defaults.description()))),
        QString::fromStdString(
            JsonFileUtils::coerce_str(JsonFileUtils::member(metadata, "author"), _utf8(defaults.author()))),
        _qt_list(JsonFileUtils::coerce_list_str(JsonFileUtils::member(metadata, "games"), _std_list(defaults.games()))),
        _qt_list(JsonFileUtils::coerce_list_str(JsonFileUtils::member(metadata, "genres"), _std_list(defaults.genres()))));
}

Value _axis_to_json(const InGameCameraAdvancedDoFSettingsConfig& axis)
{
    Value out = Value::object();
    out["abs_max_input"] = axis.abs_max_input();
    out["enabled"] = axis.enabled();
    out["deadzone"] = axis.deadzone();
    out["max_output"] = axis.max_output();
    out["exponent"] = axis.exponent();
    out["importance"] = axis.importance();
    return out;
}

// The record in field order, as the file would hold it before the curve fields get their file names.
Value _settings_to_json(const InGameCameraProfileSettingsConfig& cfg)
{
    Value metadata = Value::object();
    metadata["description"] = _utf8(cfg.metadata().description());
    metadata["author"] = _utf8(cfg.metadata().author());
    metadata["games"] = _std_list(cfg.metadata().games());
    metadata["genres"] = _std_list(cfg.metadata().genres());

    const InGameCameraBasicSettingsConfig& b = cfg.basic_settings();
    Value basic = Value::object();
    basic["head_tracking_stability"] = b.head_tracking_stability();
    basic["eye_tracking_stability"] = b.eye_tracking_stability();
    basic["head_tracking_sensitivity"] = b.head_tracking_sensitivity();
    basic["head_tracking_responsiveness"] = b.head_tracking_responsiveness();
    basic["eye_tracking_sensitivity"] = b.eye_tracking_sensitivity();
    basic["eye_tracking_responsiveness"] = b.eye_tracking_responsiveness();
    basic["position_linked_to_view"] = b.position_linked_to_view();
    basic["enable_response_to_head_tracking"] = b.enable_response_to_head_tracking();
    basic["enable_response_to_eye_tracking"] = b.enable_response_to_eye_tracking();

    Value advanced = Value::object();
    for (const std::string_view name : InGameCameraAdvancedSettingsConfig::FIELD_NAMES)
        advanced[std::string(name)] = _axis_to_json(cfg.advanced_settings().axis(name));

    Value document = Value::object();
    document["metadata"] = std::move(metadata);
    document["basic_settings"] = std::move(basic);
    document["advanced_settings"] = std::move(advanced);
    if (cfg.steam_workshop_info())
        document["steam_workshop_info"] = Value{{"published_file_id", cfg.steam_workshop_info()->published_file_id()}};
    else
        document["steam_workshop_info"] = nullptr;
    return document;
}

const SliderConstants& _slider(std::string_view name)
{
    return SettingsConstants::live().get<SliderConstants>(name);
}

}   // namespace

// ---- Module functions ------------------------------------------------------------------------------------------

std::int64_t _clamp_int(std::int64_t value, double min_v, double max_v)
{
    const double converted = static_cast<double>(value);
    const double upper = converted < max_v ? converted : max_v;
    const double lower = upper > min_v ? upper : min_v;
    if (lower == converted)
        return value;   // exact, also where a double cannot hold every integer
    return static_cast<std::int64_t>(std::trunc(lower));
}

double _clamp_float(double value, double min_v, double max_v)
{
    // NaN fails the first comparison and so takes max_v.
    const double upper = value < max_v ? value : max_v;
    return upper > min_v ? upper : min_v;
}

void _rename_curve_shape_keys_in_known(Value& known)
{
    if (!known.is_object() || !known.contains("advanced_settings"))
        return;
    Value& advanced = known["advanced_settings"];
    if (!advanced.is_object())
        return;
    for (auto& [name, axis] : advanced.items()) {
        if (!axis.is_object())
            continue;
        if (axis.contains("exponent")) {
            axis["curve_shape_0"] = axis["exponent"];
            axis.erase("exponent");
        }
        if (axis.contains("importance")) {
            axis["curve_shape_1"] = axis["importance"];
            axis.erase("importance");
        }
    }
}

Value InGameCameraProfileManager::_profile_settings_config_to_json_dict(const InGameCameraProfileSettingsConfig& cfg)
{
    Value document = _settings_to_json(cfg);
    _rename_curve_shape_keys_in_known(document);
    if (!cfg.steam_workshop_info())
        document.erase("steam_workshop_info");
    return document;
}

// ---- Settings from JSON and sanitising -------------------------------------------------------------------------

InGameCameraProfileSettingsConfig InGameCameraProfileManager::_profile_settings_config_from_json_dict(const Value& raw)
{
    using namespace JsonFileUtils;
    const InGameCameraProfileSettingsConfig& defaults = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
    const Value& document = safe_mapping(raw);

    const InGameCameraBasicSettingsConfig& db = defaults.basic_settings();
    const Value& basic = safe_mapping(member(document, "basic_settings"));
    const InGameCameraBasicSettingsConfig basic_settings(
        coerce_int(member(basic, "head_tracking_stability"), db.head_tracking_stability()),
        coerce_int(member(basic, "eye_tracking_stability"), db.eye_tracking_stability()),
        coerce_int(member(basic, "head_tracking_sensitivity"), db.head_tracking_sensitivity()),
        coerce_int(member(basic, "head_tracking_responsiveness"), db.head_tracking_responsiveness()),
        coerce_int(member(basic, "eye_tracking_sensitivity"), db.eye_tracking_sensitivity()),
        coerce_int(member(basic, "eye_tracking_responsiveness"), db.eye_tracking_responsiveness()),
        coerce_bool(member(basic, "position_linked_to_view"), db.position_linked_to_view()),
        coerce_bool(member(basic, "enable_response_to_head_tracking"), db.enable_response_to_head_tracking()),
        coerce_bool(member(basic, "enable_response_to_eye_tracking"), db.enable_response_to_eye_tracking()));

    const Value& advanced = safe_mapping(member(document, "advanced_settings"));
    const auto parse_dof = [&advanced](std::string_view key, const InGameCameraAdvancedDoFSettingsConfig& dof_default) {
        const Value& axis = safe_mapping(member(advanced, key));
        return InGameCameraAdvancedDoFSettingsConfig(coerce_float(member(axis, "abs_max_input"), dof_default.abs_max_input()),
                                                     coerce_bool(member(axis, "enabled"), dof_default.enabled()),
                                                     coerce_float(member(axis, "deadzone"), dof_default.deadzone()),
                                                     coerce_float(member(axis, "max_output"), dof_default.max_output()),
                                                     coerce_int(member(axis, "curve_shape_0"), dof_default.exponent()),
                                                     coerce_int(member(axis, "curve_shape_1"), dof_default.importance()));
    };
    const InGameCameraAdvancedSettingsConfig& da = defaults.advanced_settings();
    const InGameCameraAdvancedSettingsConfig advanced_settings(
        parse_dof("head_yaw", da.head_yaw()), parse_dof("head_pitch", da.head_pitch()),
        parse_dof("head_roll", da.head_roll()), parse_dof("head_x", da.head_x()), parse_dof("head_y", da.head_y()),
        parse_dof("head_z", da.head_z()), parse_dof("eyes_yaw", da.eyes_yaw()), parse_dof("eyes_pitch", da.eyes_pitch()));

    return InGameCameraProfileSettingsConfig(_metadata_from(document), basic_settings, advanced_settings,
                                             _workshop_link(document));
}

InGameCameraProfileSettingsConfig InGameCameraProfileManager::_sanitize_profile_settings_config(
    const InGameCameraProfileSettingsConfig& cfg)
{
    const auto clamp_dof = [](const InGameCameraAdvancedDoFSettingsConfig& dof, const SliderConstants& abs_max_input_c,
                              const SliderConstants& deadzone_c, const SliderConstants& max_output_c,
                              const SliderConstants& exponent_c, const SliderConstants& importance_c) {
        // The sign inverts the axis; only the magnitude is bounded.
        const double limit = std::max(std::abs(max_output_c.minimum_value()), std::abs(max_output_c.maximum_value()));
        return InGameCameraAdvancedDoFSettingsConfig(
            _clamp_float(dof.abs_max_input(), abs_max_input_c.minimum_value(), abs_max_input_c.maximum_value()),
            dof.enabled(), _clamp_float(dof.deadzone(), deadzone_c.minimum_value(), deadzone_c.maximum_value()),
            _clamp_float(dof.max_output(), -limit, limit),
            _clamp_int(dof.exponent(), exponent_c.minimum_value(), exponent_c.maximum_value()),
            _clamp_int(dof.importance(), importance_c.minimum_value(), importance_c.maximum_value()));
    };
    const auto clamp_basic = [](std::int64_t value, std::string_view constant) {
        const SliderConstants& c = _slider(constant);
        return _clamp_int(value, c.minimum_value(), c.maximum_value());
    };

    const InGameCameraBasicSettingsConfig& b = cfg.basic_settings();
    const InGameCameraBasicSettingsConfig basic(
        clamp_basic(b.head_tracking_stability(), "IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY"),
        clamp_basic(b.eye_tracking_stability(), "IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY"),
        clamp_basic(b.head_tracking_sensitivity(), "IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY"),
        clamp_basic(b.head_tracking_responsiveness(), "IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS"),
        clamp_basic(b.eye_tracking_sensitivity(), "IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY"),
        clamp_basic(b.eye_tracking_responsiveness(), "IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS"),
        b.position_linked_to_view(), b.enable_response_to_head_tracking(), b.enable_response_to_eye_tracking());

    const SliderConstants& edge = _slider("IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE");
    const double eyes_abs_min = convert_screen_edge_deadzone_to_abs_max_input(edge.maximum_value());
    const double eyes_abs_max = convert_screen_edge_deadzone_to_abs_max_input(edge.minimum_value());
    const SliderConstants eyes_abs(std::min(eyes_abs_min, eyes_abs_max), std::max(eyes_abs_min, eyes_abs_max),
                                   convert_screen_edge_deadzone_to_abs_max_input(edge.default_value()));

    const SliderConstants& rotation_deadzone = _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE");
    const SliderConstants& rotation_exponent = _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE");
    const SliderConstants& translation_deadzone = _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM");
    const SliderConstants& translation_exponent = _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE");
    const SliderConstants& xy_input = _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM");
    const SliderConstants& xy_output = _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM");
    const SliderConstants& eye_deadzone = _slider("IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE");
    const SliderConstants& eye_exponent = _slider("IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE");
    const SliderConstants& importance = _slider("IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE");
    const InGameCameraAdvancedSettingsConfig& a = cfg.advanced_settings();
    const InGameCameraAdvancedSettingsConfig advanced(
        clamp_dof(a.head_yaw(), _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT"), rotation_deadzone,
                  _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT"), rotation_exponent, importance),
        clamp_dof(a.head_pitch(), _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT"),
                  rotation_deadzone, _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT"), rotation_exponent,
                  importance),
        clamp_dof(a.head_roll(), _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_ROLL_ABS_MAX_INPUT"), rotation_deadzone,
                  _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROLL_MAX_OUTPUT"), rotation_exponent, importance),
        clamp_dof(a.head_x(), xy_input, translation_deadzone, xy_output, translation_exponent, importance),
        clamp_dof(a.head_y(), xy_input, translation_deadzone, xy_output, translation_exponent, importance),
        clamp_dof(a.head_z(), _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM"),
                  translation_deadzone, _slider("IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM"),
                  translation_exponent, importance),
        clamp_dof(a.eyes_yaw(), eyes_abs, eye_deadzone, _slider("IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT"),
                  eye_exponent, importance),
        clamp_dof(a.eyes_pitch(), eyes_abs, eye_deadzone,
                  _slider("IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_PITCH_MAX_OUTPUT"), eye_exponent, importance));

    return InGameCameraProfileSettingsConfig(cfg.metadata(), basic, advanced, cfg.steam_workshop_info());
}

// ---- Reading ---------------------------------------------------------------------------------------------------

namespace {

// Something stands at the path, be it a link that leads nowhere.
bool _something_at(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// What a failed read says, or what stands there for a link to nothing, whose failed open says only "no such file".
std::string _unreadable_reason(const fs::path& path, const std::exception& error)
{
    std::error_code ignored;
    if (fs::is_symlink(fs::symlink_status(path, ignored)) && !fs::exists(path, ignored))
        return "it is a link that leads nowhere";
    return error.what();
}

}   // namespace

void InGameCameraProfileManager::_warn_unreadable_profile_file(const fs::path& path, const std::string& reason)
{
    // No time (a link to nothing) is one version too.
    const double mtime = _file_mtime(path).value_or(std::numeric_limits<double>::quiet_NaN());
    const auto reported = _unreadable_files_reported.find(path.string());
    if (reported != _unreadable_files_reported.end()
        && (reported->second == mtime || (std::isnan(reported->second) && std::isnan(mtime))))
        return;
    _unreadable_files_reported[path.string()] = mtime;
    Logger::logw("InGameCameraProfileManager: profile file cannot be read, defaults are shown:",
                 shown_text(path.string()), shown_text(reason));
}

bool InGameCameraProfileManager::_profile_path_needs_reload(const InGameCameraProfileId& profile_id) const
{
    const std::optional<double> mtime = _file_mtime(_profile_path(profile_id));
    if (!mtime)
        return false;
    const auto state = _profile_file_state.find(profile_id);
    return state == _profile_file_state.end() || state->second.mtime != *mtime;
}

std::pair<std::optional<InGameCameraProfileMetadata>, std::optional<InGameCameraProfileSteamWorkshopInfo>>
InGameCameraProfileManager::_read_profile_metadata_from_disk(const InGameCameraProfileId& profile_id,
                                                             const std::optional<fs::path>& path_override)
{
    const fs::path path = path_override && !path_override->empty() ? *path_override : _profile_path(profile_id);
    if (!_something_at(path))
        return {std::nullopt, std::nullopt};
    Value document;
    try {
        document = JsonFileUtils::read_json_file(path);
    } catch (const std::exception& error) {
        _warn_unreadable_profile_file(path, _unreadable_reason(path, error));
        return {std::nullopt, std::nullopt};
    }
    const Value& object = JsonFileUtils::safe_mapping(document);
    return {_metadata_from(object), _workshop_link(object)};
}

std::optional<InGameCameraProfileSettingsConfig> InGameCameraProfileManager::_read_profile_from_disk(
    const InGameCameraProfileId& profile_id)
{
    const fs::path path = _profile_path(profile_id);
    if (!_something_at(path))
        return std::nullopt;
    InGameCameraProfileSettingsConfig cfg = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
    try {
        Value document = JsonFileUtils::read_json_file(path);
        if (document.is_object()) {
            _profile_raw_json_LRU_cache.set(profile_id, document);
            _profile_raw_json_LRU_cache.move_to_back(profile_id);
        }
        cfg = _sanitize_profile_settings_config(_profile_settings_config_from_json_dict(document));
    } catch (const std::exception& error) {
        _warn_unreadable_profile_file(path, _unreadable_reason(path, error));
        _profiles_read_unusable.insert(profile_id);
        return _sanitize_profile_settings_config(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
    }
    _profiles_read_unusable.erase(profile_id);
    if (const std::optional<double> mtime = _file_mtime(path))
        _profile_file_state.insert_or_assign(profile_id, _ProfileFileState{*mtime});
    return cfg;
}

// ---- Writing ---------------------------------------------------------------------------------------------------

Value InGameCameraProfileManager::_load_raw_json_for_merge_prior_to_write_to_disk(const InGameCameraProfileId& profile_id,
                                                                                 bool* unusable)
{
    if (unusable != nullptr)
        *unusable = false;
    if (const Value* cached = _profile_raw_json_LRU_cache.find(profile_id)) {
        Value copy = *cached;
        _profile_raw_json_LRU_cache.move_to_back(profile_id);
        return copy;
    }
    const fs::path path = _profile_path(profile_id);
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return Value::object();
    Value document;
    try {
        document = JsonFileUtils::read_json_file(path);
    } catch (const std::exception&) {
        document = nullptr;
    }
    if (!document.is_object()) {
        if (unusable != nullptr)
            *unusable = true;
        return Value::object();
    }
    _profile_raw_json_LRU_cache.set(profile_id, document);
    _profile_raw_json_LRU_cache.move_to_back(profile_id);
    _enforce_cache_caps();
    return document;
}

void InGameCameraProfileManager::_move_aside_unparsable_target(const fs::path& target, bool read_failed)
{
    // A read that failed once (a disk or a share that hiccups) may succeed now: what was taken from the file then
    // is not in it all the same.
    if (!read_failed) {
        try {
            if (JsonFileUtils::read_json_file(target).is_object())
                return;
        } catch (const std::exception&) {
            // Unreadable: kept aside below.
        }
    }
    try {
        const fs::path aside = move_aside(target, CORRUPT_TAG);
        Logger::logw(read_failed ? "InGameCameraProfileManager: profile file that could not be read kept as"
                                 : "InGameCameraProfileManager: profile file that is not a JSON object kept as",
                     shown_text(aside.string()));
    } catch (const std::exception& error) {
        // A file that could not be read may hold the user's settings: not written over when it cannot be kept.
        if (read_failed)
            throw;
        _log_filesystem_failure("_write_profile_to_disk", error);
    }
}

bool InGameCameraProfileManager::_write_profile_to_disk(const InGameCameraProfileId& profile_id,
                                                        const InGameCameraProfileSettingsConfig& cfg)
{
    if (profile_id.source() != InGameCameraProfileSource::LOCAL)
        return true;
    const fs::path target = _profile_path(profile_id);
    try {
        fs::create_directories(_local_profiles_dir);

        Value known = _settings_to_json(cfg);
        _rename_curve_shape_keys_in_known(known);
        const bool base_from_cache = _profile_raw_json_LRU_cache.contains(profile_id);
        bool base_unusable = false;
        Value merged = _load_raw_json_for_merge_prior_to_write_to_disk(profile_id, &base_unusable);

        JsonFileUtils::deep_merge_preserve_unknown(merged, known);
        if (!cfg.steam_workshop_info())
            merged.erase("steam_workshop_info");
        // A file this manager did not write last, and that does not read as an object, is kept for the user.
        std::error_code ignored;
        if (const std::optional<double> mtime = _file_mtime(target); mtime && fs::is_regular_file(target, ignored)) {
            const auto state = _profile_file_state.find(profile_id);
            const bool ours = base_from_cache && state != _profile_file_state.end() && state->second.mtime == *mtime;
            const bool read_failed = base_unusable || _profiles_read_unusable.contains(profile_id);
            if (!ours || read_failed)
                _move_aside_unparsable_target(target, read_failed);
        }
        JsonFileUtils::atomic_write_json_file(target, merged, PROFILE_TEMP_PREFIX, 2, false, false, false,
                                              PROFILE_TEMP_SUFFIX, true);
        _profiles_read_unusable.erase(profile_id);
        if (const std::optional<double> mtime = _file_mtime(target))
            _profile_file_state.insert_or_assign(profile_id, _ProfileFileState{*mtime});
        _profile_raw_json_LRU_cache.set(profile_id, merged);
        _mark_profile_as_recently_used_in_cache(profile_id);
    } catch (const std::exception& error) {
        // A refused edit is written again later: the same failure is said once, not at every try.
        const auto* fs_error = dynamic_cast<const fs::filesystem_error*>(&error);
        std::string failure = fs_error != nullptr ? std::string(fs_error->code().category().name()) + ":"
                                                        + std::to_string(fs_error->code().value())
                                                  : std::string(error.what());
        std::string reason = fs_error != nullptr ? fs_error->code().message() : std::string(error.what());
        const auto [reported, first] = _write_failures_reported.try_emplace(profile_id, RefusedWrite{failure, reason});
        if (first || reported->second.failure != failure) {
            reported->second = RefusedWrite{std::move(failure), std::move(reason)};
            _log_filesystem_failure("_write_profile_to_disk", error);
        }
        return false;
    }
    _write_failures_reported.erase(profile_id);
    return true;
}
