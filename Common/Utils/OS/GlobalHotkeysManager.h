#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The shipped default hotkeys as native keyboard codes: the platform key code of the one non-modifier key in
// bits 16 to 31, the input module's modifier flags in the low bits, 0 for no valid code. Free of state; any thread.
// The manager class itself comes with the global hotkeys subsystem.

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
