#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include <corvane/input/hotkeys.h>

// The shipped default hotkeys as native keyboard codes: the platform key code of the one non-modifier key in
// bits 16 to 31, the input module's modifier flags in the low bits, 0 for no valid code. Free of state; any thread.

inline constexpr int MAX_BINDINGS_PER_ACTION = 3;

// The columns of the default table, in the order the table check uses.
inline constexpr const char* _DEFAULT_HOTKEY_PLATFORM_KEYS[] = {"win32", "linux", "darwin"};

// Qt key value -> platform key -> platform key code, in table order.
using DefaultHotkeyTable = std::vector<std::pair<int, std::map<std::string, int, std::less<>>>>;
const DefaultHotkeyTable& _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE();

// The column of the system this program is built for ("linux" here).
std::string _default_hotkey_platform_key();

// The native code of a list of Qt keys: modifiers add their flags, the one other key its platform code << 16.
// 0 when the list holds no non-modifier key or more than one. A key without a table row, or a row without a column,
// throws std::invalid_argument with the table error.
int keyboard_hotkey_native_code_from_qt_keys_if_valid(const std::vector<int>& keys);
int keyboard_hotkey_native_code_from_qt_keys_if_valid(const std::vector<int>& keys, std::string_view platform_key,
                                                      const DefaultHotkeyTable& table = _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE());

int _default_hotkey_native_key_code(int qt_key, std::string_view platform_key,
                                    const DefaultHotkeyTable& table = _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE());
// Option on macOS, Alt elsewhere.
bool _is_default_hotkey_qt_alt_or_option_key(int qt_key, std::string_view platform_key);
// Meta (or Command where Qt has it) on macOS only.
bool _is_default_hotkey_qt_command_or_meta_key(int qt_key, std::string_view platform_key);
// The Qt enumerator's name ("Key_X"), or the decimal text for a value that names no key.
std::string _qt_key_name(int qt_key);
// Every row must have all three columns; throws the table error otherwise.
void _validate_default_hotkey_table(const DefaultHotkeyTable& table = _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE());

// The hotkeys manager's user-facing texts (keyboard back-end notices and the Linux set-up tip).
struct GlobalHotkeysManagerUIStrings
{
    QString linux_backend_info_wayland_inapp;
    QString linux_backend_info_wayland_portal;
    QString linux_backend_info_xrecord;
    QString linux_backend_info_gamescope;
    QString macos_backend_info_no_accessibility;
    QString linux_backend_info_gamepad_required;
    QString linux_backend_info_gamepad_optional;
    QString linux_setup_already_installed_reboot_tip;
    QString linux_backend_info_wayland_inapp_and_gamepad;
    QString linux_backend_info_wayland_portal_and_gamepad;
};

// Global hotkeys: up to three bindings per action, turned into one pressed and one released notification per
// action. Bindings come and go from any thread; detector events arrive on the input module's thread, where the
// pressed callback runs outside the lock. Created on the GUI thread.
class GlobalHotkeysManager : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    explicit GlobalHotkeysManager(const GlobalHotkeysManagerUIStrings& ui_strings);
    ~GlobalHotkeysManager() override;

    // Replaces the action's bindings and callbacks; slot i of the list is detection id action_id * 3 + i, and an
    // unbound slot (HOTKEY native code 0 on the keyboard) is skipped. Always true.
    bool register_hotkeys_for_hotkey_action(int action_id,
                                            const std::vector<corvane::input::HotkeySpecification>& hotkey_specifications,
                                            Callback callback_pressed, Callback callback_released = {});
    bool unregister_hotkey_bindings(int action_id);
    void clear();
    void block_all_hotkeys_callbacks(bool block);
    // No callback arrives afterwards.
    void stop();

    // What is registered now, for the settings pages and tests.
    std::vector<int> registered_action_ids() const;
    std::vector<corvane::input::HotkeySpecification> hotkey_specifications_of_action(int action_id) const;
    bool callbacks_blocked() const;
    bool is_stopped() const;

    // The detector's event for one binding going down or up (input module thread).
    void _on_hotkey_detector_event(int hotkey_detection_id, bool pressed);

private:
    struct ActionBindings
    {
        std::vector<corvane::input::HotkeySpecification> specifications;
        Callback pressed;
        Callback released;
        std::set<int> pressed_detection_ids;
    };

    mutable std::mutex _lock;   // guards everything below
    std::map<int, ActionBindings> _actions;
    bool _callbacks_blocked = false;
    bool _stopped = false;
};
