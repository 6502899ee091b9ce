#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/hotkeys.h>

#include "Common/Utils/OS/KeyCodes.h"

class QEvent;
class QTimer;

// ---- Default hotkeys as native keyboard codes -----------------------------------------------------------------
// The shipped default hotkeys as native keyboard codes: the platform key code of the one non-modifier key in
// bits 16 to 31, the input module's modifier flags in the low bits, 0 for no valid code. Free of state; any thread.

inline constexpr int MAX_BINDINGS_PER_ACTION = 3;
inline constexpr int HOTKEY_RELEASE_CALLBACK_DEBOUNCE_MS = 50;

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

// Windows virtual-key codes of a hotkey stored by an older release -> native keyboard code: the Shift, Control and
// Alt keys (either side) give their flags, the one other key (1 to 254) its code << 16. 0 for an empty list,
// modifiers only, a second other key or a code outside a byte.
int win_vkcodes_as_hotkey_native_code_if_valid(const std::vector<int>& vkCodes);

// ---- Texts and values the manager works with --------------------------------------------------------------------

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

// The receiver of one capture. Two callbacks are equal when they name the same requesting object and the same
// operation, so a requester asking twice is recognised; the object is only compared, never used.
class HotkeyCaptureCallback
{
public:
    using Call = std::function<void(const corvane::input::CapturedInput&)>;

    HotkeyCaptureCallback() = default;
    HotkeyCaptureCallback(const QObject* receiver, std::string operation, Call call);

    explicit operator bool() const { return static_cast<bool>(_call); }
    void operator()(const corvane::input::CapturedInput& capture) const { _call(capture); }
    bool operator==(const HotkeyCaptureCallback& other) const;

private:
    const QObject* _receiver = nullptr;
    std::string _operation;
    Call _call;
};

// The character a Windows virtual-key code gives under the current keyboard layout. Only Windows has one; the
// default answers none.
class KeyCharacterLookup
{
public:
    virtual ~KeyCharacterLookup() = default;
    virtual std::optional<QString> character(int vk_code) const;
};

// Hot-key modifier flags of the Windows API, read by the Windows text builders.
inline constexpr int WIN32_MOD_ALT = 0x0001;
inline constexpr int WIN32_MOD_CONTROL = 0x0002;
inline constexpr int WIN32_MOD_SHIFT = 0x0004;
inline constexpr int WIN32_MOD_WIN = 0x0008;

// ---- The manager ---------------------------------------------------------------------------------------------

// Global hotkeys: up to three bindings per action, turned into one pressed and one debounced released
// notification per action; capture of the next input; the keyboard back-end state and the in-window key forwarder.
// One instance per process, created on the GUI thread before anything that shows hotkeys. Pressed callbacks run on
// the detector's threads, released callbacks, capture results and the key forwarder on the GUI thread; the lock is
// never held while a callback runs or a signal is emitted.
class GlobalHotkeysManager : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    // The first construction becomes the instance; a later one while it lives is a separate manager and logs a
    // warning. ui_strings only reaches the Linux set-up at start and is not kept.
    explicit GlobalHotkeysManager(const GlobalHotkeysManagerUIStrings& ui_strings);
    ~GlobalHotkeysManager() override;   // stops

    // The process's manager; throws std::logic_error before the first construction or after it is gone.
    static GlobalHotkeysManager& instance();
    static bool instance_exists();

    // Bindings and dispatch. Replaces the action's bindings and callbacks; slot i of the list (at most three) is
    // detection id action_id * 3 + i; an unbound slot and a specification another slot or action holds are
    // skipped. An action whose binding is down when it is unregistered (or replaced) gets its release then, after
    // the debounce, with its released callback of the moment unless a new one is registered. Always true. Any thread.
    bool register_hotkeys_for_hotkey_action(int action_id,
                                            const std::vector<corvane::input::HotkeySpecification>& hotkey_specifications,
                                            Callback callback_pressed, Callback callback_released = {});
    bool unregister_hotkey_bindings(int action_id);
    void clear();
    void block_all_hotkeys_callbacks(bool block);
    // A locked session's screen is not the user's desktop: no hotkey fires there. A block of its own, which
    // block_all_hotkeys_callbacks neither sets nor lifts.
    void block_hotkeys_callbacks_while_session_locked(bool locked);
    // No other program's hotkeys are known here.
    bool is_hotkey_specification_registered_by_an_external_application(const corvane::input::HotkeySpecification& spec) const;
    // Removes the key forwarder and stops the detector; may come twice.
    void stop();

    // What is registered now, for the settings pages and tests.
    std::vector<int> registered_action_ids() const;
    std::vector<corvane::input::HotkeySpecification> hotkey_specifications_of_action(int action_id) const;
    bool callbacks_blocked() const;   // by block_all_hotkeys_callbacks
    bool callbacks_blocked_by_session_lock() const;
    bool is_stopped() const;

    // Capture: the next input of any device goes to the callback, once, on the GUI thread. A new requester ends the
    // pending one with the Escape capture, on the caller's thread. GUI thread.
    void start_capture(HotkeyCaptureCallback capture_callback);
    void cancel_capture();

    // Keyboard back-end state, asked of the detector on each call.
    corvane::input::KeyboardBackendKind active_keyboard_backend() const;
    corvane::input::GamepadRuntimeStatus gamepad_runtime_status() const;
    bool global_hotkeys_supported() const;

    // Sanitising and display texts; they read no state of the manager.
    corvane::input::HotkeySpecification sanitize_hotkey_specification(const corvane::input::HotkeySpecification& spec) const;
    // Slot by slot, positions kept, no merging of equal slots. Hotkeys: the three-slot record.
    template <class Hotkeys>
    Hotkeys sanitize_hotkey_action_hotkeys(const Hotkeys& hotkeys) const
    {
        auto first = sanitize_hotkey_specification(hotkeys.hotkey_1());
        auto second = sanitize_hotkey_specification(hotkeys.hotkey_2());
        auto third = sanitize_hotkey_specification(hotkeys.hotkey_3());
        return Hotkeys(first, second, third);
    }
    // The keymap's text (modifier symbols, then the key's label) upper-cased; "" when there is none.
    QString keyboard_hotkey_native_code_to_display_string(std::int64_t native_code) const;
    void refresh_keyboard_display_keymap() const;
    // What the detector is built with, here and in input_probe: it asks the display keymap whether a modifier key
    // is AltGr and which modifiers a key sets.
    static corvane::input::HotkeysDetectorOptions _hotkeys_detector_options();

    // The Windows text builders: the key's character with "Ctrl", "Shift" and "Alt" in front, or a key sequence for
    // keys without one.
    static std::optional<QString> _key_native_code_to_unicode_character(int vk_code, const KeyCharacterLookup& lookup);
    static QString _windows_keyboard_hotkey_native_code_to_display_string(std::int64_t native_code,
                                                                          const KeyCharacterLookup& lookup);
    static QKeySequence _windows_keyboard_hotkey_native_code_to_q_key_sequence(std::int64_t native_code,
                                                                               const KeyCharacterLookup& lookup);

    // Detection ids: action * 3 + slot.
    static int _hotkey_detection_id_for_action(int action_id, int hotkey_index);
    static int _action_id_from_hotkey_detection_id(int hotkey_detection_id);
    static std::vector<int> _hotkey_detection_ids_for_action(int action_id);

    // Detector callbacks (detector threads) and their GUI-thread halves.
    void _on_hotkey_detector_event(int hotkey_detection_id, bool pressed);
    void _on_hotkey_capture(const corvane::input::CapturedInput& capture);
    void _deliver_hotkey_capture_on_qt_thread(const corvane::input::CapturedInput& capture);
    void _finish_capture(const corvane::input::CapturedInput& capture);
    void _handle_debounced_release_control(int action_id, bool should_start);
    void _call_debounced_action_release_event_cb(int action_id);

    // The in-window key forwarder: an event filter on the application object, installed while a capture runs or the
    // detector only gets the application's own keys. The rule is evaluated only at construction and at capture
    // start, cancel and finish.
    bool _should_use_qt_key_event_forwarder() const;
    void _refresh_qt_key_event_forwarder();
    void _install_qt_key_event_forwarder();
    void _remove_qt_key_event_forwarder();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The Linux set-up context: which installation the set-up script recommends for keyboards and gamepads.
    bool _has_non_keyboard_hotkey_registered() const;
    void _write_linux_setup_context(const std::filesystem::path& install_dir, corvane::input::KeyboardBackendKind backend,
                                    const GlobalHotkeysManagerUIStrings& ui_strings);
    // Refreshes the user folder's install package and writes the context; a failure only warns.
    void _prepare_linux_install_package_for_startup(const GlobalHotkeysManagerUIStrings& ui_strings);
    // Test seam: the package folder the start-up preparation copies from (none: the package layout's).
    static void _set_linux_install_package_dir_for_testing(std::optional<std::filesystem::path> package_dir);

    // State, for tests.
    bool _is_qt_key_event_forwarder_installed() const { return _qt_key_event_forwarder_installed; }
    bool _is_keyboard_capture_active_now() const;
    bool _is_release_armed(int action_id) const;
    bool _is_release_timer_active(int action_id) const;
    std::set<int> _pressed_detection_ids(int action_id) const;

signals:
    void _debounced_release_control_signal(int action_id, bool should_start);
    void _hotkey_capture_received_signal(const corvane::input::CapturedInput& capture);

private:
    // True when the action's bindings were down: its hold ends here, and its debounced release is to be started
    // once the lock is let go.
    bool _unregister_hotkey_no_lock(int action_id, const std::unique_lock<std::mutex>& held);
    void _start_debounced_releases(const std::vector<int>& action_ids);

    std::unique_ptr<corvane::input::HotkeysDetector> _hotkeys_detector;
    mutable std::mutex _lock;   // guards the tables, the block flags and the capture state below
    std::map<int, Callback> _action_id_to_pressed_callback;
    std::map<int, Callback> _action_id_to_released_callback;   // every registered action; empty when none given
    std::map<int, std::set<int>> _action_id_to_pressed_hotkey_detection_ids;
    std::unordered_map<corvane::input::HotkeySpecification, int> _hotkey_spec_to_hotkey_detection_id;
    bool _callbacks_blocked = false;
    bool _callbacks_blocked_by_session_lock = false;
    std::set<int> _action_ids_with_debounced_release_armed;
    // The released callback of an action unregistered while its release was owed, for when no other is registered.
    std::map<int, Callback> _action_id_to_owed_released_callback;
    HotkeyCaptureCallback _hotkey_capture_callback;
    bool _is_keyboard_capture_active = false;
    bool _stopped = false;
    // GUI thread only, without the lock.
    std::map<int, QTimer*> _action_id_to_release_timer;
    bool _qt_key_event_forwarder_installed = false;
};
