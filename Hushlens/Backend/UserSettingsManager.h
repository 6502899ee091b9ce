#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QObject>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/Template/SingletonMetaClass.h"
#include "Common/Utils/Template/TemplateSettingsManager.h"
#include "Hushlens/GUI/APIDefinitions.h"

// A permission error met while constructing the store: start-up ends the start on it. Every other file failure
// of the construction stays a std::filesystem::filesystem_error.
class UserSettingsPermissionError : public std::filesystem::filesystem_error
{
public:
    using std::filesystem::filesystem_error::filesystem_error;
};

// The application's user settings: every setting the user changes and every choice remembered between runs, in
// "settings.bin" of the user folder. One instance for the run: the start-up constructs it with its arguments, every
// later UserSettingsManager::instance() answers it. GUI thread only; no lock, and no property has a signal, so a
// writer applies the setting's effect itself.
//
// Callers address properties only through the constants below (their values are the stored keys). Hotkey
// properties read as HotkeyActionHotkeys and the current profile as InGameCameraProfileId; both may be written
// as that record or in their stored JSON form. A new property gets a line in UserSettingsProperties.def at its
// place in the file.
class UserSettingsManager : public TemplateSettingsManager, public SingletonMetaClass<UserSettingsManager>
{
    Q_OBJECT
    friend class SingletonMetaClass<UserSettingsManager>;

public:
    using SingletonMetaClass<UserSettingsManager>::instance;
    using SingletonMetaClass<UserSettingsManager>::reset_for_testing;

    // The settings migration's declaration step: adds its flags and legacy keys with _add().
    using ConfigureBackwardsCompatibilitySettings = std::function<void(UserSettingsManager&)>;
    // A value as callers see it: the stored JSON, or the record of a converted property.
    using ConvertedValue = std::variant<Value, HotkeyActionHotkeys, InGameCameraProfileId>;
    // In the caller's order.
    using ConvertedValues = std::vector<std::pair<std::string, ConvertedValue>>;

#define ORVEL_USER_SETTING(name, key, ...) static constexpr char name[] = key;
#define ORVEL_USER_HOTKEY_SETTING(name, code) static constexpr char name[] = #name;
#define ORVEL_USER_PROFILE_SETTING(name, key, ...) static constexpr char name[] = key;
#include "Hushlens/Backend/UserSettingsProperties.def"
#undef ORVEL_USER_SETTING
#undef ORVEL_USER_HOTKEY_SETTING
#undef ORVEL_USER_PROFILE_SETTING

    static const std::set<std::string, std::less<>> _HOTKEY_ACTION_HOTKEYS_PROPERTIES;
    static const std::set<std::string, std::less<>> _IN_GAME_CAMERA_PROFILE_ID_PROPERTIES;
    // Every stored key of the store's own table, in declaration order.
    static const std::vector<std::string>& property_keys();

    bool settings_file_existed_at_startup() const { return _settings_file_existed_at_startup; }
    // The version that last ran with this file; empty without a file or an "AppVersion".
    const std::string& app_version_at_startup() const { return _app_version_at_startup; }

    // Reads convert hotkey and profile values into their records; every read builds fresh records and leaves
    // the stored values as they are. Null for an id the store does not declare.
    ConvertedValue getProperty(const std::string& property_id);
    ConvertedValues getConvertedProperties(const std::vector<std::string>& properties_ids);

    // Writes turn a record given for its own family into the stored form; every other value goes to the framework
    // unchanged. A record given for another property is refused and named in the framework's warning.
    void setProperty(const std::string& property_id, const ConvertedValue& value, bool emit_signal = true,
                     bool save_to_file = true);
    void setProperties(const ConvertedValues& properties_values, bool emit_signal = true, bool save_to_file = true);
    using TemplateSettingsManager::setProperties;

    // One binding and its stored object {"kind", "native_code", "label", "button_mask", "vendor_id", "product_id"}.
    static Value hotkey_spec_to_json_dict(const HotkeySpecification& spec);
    // Absent members read as keyboard, 0 and GameInputLabelUnknown; anything unreadable gives the empty slot.
    static HotkeySpecification json_dict_to_hotkey_spec(const Value& data);
    // The first three entries of a stored list; missing slots are empty.
    static HotkeyActionHotkeys _storage_value_to_hotkey_action_hotkeys(const Value& raw);
    static Value _hotkey_action_hotkeys_to_storage_value(const HotkeyActionHotkeys& hotkeys);
    static HotkeyActionHotkeys _default_keyboard_hotkey_action_hotkeys(std::int64_t native_code);

    // A value that is not an object, an unknown source or an id that does not read for its source gives
    // (LOCAL, ""), no profile selected; the unreadable cases are logged once per read with the stored value.
    static InGameCameraProfileId _storage_value_to_in_game_camera_profile_id(const Value& data);
    static Value _in_game_camera_profile_id_to_storage_value(const InGameCameraProfileId& profile_id);

    // The integer reading of stored numbers: integers as they are, reals truncated toward zero, true and false as
    // 1 and 0, decimal text with optional sign and surrounding blanks. No value for anything else, for NaN, the
    // infinities and numbers beyond 64 bits.
    static std::optional<std::int64_t> _read_integer(const Value& value);

    // Tests only: the file layer the next constructions save through (nullptr: the system's).
    static void use_file_operations_for_testing(FileOperations* operations) { _file_operations_for_testing = operations; }

protected:
    // Reads the file in `user_folder`, drops what no property claims and writes it back with the running version
    // when that changes it. A folder that cannot be made or a file that cannot be written is logged and the store
    // runs in memory (save_failure_reason() says why). A file-system error of the migration step that is a
    // permission error is thrown as UserSettingsPermissionError; anything else it throws passes unchanged.
    UserSettingsManager(const std::string& user_folder,
                        ConfigureBackwardsCompatibilitySettings configure_backwards_compatiblity_settings,
                        std::string user_id_for_anonymous_analytics);

private:
    struct _StartFacts {
        std::string settings_file_path;
        bool settings_file_existed;
    };
    static _StartFacts _start_facts(const std::string& user_folder);

    UserSettingsManager(_StartFacts facts,
                        ConfigureBackwardsCompatibilitySettings configure_backwards_compatiblity_settings,
                        std::string user_id_for_anonymous_analytics);

    void _configure_settings(const ConfigureBackwardsCompatibilitySettings& configure_backwards_compatiblity_settings);
    ConvertedValue _converted(const std::string& property_id, Value stored) const;

    static inline FileOperations* _file_operations_for_testing = nullptr;

    std::string _user_id_for_anonymous_analytics;
    bool _settings_file_existed_at_startup = false;
    std::string _app_version_at_startup;
};
