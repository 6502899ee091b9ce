#include "Hushlens/Backend/UserSettingsManager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"

namespace fs = std::filesystem;

namespace {

constexpr char SETTINGS_FILE_NAME[] = "settings.bin";

// The stored key of every property, in declaration order.
const std::vector<std::string> PROPERTY_KEYS = {
#define ORVEL_USER_SETTING(name, key, ...) key,
#define ORVEL_USER_HOTKEY_SETTING(name, code) #name,
#define ORVEL_USER_PROFILE_SETTING(name, key, ...) key,
#include "Hushlens/Backend/UserSettingsProperties.def"
#undef ORVEL_USER_SETTING
#undef ORVEL_USER_HOTKEY_SETTING
#undef ORVEL_USER_PROFILE_SETTING
};

bool _is_permission_error(const std::error_code& code)
{
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted
           || code == std::errc::read_only_file_system;
}

[[noreturn]] void _rethrow_as_store_error(const fs::filesystem_error& error)
{
    if (_is_permission_error(error.code()))
        throw UserSettingsPermissionError(error.what(), error.path1(), error.code());
    throw;
}

bool _is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::optional<std::int64_t> _read_integer_text(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && _is_blank(text[begin]))
        ++begin;
    while (end > begin && _is_blank(text[end - 1]))
        --end;
    std::size_t digits = begin;
    if (digits < end && (text[digits] == '+' || text[digits] == '-'))
        ++digits;
    if (digits == end)
        return std::nullopt;
    for (std::size_t i = digits; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    // from_chars takes a minus but no plus.
    const char* first = text.data() + (text[begin] == '+' ? begin + 1 : begin);
    std::int64_t value = 0;
    const auto [last, status] = std::from_chars(first, text.data() + end, value);
    if (status != std::errc() || last != text.data() + end)
        return std::nullopt;   // beyond 64 bits
    return value;
}

std::string _compact(const orvel_json::Value& value)
{
    try {
        orvel_json::WriteOptions options;
        options.indent = 0;
        std::string text = orvel_json::dump(value, options);
        std::erase(text, '\n');   // one log line
        return text;
    } catch (const std::exception&) {
        return "<unprintable>";
    }
}

InGameCameraProfileId _no_profile_selected(const orvel_json::Value& stored)
{
    Logger::logw("UserSettingsManager: unreadable profile id in", py_text::str_repr(UserSettingsManager::InGameCameraCurrentProfileId),
                 _compact(stored), "-> no profile selected");
    return InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string());
}

}   // namespace

const std::set<std::string, std::less<>> UserSettingsManager::_HOTKEY_ACTION_HOTKEYS_PROPERTIES = {
#define ORVEL_USER_SETTING(name, key, ...)
#define ORVEL_USER_HOTKEY_SETTING(name, code) #name,
#define ORVEL_USER_PROFILE_SETTING(name, key, ...)
#include "Hushlens/Backend/UserSettingsProperties.def"
#undef ORVEL_USER_SETTING
#undef ORVEL_USER_HOTKEY_SETTING
#undef ORVEL_USER_PROFILE_SETTING
};

const std::set<std::string, std::less<>> UserSettingsManager::_IN_GAME_CAMERA_PROFILE_ID_PROPERTIES = {
#define ORVEL_USER_SETTING(name, key, ...)
#define ORVEL_USER_HOTKEY_SETTING(name, code)
#define ORVEL_USER_PROFILE_SETTING(name, key, ...) key,
#include "Hushlens/Backend/UserSettingsProperties.def"
#undef ORVEL_USER_SETTING
#undef ORVEL_USER_HOTKEY_SETTING
#undef ORVEL_USER_PROFILE_SETTING
};

const std::vector<std::string>& UserSettingsManager::property_keys()
{
    return PROPERTY_KEYS;
}

// ---- Construction -------------------------------------------------------------------------------------------

UserSettingsManager::_StartFacts UserSettingsManager::_start_facts(const std::string& user_folder)
{
    _StartFacts facts{(fs::path(user_folder) / SETTINGS_FILE_NAME).string(), false};
    std::error_code ignored;
    facts.settings_file_existed = fs::symlink_status(facts.settings_file_path, ignored).type()
                                  != fs::file_type::not_found;
    return facts;
}

UserSettingsManager::UserSettingsManager(const std::string& user_folder,
                                         ConfigureBackwardsCompatibilitySettings configure_backwards_compatiblity_settings,
                                         std::string user_id_for_anonymous_analytics)
try : UserSettingsManager(_start_facts(user_folder), std::move(configure_backwards_compatiblity_settings),
                          std::move(user_id_for_anonymous_analytics))
{
} catch (const fs::filesystem_error& error) {
    _rethrow_as_store_error(error);
}

UserSettingsManager::UserSettingsManager(_StartFacts facts,
                                         ConfigureBackwardsCompatibilitySettings configure_backwards_compatiblity_settings,
                                         std::string user_id_for_anonymous_analytics)
    : TemplateSettingsManager(facts.settings_file_path, Info::app_product_name().toStdString(),
                              Info::user_settings_version().toStdString())
    , _user_id_for_anonymous_analytics(std::move(user_id_for_anonymous_analytics))
    , _settings_file_existed_at_startup(facts.settings_file_existed)
{
    if (_file_operations_for_testing != nullptr)
        _use_file_operations(*_file_operations_for_testing);
    _configure_settings(configure_backwards_compatiblity_settings);

    std::vector<std::string> loaded_keys;
    std::error_code ignored;
    if (fs::symlink_status(file_path(), ignored).type() != fs::file_type::not_found)
        loaded_keys = load();
    _discard_legacy_properties(loaded_keys);
    // Only the counts: a file with one unclaimed key and one missing key is not rewritten here. A file that
    // cannot be written leaves the store in memory (the save is logged): the start goes on.
    if (loaded_keys.size() != _property_values_dictionary().size())
        _save_keeping_values();

    const Value stored_version = TemplateSettingsManager::getProperty(AppVersion);
    _app_version_at_startup = stored_version.is_string() ? stored_version.get<std::string>() : std::string();
    setProperty(AppVersion, Value(Info::version().toStdString()));
}

void UserSettingsManager::_configure_settings(
    const ConfigureBackwardsCompatibilitySettings& configure_backwards_compatiblity_settings)
{
    const SettingsConstantsTable& live = SettingsConstants::live();
    (void)live;
#define ORVEL_USER_SETTING(name, key, ...) _add(name, Value(__VA_ARGS__));
#define ORVEL_USER_HOTKEY_SETTING(name, code) \
    _add(name, _hotkey_action_hotkeys_to_storage_value(_default_keyboard_hotkey_action_hotkeys(live.code())));
#define ORVEL_USER_PROFILE_SETTING(name, key, ...) \
    _add(name, _in_game_camera_profile_id_to_storage_value(InGameCameraProfileId(__VA_ARGS__)));
#include "Hushlens/Backend/UserSettingsProperties.def"
#undef ORVEL_USER_SETTING
#undef ORVEL_USER_HOTKEY_SETTING
#undef ORVEL_USER_PROFILE_SETTING
    if (configure_backwards_compatiblity_settings)
        configure_backwards_compatiblity_settings(*this);
}

// ---- Converted access ---------------------------------------------------------------------------------------

UserSettingsManager::ConvertedValue UserSettingsManager::_converted(const std::string& property_id, Value stored) const
{
    if (_HOTKEY_ACTION_HOTKEYS_PROPERTIES.contains(property_id))
        return _storage_value_to_hotkey_action_hotkeys(stored);
    if (_IN_GAME_CAMERA_PROFILE_ID_PROPERTIES.contains(property_id))
        return _storage_value_to_in_game_camera_profile_id(stored);
    return stored;
}

UserSettingsManager::ConvertedValue UserSettingsManager::getProperty(const std::string& property_id)
{
    const ConvertedValues values = getConvertedProperties({property_id});
    return values.empty() ? ConvertedValue(Value()) : values.front().second;
}

UserSettingsManager::ConvertedValues UserSettingsManager::getConvertedProperties(
    const std::vector<std::string>& properties_ids)
{
    const Value stored = TemplateSettingsManager::getProperties(properties_ids);
    ConvertedValues values;
    values.reserve(properties_ids.size());
    for (const std::string& property_id : properties_ids) {
        const auto found = stored.find(property_id);
        const Value value = found == stored.end() ? Value() : *found;
        // An id the store does not declare stays null, unconverted.
        if (value.is_null())
            values.emplace_back(property_id, value);
        else
            values.emplace_back(property_id, _converted(property_id, value));
    }
    return values;
}

void UserSettingsManager::setProperty(const std::string& property_id, const ConvertedValue& value, bool emit_signal,
                                      bool save_to_file)
{
    setProperties(ConvertedValues{{property_id, value}}, emit_signal, save_to_file);
}

void UserSettingsManager::setProperties(const ConvertedValues& properties_values, bool emit_signal, bool save_to_file)
{
    Value stored = Value::object();
    for (const auto& [property_id, value] : properties_values) {
        if (const Value* json = std::get_if<Value>(&value)) {
            stored[property_id] = *json;
        } else if (const auto* hotkeys = std::get_if<HotkeyActionHotkeys>(&value);
                   hotkeys != nullptr && _HOTKEY_ACTION_HOTKEYS_PROPERTIES.contains(property_id)) {
            stored[property_id] = _hotkey_action_hotkeys_to_storage_value(*hotkeys);
        } else if (const auto* profile_id = std::get_if<InGameCameraProfileId>(&value);
                   profile_id != nullptr && _IN_GAME_CAMERA_PROFILE_ID_PROPERTIES.contains(property_id)) {
            stored[property_id] = _in_game_camera_profile_id_to_storage_value(*profile_id);
        } else {
            // A record for another property: null is refused by every property and named in the one warning.
            stored[property_id] = nullptr;
        }
    }
    TemplateSettingsManager::setProperties(stored, emit_signal, save_to_file);
}

// ---- Hotkey bindings ----------------------------------------------------------------------------------------

UserSettingsManager::Value UserSettingsManager::hotkey_spec_to_json_dict(const HotkeySpecification& spec)
{
    Value data = Value::object();
    data["kind"] = corvane::input::to_int(spec.kind);
    data["native_code"] = spec.native_code;
    data["label"] = corvane::input::to_int(spec.label);
    data["button_mask"] = spec.buttonMask;
    data["vendor_id"] = spec.vendorId;
    data["product_id"] = spec.productId;
    return data;
}

HotkeySpecification UserSettingsManager::json_dict_to_hotkey_spec(const Value& data)
{
    if (!data.is_object())
        return HOTKEY_INVALID_SPECIFICATION;
    // A present member must read; an absent one takes its default.
    const auto member = [&data](const char* name, std::int64_t absent) -> std::optional<std::int64_t> {
        const auto found = data.find(name);
        return found == data.end() ? std::optional<std::int64_t>(absent) : _read_integer(*found);
    };
    const auto kind = member("kind", corvane::input::to_int(GameInputDeviceKind::Keyboard));
    const auto native_code = member("native_code", 0);
    const auto label = member("label", corvane::input::to_int(corvane::input::KzGameInputLabel::GameInputLabelUnknown));
    const auto button_mask = member("button_mask", 0);
    const auto vendor_id = member("vendor_id", 0);
    const auto product_id = member("product_id", 0);
    if (!kind || !native_code || !label || !button_mask || !vendor_id || !product_id)
        return HOTKEY_INVALID_SPECIFICATION;
    try {
        return HotkeySpecification::from_numbers(*kind, *native_code, *label, *button_mask, *vendor_id, *product_id);
    } catch (const std::out_of_range&) {
        return HOTKEY_INVALID_SPECIFICATION;
    }
}

HotkeyActionHotkeys UserSettingsManager::_storage_value_to_hotkey_action_hotkeys(const Value& raw)
{
    std::vector<HotkeySpecification> bindings;
    if (raw.is_array()) {
        for (const Value& entry : raw) {
            if (bindings.size() == 3)
                break;
            bindings.push_back(json_dict_to_hotkey_spec(entry));
        }
    }
    while (bindings.size() < 3)
        bindings.push_back(HOTKEY_INVALID_SPECIFICATION);
    return HotkeyActionHotkeys(bindings[0], bindings[1], bindings[2]);
}

UserSettingsManager::Value UserSettingsManager::_hotkey_action_hotkeys_to_storage_value(const HotkeyActionHotkeys& hotkeys)
{
    return Value::array({hotkey_spec_to_json_dict(hotkeys.hotkey_1()), hotkey_spec_to_json_dict(hotkeys.hotkey_2()),
                         hotkey_spec_to_json_dict(hotkeys.hotkey_3())});
}

HotkeyActionHotkeys UserSettingsManager::_default_keyboard_hotkey_action_hotkeys(std::int64_t native_code)
{
    const HotkeySpecification first = HotkeySpecification::from_numbers(
        corvane::input::to_int(GameInputDeviceKind::Keyboard), native_code,
        corvane::input::to_int(corvane::input::KzGameInputLabel::GameInputLabelUnknown), 0, 0, 0);
    return HotkeyActionHotkeys(first, HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION);
}

// ---- Profile ids --------------------------------------------------------------------------------------------

UserSettingsManager::Value UserSettingsManager::_in_game_camera_profile_id_to_storage_value(
    const InGameCameraProfileId& profile_id)
{
    Value data = Value::object();
    data["source"] = toInt(profile_id.source());
    std::visit([&data](const auto& id) { data["id"] = id; }, profile_id.id());
    return data;
}

InGameCameraProfileId UserSettingsManager::_storage_value_to_in_game_camera_profile_id(const Value& data)
{
    if (!data.is_object())
        return InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string());

    InGameCameraProfileSource source = InGameCameraProfileSource::LOCAL;
    if (const auto found = data.find("source"); found != data.end()) {
        // Read only as a number, never as a member name; a real must be whole.
        std::optional<std::int64_t> number;
        const orvel_json::Kind kind = orvel_json::kind_of(*found);
        if (kind == orvel_json::Kind::Integer
            || (kind == orvel_json::Kind::Real && std::trunc(found->get<double>()) == found->get<double>()))
            number = _read_integer(*found);
        const std::optional<InGameCameraProfileSource> member =
            number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max()
                ? fromInt<InGameCameraProfileSource>(static_cast<int>(*number))
                : std::nullopt;
        if (!member)
            return _no_profile_selected(data);
        source = *member;
    }

    const auto found_id = data.find("id");
    const Value raw_id = found_id == data.end() ? Value("") : *found_id;
    if (source == InGameCameraProfileSource::STEAM || source == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR) {
        const std::optional<std::int64_t> id = _read_integer(raw_id);
        if (!id)
            return _no_profile_selected(data);
        return InGameCameraProfileId(source, *id);
    }
    switch (orvel_json::kind_of(raw_id)) {
    case orvel_json::Kind::Text:
        return InGameCameraProfileId(source, raw_id.get<std::string>());
    case orvel_json::Kind::Integer:
        return InGameCameraProfileId(source, std::to_string(*_read_integer(raw_id)));
    case orvel_json::Kind::Real:
        return InGameCameraProfileId(source, py_text::float_repr(raw_id.get<double>()));
    default:
        return _no_profile_selected(data);
    }
}

// ---- Integer reading ----------------------------------------------------------------------------------------

std::optional<std::int64_t> UserSettingsManager::_read_integer(const Value& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = std::trunc(value.get<double>());
        // [-2^63, 2^63): the doubles that fit; NaN fails both comparisons.
        if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string())
        return _read_integer_text(value.get<std::string>());
    return std::nullopt;
}
