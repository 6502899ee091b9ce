#include "Common/Utils/OS/GlobalHotkeysManager.h"

#include <algorithm>
#include <stdexcept>

#include <QMetaEnum>
#include <Qt>

#include <corvane/input/hotkeys.h>

namespace {

std::string _missing_key_message(int qt_key)
{
    return "Default keyboard hotkey key " + _qt_key_name(qt_key)
        + " is missing from _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE. Add win32, linux, and darwin mappings.";
}

}   // namespace

const DefaultHotkeyTable& _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE()
{
    static const DefaultHotkeyTable table = [] {
        DefaultHotkeyTable built = {
            {Qt::Key_X, {{"win32", 88}, {"linux", 45}, {"darwin", 7}}},
            {Qt::Key_C, {{"win32", 67}, {"linux", 46}, {"darwin", 8}}},
            {Qt::Key_P, {{"win32", 80}, {"linux", 25}, {"darwin", 35}}},
            {Qt::Key_T, {{"win32", 84}, {"linux", 20}, {"darwin", 17}}},
            {Qt::Key_M, {{"win32", 77}, {"linux", 50}, {"darwin", 46}}},
        };
        _validate_default_hotkey_table(built);
        return built;
    }();
    return table;
}

std::string _default_hotkey_platform_key()
{
#if defined(Q_OS_WIN)
    return "win32";
#elif defined(Q_OS_MACOS)
    return "darwin";
#else
    return "linux";
#endif
}

int keyboard_hotkey_native_code_from_qt_keys_if_valid(const std::vector<int>& keys)
{
    return keyboard_hotkey_native_code_from_qt_keys_if_valid(keys, _default_hotkey_platform_key());
}

int keyboard_hotkey_native_code_from_qt_keys_if_valid(const std::vector<int>& keys, std::string_view platform_key,
                                                      const DefaultHotkeyTable& table)
{
    int native_code = 0;
    bool key_found = false;
    for (const int key : keys) {
        if (key == Qt::Key_Shift) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_SHIFT;
        } else if (key == Qt::Key_Control) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_CONTROL;
        } else if (_is_default_hotkey_qt_alt_or_option_key(key, platform_key)) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
        } else if (_is_default_hotkey_qt_command_or_meta_key(key, platform_key)) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
        } else {
            if (key_found)
                return 0;
            native_code |= _default_hotkey_native_key_code(key, platform_key, table) << 16;
            key_found = true;
        }
    }
    return key_found ? native_code : 0;
}

int _default_hotkey_native_key_code(int qt_key, std::string_view platform_key, const DefaultHotkeyTable& table)
{
    const auto row = std::find_if(table.begin(), table.end(), [qt_key](const auto& entry) { return entry.first == qt_key; });
    if (row == table.end())
        throw std::invalid_argument(_missing_key_message(qt_key));
    std::string missing;
    for (const char* platform : _DEFAULT_HOTKEY_PLATFORM_KEYS) {
        if (row->second.find(platform) == row->second.end())
            missing += (missing.empty() ? "" : ", ") + std::string(platform);
    }
    if (!missing.empty())
        throw std::invalid_argument("Default keyboard hotkey key " + _qt_key_name(qt_key) + " is missing mappings for: "
                                    + missing);
    const auto code = row->second.find(platform_key);
    if (code == row->second.end())
        throw std::invalid_argument(_missing_key_message(qt_key));
    return code->second;
}

bool _is_default_hotkey_qt_alt_or_option_key(int qt_key, std::string_view platform_key)
{
    return platform_key == "darwin" ? qt_key == Qt::Key_Option : qt_key == Qt::Key_Alt;
}

bool _is_default_hotkey_qt_command_or_meta_key(int qt_key, std::string_view platform_key)
{
    // Qt 6.4 has no Key_Command; Meta is the Command key there.
    return platform_key == "darwin" && qt_key == Qt::Key_Meta;
}

std::string _qt_key_name(int qt_key)
{
    const char* name = QMetaEnum::fromType<Qt::Key>().valueToKey(qt_key);
    return name != nullptr ? std::string(name) : std::to_string(qt_key);
}

void _validate_default_hotkey_table(const DefaultHotkeyTable& table)
{
    for (const auto& [qt_key, codes] : table)
        _default_hotkey_native_key_code(qt_key, _DEFAULT_HOTKEY_PLATFORM_KEYS[0], table);
}

namespace {

bool is_unbound(const corvane::input::HotkeySpecification& specification)
{
    return specification.kind == corvane::input::GameInputDeviceKind::Keyboard && specification.native_code == 0;
}

}   // namespace

GlobalHotkeysManager::GlobalHotkeysManager(const GlobalHotkeysManagerUIStrings&)
{
}

GlobalHotkeysManager::~GlobalHotkeysManager()
{
    stop();
}

bool GlobalHotkeysManager::register_hotkeys_for_hotkey_action(
    int action_id, const std::vector<corvane::input::HotkeySpecification>& hotkey_specifications,
    Callback callback_pressed, Callback callback_released)
{
    std::lock_guard held(_lock);
    ActionBindings& bindings = _actions[action_id];
    bindings = ActionBindings{};
    for (std::size_t slot = 0; slot < hotkey_specifications.size() && slot < MAX_BINDINGS_PER_ACTION; ++slot)
        bindings.specifications.push_back(hotkey_specifications[slot]);
    bindings.pressed = std::move(callback_pressed);
    bindings.released = std::move(callback_released);
    return true;
}

bool GlobalHotkeysManager::unregister_hotkey_bindings(int action_id)
{
    std::lock_guard held(_lock);
    _actions.erase(action_id);
    return true;
}

void GlobalHotkeysManager::clear()
{
    std::lock_guard held(_lock);
    _actions.clear();
}

void GlobalHotkeysManager::block_all_hotkeys_callbacks(bool block)
{
    std::lock_guard held(_lock);
    _callbacks_blocked = block;
}

void GlobalHotkeysManager::stop()
{
    std::lock_guard held(_lock);
    _stopped = true;
}

std::vector<int> GlobalHotkeysManager::registered_action_ids() const
{
    std::lock_guard held(_lock);
    std::vector<int> ids;
    for (const auto& [action_id, bindings] : _actions)
        ids.push_back(action_id);
    return ids;
}

std::vector<corvane::input::HotkeySpecification> GlobalHotkeysManager::hotkey_specifications_of_action(int action_id) const
{
    std::lock_guard held(_lock);
    const auto found = _actions.find(action_id);
    return found == _actions.end() ? std::vector<corvane::input::HotkeySpecification>{} : found->second.specifications;
}

bool GlobalHotkeysManager::callbacks_blocked() const
{
    std::lock_guard held(_lock);
    return _callbacks_blocked;
}

bool GlobalHotkeysManager::is_stopped() const
{
    std::lock_guard held(_lock);
    return _stopped;
}

void GlobalHotkeysManager::_on_hotkey_detector_event(int hotkey_detection_id, bool pressed)
{
    if (hotkey_detection_id < 0)
        return;
    const int action_id = hotkey_detection_id / MAX_BINDINGS_PER_ACTION;
    const std::size_t slot = static_cast<std::size_t>(hotkey_detection_id % MAX_BINDINGS_PER_ACTION);
    Callback to_call;
    {
        std::lock_guard held(_lock);
        if (_stopped || _callbacks_blocked)
            return;
        const auto found = _actions.find(action_id);
        if (found == _actions.end() || slot >= found->second.specifications.size()
            || is_unbound(found->second.specifications[slot]))
            return;
        ActionBindings& bindings = found->second;
        const bool was_idle = bindings.pressed_detection_ids.empty();
        if (pressed) {
            bindings.pressed_detection_ids.insert(hotkey_detection_id);
            if (was_idle)
                to_call = bindings.pressed;
        } else {
            bindings.pressed_detection_ids.erase(hotkey_detection_id);
            if (!was_idle && bindings.pressed_detection_ids.empty())
                to_call = bindings.released;
        }
    }
    if (to_call)
        to_call();
}
