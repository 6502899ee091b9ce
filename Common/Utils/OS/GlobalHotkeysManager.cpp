#include "Common/Utils/OS/GlobalHotkeysManager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <QGuiApplication>
#include <QMetaEnum>
#include <QTimer>
#include <Qt>

#include <corvane/input/hotkeys.h>

#include "Common/Utils/OS/Logger.h"

using corvane::input::CapturedInput;
using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;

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

int win_vkcodes_as_hotkey_native_code_if_valid(const std::vector<int>& vkCodes)
{
    constexpr int VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12;
    constexpr int VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3, VK_LMENU = 0xA4,
                  VK_RMENU = 0xA5;
    int native_code = 0;
    bool key_found = false;
    for (const int code : vkCodes) {
        if (code == VK_SHIFT || code == VK_LSHIFT || code == VK_RSHIFT) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_SHIFT;
        } else if (code == VK_CONTROL || code == VK_LCONTROL || code == VK_RCONTROL) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_CONTROL;
        } else if (code == VK_MENU || code == VK_LMENU || code == VK_RMENU) {
            native_code |= corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
        } else {
            if (key_found || code < 1 || code > 254)
                return 0;
            native_code |= code << 16;
            key_found = true;
        }
    }
    return key_found ? native_code : 0;
}

HotkeyCaptureCallback::HotkeyCaptureCallback(const QObject* receiver, std::string operation, Call call)
    : _receiver(receiver), _operation(std::move(operation)), _call(std::move(call))
{
}

bool HotkeyCaptureCallback::operator==(const HotkeyCaptureCallback& other) const
{
    if (!_call || !other._call)
        return !_call && !other._call;
    return _receiver == other._receiver && _operation == other._operation;
}

std::optional<QString> KeyCharacterLookup::character(int) const
{
    return std::nullopt;
}

namespace {

std::mutex _instance_lock;   // guards _instance
GlobalHotkeysManager* _instance = nullptr;

const HotkeySpecification _UNASSIGNED{GameInputDeviceKind::Keyboard, 0};

}   // namespace

GlobalHotkeysManager::GlobalHotkeysManager(const GlobalHotkeysManagerUIStrings& ui_strings)
    : QObject(nullptr)
{
    bool first = false;
    {
        std::lock_guard held(_instance_lock);
        if (_instance == nullptr) {
            _instance = this;
            first = true;
        }
    }
    if (!first)
        Logger::logw("GlobalHotkeysManager: a second manager was built; instance() keeps the first");
    corvane::input::register_input_meta_types();

    _hotkeys_detector = std::make_unique<corvane::input::HotkeysDetector>(corvane::input::HotkeysDetector::Callbacks{
        .on_event = [this](int hotkey_detection_id, bool pressed) { _on_hotkey_detector_event(hotkey_detection_id, pressed); },
        .on_capture = [this](const CapturedInput& capture) { _on_hotkey_capture(capture); },
    }, _hotkeys_detector_options());
    const std::string platform_name = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
        ? QGuiApplication::platformName().toStdString()
        : std::string();
    _hotkeys_detector->set_qt_platform_name(platform_name);
    _hotkeys_detector->start();

    _prepare_linux_install_package_for_startup(ui_strings);
    _refresh_qt_key_event_forwarder();

    connect(this, &GlobalHotkeysManager::_debounced_release_control_signal, this,
            &GlobalHotkeysManager::_handle_debounced_release_control, Qt::QueuedConnection);
    connect(this, &GlobalHotkeysManager::_hotkey_capture_received_signal, this,
            &GlobalHotkeysManager::_deliver_hotkey_capture_on_qt_thread, Qt::QueuedConnection);
}

GlobalHotkeysManager::~GlobalHotkeysManager()
{
    stop();
    std::lock_guard held(_instance_lock);
    if (_instance == this)
        _instance = nullptr;
}

GlobalHotkeysManager& GlobalHotkeysManager::instance()
{
    std::lock_guard held(_instance_lock);
    if (_instance == nullptr)
        throw std::logic_error("GlobalHotkeysManager.instance: the manager has not been created");
    return *_instance;
}

bool GlobalHotkeysManager::instance_exists()
{
    std::lock_guard held(_instance_lock);
    return _instance != nullptr;
}

int GlobalHotkeysManager::_hotkey_detection_id_for_action(int action_id, int hotkey_index)
{
    return action_id * MAX_BINDINGS_PER_ACTION + hotkey_index;
}

int GlobalHotkeysManager::_action_id_from_hotkey_detection_id(int hotkey_detection_id)
{
    // Rounded down, also for a negative id.
    const int quotient = hotkey_detection_id / MAX_BINDINGS_PER_ACTION;
    return (hotkey_detection_id % MAX_BINDINGS_PER_ACTION < 0) ? quotient - 1 : quotient;
}

std::vector<int> GlobalHotkeysManager::_hotkey_detection_ids_for_action(int action_id)
{
    std::vector<int> ids;
    for (int slot = 0; slot < MAX_BINDINGS_PER_ACTION; ++slot)
        ids.push_back(_hotkey_detection_id_for_action(action_id, slot));
    return ids;
}

bool GlobalHotkeysManager::register_hotkeys_for_hotkey_action(int action_id,
                                                              const std::vector<HotkeySpecification>& hotkey_specifications,
                                                              Callback callback_pressed, Callback callback_released)
{
    const std::size_t count = std::min<std::size_t>(hotkey_specifications.size(), MAX_BINDINGS_PER_ACTION);
    Logger::logd("register_hotkeys_for_hotkey_action: action_id=" + std::to_string(action_id));
    std::unique_lock held(_lock);
    const bool hold_ended = _unregister_hotkey_no_lock(action_id, held);
    _action_id_to_pressed_callback[action_id] = std::move(callback_pressed);
    _action_id_to_released_callback[action_id] = std::move(callback_released);
    _action_id_to_pressed_hotkey_detection_ids[action_id];
    for (std::size_t slot = 0; slot < count; ++slot) {
        const HotkeySpecification& spec = hotkey_specifications[slot];
        if (spec == _UNASSIGNED) {
            Logger::logd("- register_hotkeys_for_hotkey_action: skipping invalid hotkey_specification");
            continue;
        }
        if (_hotkey_spec_to_hotkey_detection_id.contains(spec)) {
            Logger::logd("- register_hotkeys_for_hotkey_action: skipping duplicate hotkey_specification");
            continue;
        }
        Logger::logd("- register_hotkeys_for_hotkey_action: registering hotkey_specification="
                     + corvane::input::to_string(spec));
        const int detection_id = _hotkey_detection_id_for_action(action_id, static_cast<int>(slot));
        // A refusal is the detector's to log; the binding is still known here, as the detector was asked.
        (void)_hotkeys_detector->register_hotkey(detection_id, spec);
        _hotkey_spec_to_hotkey_detection_id[spec] = detection_id;
    }
    held.unlock();
    if (hold_ended)
        _start_debounced_releases({action_id});
    return true;
}

bool GlobalHotkeysManager::_unregister_hotkey_no_lock(int action_id, const std::unique_lock<std::mutex>&)
{
    const std::vector<int> ids = _hotkey_detection_ids_for_action(action_id);
    for (const int id : ids)
        (void)_hotkeys_detector->unregister_hotkey(id);
    std::erase_if(_hotkey_spec_to_hotkey_detection_id, [&](const auto& entry) {
        return std::find(ids.begin(), ids.end(), entry.second) != ids.end();
    });
    // The detector forgets the ids with their held keys, so no release of theirs will come: a hold action ends
    // here rather than stay on. Whether the action comes back, and with which keys, is not known yet.
    bool hold_ended = false;
    if (const auto pressed = _action_id_to_pressed_hotkey_detection_ids.find(action_id);
        pressed != _action_id_to_pressed_hotkey_detection_ids.end() && !pressed->second.empty()) {
        pressed->second.clear();
        hold_ended = _action_ids_with_debounced_release_armed.insert(action_id).second;
    }
    const auto released = _action_id_to_released_callback.find(action_id);
    const bool release_owed = _action_ids_with_debounced_release_armed.contains(action_id);
    if (release_owed && released != _action_id_to_released_callback.end())
        _action_id_to_owed_released_callback[action_id] = released->second;
    _action_id_to_pressed_callback.erase(action_id);
    _action_id_to_released_callback.erase(action_id);
    return hold_ended;
}

void GlobalHotkeysManager::_start_debounced_releases(const std::vector<int>& action_ids)
{
    for (const int action_id : action_ids)
        emit _debounced_release_control_signal(action_id, true);
}

bool GlobalHotkeysManager::unregister_hotkey_bindings(int action_id)
{
    std::unique_lock held(_lock);
    const bool hold_ended = _unregister_hotkey_no_lock(action_id, held);
    held.unlock();
    if (hold_ended)
        _start_debounced_releases({action_id});
    return true;
}

void GlobalHotkeysManager::clear()
{
    std::unique_lock held(_lock);
    std::set<int> action_ids;
    for (const auto& [action_id, callback] : _action_id_to_pressed_callback)
        action_ids.insert(action_id);
    for (const auto& [action_id, callback] : _action_id_to_released_callback)
        action_ids.insert(action_id);
    std::vector<int> holds_ended;
    for (const int action_id : action_ids)
        if (_unregister_hotkey_no_lock(action_id, held))
            holds_ended.push_back(action_id);
    held.unlock();
    _start_debounced_releases(holds_ended);
}

void GlobalHotkeysManager::block_all_hotkeys_callbacks(bool block)
{
    std::lock_guard held(_lock);
    _callbacks_blocked = block;
}

void GlobalHotkeysManager::block_hotkeys_callbacks_while_session_locked(bool locked)
{
    std::lock_guard held(_lock);
    _callbacks_blocked_by_session_lock = locked;
}

bool GlobalHotkeysManager::is_hotkey_specification_registered_by_an_external_application(const HotkeySpecification&) const
{
    // Neither X11 nor the input devices tell which other program grabbed a key.
    return false;
}

void GlobalHotkeysManager::stop()
{
    _remove_qt_key_event_forwarder();
    _hotkeys_detector->stop();
    std::lock_guard held(_lock);
    _stopped = true;
}

std::vector<int> GlobalHotkeysManager::registered_action_ids() const
{
    std::lock_guard held(_lock);
    std::set<int> ids;
    for (const auto& [action_id, callback] : _action_id_to_pressed_callback)
        ids.insert(action_id);
    for (const auto& [action_id, callback] : _action_id_to_released_callback)
        ids.insert(action_id);
    return {ids.begin(), ids.end()};
}

std::vector<HotkeySpecification> GlobalHotkeysManager::hotkey_specifications_of_action(int action_id) const
{
    std::lock_guard held(_lock);
    std::map<int, HotkeySpecification> by_id;
    for (const auto& [spec, detection_id] : _hotkey_spec_to_hotkey_detection_id)
        if (_action_id_from_hotkey_detection_id(detection_id) == action_id)
            by_id.emplace(detection_id, spec);
    std::vector<HotkeySpecification> specs;
    for (const auto& [detection_id, spec] : by_id)
        specs.push_back(spec);
    return specs;
}

bool GlobalHotkeysManager::callbacks_blocked() const
{
    std::lock_guard held(_lock);
    return _callbacks_blocked;
}

bool GlobalHotkeysManager::callbacks_blocked_by_session_lock() const
{
    std::lock_guard held(_lock);
    return _callbacks_blocked_by_session_lock;
}

bool GlobalHotkeysManager::is_stopped() const
{
    std::lock_guard held(_lock);
    return _stopped;
}

void GlobalHotkeysManager::_on_hotkey_detector_event(int hotkey_detection_id, bool pressed)
{
    const int action_id = _action_id_from_hotkey_detection_id(hotkey_detection_id);
    bool call_pressed = false;
    bool should_cancel = false;
    bool should_start = false;
    Callback pressed_cb;
    {
        std::lock_guard held(_lock);
        if (!_action_id_to_pressed_callback.contains(action_id) && !_action_id_to_released_callback.contains(action_id))
            return;
        // A release behind the lock of a binding pressed before it still ends its hold: the lock lasts, and a hold
        // action left on would still be on after it.
        if (_callbacks_blocked || (_callbacks_blocked_by_session_lock && pressed))
            return;
        std::set<int>& pressed_ids = _action_id_to_pressed_hotkey_detection_ids[action_id];
        if (const auto found = _action_id_to_pressed_callback.find(action_id); found != _action_id_to_pressed_callback.end())
            pressed_cb = found->second;
        const bool armed = _action_ids_with_debounced_release_armed.contains(action_id);
        if (pressed) {
            if (!pressed_ids.contains(hotkey_detection_id)) {
                call_pressed = pressed_ids.empty() && !armed;
                pressed_ids.insert(hotkey_detection_id);
            }
            if (armed) {
                _action_ids_with_debounced_release_armed.erase(action_id);
                _action_id_to_owed_released_callback.erase(action_id);
                should_cancel = true;
            }
        } else if (pressed_ids.erase(hotkey_detection_id) > 0 && pressed_ids.empty()) {
            _action_ids_with_debounced_release_armed.insert(action_id);
            should_start = true;
        }
    }
    if (call_pressed && pressed_cb)
        pressed_cb();
    if (should_cancel)
        emit _debounced_release_control_signal(action_id, false);
    if (should_start)
        emit _debounced_release_control_signal(action_id, true);
}

void GlobalHotkeysManager::_handle_debounced_release_control(int action_id, bool should_start)
{
    QTimer*& timer = _action_id_to_release_timer[action_id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, action_id] {
            try {
                _call_debounced_action_release_event_cb(action_id);
            } catch (const std::exception& error) {
                Logger::loge("GlobalHotkeysManager._call_debounced_action_release_event_cb: released callback failed:",
                             error.what());
            }
        });
    }
    if (should_start)
        timer->start(HOTKEY_RELEASE_CALLBACK_DEBOUNCE_MS);
    else if (timer->isActive())
        timer->stop();
}

void GlobalHotkeysManager::_call_debounced_action_release_event_cb(int action_id)
{
    Callback released;
    {
        std::lock_guard held(_lock);
        // The armed set, not the timer, decides: a late cancel finds nothing armed.
        if (_action_ids_with_debounced_release_armed.erase(action_id) == 0)
            return;
        const auto owed = _action_id_to_owed_released_callback.extract(action_id);
        if (const auto pressed = _action_id_to_pressed_hotkey_detection_ids.find(action_id);
            pressed != _action_id_to_pressed_hotkey_detection_ids.end() && !pressed->second.empty())
            return;
        if (const auto found = _action_id_to_released_callback.find(action_id); found != _action_id_to_released_callback.end())
            released = found->second;
        else if (!owed.empty())
            released = owed.mapped();   // the action went before its release was given
    }
    if (released)
        released();
}

bool GlobalHotkeysManager::_is_release_armed(int action_id) const
{
    std::lock_guard held(_lock);
    return _action_ids_with_debounced_release_armed.contains(action_id);
}

bool GlobalHotkeysManager::_is_release_timer_active(int action_id) const
{
    const auto found = _action_id_to_release_timer.find(action_id);
    return found != _action_id_to_release_timer.end() && found->second->isActive();
}

std::set<int> GlobalHotkeysManager::_pressed_detection_ids(int action_id) const
{
    std::lock_guard held(_lock);
    const auto found = _action_id_to_pressed_hotkey_detection_ids.find(action_id);
    return found == _action_id_to_pressed_hotkey_detection_ids.end() ? std::set<int>{} : found->second;
}
